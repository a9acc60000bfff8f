import QtQuick 2.15
import ".."
import "cleaning.js" as Cl

// A cleaning under way: the time left, how far it has come, the step, and
// what the oven waits for.
Item {
    id: panel

    property QtObject cleaning
    property string uiState
    // Leaving the screen is not possible now.
    property bool locked: false

    readonly property var status: cleaning ? cleaning.cleaningStatus : null
    readonly property int total: status ? status.totalTime : 0
    readonly property int remaining: status ? status.currentRemainingTime : 0
    readonly property real done: total > 0 ? Math.min(1, Math.max(0, 1 - remaining / total)) : 0
    readonly property bool forcedRinse: !!cleaning && cleaning.isForcedRinsing
    // A wide panel leaves little height: smaller gaps and time.
    readonly property bool low: height < 360

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.margin * 2
        spacing: panel.low ? Theme.spacingSmall : Theme.spacingLarge

        Text {
            textFormat: Text.PlainText
            objectName: "runTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: (panel.forcedRinse || panel.uiState === "forcedRinse" ? qsTr("Forced rinse")
                   : panel.uiState === "cooldown" ? qsTr("Cooling down")
                   : panel.uiState === "finished" && !!panel.cleaning && panel.cleaning.rinseFinished
                   ? qsTranslate("CleaningPage", Cl.dialogs.rinseFinished.title)
                   : panel.uiState === "finished" ? qsTr("Cleaning finished")
                   : qsTr("Cleaning in progress")) + Tr.emptyStr()
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            wrapMode: Text.Wrap
        }

        Text {
            textFormat: Text.PlainText
            objectName: "remainingTime"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Cl.clock(panel.remaining)
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: panel.low ? Theme.fontTitle * 1.5 : Theme.fontTitle * 2
            font.bold: true
        }

        Rectangle {
            objectName: "progressBar"
            width: parent.width
            height: Theme.spacing
            radius: height / 2
            color: Theme.surfaceRaised

            Rectangle {
                width: parent.width * panel.done
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "stepText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Step %1").arg(panel.status ? panel.status.currentStepIndex + 1 : 1) + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }

        Text {
            textFormat: Text.PlainText
            objectName: "runNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            text: (!!panel.cleaning && panel.cleaning.endUnseen
                   ? qsTr("The oven has not shown the stop yet. The panel keeps telling it to stop.")
                   : panel.forcedRinse || panel.uiState === "forcedRinse"
                   ? qsTr("Detergent is being rinsed out of the cooking chamber. This cannot be stopped.")
                   : panel.uiState === "cooldown" ? qsTr("Leave the door open until the oven has cooled down.")
                   : panel.status && !panel.status.isStoppable
                   ? qsTr("This part of the cleaning cannot be stopped.") : "")
                  + (panel.locked ? "\n" + qsTr("This screen stays until the cleaning allows leaving it.") : "")
                  + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
    }
}
