import QtQuick 2.15
import ".."
import "../components"

// The footer's error button: there while any error is listed; opens the
// error dialog.
PanelButton {
    id: button

    property QtObject controller

    visible: !!controller && controller.errorPresent
    highlighted: !!controller && controller.unacknowledgedErrorPresent
    text: qsTr("Error") + Tr.emptyStr()

    onClicked: {
        if (controller)
            controller.showErrorScreenClicked()
    }
}
