import QtQuick 2.15
import ".."
import "../components"

// A running step: time left, progress, the cabinet and core temperatures,
// and for a message step its message.
StatusCard {
    id: panel

    property var controller
    property CookingText texts
    property bool retherm: false

    signal editRequested()

    readonly property var status: controller ? controller.cookingStatus : null
    readonly property var step: controller ? controller.currentStep : null
    readonly property int algo: step ? step.algo : 0
    readonly property bool messageStep: algo === 9 || algo === 10
    readonly property bool ctcStep: !!step && step.isCtc
    readonly property bool endlessStep: !!step && !step.isCtc && step.time === 0
    readonly property int position: status ? Math.max(1, status.currentCookingStepPosition) : 1
    readonly property int count: controller ? controller.recipeNumOfSteps : 1

    objectName: "progressPanel"
    title: (messageStep ? qsTr("Message, step %1 of %2")
                        : retherm ? qsTr("Retherming, step %1 of %2") : qsTr("Cooking, step %1 of %2"))
           .arg(position).arg(count) + Tr.emptyStr()
    text: messageStep && step ? step.extraMessageText
                              : texts.algoName(algo) + " · " + texts.temperature(step ? step.temperature : 0)

    ReadingRow {
        objectName: "remainingReading"
        width: parent.width
        large: true
        label: (panel.ctcStep ? qsTr("Core temperature") : qsTr("Time left")) + Tr.emptyStr()
        value: !panel.status ? ""
               : panel.ctcStep ? qsTr("%1 of %2").arg(panel.texts.temperature(panel.status.ctcTemperature))
                                                  .arg(panel.texts.temperature(panel.step.ctc)) + Tr.emptyStr()
               : panel.endlessStep ? qsTr("Until stopped") + Tr.emptyStr()
               : panel.texts.clock(panel.status.remainingTime)
    }

    ProgressBar {
        objectName: "cookingProgress"
        width: parent.width
        visible: !panel.endlessStep
        progress: panel.status ? panel.status.cookingProgressInPercent : 0
    }

    ReadingRow {
        objectName: "chamberReading"
        width: parent.width
        label: qsTr("Cabinet") + Tr.emptyStr()
        value: panel.status ? panel.texts.temperature(panel.status.chamberTemperature) : ""
    }

    ReadingRow {
        objectName: "stepTimeReading"
        width: parent.width
        visible: !panel.ctcStep && !panel.endlessStep && panel.count > 1
        label: qsTr("This step") + Tr.emptyStr()
        value: panel.status ? panel.texts.clock(panel.status.stepRemainingTime) : ""
    }

    PanelButton {
        objectName: "changeStepButton"
        width: parent.width
        text: qsTr("Change this step") + Tr.emptyStr()
        onClicked: panel.editRequested()
    }
}
