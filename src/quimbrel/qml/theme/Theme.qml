pragma Singleton
import QtQuick 2.15

// Colours, sizes and fonts of the package chooser. Its parts take every
// colour and pixel size from here.
QtObject {
    // Colours.
    readonly property color background: "#323232"
    readonly property color tile: "#5a5a5a"
    readonly property color tilePressed: "#7a7a7a"
    readonly property color buttonPressed: "#4a4a4a"
    readonly property color text: "white"
    readonly property color scrollIndicator: "#0096fa"
    readonly property color transparent: "transparent"

    // Sizes.
    readonly property int headerHeight: 50
    readonly property int closeButtonSize: 50
    readonly property int margin: 12
    readonly property int columnsPortrait: 3
    readonly property int columnsLandscape: 6
    // The tile's rectangle within its cell.
    readonly property real tileShare: 0.9
    readonly property int tileRadius: 10
    readonly property int tileMargin: 3
    // Shares of the tile's column: machine, version and variant each, file name.
    readonly property real tileLineShare: 0.26
    readonly property real tileNameShare: 0.20
    // Font sizes as shares of their text's height.
    readonly property real tileFontShare: 0.6
    readonly property real tileFontMinimumShare: 0.4
    readonly property real tileNameFontShare: 0.3
    readonly property real tileNameFontMinimumShare: 0.2
    // Line spacing of the tile texts, as a share of the font's own.
    readonly property real tileLineHeight: 0.85
    readonly property real scrollIndicatorWidth: 3
    readonly property real scrollIndicatorMargin: 1.5
    // Its length as shares of the page's height.
    readonly property real scrollIndicatorLongest: 0.30
    readonly property real scrollIndicatorShortest: 0.03

    // Fonts.
    readonly property string fontFamily: "Arial Unicode MS"
    readonly property int fontTitle: 20
    readonly property int fontMessage: 24
}
