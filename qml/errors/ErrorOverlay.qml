import QtQuick 2.15
import ".."

// What the main page does with errors and messages: opens the error dialog
// when a new error arrives and the oven is not busy, or when the footer's
// error button asks; closes it on OK; shows messages of other modules.
// Declare it over the whole page and give it the controller.
Item {
    id: overlay

    property QtObject controller
    // A long process of the oven runs (busy tracking): the dialog waits.
    property bool deviceBusy: false

    readonly property alias errorDialog: errorDialog
    readonly property alias messageDialog: messageDialog

    anchors.fill: parent
    z: 100

    function openIfDue() {
        if (controller && controller.unacknowledgedErrorPresent && !deviceBusy)
            errorDialog.open()
    }

    onDeviceBusyChanged: openIfDue()

    Connections {
        target: overlay.controller
        ignoreUnknownSignals: true

        function onErrorPresentChanged(errorPresent) { overlay.openIfDue() }
        function onShowErrorScreenClicked() { errorDialog.open() }
        function onAcknowledgeClicked() { errorDialog.close() }
        function onShowMessageRequested(message) {
            overlay.controller.popupMessage = message
            if (message !== "")
                messageDialog.open()
            else
                messageDialog.close()
        }
    }

    ErrorDialog {
        id: errorDialog
        objectName: "errorDialog"
        controller: overlay.controller
    }

    MessageDialog {
        id: messageDialog
        objectName: "messageDialog"
        controller: overlay.controller
    }
}
