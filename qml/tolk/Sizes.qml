pragma Singleton
import QtQuick 2.15
import "qrc:/"

// The compact edition's lengths, all derived from the landscape window: the
// footer is a column at the side, the header a row above the page's stage.
QtObject {
    readonly property int windowWidth: typeof systemWidth !== "undefined" ? systemWidth : Theme.panelWidth
    readonly property int windowHeight: typeof systemHeight !== "undefined" ? systemHeight : Theme.panelHeight

    readonly property real footerWidth: windowWidth * 0.08
    readonly property real headerHeight: footerWidth
    readonly property real footerHeight: windowHeight
    readonly property real headerWidth: windowWidth
    // Column of the cooking algorithms and of the cleaning tabs.
    readonly property real algoRowWidth: windowWidth * 0.15
    readonly property real cookingParameterWidth: windowWidth * 0.57
    readonly property real cleaningParameterWidth: windowWidth * 0.57
    readonly property real cookingParameterRow: (windowHeight - headerHeight) * 0.25
    readonly property real cleaningParameterRow: (windowHeight - headerHeight) * 0.25
    readonly property real extrasWidth: windowWidth * 0.2
    readonly property real cleaningExtrasWidth: windowWidth * 0.2
    readonly property real rowHeight: windowHeight * 0.2
    readonly property real startHeight: windowHeight * 0.12
    readonly property real lineHeight: 2
    readonly property real scrollBarWidth: windowWidth * 0.007
    readonly property real scrollBarRighMargin: scrollBarWidth * 0.5
    readonly property real scrollBarSpace: scrollBarRighMargin + scrollBarWidth
    // Height of a dialog's picture as a share of the dialog's stage.
    readonly property real dialogImageHeightFactorFull: 0.8
    readonly property real dialogImageHeightFactorSmall: 0.5
}
