import QtQuick 2.15
import ".."
import "../components"

// The error dialog: the list of current errors; OK acknowledges them. A list
// longer than half the panel scrolls inside the card and shows that more
// follows.
PanelDialog {
    id: dialog

    property QtObject controller

    title: qsTr("Error") + Tr.emptyStr()

    onAccepted: {
        if (controller)
            controller.acknowledgeClicked()
    }

    Item {
        width: parent.width
        height: errorList.height

        ErrorList {
            id: errorList
            objectName: "errorList"
            controller: dialog.controller
            width: parent.width
            height: Math.min(contentHeight, dialog.height / 2)
        }

        ScrollHint {
            flickable: errorList
            fadeColor: Theme.surface
        }
    }
}
