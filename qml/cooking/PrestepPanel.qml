import QtQuick 2.15
import ".."
import "../components"

// A preheat or cool-down before the first step: where the cabinet is going,
// how far it has come, then how long it holds the temperature; both can be
// changed while it runs.
StatusCard {
    id: panel

    property var controller
    property CookingText texts
    property bool cooldown: false
    property bool doorOpen: false

    readonly property var status: controller ? controller.cookingStatus : null
    readonly property bool reached: !!status && status.isTemperatureReached
    readonly property bool smoker: !!status && status.isSmokerRecipe
    readonly property int target: status ? status.prepareTemperature : 0

    objectName: "prestepPanel"
    title: (cooldown ? qsTr("Cooling down") : qsTr("Preheating")) + Tr.emptyStr()
    text: (reached ? qsTr("The cabinet has reached %1 and holds it until the oven is loaded.")
                   : cooldown ? qsTr("The cabinet cools down to %1. Keep the door open.")
                              : qsTr("The cabinet heats up to %1. Keep the door closed."))
          .arg(texts.temperature(target)) + Tr.emptyStr()

    ProgressBar {
        objectName: "prestepProgress"
        width: parent.width
        progress: panel.status ? panel.status.cookingProgressInPercent : 0
    }

    ReadingRow {
        objectName: "chamberReading"
        width: parent.width
        large: true
        label: qsTr("Cabinet") + Tr.emptyStr()
        value: panel.status ? panel.texts.temperature(panel.status.chamberTemperature) : ""
    }

    ReadingRow {
        objectName: "holdReading"
        width: parent.width
        visible: panel.reached
        label: qsTr("Holding") + Tr.emptyStr()
        value: panel.status ? panel.texts.clock(panel.status.stepRemainingTime) : ""
    }

    EditorRow {
        width: parent.width
        label: qsTr("Target") + Tr.emptyStr()

        ValueStepper {
            objectName: "prestepTemperatureStepper"
            anchors.fill: parent
            value: panel.target
            from: panel.controller ? panel.controller.temperatureLimits.minTemp : 0
            to: panel.controller ? panel.controller.temperatureLimits.maxTemp : 0
            stepSize: 500
            fastStepSize: 1000
            format: function (v) { return panel.texts.temperature(v) }
            onEdited: panel.controller.changePreheatTemperature(value)
        }
    }

    EditorRow {
        width: parent.width
        label: qsTr("Hold for") + Tr.emptyStr()

        ValueStepper {
            objectName: "prestepHoldStepper"
            anchors.fill: parent
            value: panel.status ? panel.status.prepareHoldingTime : 0
            from: 0
            to: 3600
            stepSize: 30
            fastStepSize: 300
            format: function (v) { return panel.texts.clock(v) }
            onEdited: panel.controller.changePreheatHoldingTime(value)
        }
    }

    // A smoker recipe preheats with its box in; a closed door keeps the
    // smoke in during the cool-down.
    PanelButton {
        objectName: "skipButton"
        width: parent.width
        visible: panel.cooldown ? (!panel.smoker || panel.doorOpen) : !panel.smoker
        text: (panel.cooldown ? qsTr("Skip the cool-down") : qsTr("Skip the preheat")) + Tr.emptyStr()
        onClicked: panel.controller.skipPreheatClicked()
    }
}
