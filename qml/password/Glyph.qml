import QtQuick 2.15
import ".."
import "glyphs.js" as Glyphs

// One glyph of glyphs.js, stroked like a panel icon.
Canvas {
    id: glyph

    property string name
    property color color: Theme.text

    implicitWidth: Theme.iconSize
    implicitHeight: Theme.iconSize

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var paths = Glyphs.paths[name]
        if (!paths)
            return
        var side = Math.min(width, height)
        ctx.translate((width - side) / 2, (height - side) / 2)
        ctx.scale(side / Glyphs.grid, side / Glyphs.grid)
        ctx.lineWidth = Glyphs.strokeWidth
        ctx.lineJoin = "round"
        ctx.lineCap = "round"
        ctx.strokeStyle = glyph.color
        for (var i = 0; i < paths.length; ++i) {
            ctx.beginPath()
            ctx.path = paths[i]
            ctx.stroke()
        }
    }
}
