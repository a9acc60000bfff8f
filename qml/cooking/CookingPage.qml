import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"

// Manual cooking, and retherming on the retherm screen: the step editor
// while nothing runs, then the panel of what the oven does (preheat or
// cool-down, loading, the running step, the end, the smoker box), with the
// start and stop button, the step list, the shelf timers and saving the
// recipe in the cookbook. What happens between start and end is decided by
// the cooking controller's state machine; the page shows its status.
Rectangle {
    id: page

    objectName: "cookingPage"
    readonly property var controller: typeof cookingViewController !== "undefined" ? cookingViewController : null
    readonly property var steps: typeof stepListViewController !== "undefined" ? stepListViewController : null
    readonly property var trays: typeof trayViewController !== "undefined" ? trayViewController : null
    readonly property var oven: typeof ovenViewController !== "undefined" ? ovenViewController : null
    readonly property var ovenConfig: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                      ? ovenConfigViewController.ovenConfig : null
    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null
    readonly property bool retherm: typeof screenSwitcher !== "undefined" && !!screenSwitcher
                                    && screenSwitcher.screen === ScreenSwitcher.Retherm
    readonly property var status: controller ? controller.cookingStatus : null
    readonly property var step: controller ? controller.currentStep : null
    readonly property int cookingState: status ? status.cookingState : 0
    readonly property bool doorOpen: !!oven && oven.isDoorOpen
    readonly property bool wide: width > height
    // The step editor over a running cooking.
    property bool editing: false
    // Set while a save is answered with a refusal.
    property bool saveRefused: false

    // What the body shows, by the cooking status.
    readonly property string panel: {
        if (!status)
            return "editor"
        if (status.needsSmokerBoxUnload)
            return "smokerOut"
        if (status.needsSmokerBoxLoad)
            return "smokerIn"
        // A message step holds the run until the cook goes on.
        if (controller.waitingMessage)
            return "message"
        switch (cookingState) {
        case 1:
            return "notReady"
        case 2:
        case 4:
            return editing ? "editor" : "progress"
        case 3:
            return doorOpen ? "closeDoor" : editing ? "editor" : "progress"
        case 5:
            return "preheat"
        case 6:
            return "cooldown"
        case 7:
            return "load"
        case 8:
            return "finished"
        default:
            return "editor"
        }
    }
    // Something runs: the start button stops it.
    readonly property bool running: (!!controller && controller.isCooking) || panel !== "editor"

    signal messageRequested(string message, int seconds)
    // A plain notice (what went well, what to do next), not a warning.
    signal noticeRequested(string message, int seconds)

    function saveAs(name, imageUrl) {
        saveRefused = false
        controller.saveRecipeClicked(name, imageUrl)
        if (!saveRefused)
            noticeRequested(qsTr("Saved in the cookbook as \"%1\".").arg(name) + Tr.emptyStr(), 4)
    }

    color: Theme.background
    onPanelChanged: {
        if (panel !== "editor" && panel !== "progress")
            editing = false
        if (controller)
            controller.uiStateLevel1 = panel
    }
    onEditingChanged: {
        if (controller)
            controller.uiStateLevel2 = editing ? "changeStep" : ""
    }

    Component.onCompleted: {
        if (controller)
            controller.screenEntered()
        if (trays)
            trays.screenEntered()
    }
    Component.onDestruction: {
        if (trays) {
            trays.trayViewVisible = false
            trays.screenExited()
        }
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
        function onCookingNotPossible() {
            page.messageRequested(qsTr("The oven cannot cook this recipe with the errors present.") + Tr.emptyStr(), 6)
        }
        function onRecipeSaveRefused(reason) {
            page.saveRefused = true
            var text
            if (reason === 2)
                text = qsTr("Not saved: another recipe of the cookbook has this name. Choose another one.")
            else if (reason === 3)
                text = qsTr("Not saved: the cookbook holds as many recipes as it can.")
            else if (reason === 4)
                text = qsTr("Not saved: the cookbook cannot keep message steps or steps without a cooking mode.")
            else
                text = qsTr("Not saved: no cookbook is open.")
            page.messageRequested(text + Tr.emptyStr(), 6)
        }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: page.controller && page.controller.recipeName !== ""
               ? page.controller.recipeName
               : (page.retherm ? qsTr("Retherm") : qsTr("Cooking")) + Tr.emptyStr()
        backVisible: true
        onBackClicked: {
            if (page.access)
                page.access.back()
        }

        // Straight home, also from a recipe chosen in the cookbook, whose
        // back leads to the cookbook.
        PanelButton {
            objectName: "homeButton"
            width: Theme.touchTarget
            height: Theme.touchTarget
            flat: true
            icon: "home"
            onClicked: {
                if (page.access)
                    page.access.setScreen(ScreenSwitcher.Main)
            }
        }

        PanelButton {
            objectName: "saveButton"
            height: Theme.touchTarget
            flat: true
            text: qsTr("Save") + Tr.emptyStr()
            onClicked: nameAndImage.open(page.controller.recipeName, page.controller.recipeImageId)
        }
    }

    Item {
        id: body
        objectName: "cookingBody"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: page.wide ? actions.left : parent.right
        anchors.bottom: page.wide ? parent.bottom : actions.top
        anchors.margins: Theme.margin

        PanelButton {
            id: backToProgress
            objectName: "backToProgressButton"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            visible: page.editing && page.panel === "editor"
            text: qsTr("Back to the progress") + Tr.emptyStr()
            onClicked: page.editing = false
        }

        StepEditor {
            id: editor
            objectName: "stepEditor"
            anchors.top: backToProgress.visible ? backToProgress.bottom : parent.top
            anchors.topMargin: backToProgress.visible ? Theme.spacingSmall : 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: page.panel === "editor"
            controller: page.controller
            texts: texts
            ctcInstalled: !page.oven || page.oven.hasCtcInstalled
            smokerInstalled: !!page.ovenConfig && page.ovenConfig.hasSmoker
            onChooseAlgoRequested: algorithms.open()
            onExtrasRequested: extrasDialog.open()
        }

        ProgressPanel {
            anchors.fill: parent
            visible: page.panel === "progress"
            controller: page.controller
            texts: texts
            retherm: page.retherm
            onEditRequested: page.editing = true
        }

        PrestepPanel {
            anchors.fill: parent
            visible: page.panel === "preheat" || page.panel === "cooldown"
            controller: page.controller
            texts: texts
            cooldown: page.panel === "cooldown"
            doorOpen: page.doorOpen
        }

        LoadPanel {
            anchors.fill: parent
            visible: page.panel === "load"
            controller: page.controller
        }

        MessagePanel {
            anchors.fill: parent
            visible: page.panel === "message"
            controller: page.controller
        }

        FinishedPanel {
            anchors.fill: parent
            visible: page.panel === "finished"
            controller: page.controller
            retherm: page.retherm
        }

        SmokerBoxPanel {
            anchors.fill: parent
            visible: page.panel === "smokerIn" || page.panel === "smokerOut"
            controller: page.controller
            removing: page.panel === "smokerOut"
        }

        StatusCard {
            objectName: "noticePanel"
            anchors.fill: parent
            visible: page.panel === "notReady" || page.panel === "closeDoor"
            title: (page.panel === "closeDoor" ? qsTr("Close the door") : qsTr("The oven is not ready"))
                   + Tr.emptyStr()
            text: (page.panel === "closeDoor" ? qsTr("Cooking goes on once the door is closed.")
                                              : qsTr("The oven gets ready to cook. Please wait."))
                  + Tr.emptyStr()
        }
    }

    // Steps, start and stop, timers: a bar below the body, or a column
    // beside it on a wide panel.
    Rectangle {
        id: actions
        objectName: "cookingActions"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: page.wide ? header.bottom : undefined
        anchors.left: page.wide ? undefined : parent.left
        width: page.wide ? Math.round(parent.width * 0.3) : parent.width
        height: page.wide ? undefined : Theme.barHeight
        color: Theme.surface

        Grid {
            id: buttons
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            columns: page.wide ? 1 : 3
            spacing: Theme.spacingSmall

            readonly property real side: page.wide ? width : (width - 2 * spacing) * 0.3
            readonly property real main: page.wide ? width : width - 2 * spacing - 2 * side
            readonly property real sideHeight: page.wide ? (height - 2 * spacing) * 0.25 : height
            readonly property real mainHeight: page.wide ? height - 2 * spacing - 2 * sideHeight : height

            PanelButton {
                objectName: "stepsButton"
                width: buttons.side
                height: buttons.sideHeight
                text: qsTr("Steps") + Tr.emptyStr()
                onClicked: stepList.open()
            }

            PanelButton {
                objectName: "startStopButton"
                width: buttons.main
                height: buttons.mainHeight
                highlighted: true
                enabled: page.running ? page.panel !== "finished" && page.panel !== "smokerOut"
                                      : !!page.step && page.step.algo > 0
                text: (page.running ? qsTr("Stop")
                       : page.status && page.status.needsPreheat ? qsTr("Preheat")
                       : page.status && page.status.needsCooldown ? qsTr("Cool down")
                       : qsTr("Start")) + Tr.emptyStr()
                onClicked: page.running ? page.controller.stopButtonClicked() : page.controller.startButtonClicked()
            }

            PanelButton {
                objectName: "timersButton"
                width: buttons.side
                height: buttons.sideHeight
                text: (page.trays && page.trays.numOfRunningTrays > 0 && page.trays.nextFinishTime > 0
                       ? texts.clock(page.trays.nextFinishTime) : qsTr("Timers")) + Tr.emptyStr()
                onClicked: trayPanel.open()
            }
        }
    }

    StepList {
        id: stepList
        controller: page.controller
        steps: page.steps
        texts: texts
    }

    TrayTimerPanel {
        id: trayPanel
        trays: page.trays
        texts: texts
        finished: page.cookingState === 8
        onFinishConfirmed: page.controller.confirmFinishedClicked()
    }

    AlgorithmDialog {
        id: algorithms
        controller: page.controller
        texts: texts
        retherm: page.retherm
        smokerInstalled: !!page.ovenConfig && page.ovenConfig.hasSmoker
    }

    ExtrasDialog {
        id: extrasDialog
        controller: page.controller
        texts: texts
    }

    NameAndImageSelection {
        id: nameAndImage
        objectName: "saveRecipeSelection"
        title: qsTr("Save the recipe") + Tr.emptyStr()
        onAccepted: page.saveAs(name, imageUrl)
    }

    EndedUnaskedDialog {
        controller: page.controller
    }
}
