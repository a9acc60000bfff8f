import QtQuick 2.15

// Root of the panel. The view exports the panel geometry ("systemWidth",
// "systemHeight") and how the panel is mounted ("systemRotation": turned by
// 90 degrees, "systemFlip": turned by 180 more). The root takes the window's
// size and turns, so the app window inside always has the panel geometry.
Item {
    id: root

    // Plain QML tools export none of these: the upright default panel then.
    readonly property int panelWidth: typeof systemWidth !== "undefined" ? systemWidth : Theme.panelWidth
    readonly property int panelHeight: typeof systemHeight !== "undefined" ? systemHeight : Theme.panelHeight
    readonly property bool rotated: typeof systemRotation !== "undefined" && !!systemRotation
    readonly property bool flipped: typeof systemFlip !== "undefined" && !!systemFlip

    // Current screen of the screen switcher; -1 until one is set.
    readonly property int currentScreen: typeof screenSwitcher !== "undefined" && screenSwitcher
                                         ? screenSwitcher.screen : -1
    // Page of each screen that has one; every other screen shows the main page.
    readonly property var pages: ({})
    readonly property url mainPage: "main/MainPage.qml"

    width: rotated ? panelHeight : panelWidth
    height: rotated ? panelWidth : panelHeight
    rotation: (rotated ? 90 : 0) + (flipped ? 180 : 0)

    Rectangle {
        id: appWindow
        objectName: "appWindow"
        anchors.centerIn: parent
        width: root.panelWidth
        height: root.panelHeight
        color: Theme.background

        Loader {
            id: pageArea
            objectName: "pageArea"
            anchors.fill: parent
            source: root.pages[root.currentScreen] || root.mainPage
        }
    }
}
