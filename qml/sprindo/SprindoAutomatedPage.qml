import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"
import "../cooking"

// Automated quick start: the oven holds one temperature, products recognised
// outside the panel go onto their shelves by themselves, and cooking starts
// when the door closes. Staff correct a shelf's recipe, stop a shelf or
// confirm the removal of a running one. The controller's state machine
// decides what is shown: each of its show signals sets the page state, which
// the page writes back into uiState.
Rectangle {
    id: page

    objectName: "sprindoAutomatedPage"
    color: Theme.background

    readonly property var controller: typeof automatedCookingViewController !== "undefined"
                                      ? automatedCookingViewController : null
    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null
    readonly property var ovenConfig: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                      ? ovenConfigViewController.ovenConfig : null

    // The page state; "autoPreheat" until the controller says otherwise.
    property string pageState: "autoPreheat"
    readonly property bool showsShelves: ["automatedTrays", "cooking", "recipeNotAllowed", "reallyRemove"]
                                         .indexOf(pageState) >= 0
    readonly property bool cooking: !!controller && controller.isCooking
    // Seconds the removal question waits for an answer.
    readonly property int removeCountdownSeconds: 10
    // How often the shelf rows are read again.
    readonly property int shelfRefreshMs: 2000
    // How long a touch hides the progress overlay.
    readonly property int overlayHideMs: 10000

    signal messageRequested(string message, int seconds)

    function show(state) {
        pageState = state
        if (controller)
            controller.uiState = state
        notAllowedDialog.opened = state === "recipeNotAllowed"
        errorDialog.opened = state === "error"
        if (state === "reallyRemove")
            removeDialog.ask()
        else
            removeDialog.close()
    }

    // Out of automated quick start: asks first while it cooks, then stops
    // everything.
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
        if (controller && pageState === "recipes")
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
        function onShowTraysTriggered() { page.show("automatedTrays") }
        function onShowAutoPreheatTriggered() { page.show("autoPreheat") }
        function onShowSleepModeTriggered() { page.show("sleepMode") }
        function onShowReadyAndWaitingTriggered() { page.show("readyMode") }
        function onShowDontLoadNotReadyTriggered() { page.show("notReadyMode") }
        function onShowLoadingTriggered() { page.show("loadingMode") }
        function onShowCloseDoorTriggered() { page.show("loadingCloseDoor") }
        function onShowCookingProgressTriggered() { page.show("cooking") }
        function onShowCookingFinishedTriggered() { page.show("cookingFinished") }
        function onShowRecipeNotAllowedTriggered() { page.show("recipeNotAllowed") }
        function onShowErrorDialogTriggered() { page.show("error") }
        function onShowReallyRemoveTriggered() {
            page.show("cooking")
            page.show("reallyRemove")
        }
        function onChangeModeMessageConfirmed() {
            if (page.access)
                page.access.setScreen(ScreenSwitcher.Sprindo)
        }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: page.pageState === "recipes" ? qsTr("Change the recipe") + Tr.emptyStr()
                                            : qsTr("Automated cooking") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.back()

        PanelButton {
            objectName: "homeButton"
            height: Theme.touchTarget
            flat: true
            text: qsTr("Home") + Tr.emptyStr()
            onClicked: page.leave(ScreenSwitcher.Main)
        }
    }

    Item {
        id: body
        objectName: "automatedBody"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin

        // ---- correcting a shelf: the recipes
        Item {
            id: recipeChoice
            anchors.fill: parent
            visible: page.pageState === "recipes"

            Row {
                id: detected
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: Theme.touchTarget
                spacing: Theme.spacing

                Image {
                    width: visible ? Theme.touchTarget : 0
                    height: Theme.touchTarget
                    visible: status === Image.Ready
                    source: page.controller ? page.controller.currentRecipeImage : ""
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "currentRecipe"
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.controller && page.controller.currentRecipeName !== ""
                          ? qsTr("Chosen: %1").arg(page.controller.currentRecipeName) + Tr.emptyStr()
                          : qsTr("Touch the recipe that is on this shelf.") + Tr.emptyStr()
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }

            PictureGrid {
                objectName: "recipeGrid"
                anchors.top: detected.bottom
                anchors.topMargin: Theme.spacing
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: deleteButton.top
                anchors.bottomMargin: Theme.spacing
                model: page.controller ? page.controller.recipeModel : null
                itemsPerRow: 3
                emptyText: qsTr("No recipe can go in the oven now.") + Tr.emptyStr()
                onTileClicked: page.controller.recipeSelected(id)
            }

            PanelButton {
                id: deleteButton
                objectName: "deleteButton"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.touchTarget
                text: qsTr("Leave the shelf empty") + Tr.emptyStr()
                onClicked: page.controller.recipeTrayWrongDeleteClicked()
            }
        }

        // ---- the shelves, and cooking
        Rectangle {
            id: progressCard
            objectName: "progressOverlay"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: visible ? progressRow.implicitHeight + 2 * Theme.spacing : 0
            visible: page.pageState === "cooking" && !!page.controller && page.controller.progressMode !== 0
                     && !overlayHidden.running
            radius: Theme.radius
            color: Theme.surface

            Row {
                id: progressRow
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: Theme.spacing
                spacing: Theme.spacing

                Image {
                    width: visible ? Theme.iconSizeLarge : 0
                    height: Theme.iconSizeLarge
                    visible: status === Image.Ready
                    source: page.controller ? page.controller.leadProductImage : ""
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }

                Column {
                    width: parent.width - x
                    spacing: Theme.spacingSmall

                    Text {
                        textFormat: Text.PlainText
                        objectName: "leadProduct"
                        width: parent.width
                        text: page.controller ? page.controller.leadProductName : ""
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        elide: Text.ElideRight
                    }

                    Text {
                        textFormat: Text.PlainText
                        objectName: "progressValue"
                        width: parent.width
                        // A shelf on core temperature shows the probe instead of a time.
                        text: !page.controller ? ""
                              : page.controller.remainingTime > 0
                                ? qsTr("%1 left").arg(texts.clock(page.controller.remainingTime)) + Tr.emptyStr()
                                : qsTr("Core %1").arg(texts.temperature(page.controller.currentCtc)) + Tr.emptyStr()
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        elide: Text.ElideRight
                    }

                    ProgressBar {
                        width: parent.width
                        progress: page.controller ? page.controller.cookingProgress : 0
                    }
                }
            }

            // A touch hides the overlay for a while.
            MouseArea {
                anchors.fill: parent
                onClicked: overlayHidden.restart()
            }
        }

        Timer {
            id: overlayHidden
            interval: page.overlayHideMs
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
            text: page.pageState === "automatedTrays"
                  ? qsTr("Put the food on the shelves shown, then close the door.") + Tr.emptyStr()
                  : qsTr("Change a shelf's recipe if it was not recognised right.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }

        ShelfList {
            id: shelves
            objectName: "shelfList"
            anchors.top: shelfHint.bottom
            anchors.topMargin: Theme.spacingSmall
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: page.showsShelves
            texts: texts
            showActions: true
            model: page.controller ? page.controller.trayModel : null
            onChangeClicked: page.controller.recipeTrayWrongClicked(index)
            onStopClicked: {
                stopShelfDialog.shelf = index
                stopShelfDialog.open()
            }
        }

        // The rows are read again now and then, so that nothing stays stale.
        Timer {
            interval: page.shelfRefreshMs
            repeat: true
            running: shelves.visible && !!shelves.model
            onTriggered: {
                var rows = shelves.model.rowCount()
                if (rows > 0)
                    shelves.model.dataChanged(shelves.model.index(0, 0), shelves.model.index(rows - 1, 0))
            }
        }

        // ---- what the oven asks or does
        PromptPanel {
            id: prompt
            objectName: "prompt"
            anchors.fill: parent
            visible: title !== ""
            showProgress: page.pageState === "autoPreheat"
            image: page.controller && page.pageState === "cookingFinished" ? page.controller.currentRecipeImage : ""
            progress: page.controller ? page.controller.cookingProgress : 0
            title: {
                switch (page.pageState) {
                case "autoPreheat": return qsTr("The oven heats up") + Tr.emptyStr()
                case "readyMode": return qsTr("Ready to load") + Tr.emptyStr()
                case "notReadyMode": return qsTr("Do not load") + Tr.emptyStr()
                case "loadingMode": return qsTr("Load the oven") + Tr.emptyStr()
                case "loadingCloseDoor": return qsTr("Please close the door") + Tr.emptyStr()
                case "sleepMode": return qsTr("The oven is resting") + Tr.emptyStr()
                case "cookingFinished": return qsTr("Ready!") + Tr.emptyStr()
                default: return ""
                }
            }
            text: {
                switch (page.pageState) {
                case "autoPreheat":
                    return qsTr("The oven heats up to its holding temperature. Loading follows when it is reached.")
                           + Tr.emptyStr()
                case "readyMode":
                    return qsTr("Open the door and put the food in: it is recognised on its shelf.") + Tr.emptyStr()
                case "notReadyMode":
                    return qsTr("The oven is not ready for this food now. Close the door.") + Tr.emptyStr()
                case "loadingMode":
                    return qsTr("Put the food on a shelf; cooking starts when the door closes.") + Tr.emptyStr()
                case "loadingCloseDoor":
                    return qsTr("The oven goes on once the door is closed.") + Tr.emptyStr()
                case "sleepMode":
                    return qsTr("Keeping warm is off. Touch the screen to warm the oven up again.")
                           + Tr.emptyStr()
                case "cookingFinished":
                    return qsTr("Open the door and take out the finished food.") + Tr.emptyStr()
                default:
                    return ""
                }
            }
            acceptText: page.pageState === "sleepMode" ? qsTr("Warm up") + Tr.emptyStr() : ""
            rejectText: page.pageState === "autoPreheat" ? qsTr("Cancel") + Tr.emptyStr() : ""
            onAccepted: page.controller.wakeUpClicked()
            onRejected: page.controller.autoPreheatCanceled()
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

    // A recognised recipe that cannot share the oven with the others.
    PanelDialog {
        id: notAllowedDialog
        objectName: "notAllowedDialog"
        title: qsTr("Recipe not allowed") + Tr.emptyStr()
        text: page.controller && page.controller.incompatibleRecipeName !== ""
              ? qsTr("%1 cannot cook together with the food in the oven. Take it out again.")
                .arg(page.controller.incompatibleRecipeName) + Tr.emptyStr()
              : qsTr("This food cannot cook together with the food in the oven. Take it out again.") + Tr.emptyStr()

        Image {
            width: parent.width
            height: visible ? Theme.iconSizeLarge : 0
            visible: status === Image.Ready
            source: page.controller ? page.controller.incompatibleRecipeImage : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
    }

    // Automated cooking is not possible now: quick start instead.
    PanelDialog {
        id: errorDialog
        objectName: "automatedErrorDialog"
        title: qsTr("Attention:") + Tr.emptyStr()
        text: page.controller && page.controller.errorMessageId === 1
              ? qsTr("Automated cooking is not available") + "\n" + qsTr("Continuing with quick start") + Tr.emptyStr()
              : qsTr("Automated cooking cannot start now") + Tr.emptyStr()
        onAccepted: {
            if (page.controller)
                page.controller.changeModeMessageConfirmed()
        }
    }

    // The removal of a running shelf asked from outside the panel.
    PanelDialog {
        id: removeDialog
        objectName: "reallyRemoveDialog"

        property int secondsLeft: 0

        function ask() {
            secondsLeft = page.removeCountdownSeconds
            open()
        }

        title: qsTr("Really Remove Running Recipe?") + Tr.emptyStr()
        text: qsTr("This question closes in %1 s.").arg(secondsLeft) + Tr.emptyStr()
        acceptText: qsTr("Remove") + Tr.emptyStr()
        rejectText: qsTr("Keep") + Tr.emptyStr()
        onAccepted: page.controller.removeTrayConfirmed()

        Timer {
            interval: 1000
            repeat: true
            running: removeDialog.opened
            onTriggered: {
                removeDialog.secondsLeft -= 1
                if (removeDialog.secondsLeft <= 0)
                    removeDialog.close()
            }
        }
    }

    PanelDialog {
        id: stopShelfDialog
        objectName: "stopShelfDialog"

        property int shelf: 0

        title: qsTr("Really Stop Tray %1?").arg(shelf + 1) + Tr.emptyStr()
        acceptText: qsTr("Stop") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()
        onAccepted: page.controller.trayCanceled(shelf)
    }

    PanelDialog {
        id: stopDialog
        objectName: "stopDialog"

        // -1: back; otherwise the screen to show.
        property int leaveTo: -1

        title: qsTr("Stop automated cooking?") + Tr.emptyStr()
        text: qsTr("The shelves that are cooking stop and are cleared.") + Tr.emptyStr()
        acceptText: qsTr("Stop") + Tr.emptyStr()
        rejectText: qsTr("Go on cooking") + Tr.emptyStr()
        onAccepted: {
            if (page.controller)
                page.controller.cancelEverything()
            page.goTo(leaveTo)
        }
    }

    EndedUnaskedDialog {
        controller: page.controller
        // The questions about the run that has ended are moot.
        onOpenedChanged: {
            if (!opened)
                return
            stopDialog.close()
            stopShelfDialog.close()
            removeDialog.close()
        }
    }
}
