import QtQuick 2.15
import ".."
import "icons.js" as Icons

// One line icon of the panel by name ("cooking", "cookbook", "cleaning",
// "settings", "back", "user", "backspace", "warning", "lock"), stroked in any colour
// at any size.
Canvas {
    id: icon

    property string name
    property color color: Theme.text

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var paths = Icons.paths[name]
        if (!paths)
            return
        var side = Math.min(width, height)
        ctx.translate((width - side) / 2, (height - side) / 2)
        ctx.scale(side / Icons.grid, side / Icons.grid)
        ctx.lineWidth = Icons.strokeWidth
        ctx.lineJoin = "round"
        ctx.lineCap = "round"
        ctx.strokeStyle = icon.color
        for (var i = 0; i < paths.length; ++i) {
            ctx.beginPath()
            ctx.path = paths[i]
            ctx.stroke()
        }
    }
}
