import QtQuick 2.15
import ".."

// Busy indicator: a turning three-quarter ring.
Canvas {
    id: spinner

    property bool running: true
    property color color: Theme.text

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize
    visible: running

    onColorChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var line = Math.max(Theme.borderWidth, Math.min(width, height) / 8)
        var r = (Math.min(width, height) - line) / 2
        ctx.lineWidth = line
        ctx.lineCap = "round"
        ctx.strokeStyle = spinner.color
        ctx.beginPath()
        ctx.arc(width / 2, height / 2, r, 0, 1.5 * Math.PI, false)
        ctx.stroke()
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: Theme.spinDuration
        loops: Animation.Infinite
        running: spinner.running && spinner.visible
    }
}
