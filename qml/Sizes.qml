pragma Singleton
import QtQuick 2.15

// Lengths derived from the window, for the pages that lay themselves out by
// the window's size rather than by Theme's fixed sizes. The compact edition's
// tree replaces this file with its own table; the names stay the same. The
// main tree's pages have no side footer, so the compact-only names are 0 here.
QtObject {
    // The view exports the window's size; plain QML tools get the panel's.
    readonly property int windowWidth: typeof systemWidth !== "undefined" ? systemWidth : Theme.panelWidth
    readonly property int windowHeight: typeof systemHeight !== "undefined" ? systemHeight : Theme.panelHeight

    readonly property real footerWidth: 0
    readonly property real headerHeight: 0
    readonly property real footerHeight: windowHeight * 0.8
    readonly property real headerWidth: 0
    readonly property real algoRowWidth: 0
    readonly property real cookingParameterWidth: 0
    readonly property real cleaningParameterWidth: 0
    readonly property real cookingParameterRow: 0
    readonly property real cleaningParameterRow: 0
    readonly property real extrasWidth: 0
    readonly property real cleaningExtrasWidth: 0
    readonly property real rowHeight: windowHeight * 0.12 - lineHeight
    readonly property real startHeight: windowHeight * 0.12
    readonly property real lineHeight: 3
    readonly property real scrollBarWidth: windowWidth * 0.015
    readonly property real scrollBarRighMargin: 0
    readonly property real scrollBarSpace: 0
    readonly property real dialogImageHeightFactorFull: 0
    readonly property real dialogImageHeightFactorSmall: 0
}
