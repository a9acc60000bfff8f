import QtQuick 2.15
import ".."
import "../components"

// The error dialog: the list of current errors; OK acknowledges them.
PanelDialog {
    id: dialog

    property QtObject controller

    title: qsTr("Error") + Tr.emptyStr()

    onAccepted: {
        if (controller)
            controller.acknowledgeClicked()
    }

    ErrorList {
        objectName: "errorList"
        controller: dialog.controller
        width: parent.width
        // Long lists scroll inside the card.
        height: Math.min(contentHeight, dialog.height / 2)
    }
}
