import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"

// The reminder of the cleaning scheduler: open while the controller's dialog
// level is not 0. Level 3 is the final warning and cannot be put off. Start
// closes it, goes to the cleaning screen and starts the scheduled cleaning;
// Cancel only closes it.
PanelDialog {
    id: dialog

    // "notification"; null where the view exports none.
    property QtObject controller
    // The screen access ("passwordViewController").
    property QtObject access
    // The basic oven variant cleans on a screen of its own.
    property bool basicVariant: false

    readonly property int level: controller && controller.showCleaningDialog !== undefined
                                 ? controller.showCleaningDialog : 0

    title: controller && controller.cleaningProfileName ? controller.cleaningProfileName
                                                        : qsTr("Scheduled cleaning") + Tr.emptyStr()
    text: controller && controller.cleaningProfileTime
          ? qsTr("Scheduled for %1").arg(controller.cleaningProfileTime) + Tr.emptyStr() : ""
    acceptText: qsTr("Start") + Tr.emptyStr()
    rejectText: level < 3 ? qsTr("Cancel") + Tr.emptyStr() : ""

    function follow() {
        if (level !== 0)
            open()
        else
            close()
    }

    onLevelChanged: follow()
    Component.onCompleted: follow()

    onAccepted: {
        if (!controller)
            return
        controller.setShowCleaningDialog(0)
        if (access)
            access.setScreen(basicVariant ? ScreenSwitcher.BrevanteCleaning : ScreenSwitcher.Cleaning)
        controller.startCleaning()
    }

    onRejected: {
        if (controller)
            controller.setShowCleaningDialog(0)
    }
}
