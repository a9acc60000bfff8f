import QtQuick 2.15
import ".."
import "../components"

// A value with a minus and a plus button. Held down, a button repeats and
// speeds up; the new value is handed on once, when it is let go, so a run
// of steps reaches the oven as one change.
Item {
    id: stepper

    property int value
    property int from: 0
    property int to: 100
    property int stepSize: 1
    // Used once a button has been held for a while.
    property int fastStepSize: stepSize
    property var format: function (v) { return String(v) }

    readonly property bool adjusting: minus.pressed || plus.pressed
    property int pending: value
    readonly property int shown: adjusting ? pending : value

    signal edited(int value)

    function clamp(v) {
        return Math.max(from, Math.min(to, v))
    }

    function begin(direction) {
        repeat.direction = direction
        repeat.count = 0
        pending = clamp(value + direction * stepSize)
        repeat.interval = 450
        repeat.restart()
    }

    function finish() {
        repeat.stop()
        if (pending !== value)
            stepper.edited(pending)
    }

    implicitWidth: 2 * Theme.touchTarget + valueText.implicitWidth + 2 * Theme.spacing
    implicitHeight: Theme.touchTarget

    Timer {
        id: repeat
        property int direction: 1
        property int count: 0
        repeat: true
        onTriggered: {
            interval = 120
            count += 1
            var next = stepper.clamp(stepper.pending + direction * (count > 10 ? stepper.fastStepSize : stepper.stepSize))
            if (next === stepper.pending)
                stop()
            stepper.pending = next
        }
    }

    PanelButton {
        id: minus
        objectName: stepper.objectName + "Minus"
        anchors.left: parent.left
        width: Theme.touchTarget
        height: parent.height
        text: "−"
        enabled: stepper.enabled && stepper.shown > stepper.from
        onPressedChanged: pressed ? stepper.begin(-1) : stepper.finish()
    }

    Text {
        id: valueText
        textFormat: Text.PlainText
        objectName: stepper.objectName + "Value"
        anchors.left: minus.right
        anchors.right: plus.left
        anchors.verticalCenter: parent.verticalCenter
        text: stepper.format(stepper.shown)
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontButton
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }

    PanelButton {
        id: plus
        objectName: stepper.objectName + "Plus"
        anchors.right: parent.right
        width: Theme.touchTarget
        height: parent.height
        text: "+"
        enabled: stepper.enabled && stepper.shown < stepper.to
        onPressedChanged: pressed ? stepper.begin(1) : stepper.finish()
    }
}
