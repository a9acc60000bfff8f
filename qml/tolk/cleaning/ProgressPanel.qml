import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/cleaning/cleaning.js" as Cl

// A cleaning under way on the compact oven, over the page's stage: a ring
// with the time left, what runs, and a stop button while the run may be
// stopped (stopVisible, the page decides).
Rectangle {
    id: panel

    property QtObject cleaning
    property string uiState
    property bool stopVisible: false

    readonly property var status: cleaning ? cleaning.cleaningStatus : null
    readonly property int total: status ? status.totalTime : 0
    readonly property int remaining: status ? status.currentRemainingTime : 0
    readonly property real done: total > 0 ? Math.min(1, Math.max(0, 1 - remaining / total)) : 0
    readonly property bool forcedRinse: (!!cleaning && cleaning.isForcedRinsing) || uiState === "forcedRinse"

    signal stopRequested()

    color: Theme.background

    // Touches do not reach the tabs below.
    MouseArea {
        anchors.fill: parent
    }

    Canvas {
        id: ring
        objectName: "progressRing"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height - 2 * Theme.margin
        height: width

        readonly property real shown: panel.done
        onShownChanged: requestPaint()
        onWidthChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            var line = Theme.spacing
            var r = Math.min(width, height) / 2 - line
            ctx.lineWidth = line
            ctx.lineCap = "round"
            ctx.strokeStyle = Theme.surfaceRaised
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            if (shown > 0) {
                ctx.strokeStyle = Theme.accent
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * shown)
                ctx.stroke()
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "remainingTime"
            anchors.centerIn: parent
            text: Cl.clock(panel.remaining)
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
    }

    Column {
        anchors.left: ring.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingLarge
        anchors.rightMargin: Theme.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing

        Text {
            textFormat: Text.PlainText
            objectName: "runTitle"
            width: parent.width
            text: (panel.forcedRinse ? qsTr("Forced rinse")
                   : panel.uiState === "cooldown" ? qsTr("Cooling down")
                   : qsTr("Cleaning in progress")) + Tr.emptyStr()
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            wrapMode: Text.Wrap
        }

        Text {
            textFormat: Text.PlainText
            objectName: "runNote"
            width: parent.width
            visible: text !== ""
            text: (panel.forcedRinse
                   ? qsTr("Detergent is being rinsed out of the cooking chamber. This cannot be stopped.")
                   : panel.uiState === "cooldown" ? qsTr("Leave the door open until the oven has cooled down.")
                   : panel.status && !panel.status.isStoppable
                   ? qsTr("This part of the cleaning cannot be stopped.") : "") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }

        PanelButton {
            objectName: "stopButton"
            visible: panel.stopVisible
            width: parent.width
            height: Math.max(Sizes.startHeight, Theme.touchTarget)
            icon: "stop"
            text: qsTr("Stop") + Tr.emptyStr()
            onClicked: panel.stopRequested()
        }
    }
}
