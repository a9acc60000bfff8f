import QtQuick 2.15
import "../theme"

// One line of a package tile: centred, up to two lines, shrunk to fit its
// share of the tile. Texts come from file names: shown as they are.
Text {
    property real fontShare: Theme.tileFontShare
    property real minimumFontShare: Theme.tileFontMinimumShare

    width: parent ? parent.width : 0
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Math.max(1, Math.floor(height * fontShare))
    minimumPixelSize: Math.max(1, Math.floor(height * minimumFontShare))
    fontSizeMode: Text.Fit
    wrapMode: Text.Wrap
    maximumLineCount: 2
    // Tighter lines let a long word-less name take its second line before it
    // has to be cut short.
    lineHeight: Theme.tileLineHeight
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
}
