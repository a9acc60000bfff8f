import QtQuick 2.15
import Brannovale 1.0
import "qrc:/"
import "qrc:/components"
import "qrc:/cooking"
import "qrc:/qmlTolk/components"
import "qrc:/qmlTolk/cooking"
import "qrc:/qmlTolk/cooking/common/cookingParameters"
import "qrc:/qmlTolk/cooking/extras"

// Manual cooking and retherming on the compact panel, in three columns below
// the header row: the cooking modes; the step's parameters (temperature,
// time or core temperature, the start row, the steps); and its extras
// (additional steam, the climate level, the extras view). While the oven
// preheats, waits to be loaded, finishes or needs the smoker box, that
// panel takes the place of the parameters above the start row; the
// cool-down shows its ring there. The cooking controller's state machine
// decides; the page shows its status.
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
    readonly property var limits: controller ? controller.temperatureLimits : null
    readonly property int algo: step ? step.algo : 0
    readonly property bool noAlgo: algo <= 0
    readonly property bool messageStep: algo === 9 || algo === 10
    readonly property int cookingState: status ? status.cookingState : 0
    readonly property bool doorOpen: !!oven && oven.isDoorOpen
    readonly property bool isCooking: !!controller && controller.isCooking
    // Set while a save is answered with a refusal.
    property bool saveRefused: false

    // What the page shows above the start row, by the cooking status. The
    // oven getting ready (state 1) shows no waiting panel: the step stays.
    readonly property string panel: {
        if (!status)
            return "editor"
        if (status.needsSmokerBoxUnload)
            return "smokerOut"
        if (status.needsSmokerBoxLoad)
            return "smokerIn"
        switch (cookingState) {
        case 2:
        case 4:
            return "progress"
        case 3:
            return doorOpen ? "closeDoor" : "progress"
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
    readonly property bool parametersShown: panel === "editor" || panel === "progress"
    // Something runs: the start button stops it.
    readonly property bool running: isCooking || (panel !== "editor" && panel !== "progress") || cookingState === 2
    // Usable for every mode while cooking is possible with steam or combi.
    readonly property bool startPossible: !!limits && limits.isCookingAvailable
                                          && (limits.isSteamAvailable || limits.isCombiAvailable)
    // The switch to core temperature needs a probe only; the step shows the
    // core temperature while it uses it and the limits allow it.
    readonly property bool ctcInstalled: !!oven && oven.hasCtcInstalled
    readonly property bool ctcShown: !!step && step.isCtc && !!limits && limits.isCtcAvailable

    // Defaults when the way a step ends is switched.
    readonly property int defaultTime: 600
    readonly property int defaultCtc: 6500
    readonly property int maximumTime: 86340

    signal messageRequested(string message, int seconds)
    // A plain notice (what went well, what to do next), not a warning.
    signal noticeRequested(string message, int seconds)

    function saveAs(name, imageUrl) {
        saveRefused = false
        controller.saveRecipeClicked(name, imageUrl)
        if (!saveRefused)
            noticeRequested(qsTr("Saved in the cookbook as \"%1\".").arg(name) + Tr.emptyStr(), 4)
    }

    // The active extra of the step, in this order, with its level.
    function activeExtra() {
        if (!step)
            return ""
        if (step.extraTormelo > 0)
            return qsTr("Tormelo %1").arg(controller.calculateExtraLevelForUi(step.extraTormelo)) + Tr.emptyStr()
        if (step.extraLowTemperature > 0)
            return qsTr("Low Temperature %1").arg(step.extraLowTemperature) + Tr.emptyStr()
        if (step.extraDeltaT > 0)
            return qsTr("Delta T %1").arg(texts.temperature(step.extraDeltaT)) + Tr.emptyStr()
        if (step.extraCookAndHold > 0)
            return qsTr("Cook & Hold %1").arg(texts.temperature(step.extraCookAndHold)) + Tr.emptyStr()
        return ""
    }

    color: Theme.background
    onPanelChanged: {
        if (controller)
            controller.uiStateLevel1 = panel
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

        PanelButton {
            objectName: "saveButton"
            height: header.buttonSize
            flat: true
            text: qsTr("Save") + Tr.emptyStr()
            onClicked: nameAndImage.open(page.controller.recipeName, page.controller.recipeImageId)
        }

        // Straight home, also from a recipe chosen in the cookbook, whose
        // back leads to the cookbook.
        PanelButton {
            objectName: "homeButton"
            width: header.buttonSize
            height: header.buttonSize
            flat: true
            icon: "home"
            onClicked: {
                if (page.access)
                    page.access.setScreen(ScreenSwitcher.Main)
            }
        }
    }

    Item {
        id: stage
        objectName: "cookingStage"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // The three columns share what their widths leave as gaps.
        readonly property real gap: (width - Sizes.algoRowWidth - Sizes.cookingParameterWidth - Sizes.extrasWidth) / 4
        readonly property real rowHeight: height / 4
        readonly property real inner: Theme.spacingSmall / 2

        // The cooking modes the oven offers; smoking is not offered here.
        Column {
            id: algoColumn
            objectName: "algoColumn"
            x: stage.gap
            y: stage.inner
            width: Sizes.algoRowWidth
            height: stage.height - 2 * stage.inner
            spacing: Theme.spacingSmall

            readonly property var choices: page.retherm ? [4, 5, 6] : [1, 2, 3]

            Repeater {
                model: algoColumn.choices

                PanelButton {
                    objectName: "algo_" + modelData
                    width: algoColumn.width
                    height: (algoColumn.height - 2 * algoColumn.spacing) / 3
                    highlighted: page.algo === modelData
                    enabled: !!page.limits && (page.retherm ? page.limits.isRethermAvailable
                                               : modelData === 1 ? page.limits.isSteamAvailable
                                               : modelData === 2 ? page.limits.isCombiAvailable
                                               : page.limits.isConvectionAvailable)
                    onClicked: page.controller.algoChanged(modelData)

                    // The narrow column: the name shrinks to fit, words whole.
                    Text {
                        objectName: "algoName"
                        textFormat: Text.PlainText
                        anchors.fill: parent
                        anchors.margins: Theme.spacingSmall
                        text: texts.algoName(modelData)
                        color: parent.foreground
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontButton
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        fontSizeMode: Text.Fit
                        minimumPixelSize: Theme.fontSmall / 2
                    }
                }
            }
        }

        VerticalGradientLine {
            x: algoColumn.x + algoColumn.width + stage.gap / 2
            height: stage.height
        }

        // The step's parameters, then the start row and the steps.
        Item {
            id: parameters
            objectName: "parameterColumn"
            x: algoColumn.x + algoColumn.width + stage.gap
            width: Sizes.cookingParameterWidth
            height: stage.height

            EditorRow {
                id: temperatureRow
                objectName: "temperatureRow"
                y: stage.inner
                width: parent.width
                height: stage.rowHeight - 2 * stage.inner
                visible: page.parametersShown && !page.messageStep
                label: (page.isCooking && page.status
                        ? qsTr("Cabinet\n%1").arg(texts.temperature(page.status.chamberTemperature))
                        : qsTr("Temperature")) + Tr.emptyStr()

                ValueStepper {
                    objectName: "temperatureStepper"
                    anchors.fill: parent
                    value: page.step ? page.step.temperature : 0
                    from: page.limits ? page.limits.getMinTemperature(page.algo) : 0
                    to: page.limits ? page.limits.getMaxTemperature(page.algo) : 0
                    stepSize: 500
                    fastStepSize: 1000
                    format: function (v) { return texts.temperature(v) }
                    onEdited: page.controller.temperatureChanged(value)
                }
            }

            // How the step ends: by time, at a core temperature, or never.
            Row {
                id: endingRow
                objectName: "endingRow"
                y: stage.rowHeight + stage.inner
                width: parent.width
                height: stage.rowHeight - 2 * stage.inner
                visible: page.parametersShown && !page.messageStep
                spacing: Theme.spacingSmall

                readonly property bool endless: !!page.step && !page.ctcShown && page.step.time <= 0

                PanelButton {
                    id: ctcSwitch
                    objectName: "ctcSwitch"
                    width: parent.width * 0.22
                    height: parent.height
                    wraps: true
                    enabled: page.ctcInstalled
                    highlighted: page.ctcShown
                    text: (page.ctcShown ? qsTr("Core") : qsTr("Time")) + Tr.emptyStr()
                    onClicked: page.ctcShown ? page.controller.timeChanged(page.defaultTime)
                                             : page.controller.ctcChanged(page.defaultCtc)
                }

                Item {
                    width: parent.width - ctcSwitch.width - endlessButton.width - 2 * parent.spacing
                    height: parent.height

                    ValueStepper {
                        objectName: "timeStepper"
                        anchors.fill: parent
                        visible: !page.ctcShown && !endingRow.endless
                        value: page.step ? page.step.time : 0
                        from: 60
                        to: page.maximumTime
                        stepSize: 60
                        fastStepSize: 600
                        // While the shown step cooks: the time it has left,
                        // as the board counts it; otherwise the step's time.
                        readonly property bool counting: page.isCooking && !!page.status && page.cookingState === 2
                                                         && !!page.controller && page.status.currentCookingStepPosition === page.controller.recipeCurrentStepPosition
                        format: function (v) {
                            return counting ? texts.clock(page.status.stepRemainingTime) : texts.duration(v)
                        }
                        onEdited: page.controller.timeChanged(value)
                    }

                    ValueStepper {
                        objectName: "ctcStepper"
                        anchors.fill: parent
                        visible: page.ctcShown
                        value: page.step ? page.step.ctc : 0
                        from: page.limits ? page.limits.ctcMinTemp : 0
                        to: page.limits ? page.limits.ctcMaxTemp : 0
                        stepSize: 100
                        fastStepSize: 500
                        format: function (v) { return texts.temperature(v) }
                        onEdited: page.controller.ctcChanged(value)
                    }

                    Text {
                        objectName: "endlessText"
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        visible: endingRow.endless
                        text: qsTr("Endless") + Tr.emptyStr()
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontButton
                        font.bold: true
                    }
                }

                PanelButton {
                    id: endlessButton
                    objectName: "endlessEndingButton"
                    width: parent.width * 0.18
                    height: parent.height
                    highlighted: endingRow.endless
                    text: "∞"
                    onClicked: endingRow.endless ? page.controller.timeChanged(page.defaultTime)
                                                 : page.controller.endlessClicked()
                }
            }

            // A message step keeps the main editor of its text.
            StepEditor {
                objectName: "messageEditor"
                y: stage.inner
                width: parent.width
                height: 2 * stage.rowHeight - 2 * stage.inner
                visible: page.parametersShown && page.messageStep
                controller: page.controller
                texts: texts
                ctcInstalled: page.ctcInstalled
            }

            StartStop {
                id: startStop
                objectName: "startStop"
                y: 2 * stage.rowHeight + stage.inner
                width: parent.width
                height: stage.rowHeight - 2 * stage.inner
                controller: page.controller
                trays: page.trays
                texts: texts
                running: page.running
                startEnabled: page.startPossible
                stopEnabled: page.panel !== "finished" && page.panel !== "smokerOut"
                startText: (page.status && page.status.needsPreheat ? qsTr("Preheat")
                            : page.status && page.status.needsCooldown ? qsTr("Cool down")
                            : qsTr("Start")) + Tr.emptyStr()
                onTrayClicked: trayPanel.open()
            }

            // The steps: the neighbours, and the step view.
            Row {
                id: stepRow
                objectName: "stepControl"
                y: 3 * stage.rowHeight + stage.inner
                width: parent.width
                height: stage.rowHeight - 2 * stage.inner
                spacing: Theme.spacingSmall

                readonly property int position: page.controller ? page.controller.recipeCurrentStepPosition : 1
                readonly property int count: page.controller ? page.controller.recipeNumOfSteps : 1
                readonly property real sideWidth: (width - 2 * spacing) * 0.25

                PanelButton {
                    objectName: "previousStepButton"
                    width: stepRow.sideWidth
                    height: parent.height
                    icon: "back"
                    enabled: stepRow.position > 1
                    onClicked: page.controller.previousStepClicked()
                }

                PanelButton {
                    objectName: "stepsButton"
                    width: parent.width - 2 * stepRow.sideWidth - 2 * parent.spacing
                    height: parent.height
                    enabled: stepRow.count > 1
                    text: qsTr("Step %1 of %2").arg(stepRow.position).arg(stepRow.count) + Tr.emptyStr()
                    onClicked: stepList.open()
                }

                // At the last step it adds one.
                PanelButton {
                    objectName: "nextStepButton"
                    width: stepRow.sideWidth
                    height: parent.height
                    text: stepRow.position < stepRow.count ? "›" : qsTr("+ Step") + Tr.emptyStr()
                    enabled: stepRow.position < stepRow.count || stepRow.count < 20
                    onClicked: page.controller.nextStepClicked()
                }
            }
        }

        // Not through the panels that stand over both columns.
        VerticalGradientLine {
            x: extras.x - stage.gap / 2
            height: stage.height
            visible: page.parametersShown
        }

        // The extras of the step, from the top.
        Column {
            id: extras
            objectName: "extrasColumn"
            x: parameters.x + parameters.width + stage.gap
            y: stage.inner
            width: Sizes.extrasWidth
            height: stage.height - 2 * stage.inner
            spacing: 2 * stage.inner
            visible: page.parametersShown

            readonly property real buttonHeight: stage.rowHeight - 2 * stage.inner

            // Steam into a convection step for as long as it is held.
            PanelButton {
                objectName: "additionalSteamButton"
                visible: page.isCooking && page.algo === 3 && !!page.limits && page.limits.isAdditionalSteamAvailable
                width: parent.width
                height: extras.buttonHeight
                wraps: true
                text: qsTr("Add steam") + Tr.emptyStr()
                onPressedChanged: pressed ? page.controller.addSteamClicked() : page.controller.addSteamReleased()
            }

            MultiValueButton {
                objectName: "vellicorButton"
                visible: page.algo === 3 && !!page.limits && page.limits.isVellicorAvailable
                width: parent.width
                height: extras.buttonHeight
                text: "Vellicor"
                minimum: 0
                maximum: page.controller ? page.controller.maxVetormLevel : 3
                value: page.step && page.controller ? page.controller.calculateExtraLevelForUi(page.step.extraClimateLevel) : 0
                onValueSelected: page.controller.vellicorChanged(value)
            }

            MultiValueButton {
                objectName: "nebrovarButton"
                visible: page.algo === 2 && !!page.limits && page.limits.isNebrovarAvailable
                width: parent.width
                height: extras.buttonHeight
                text: "Nebrovar"
                minimumText: "AUTO"
                minimum: 0
                maximum: page.controller ? page.controller.maxVetormLevel : 3
                value: page.step && page.controller ? page.controller.calculateExtraLevelForUi(page.step.extraClimateLevel) : 0
                onValueSelected: page.controller.vellicorChanged(value)
            }

            PanelButton {
                objectName: "extrasButton"
                visible: !page.messageStep
                width: parent.width
                height: extras.buttonHeight
                wraps: true
                text: {
                    var active = page.activeExtra()
                    return active !== "" ? active : qsTr("Extras") + Tr.emptyStr()
                }
                highlighted: page.activeExtra() !== ""
                onClicked: extrasDialog.open()
            }
        }

        // What the oven does, over the parameters and the extras above the
        // start row.
        Item {
            id: statusArea
            objectName: "statusArea"
            x: parameters.x
            y: stage.inner
            width: extras.x + extras.width - parameters.x
            height: 2 * stage.rowHeight - 2 * stage.inner
            visible: !page.parametersShown

            PrestepPanel {
                anchors.fill: parent
                visible: page.panel === "preheat"
                controller: page.controller
                texts: texts
                cooldown: false
                doorOpen: page.doorOpen
            }

            Loader {
                objectName: "cooldownLoader"
                anchors.fill: parent
                active: page.panel === "cooldown"
                sourceComponent: Cooldown {
                    progress: page.status ? page.status.cookingProgressInPercent : 0
                    temperatureText: page.status ? texts.temperature(page.status.chamberTemperature) : ""
                    safeCooldown: !!page.oven && page.oven.isSafeCooldownEnabled
                    doorOpen: page.doorOpen
                    dialogParent: page
                    onStopRequested: page.controller.stopButtonClicked()
                }
            }

            // The load-oven message stands as the panel's title.
            LoadPanel {
                anchors.fill: parent
                visible: page.panel === "load"
                controller: page.controller
                title: qsTr("Open the door, put the food in and close the door: cooking starts then.") + Tr.emptyStr()
                text: ""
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
                visible: page.panel === "closeDoor"
                title: qsTr("Close the door") + Tr.emptyStr()
                text: qsTr("Cooking goes on once the door is closed.") + Tr.emptyStr()
            }
        }

        // A step without a mode: choose one first. Touching the message
        // drops the empty step.
        Rectangle {
            objectName: "chooseAlgoCover"
            visible: page.parametersShown && page.noAlgo
            x: parameters.x
            y: 0
            width: extras.x + extras.width - parameters.x
            height: stage.height
            color: Theme.background

            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                anchors.margins: Theme.margin
                text: qsTr("Choose a cooking mode") + Tr.emptyStr()
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
            }

            MouseArea {
                objectName: "chooseAlgoTouch"
                anchors.fill: parent
                onClicked: page.controller.deleteStepClicked()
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
