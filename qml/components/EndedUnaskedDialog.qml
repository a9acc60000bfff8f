import QtQuick 2.15
import ".."

// A run that ended without the cook (the oven's control board restarted, or
// did not take the panel's orders): why, and what now, until the cook
// confirms. It follows its controller's endedUnaskedMessage, also one told
// before the page was built; declared last, it lies above the page's other
// dialogs.
PanelDialog {
    id: dialog

    property QtObject controller
    readonly property string message: controller ? controller.endedUnaskedMessage : ""

    function follow() {
        if (message !== "")
            open()
        else
            close()
    }

    objectName: "endedDialog"
    title: qsTr("The oven has stopped") + Tr.emptyStr()
    text: message
    onMessageChanged: follow()
    Component.onCompleted: follow()
    onAccepted: {
        if (controller)
            controller.endedUnaskedConfirmed()
    }
}
