import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/qmlTolk/dialogs"

// The cool-down before a step that needs a cooler cabinet: a progress ring
// with the cabinet temperature, and beside it the keep-door-closed symbol
// while the oven cools down safely (door shut). The page looks again when
// it opens, whenever the door moves and whenever safe cool-down is switched:
// with safe cool-down an open door asks to close it; without, a closed door
// asks to open it. Either request carries a stop button.
Item {
    id: page

    // 0 to 1.
    property real progress: 0
    property string temperatureText
    property bool safeCooldown: false
    property bool doorOpen: false
    // The door requests belong to the cooking page; quick start shows its own.
    property bool doorDialogs: true
    // Where the door requests stand: the whole page, not only the ring's place.
    property Item dialogParent: page

    signal stopRequested()

    function evaluate() {
        if (!doorDialogs) {
            doorDialog.close()
            return
        }
        var wanted = safeCooldown ? doorOpen : !doorOpen
        doorDialog.closing = safeCooldown
        if (wanted)
            doorDialog.open()
        else
            doorDialog.close()
    }

    objectName: "cooldownPage"

    Component.onCompleted: evaluate()
    onSafeCooldownChanged: evaluate()
    onDoorOpenChanged: evaluate()
    onDoorDialogsChanged: evaluate()

    Row {
        anchors.centerIn: parent
        height: parent.height - 2 * Theme.margin
        spacing: Theme.spacingLarge

        Canvas {
            id: ring
            objectName: "cooldownRing"
            width: parent.height
            height: parent.height

            readonly property real shown: Math.max(0, Math.min(1, page.progress))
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

            Column {
                anchors.centerIn: parent
                spacing: Theme.spacingSmall

                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Cooling down") + Tr.emptyStr()
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    objectName: "cooldownTemperature"
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: page.temperatureText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
            }
        }

        // Keep the door closed.
        PanelIcon {
            objectName: "keepDoorClosedSymbol"
            anchors.verticalCenter: parent.verticalCenter
            visible: page.safeCooldown
            width: Theme.iconSizeLarge
            height: Theme.iconSizeLarge
            name: "lock"
            color: Theme.accent
        }
    }

    OpenDoorDialog {
        id: doorDialog
        objectName: "cooldownDoorDialog"
        parent: page.dialogParent
        stopVisible: true
        onStopClicked: page.stopRequested()
    }
}
