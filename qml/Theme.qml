pragma Singleton
import QtQuick 2.15

// Colours, sizes and fonts of the operator panel: a dark theme with one accent.
// Pages and components take every colour and pixel size from here.
QtObject {
    // Panel geometry used when the view exports none (plain QML tools).
    readonly property int panelWidth: 480
    readonly property int panelHeight: 800

    // Colours. Text on the accent is dark: white on orange is too weak to read
    // at arm's length.
    readonly property color background: "#101418"
    readonly property color surface: "#1B2229"
    readonly property color surfaceRaised: "#27313A"
    readonly property color surfacePressed: "#35414C"
    readonly property color outline: "#3A4651"
    readonly property color text: "#F2F5F7"
    readonly property color textMuted: "#9FABB6"
    readonly property color accent: "#F5821F"
    readonly property color accentPressed: "#C7630F"
    readonly property color textOnAccent: "#17110B"
    readonly property color scrim: "#C0050709"
    readonly property color transparent: "transparent"

    // Sizes. Nothing that is touched is smaller than touchTarget.
    readonly property int touchTarget: 72
    readonly property int headerHeight: 88
    readonly property int barHeight: 96
    readonly property int margin: 16
    readonly property int spacingSmall: 8
    readonly property int spacing: 16
    readonly property int spacingLarge: 24
    readonly property int radiusSmall: 8
    readonly property int radius: 14
    readonly property int borderWidth: 2
    readonly property int accentLineWidth: 4
    readonly property int iconSize: 32
    readonly property int iconSizeLarge: 80
    readonly property int dialogWidth: 440
    // Cookbook tiles are no narrower than this: two to a row upright, more
    // on a wide panel.
    readonly property int tileMinWidth: 190
    // A dialog beside its key pad on a wide panel.
    readonly property int dialogWidthWide: 720
    readonly property int scrollBarWidth: 6
    // Height of the fade that tells a list goes on past its edge.
    readonly property int scrollFadeHeight: 56

    // States.
    readonly property real disabledOpacity: 0.38
    readonly property real pressedScale: 0.97
    readonly property int pressDuration: 80
    readonly property int fadeDuration: 150
    readonly property int spinDuration: 900

    // Fonts.
    readonly property string fontFamily: "Noto Sans"
    readonly property int fontSmall: 18
    readonly property int fontBody: 22
    readonly property int fontButton: 24
    readonly property int fontTile: 30
    readonly property int fontTitle: 30
}
