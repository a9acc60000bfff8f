import QtQuick 2.15
import Brannovale 1.0
import "qrc:/"
import "qrc:/components"
import "qrc:/cleaning" as Main
import "qrc:/password"
import "qrc:/qmlTolk/components"
import "qrc:/qmlTolk/dialogs"
import "qrc:/qmlTolk/cleaning/dialogs"
import "qrc:/cleaning/cleaning.js" as Cl

// The cleaning screen of the compact oven, in landscape: the header row
// (the gateway's debug value and extra message in its top-left corner), the
// footer column at the side, and on the stage the three tabs in a column
// beside the tab shown. Reached from quick start (SprindoCleaning) it is the
// list of the user's programs, a touch starting one at once. Every start
// goes straight to the gateway, which asks for what it needs while the
// program runs: the dialog shown follows the controller's uiState.
Rectangle {
    id: page

    objectName: "cleaningPage"
    color: Theme.background

    readonly property var cleaning: typeof cleaningViewController !== "undefined" ? cleaningViewController : null
    readonly property var status: cleaning ? cleaning.cleaningStatus : null
    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null
    readonly property var switcher: typeof screenSwitcher !== "undefined" ? screenSwitcher : null
    readonly property var notices: typeof notification !== "undefined" ? notification : null
    readonly property var errors: typeof errorHandlerViewController !== "undefined" ? errorHandlerViewController : null
    readonly property var tolk: typeof tolkViewController !== "undefined" ? tolkViewController : null

    readonly property string uiState: cleaning ? cleaning.uiState : ""
    readonly property int tab: cleaning ? cleaning.selectedTab : 2
    readonly property bool quickStart: !!switcher && switcher.screen === ScreenSwitcher.SprindoCleaning
    readonly property bool errorPresent: !!errors && errors.errorPresent
    // Every start: no error and the cleaning not out of order.
    readonly property bool startAllowed: !!cleaning && !errorPresent && uiState !== "disabled"
    // A run shown over the stage rather than the tabs.
    readonly property bool showRun: uiState === "progress" || uiState === "cooldown" || uiState === "forcedRinse"
    readonly property bool stoppable: !!status && status.isStoppable
    // During a forced rinse that cannot be stopped the panel stays here.
    readonly property bool locked: !!status && !!cleaning && (cleaning.isForcedRinsing || status.isForcedRinseNeeded)
                                   && (status.isCleaningProblem || !status.isStoppable)
    // The confirmations of what the gateway asks for (main tree's texts).
    readonly property var messageStates: ["addDetergent", "addRinse", "addFlask", "addDescaler",
                                          "needsWater", "needsDetergent", "needsCare"]
    readonly property var message: messageFor(uiState)

    // A timed message for the panel's banner.
    signal messageRequested(string message, int seconds)

    function back() {
        if (access)
            access.back()
    }
    function home() {
        if (access)
            access.setScreen(ScreenSwitcher.Main)
    }

    function messageFor(state) {
        return messageStates.indexOf(state) >= 0 ? Cl.dialogs[state] : null
    }

    function followState() {
        // Read from the state itself: the bindings on it may not have run yet.
        if (messageFor(uiState))
            messageDialog.open()
        else
            messageDialog.close()
        if (uiState === "finished")
            finishedDialog.open()
        else
            finishedDialog.close()
        if (uiState === "disabled")
            manualRinse.open()
        else
            manualRinse.close()
        if (uiState !== "" && uiState !== "normal") {
            newProgram.close()
            schedule.close()
            deleteDialog.close()
        }
        if (!showRun)
            stopDialog.close()
    }

    onUiStateChanged: followState()

    Component.onCompleted: {
        if (cleaning)
            cleaning.screenEntered()
        followState()
    }
    Component.onDestruction: {
        if (cleaning)
            cleaning.screenExited()
        if (notices && removeFood.opened)
            notices.stop()
    }

    Connections {
        target: page.cleaning
        ignoreUnknownSignals: true
        function onUserProfilesSaveFailed() {
            page.messageRequested(qsTr("Your programs could not be saved. The change is lost at the next start.")
                                  + Tr.emptyStr(), 6)
        }
        function onCleaningStartFailed() { startFailed.open() }
    }

    // The gateway's debug value and extra message, at the header row's left.
    Rectangle {
        id: debugInfo
        objectName: "debugInfo"
        anchors.top: parent.top
        anchors.left: parent.left
        width: Sizes.algoRowWidth
        height: Sizes.headerHeight
        color: Theme.surface

        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spacingSmall
            anchors.rightMargin: Theme.spacingSmall

            Text {
                objectName: "debugValue"
                textFormat: Text.PlainText
                width: parent.width
                // The gateway's state number, once it has reported one.
                text: page.cleaning && page.cleaning.debugValue ? String(page.cleaning.debugValue) : ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }
            Text {
                objectName: "extraMessage"
                textFormat: Text.PlainText
                width: parent.width
                text: page.cleaning ? page.cleaning.extraMessage : ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.borderWidth
            color: Theme.outline
        }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: debugInfo.right
        anchors.right: footer.left
        title: qsTr("Cleaning") + Tr.emptyStr()
        backVisible: !page.locked
        onBackClicked: page.back()

        PanelIcon {
            objectName: "quickStartIcon"
            visible: page.quickStart
            name: "cleaning"
            color: Theme.accent
        }
    }

    SideFooter {
        id: footer
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Sizes.footerWidth

        PanelButton {
            objectName: "homeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: footer.width - Theme.spacingSmall
            height: width
            flat: true
            icon: "home"
            enabled: !page.locked
            onClicked: page.home()
        }
    }

    // The service technician's way out: a double tap in the header's corner.
    // It lies over the header's error button, which a cook must reach during
    // a run: single touches pass through to whatever is underneath, and the
    // corner is wide enough to leave room for the double tap beside the
    // button.
    MouseArea {
        objectName: "serviceCorner"
        anchors.top: parent.top
        anchors.right: footer.left
        width: 2 * Theme.touchTarget
        height: Sizes.headerHeight
        z: 1
        enabled: page.showRun
        onPressed: mouse.accepted = false
        onDoubleClicked: servicePad.ask()
    }

    Item {
        id: stage
        objectName: "stage"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: footer.left
        anchors.bottom: parent.bottom

        // The tabs, one below the other.
        Column {
            id: tabs
            objectName: "tabs"
            visible: !page.quickStart
            anchors.top: parent.top
            anchors.left: parent.left
            width: Sizes.algoRowWidth
            height: parent.height

            readonly property var entries: !page.cleaning ? [] : [
                { tab: 1, text: qsTr("My programs") + Tr.emptyStr(), on: page.cleaning.extraModesEnabled },
                { tab: 2, text: qsTr("Automatic") + Tr.emptyStr(), on: page.cleaning.autoModeEnabled },
                { tab: 3, text: qsTr("Special") + Tr.emptyStr(), on: page.cleaning.manualModeEnabled }
            ]

            Repeater {
                model: tabs.entries
                Item {
                    width: tabs.width
                    height: tabs.height / 3

                    // A face of its own: a tab's name is not broken inside a word.
                    Rectangle {
                        id: tabFace
                        objectName: "tab" + modelData.tab
                        readonly property bool chosen: page.tab === modelData.tab
                        anchors.fill: parent
                        anchors.margins: Theme.spacingSmall
                        enabled: modelData.on
                        opacity: enabled ? 1 : Theme.disabledOpacity
                        radius: Theme.radius
                        color: chosen ? (tabTouch.pressed ? Theme.accentPressed : Theme.accent)
                                      : (tabTouch.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
                        border.width: chosen ? 0 : Theme.borderWidth
                        border.color: Theme.outline

                        Text {
                            textFormat: Text.PlainText
                            anchors.fill: parent
                            anchors.margins: Theme.spacingSmall / 2
                            text: modelData.text
                            color: tabFace.chosen ? Theme.textOnAccent : Theme.text
                            font.family: Theme.fontFamily
                            // One size for the three: the column is narrow.
                            font.pixelSize: Theme.fontSmall
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            fontSizeMode: Text.Fit
                            // A long word ("Programme", "Automatik") shrinks a
                            // little rather than run past the tab's edge.
                            minimumPixelSize: Theme.fontSmall - 4
                        }

                        MouseArea {
                            id: tabTouch
                            anchors.fill: parent
                            onClicked: page.cleaning.tabSelected(modelData.tab)
                        }
                    }
                }
            }
        }

        // The tab shown, created afresh whenever it is chosen.
        Item {
            id: content
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: page.quickStart ? parent.left : tabs.right
            anchors.right: parent.right

            Loader {
                objectName: "userProgramsTab"
                anchors.fill: parent
                active: !page.quickStart && page.tab === 1
                sourceComponent: Main.UserProgramsPanel {
                    id: userPanel
                    objectName: "userProgramsPanel"
                    cleaning: page.cleaning
                    startAllowed: page.startAllowed
                    onScheduleRequested: schedule.open()
                    onDeleteRequested: deleteDialog.open()
                    onSaveRequested: newProgram.open()
                    Connections {
                        target: newProgram
                        function onAccepted() { userPanel.editing = false }
                    }
                }
            }

            Loader {
                objectName: "automaticTab"
                anchors.fill: parent
                active: !page.quickStart && page.tab === 2
                sourceComponent: Main.AutomaticPanel {
                    objectName: "automaticPanel"
                    cleaning: page.cleaning
                    startAllowed: page.startAllowed
                }
            }

            Loader {
                objectName: "specialTab"
                anchors.fill: parent
                active: !page.quickStart && page.tab === 3
                sourceComponent: Main.SpecialPanel {
                    objectName: "specialPanel"
                    cleaning: page.cleaning
                    startAllowed: page.startAllowed
                }
            }

            Loader {
                objectName: "quickStartList"
                anchors.fill: parent
                active: page.quickStart
                sourceComponent: Main.UserProgramsPanel {
                    objectName: "quickStartPanel"
                    cleaning: page.cleaning
                    startAllowed: page.startAllowed
                    quickStart: true
                }
            }
        }

        Main.ProgressPanel {
            objectName: "progressPanel"
            anchors.fill: parent
            visible: page.showRun
            cleaning: page.cleaning
            uiState: page.uiState
            // Never during the cool-down, and a forced rinse goes on.
            stopVisible: page.stoppable && page.uiState === "progress"
            onStopRequested: stopDialog.open()
        }

        Loader {
            objectName: "safeCooldownDialog"
            anchors.fill: parent
            active: page.uiState === "safeCooldown"
            sourceComponent: CleaningSafeCooldown {}
        }
    }

    // The door and the food: animations without a stop button.
    OpenDoorDialog {
        id: doorDialog
        objectName: "doorDialog"
        closing: page.uiState === "closeDoor"
        opened: page.uiState === "closeDoor" || page.uiState === "openDoor" || page.uiState === "coolDownOpenDoor"
    }

    OpenDoorDialog {
        id: removeFood
        objectName: "removeFoodDialog"
        text: qsTr("Take all food and containers out of the cooking chamber.") + Tr.emptyStr()
        opened: page.uiState === "removeFood"
        onOpenedChanged: {
            if (!page.notices)
                return
            if (opened)
                page.notices.notifyNotice()
            else
                page.notices.stop()
        }
    }

    // What the gateway waits for; the confirmation tells it.
    PanelDialog {
        id: messageDialog
        objectName: "messageDialog"
        title: page.message ? qsTranslate("CleaningPage", page.message.title) + Tr.emptyStr() : ""
        text: page.message ? qsTranslate("CleaningPage", page.message.text) + Tr.emptyStr() : ""
        acceptText: qsTr("Confirm") + Tr.emptyStr()
        onAccepted: page.cleaning.messageConfirmedClicked()
    }

    PanelDialog {
        id: finishedDialog
        objectName: "finishedDialog"
        readonly property bool rinse: !!page.cleaning && page.cleaning.rinseFinished
        title: qsTranslate("CleaningPage", Cl.dialogs[rinse ? "rinseFinished" : "finished"].title) + Tr.emptyStr()
        // The gateway's cleaning takes no confirmation from the door.
        text: (rinse ? qsTranslate("CleaningPage", "The cleaning did not run to its end. The oven is rinsed, but not clean. Confirm here.")
                     : qsTranslate("CleaningPage", "The oven is clean. Confirm here.")) + Tr.emptyStr()
        acceptText: qsTr("Confirm") + Tr.emptyStr()
        onAccepted: page.cleaning.finishedConfirmedClicked()
    }

    // The cleaning is out of order: the oven has to be washed out by hand.
    PanelDialog {
        id: manualRinse
        objectName: "manualRinseDialog"
        text: qsTr("Nothing is working!\nWash out manually!") + Tr.emptyStr()
        acceptText: qsTr("OK") + Tr.emptyStr()
        onAccepted: page.cleaning.cancelClicked()
    }

    // Stopping asks first; once detergent is in, a forced rinse follows.
    PanelDialog {
        id: stopDialog
        objectName: "stopDialog"
        title: qsTr("Really Cancel Cleaning?") + Tr.emptyStr()
        text: page.stoppable ? "" : qsTr("Forced Rinsing Required!") + Tr.emptyStr()
        acceptText: qsTr("Yes") + Tr.emptyStr()
        rejectText: qsTr("No") + Tr.emptyStr()
        onAccepted: page.cleaning.cancelClicked()
    }

    PanelDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: qsTr("Really Delete Cleaning Profile?") + Tr.emptyStr()
        acceptText: qsTr("Yes") + Tr.emptyStr()
        rejectText: qsTr("No") + Tr.emptyStr()
        onAccepted: page.cleaning.deleteClicked()
    }

    // The start did not reach the gateway, or asked for a program this oven
    // does not run: nothing runs.
    PanelDialog {
        id: startFailed
        objectName: "startFailedDialog"
        readonly property bool notRunHere: !!page.tolk && page.tolk.startNotRunHere
        title: qsTr("The cleaning did not start") + Tr.emptyStr()
        text: (notRunHere ? qsTr("This oven does not run the program chosen. Choose another one.")
                          : qsTr("The cleaning unit did not answer. Try again; if it happens again, call the service."))
              + Tr.emptyStr()
    }

    Main.NewProgramDialog {
        id: newProgram
        objectName: "newProgramDialog"
        cleaning: page.cleaning
        onAccepted: page.cleaning.addNewUserProfileClicked(name, imageUrl)
    }

    Main.ScheduleDialog {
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
