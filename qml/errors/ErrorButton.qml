import QtQuick 2.15
import ".."
import "../components"

// The error button: there while any error is listed; opens the error dialog.
// Filled with the accent while an error waits for acknowledgement. Compact,
// it is a warning sign alone, for page headers.
PanelButton {
    id: button

    property QtObject controller
    property bool compact: false

    visible: !!controller && controller.errorPresent
    highlighted: !!controller && controller.unacknowledgedErrorPresent
    icon: compact ? "warning" : ""
    text: compact ? "" : qsTr("Error") + Tr.emptyStr()

    onClicked: {
        if (controller)
            controller.showErrorScreenClicked()
    }
}
