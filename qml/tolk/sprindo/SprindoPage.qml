import QtQuick 2.15
import Brannovale 1.0
import "qrc:/"
import "qrc:/components"
import "qrc:/cooking"
import "qrc:/sprindo"
import "qrc:/qmlTolk/cooking"
import "qrc:/qmlTolk/dialogs"

// Quick start: staff touch a product group, a recipe and the shelves they
// load; the oven keeps warm, prepares itself for the recipe, starts the
// shelves when the door closes and calls when a shelf is done. The
// controller's state machine decides what is shown: each of its show
// signals sets the page state, which the page writes back into uiState.
// On the compact panel the cool-down is the cooking page's ring, safe
// cool-down asks for the door with the full-screen door picture, and the
// choice lists have four columns.
Rectangle {
    id: page

    objectName: "sprindoPage"
    color: Theme.background

    readonly property var controller: typeof sprindoViewController !== "undefined" ? sprindoViewController : null
    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null
    readonly property var ovenConfig: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                      ? ovenConfigViewController.ovenConfig : null
    readonly property var oven: typeof ovenViewController !== "undefined" ? ovenViewController : null
    readonly property var cookingController: typeof cookingViewController !== "undefined" ? cookingViewController : null
    readonly property bool wide: width > height
    // Groups and recipes side by side on the landscape panel.
    readonly property int columns: 4
    readonly property real tileHeight: Math.max(Math.floor(body.height / 2), Theme.fontBody * 6)

    // The page state; "groups" until the controller says otherwise.
    property string pageState: "groups"
    readonly property bool selecting: pageState === "groups" || pageState === "recipes"
    readonly property bool showsShelves: pageState === "trays" || pageState === "cooking"
                                         || pageState === "cookingFinished"
    // Shelves are done and wait to be taken out.
    readonly property bool finished: showsShelves && !!controller && controller.isSomethingFinished
    readonly property bool cooking: !!controller && controller.isCooking
    // The add button, as the shelves allow it.
    readonly property bool addOffered: !!controller && !controller.isFull && !controller.isSomethingFinished
                                       && (controller.additionalRecipesAvailable || controller.isSomethingAvailable)

    signal messageRequested(string message, int seconds)
    // A plain notice (what went well, what to do next), not a warning.
    signal noticeRequested(string message, int seconds)

    function show(state) {
        pageState = state
        if (controller)
            controller.uiState = state
        // Opened and closed here: answering the dialog closes it itself.
        if (state === "error")
            automatedDialog.open()
        else
            automatedDialog.close()
        if (state === "closeDoorSafeCooldown")
            closeDoorDialog.open()
        else
            closeDoorDialog.close()
    }

    // Out of quick start: asks first while it cooks, then stops the cooking.
    function leave(screen) {
        if (cooking) {
            stopDialog.leaveTo = screen
            stopDialog.open()
            return
        }
        goTo(screen)
    }
    function goTo(screen) {
        if (!access)
            return
        if (screen === ScreenSwitcher.Main)
            access.setScreen(ScreenSwitcher.Main)
        else
            access.back()
    }
    function back() {
        if (!controller) {
            goTo(-1)
            return
        }
        // The selection pages and the shelves step back inside quick start;
        // a forced group has no group page to go back to.
        if ((pageState === "recipes" && !controller.isGroupsDisabled) || pageState === "trays"
                || pageState === "safeCooldown")
            controller.back()
        else
            leave(-1)
    }

    // To the page of the cooking that holds the oven.
    function backToCooking(retherm) {
        if (access)
            access.setScreen(retherm ? ScreenSwitcher.Retherm : ScreenSwitcher.Cooking)
    }

    Component.onCompleted: {
        if (controller) {
            controller.uiState = pageState
            controller.screenEntered()
        }
    }
    Component.onDestruction: {
        if (controller)
            controller.screenExited()
    }

    CookingText {
        id: texts
        fahrenheit: !!page.ovenConfig && page.ovenConfig.isFahrenheit
    }

    Connections {
        target: page.controller
        ignoreUnknownSignals: true
        // Another cooking holds the oven: back to its page, once this one
        // is built (the screen does not change while the page loads).
        function onAnotherCookingRunning(retherm) {
            page.show("busy")
            Qt.callLater(page.backToCooking, retherm)
        }
        function onShowProductGroupsTriggered() { page.show("groups") }
        function onShowRecipesTriggered() { page.show("recipes") }
        function onShowTraysTriggered() { page.show("trays") }
        function onShowAutoPreheatTriggered() { page.show("autoPreheat") }
        function onShowCloseDoorTriggered() { page.show("closeDoor") }
        function onShowCookingProgressTriggered() { page.show("cooking") }
        function onShowCookingFinishedTriggered() { page.show("cookingFinished") }
        function onShowSleepModeTriggered() { page.show("sleepMode") }
        function onShowOpenDoorTriggered() { page.show("openDoor") }
        function onShowCooldownTriggered() { page.show("cooldown") }
        function onShowSafeCooldownTriggered() { page.show("safeCooldown") }
        function onShowCloseDoorSafeCooldownTriggered() { page.show("closeDoorSafeCooldown") }
        function onShowErrorDialogTriggered() { page.show("error") }
        function onShowInsertSmokerBoxTriggered() { page.show("insertSmokerBox") }
        function onShowRemoveSmokerBoxTriggered() { page.show("removeSmokerBox") }
        function onShowLoadingTriggered() {
            page.noticeRequested(qsTr("Load the shelves you chose, then close the door.") + Tr.emptyStr(), 5)
        }
        // The compact panel stays on this page: no switch to the automated one.
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: {
            var c = page.controller
            if (c && page.pageState === "recipes" && c.currentGroupName !== "")
                return c.currentGroupName
            if (c && page.pageState === "trays" && c.currentRecipeName !== "")
                return c.currentRecipeName
            return qsTr("Quick start") + Tr.emptyStr()
        }
        // The shelves of a recipe: its picture beside its name.
        titleImage: page.controller && page.pageState === "trays" ? page.controller.currentRecipeImage : ""
        backVisible: true
        onBackClicked: page.back()

        PanelButton {
            objectName: "homeButton"
            width: header.buttonSize
            height: header.buttonSize
            flat: true
            icon: "home"
            onClicked: page.leave(ScreenSwitcher.Main)
        }
    }

    Item {
        id: body
        objectName: "sprindoBody"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin

        // ---- groups and recipes
        readonly property bool split: !!page.controller && page.controller.isSplitScreen && page.selecting
                                      && !page.controller.isGroupsDisabled

        PictureGrid {
            id: groups
            objectName: "groupGrid"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: body.split ? Math.round(parent.width / 3) : parent.width
            visible: page.pageState === "groups" || body.split
            enabled: !!page.controller && !page.controller.isGroupsDisabled
            model: page.controller ? page.controller.groupsModel : null
            itemsPerRow: body.split ? 1 : page.columns
            // Two rows of tiles on the low landscape stage.
            cellHeight: page.tileHeight
            emptyText: qsTr("The cookbook has no product groups.") + Tr.emptyStr()
            onTileClicked: page.controller.groupSelected(id)
        }

        PictureGrid {
            id: recipes
            objectName: "recipeGrid"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.left: body.split ? groups.right : parent.left
            anchors.leftMargin: body.split ? Theme.spacing : 0
            visible: page.pageState === "recipes"
            model: page.controller ? page.controller.recipeModel : null
            itemsPerRow: page.columns
            cellHeight: page.tileHeight
            emptyText: qsTr("No recipe of this group can go in the oven now.") + Tr.emptyStr()
            onTileClicked: page.controller.recipeSelected(id)
        }

        // ---- shelves, and cooking
        Rectangle {
            id: progressCard
            objectName: "progressOverlay"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: visible ? progressColumn.implicitHeight + 2 * Theme.spacing : 0
            visible: page.pageState === "cooking" && !!page.controller && page.controller.progressMode !== 0
            radius: Theme.radius
            color: Theme.surface

            Column {
                id: progressColumn
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: Theme.spacing
                spacing: Theme.spacingSmall

                Text {
                    textFormat: Text.PlainText
                    objectName: "progressValue"
                    width: parent.width
                    // A core-temperature shelf shows the probe instead of a time.
                    text: !page.controller ? ""
                          : page.controller.remainingTime > 0
                            ? qsTr("%1 left").arg(texts.clock(page.controller.remainingTime)) + Tr.emptyStr()
                            : qsTr("Core %1").arg(texts.temperature(page.controller.currentCtc)) + Tr.emptyStr()
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }

                ProgressBar {
                    width: parent.width
                    progress: page.controller ? page.controller.cookingProgress : 0
                }
            }
        }

        Text {
            id: shelfHint
            textFormat: Text.PlainText
            objectName: "shelfHint"
            anchors.top: progressCard.visible ? progressCard.bottom : parent.top
            anchors.topMargin: progressCard.visible ? Theme.spacing : 0
            anchors.left: parent.left
            anchors.right: parent.right
            visible: page.showsShelves
            text: page.finished
                  ? qsTr("Ready! Open the door and take out the finished shelves.") + Tr.emptyStr()
                  : page.pageState === "cooking"
                    ? qsTr("Touch a shelf to take its food off.") + Tr.emptyStr()
                    : qsTr("Touch the shelves you load, then close the door.") + Tr.emptyStr()
            color: page.finished ? Theme.accent : Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: page.finished
            wrapMode: Text.Wrap
        }

        ShelfList {
            id: shelves
            objectName: "shelfList"
            anchors.top: shelfHint.bottom
            anchors.topMargin: Theme.spacingSmall
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: shelfActions.visible ? shelfActions.top : parent.bottom
            anchors.bottomMargin: shelfActions.visible ? Theme.spacingSmall : 0
            visible: shelfHint.visible
            texts: texts
            columns: page.wide ? 2 : 1
            touchable: !!page.controller && !page.controller.isBatchCooking
            model: page.controller ? page.controller.trayModel : null
            onShelfClicked: page.controller.traySelected(index)
        }

        Row {
            id: shelfActions
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: Theme.touchTarget
            spacing: Theme.spacing
            // The buttons' own wishes: their visible follows this row's.
            readonly property bool stopShown: page.pageState === "cooking" && page.cooking
            readonly property bool addShown: page.addOffered && !page.finished
            visible: shelves.visible && (stopShown || addShown)

            PanelButton {
                id: stopButton
                objectName: "stopButton"
                visible: shelfActions.stopShown
                width: shelfActions.addShown ? (parent.width - parent.spacing) / 2 : parent.width
                height: parent.height
                text: qsTr("Stop") + Tr.emptyStr()
                onClicked: {
                    stopDialog.leaveTo = -2
                    stopDialog.open()
                }
            }

            PanelButton {
                id: addButton
                objectName: "addButton"
                visible: shelfActions.addShown
                width: shelfActions.stopShown ? (parent.width - parent.spacing) / 2 : parent.width
                height: parent.height
                highlighted: page.pageState === "trays"
                text: qsTr("Add a recipe") + Tr.emptyStr()
                onClicked: page.controller.addClicked()
            }
        }

        // ---- what the oven asks or does
        PromptPanel {
            id: prompt
            objectName: "prompt"
            anchors.fill: parent
            visible: title !== "" && !cooldown.visible
            showProgress: ["autoPreheat", "openDoor", "closeDoorSafeCooldown"]
                          .indexOf(page.pageState) >= 0
            progress: page.controller ? page.controller.cookingProgress : 0
            title: {
                switch (page.pageState) {
                case "autoPreheat": return qsTr("The oven heats up") + Tr.emptyStr()
                case "closeDoor": return qsTr("Please close the door") + Tr.emptyStr()
                case "openDoor": return qsTr("Please open the door") + Tr.emptyStr()
                case "cooldown": return qsTr("The oven cools down") + Tr.emptyStr()
                case "safeCooldown": return qsTr("The oven cools down") + Tr.emptyStr()
                case "closeDoorSafeCooldown": return qsTr("Please close the door") + Tr.emptyStr()
                case "insertSmokerBox": return qsTr("Insert the smoker box") + Tr.emptyStr()
                case "removeSmokerBox": return qsTr("Take out the smoker box") + Tr.emptyStr()
                case "sleepMode": return qsTr("The oven is resting") + Tr.emptyStr()
                default: return ""
                }
            }
            text: {
                switch (page.pageState) {
                case "autoPreheat":
                    // For the chosen recipe, or to keep the oven warm.
                    if (page.controller && page.controller.isRecipePreheat)
                        return qsTr("The oven heats up to %1 for %2. The shelves follow when it is reached.")
                               .arg(texts.temperature(page.controller.preheatTemperature))
                               .arg(page.controller.currentRecipeName) + Tr.emptyStr()
                    return qsTr("Quick start keeps the oven at its holding temperature, %1. The recipes follow when it is reached.")
                           .arg(texts.temperature(page.controller ? page.controller.preheatTemperature : 0)) + Tr.emptyStr()
                case "closeDoor":
                    return qsTr("The oven goes on once the door is closed.") + Tr.emptyStr()
                case "openDoor":
                    return qsTr("The recipe needs a cooler oven: it cools down faster with the door open.")
                           + Tr.emptyStr()
                case "cooldown":
                    return qsTr("Leave the door open until the recipe's temperature is reached.") + Tr.emptyStr()
                case "safeCooldown":
                    return qsTr("Keep the door closed: the oven cools down to the recipe's temperature.")
                           + Tr.emptyStr()
                case "closeDoorSafeCooldown":
                    return qsTr("This oven cools down with the door closed.") + Tr.emptyStr()
                case "insertSmokerBox":
                    return qsTr("Put the filled smoker box in the oven and close the door.") + Tr.emptyStr()
                case "removeSmokerBox":
                    return qsTr("The smoker box is no longer needed.") + Tr.emptyStr()
                case "sleepMode":
                    return qsTr("Keeping warm is off. Touch the screen to warm the oven up again.")
                           + Tr.emptyStr()
                default:
                    return ""
                }
            }
            acceptText: {
                switch (page.pageState) {
                case "insertSmokerBox": return qsTr("Box inserted") + Tr.emptyStr()
                case "removeSmokerBox": return qsTr("Box removed") + Tr.emptyStr()
                case "sleepMode": return qsTr("Warm up") + Tr.emptyStr()
                default: return ""
                }
            }
            rejectText: ["autoPreheat", "cooldown", "openDoor", "safeCooldown", "closeDoorSafeCooldown"]
                        .indexOf(page.pageState) >= 0 ? qsTr("Cancel") + Tr.emptyStr() : ""
            onAccepted: {
                if (page.pageState === "insertSmokerBox")
                    page.controller.smokerBoxInsertedClicked()
                else if (page.pageState === "removeSmokerBox")
                    page.controller.smokerBoxRemovedClicked()
                else if (page.pageState === "sleepMode")
                    page.controller.wakeUpClicked()
            }
            onRejected: page.controller.autoPreheatCanceled()
        }

        // The cool-down: the ring with the cabinet temperature, and the
        // keep-door-closed symbol while the oven cools down with the door shut.
        Item {
            id: cooldown
            objectName: "sprindoCooldown"
            anchors.fill: parent
            visible: page.pageState === "cooldown" || page.pageState === "safeCooldown"

            Text {
                id: cooldownText
                textFormat: Text.PlainText
                objectName: "cooldownText"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                text: prompt.text
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Cooldown {
                anchors.top: cooldownText.bottom
                anchors.topMargin: Theme.spacingSmall
                anchors.bottom: cooldownCancel.top
                anchors.bottomMargin: Theme.spacingSmall
                anchors.left: parent.left
                anchors.right: parent.right
                // Quick start asks for the door itself.
                doorDialogs: false
                progress: page.controller ? page.controller.cookingProgress : 0
                temperatureText: page.cookingController && page.cookingController.cookingStatus
                                 ? texts.temperature(page.cookingController.cookingStatus.chamberTemperature) : ""
                safeCooldown: !!page.oven && page.oven.isSafeCooldownEnabled
            }

            PanelButton {
                id: cooldownCancel
                objectName: "cooldownCancelButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(implicitWidth, Theme.touchTarget * 3)
                height: Sizes.startHeight
                text: qsTr("Cancel") + Tr.emptyStr()
                onClicked: page.controller.autoPreheatCanceled()
            }
        }

        // A touch anywhere wakes the oven.
        MouseArea {
            objectName: "wakeArea"
            anchors.fill: parent
            z: -1
            enabled: page.pageState === "sleepMode"
            onClicked: page.controller.wakeUpClicked()
        }
    }

    // Automated cooking may start again.
    PanelDialog {
        id: automatedDialog
        objectName: "automatedDialog"
        title: qsTr("Attention:") + Tr.emptyStr()
        text: qsTr("Camera Fully Functional") + "\n" + qsTr("Starting Automated Cooking") + Tr.emptyStr()
        onAccepted: {
            if (page.controller)
                page.controller.changeModeMessageConfirmed()
        }
    }

    // Safe cool-down with the door open: close it, or stop.
    OpenDoorDialog {
        id: closeDoorDialog
        objectName: "closeDoorSafeCooldownDialog"
        closing: true
        stopVisible: true
        onStopClicked: page.controller.autoPreheatCanceled()
    }

    PanelDialog {
        id: stopDialog
        objectName: "stopDialog"

        // -2: only stop; -1: back; otherwise the screen to show.
        property int leaveTo: -2

        title: qsTr("Stop quick start?") + Tr.emptyStr()
        text: qsTr("The shelves that are cooking stop and are cleared.") + Tr.emptyStr()
        acceptText: qsTr("Stop") + Tr.emptyStr()
        rejectText: qsTr("Continue") + Tr.emptyStr()
        onAccepted: {
            if (page.controller)
                page.controller.cancelCooking()
            if (leaveTo !== -2)
                page.goTo(leaveTo)
        }
    }

    EndedUnaskedDialog {
        controller: page.controller
        // The question about the run that has ended is moot.
        onOpenedChanged: {
            if (opened)
                stopDialog.close()
        }
    }
}
