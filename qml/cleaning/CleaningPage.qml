import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"
import "../password"
import "cleaning.js" as Cl

// The cleaning screen (also for cleanings started from quick start and on
// the basic oven variant): the user's programs, the automatic cleaning and
// the special programs under three tabs; while a cleaning runs, its progress
// and a dialog for whatever the oven waits for (the controller's uiState).
// Start asks to remove the food and starts when the door closes, and so does
// a start asked for elsewhere (the scheduled cleaning); Stop asks first. A
// double tap in the top right corner and a service code cancel the cleaning
// without forced rinse.
Rectangle {
    id: page

    objectName: "cleaningPage"
    color: Theme.background

    readonly property var cleaning: typeof cleaningViewController !== "undefined" ? cleaningViewController : null
    readonly property var status: cleaning ? cleaning.cleaningStatus : null
    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null
    readonly property var oven: typeof ovenViewController !== "undefined" ? ovenViewController : null
    readonly property var notices: typeof notification !== "undefined" ? notification : null

    readonly property string uiState: cleaning ? cleaning.uiState : ""
    // A run is shown, with its dialogs over it; otherwise the tabs.
    readonly property bool showRun: uiState !== "" && uiState !== "normal"
    readonly property var dialog: Cl.dialogs[dialogName()]
    readonly property int tab: cleaning ? cleaning.selectedTab : 2
    // During a forced rinse that cannot be stopped the panel stays here.
    readonly property bool locked: !!status && !!cleaning && (cleaning.isForcedRinsing || status.isForcedRinseNeeded)
                                   && (status.isCleaningProblem || !status.isStoppable)
    readonly property bool stoppable: !!status && status.isStoppable && !!cleaning && !cleaning.isForcedRinsing

    // The remove-food step is open for a start asked for elsewhere.
    property bool requestedStart: false

    // A timed message for the panel's banner.
    signal messageRequested(string message, int seconds)

    // Why Start cannot be touched; empty when it can.
    readonly property string startBlocked: {
        if (!cleaning)
            return ""
        if (cleaning.endUnseen)
            return qsTr("The oven has not shown the cleaning stopped yet. The panel keeps telling it; cooking and cleaning can start once it has.")
                   + Tr.emptyStr()
        if (tab === 1 && !(cleaning.userProfileModel && cleaning.userProfileModel.isSelected))
            return qsTr("Choose one of your programs.") + Tr.emptyStr()
        if (tab === 2 && !cleaning.waterFlush && (cleaning.soilingLevel < 1 || cleaning.detergentLevel < 1))
            return qsTr("Choose a soiling level and a cleaning.") + Tr.emptyStr()
        if (tab === 3 && (cleaning.selectedSpecialProfile < 1 || cleaning.selectedSpecialProfile > 4))
            return qsTr("Choose a program.") + Tr.emptyStr()
        if (cleaning.totalTime <= 0)
            return qsTr("This program is not installed on this oven.") + Tr.emptyStr()
        return ""
    }

    function back() {
        if (access)
            access.back()
    }
    function home() {
        if (access)
            access.setScreen(ScreenSwitcher.Main)
    }

    // A tab switched off on the settings page is never shown: the first one
    // offered is.
    function chooseOfferedTab() {
        if (!cleaning)
            return
        var offered = [cleaning.extraModesEnabled, cleaning.autoModeEnabled, cleaning.manualModeEnabled]
        // Read from the controller itself: while it opens a tab anew (the
        // selection loaded again after a run) the binding still shows none.
        var current = cleaning.selectedTab
        if (current >= 1 && current <= 3 && offered[current - 1])
            return
        for (var i = 0; i < 3; ++i) {
            if (offered[i]) {
                cleaning.tabSelected(i + 1)
                return
            }
        }
    }

    // The entry of Cl.dialogs the state shows, read from the controller
    // itself: the bindings on it may not have run yet.
    function dialogName() {
        return Cl.dialogState(cleaning ? cleaning.uiState : "", !!cleaning && cleaning.rinseFinished,
                              !!cleaning && cleaning.interrupted)
    }

    function followState() {
        if (Cl.dialogs[dialogName()])
            stateDialog.open()
        else
            stateDialog.close()
        // A run that is over leaves nothing to stop.
        if (!cleaning || cleaning.uiState === "" || cleaning.uiState === "normal" || cleaning.uiState === "finished")
            stopDialog.close()
        if (uiState !== "" && uiState !== "normal") {
            removeFoodDialog.close()
            dropRequestedStart()
            newProgram.close()
            schedule.close()
        }
    }

    // A start asked for elsewhere is prepared as Start prepares one.
    function takeRequestedStart() {
        if (!cleaning || !cleaning.startRequested)
            return
        cleaning.startRequestTaken()
        newProgram.close()
        schedule.close()
        requestedStart = true
        removeFoodDialog.open()
    }

    // It did not come to that start: Start runs the screen's choice again.
    function dropRequestedStart() {
        if (!requestedStart)
            return
        requestedStart = false
        if (cleaning)
            cleaning.startRequestDropped()
    }

    onUiStateChanged: followState()

    Component.onCompleted: {
        if (cleaning)
            cleaning.screenEntered()
        chooseOfferedTab()
        followState()
        takeRequestedStart()
    }
    Component.onDestruction: {
        dropRequestedStart()
        if (cleaning)
            cleaning.screenExited()
    }

    Connections {
        target: page.cleaning
        ignoreUnknownSignals: true
        function onConfigChanged() { page.chooseOfferedTab() }
        function onStartRequestedChanged() { page.takeRequestedStart() }
        // Only a program that does not run on this oven is refused a start.
        function onCleaningStartFailed() {
            if (page.requestedStart)
                removeFoodDialog.close()
            page.dropRequestedStart()
            page.messageRequested(qsTr("This program is not installed on this oven.") + Tr.emptyStr(), 6)
        }
        function onInterruptedChanged() { page.followState() }
        // A Stop that came too late: the cleaning goes on.
        function onStopRefused() {
            page.messageRequested(qsTr("The cleaning can no longer be stopped: it runs to its end.") + Tr.emptyStr(), 6)
        }
        // Stop again while the oven has not yet shown the first one.
        function onStopPending() {
            page.messageRequested(qsTr("The cleaning is being stopped. The panel keeps telling the oven until it shows it.")
                                  + Tr.emptyStr(), 6)
        }
        function onUserProfilesSaveFailed() {
            page.messageRequested(qsTr("Your programs could not be saved. The change is lost at the next start.")
                                  + Tr.emptyStr(), 6)
        }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Cleaning") + Tr.emptyStr()
        backVisible: !page.locked
        onBackClicked: page.back()

        Text {
            textFormat: Text.PlainText
            objectName: "totalTime"
            height: Theme.touchTarget
            verticalAlignment: Text.AlignVCenter
            rightPadding: Theme.spacing
            visible: !page.showRun && page.startBlocked === "" && !!page.cleaning && page.cleaning.totalTime > 0
            text: Cl.duration(page.cleaning ? page.cleaning.totalTime : 0) + Tr.emptyStr()
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            font.bold: true
        }
    }

    // The service technician's way out: a double tap in the corner. It lies
    // over the header's error button, which a cook must reach during a run:
    // single touches pass through to whatever is underneath, and the corner
    // is wide enough to leave room for the double tap beside the button.
    MouseArea {
        objectName: "serviceCorner"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 2 * Theme.touchTarget
        height: Theme.headerHeight
        z: 1
        enabled: page.showRun
        onPressed: mouse.accepted = false
        onDoubleClicked: servicePad.ask()
    }

    Row {
        id: tabs
        objectName: "tabs"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        height: Theme.touchTarget
        spacing: Theme.spacingSmall
        visible: !page.showRun

        readonly property var offered: !page.cleaning ? [] : [
            { tab: 1, text: qsTr("My programs") + Tr.emptyStr(), on: page.cleaning.extraModesEnabled },
            { tab: 2, text: qsTr("Automatic") + Tr.emptyStr(), on: page.cleaning.autoModeEnabled },
            { tab: 3, text: qsTr("Special") + Tr.emptyStr(), on: page.cleaning.manualModeEnabled }
        ].filter(function (t) { return t.on })

        Repeater {
            model: tabs.offered
            Rectangle {
                id: tabItem
                objectName: "tab" + modelData.tab
                readonly property bool chosen: page.tab === modelData.tab
                width: (tabs.width - (tabs.offered.length - 1) * tabs.spacing) / tabs.offered.length
                height: tabs.height
                radius: Theme.radius
                color: chosen ? (tabTouch.pressed ? Theme.accentPressed : Theme.accent)
                              : (tabTouch.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
                border.width: chosen ? 0 : Theme.borderWidth
                border.color: Theme.outline

                Text {
                    textFormat: Text.PlainText
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacingSmall
                    anchors.rightMargin: Theme.spacingSmall
                    text: modelData.text
                    color: tabItem.chosen ? Theme.textOnAccent : Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.fontSmall
                }

                MouseArea {
                    id: tabTouch
                    anchors.fill: parent
                    onClicked: page.cleaning.tabSelected(modelData.tab)
                }
            }
        }
    }

    Item {
        id: content
        anchors.top: page.showRun ? header.bottom : tabs.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: hint.top

        UserProgramsPanel {
            objectName: "userProgramsPanel"
            anchors.fill: parent
            visible: !page.showRun && page.tab === 1
            cleaning: page.cleaning
            onScheduleRequested: schedule.open()
            onDeleteRequested: deleteDialog.open()
        }

        AutomaticPanel {
            objectName: "automaticPanel"
            anchors.fill: parent
            visible: !page.showRun && page.tab === 2
            cleaning: page.cleaning
            canSave: !!page.cleaning && page.cleaning.extraModesEnabled && page.startBlocked === ""
            onSaveRequested: newProgram.open()
        }

        SpecialPanel {
            objectName: "specialPanel"
            anchors.fill: parent
            visible: !page.showRun && page.tab === 3
            cleaning: page.cleaning
            canSave: !!page.cleaning && page.cleaning.extraModesEnabled && page.startBlocked === ""
            onSaveRequested: newProgram.open()
        }

        ProgressPanel {
            objectName: "progressPanel"
            anchors.fill: parent
            visible: page.showRun
            cleaning: page.cleaning
            uiState: page.uiState
            locked: page.locked
        }
    }

    // Why Start waits, in the same place whatever the tab.
    Text {
        textFormat: Text.PlainText
        id: hint
        objectName: "startHint"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        height: page.showRun ? 0 : Math.max(implicitHeight, Theme.fontSmall * 2)
        visible: !page.showRun
        text: page.startBlocked
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: footer
        objectName: "footer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: Theme.borderWidth
            color: Theme.outline
        }

        Row {
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            PanelButton {
                id: homeButton
                objectName: "homeButton"
                width: Theme.touchTarget * 1.5
                height: parent.height
                flat: true
                text: qsTr("Home") + Tr.emptyStr()
                enabled: !page.locked
                onClicked: page.home()
            }

            PanelButton {
                objectName: page.showRun ? "stopButton" : "startButton"
                width: parent.width - x
                height: parent.height
                highlighted: !page.showRun
                visible: !page.showRun || page.stoppable
                enabled: page.showRun || page.startBlocked === ""
                text: (page.showRun ? qsTr("Stop") : qsTr("Start")) + Tr.emptyStr()
                onClicked: {
                    if (page.showRun) {
                        stopDialog.open()
                    } else if (page.cleaning.mayStart()) {
                        // A running cooking keeps the oven: the cook is led to it.
                        page.requestedStart = false
                        removeFoodDialog.open()
                    }
                }
            }
        }
    }

    // Before a start: the cooking chamber must be empty; closing the door
    // starts the cleaning.
    PanelDialog {
        id: removeFoodDialog
        objectName: "removeFoodDialog"
        title: qsTr("Remove the food") + Tr.emptyStr()
        text: qsTr("Take all food and containers out of the cooking chamber and close the door: the cleaning starts then.")
              + Tr.emptyStr()
        // Only the door starts the cleaning; the one button gives up.
        buttonsShown: false
        onOpenedChanged: {
            if (!page.notices)
                return
            if (opened)
                page.notices.notifyNotice()
            else
                page.notices.stop()
        }

        PanelButton {
            objectName: "removeFoodCancel"
            width: parent.width
            text: qsTr("Cancel") + Tr.emptyStr()
            onClicked: removeFoodDialog.reject()
        }

        onRejected: page.dropRequestedStart()

        Connections {
            target: page.oven
            ignoreUnknownSignals: true
            function onDoorChanged() {
                if (removeFoodDialog.opened && !page.oven.isDoorOpen) {
                    page.requestedStart = false
                    removeFoodDialog.close()
                    page.cleaning.startClicked()
                }
            }
        }
    }

    // Stop asks first. Once the run can no longer be stopped (less is left
    // than the rinse would take) the question says so, with one way on.
    PanelDialog {
        id: stopDialog
        objectName: "stopDialog"
        readonly property bool late: !page.stoppable
        title: (late ? qsTr("The cleaning can no longer be stopped") : qsTr("Stop the cleaning?")) + Tr.emptyStr()
        text: (late ? qsTr("Less time is left than the rinse after a stop would take, so the cleaning runs to its end.")
               : page.status && page.status.isForcedRinseNeeded
               ? qsTr("Detergent is already in the cooking chamber: the oven rinses it out first. The rinse cannot be stopped.")
               : qsTr("The cleaning ends now.")) + Tr.emptyStr()
        acceptText: (late ? qsTr("Go on") : qsTr("Stop")) + Tr.emptyStr()
        rejectText: late ? "" : qsTr("Go on") + Tr.emptyStr()
        onAccepted: {
            if (!late)
                page.cleaning.cancelClicked()
        }
    }

    PanelDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: qsTr("Delete this program?") + Tr.emptyStr()
        acceptText: qsTr("Delete") + Tr.emptyStr()
        rejectText: qsTr("Keep") + Tr.emptyStr()
        onAccepted: page.cleaning.deleteClicked()
    }

    // What the oven waits for during a run.
    PanelDialog {
        id: stateDialog
        objectName: "stateDialog"
        title: page.dialog ? qsTranslate("CleaningPage", page.dialog.title) + Tr.emptyStr() : ""
        text: Cl.dialogText(page.dialogName(), page.cleaning ? page.cleaning.endedUnasked : 0) + Tr.emptyStr()
        // Without an answer of the user's the oven's door answers it.
        buttonsShown: !!page.dialog && !!page.dialog.answer
        acceptText: qsTr("Confirm") + Tr.emptyStr()
        onAccepted: {
            if (!page.dialog)
                return
            if (page.dialog.answer === "finished")
                page.cleaning.finishedConfirmedClicked()
            else if (page.dialog.answer === "interrupted")
                page.cleaning.interruptedConfirmedClicked()
            else if (page.dialog.answer === "message")
                page.cleaning.messageConfirmedClicked()
        }
    }

    NewProgramDialog {
        id: newProgram
        objectName: "newProgramDialog"
        cleaning: page.cleaning
        onAccepted: page.cleaning.addNewUserProfileClicked(name, imageUrl)
    }

    ScheduleDialog {
        id: schedule
        objectName: "scheduleDialog"
        cleaning: page.cleaning
    }

    CodePad {
        id: servicePad
        objectName: "servicePad"
        text: qsTr("Service code: the cleaning ends without forced rinse.") + Tr.emptyStr()
        onCodeEntered: {
            if (page.access && page.access.checkPasswordSecurityLevel(code, SecurityLevel.Service))
                page.cleaning.serviceCancelRequested()
            else
                fail(qsTr("This code does not allow it.") + Tr.emptyStr())
        }
    }
}
