import QtQuick 2.15
import Brannovale 1.0
import "qrc:/components"
import "qrc:/errors"
import "qrc:/"

// Root of the recipe editor: the panel geometry and turn as on the oven, the
// page of the current screen, and one pop-up at a time over it (temperature
// unit, language, device type). Nothing here starts cooking or cleaning,
// asks for codes or shows the oven's notices. Over everything: the error
// dialog (the editor never has errors) and the warning banner. Laid over
// the main program's tree: pages and imports are named by their paths in
// that tree ("qrc:/..."), so the overlay's own files win wherever it holds
// one.
Item {
    id: editorRoot

    readonly property int panelWidth: typeof systemWidth !== "undefined" ? systemWidth : Theme.panelWidth
    readonly property int panelHeight: typeof systemHeight !== "undefined" ? systemHeight : Theme.panelHeight
    readonly property bool rotated: typeof systemRotation !== "undefined" && !!systemRotation
    readonly property bool flipped: typeof systemFlip !== "undefined" && !!systemFlip

    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null
    readonly property var switcher: typeof screenSwitcher !== "undefined" ? screenSwitcher : null
    readonly property var cooking: typeof cookingViewController !== "undefined" ? cookingViewController : null
    readonly property var errors: typeof errorHandlerViewController !== "undefined" ? errorHandlerViewController : null

    readonly property int currentScreen: switcher ? switcher.screen : -1

    // Screens without a page of their own show the start page.
    readonly property var pages: {
        var table = {}
        table[ScreenSwitcher.Main] = "qrc:/main/MainPage.qml"
        table[ScreenSwitcher.Cooking] = "qrc:/cooking/CookingPage.qml"
        table[ScreenSwitcher.Retherm] = "qrc:/cooking/CookingPage.qml"
        table[ScreenSwitcher.Cookbook] = "qrc:/cookbook/CookbookPage.qml"
        table[ScreenSwitcher.Settings] = "qrc:/service/SettingsPage.qml"
        table[ScreenSwitcher.Shutdown] = "qrc:/shutdown/ShutdownPage.qml"
        return table
    }
    readonly property url mainPage: pages[ScreenSwitcher.Main]

    // The pop-ups by name.
    readonly property var popups: ({
        "unit": "qrc:/settings/TemperatureUnitSettings.qml",
        "language": "qrc:/settings/LanguagePage.qml",
        "deviceType": "qrc:/settings/DeviceTypeSettings.qml"
    })
    property string popup

    function showPopup(name) { popup = name }
    function closePopup() { popup = "" }

    width: rotated ? panelHeight : panelWidth
    height: rotated ? panelWidth : panelHeight
    rotation: (rotated ? 90 : 0) + (flipped ? 180 : 0)

    // Retherm is the cooking page in another mode, which its controller sets.
    onCurrentScreenChanged: {
        if (currentScreen === ScreenSwitcher.Retherm && cooking)
            cooking.rethermScreenButtonClicked()
    }

    Rectangle {
        id: appWindow
        objectName: "appWindow"
        anchors.centerIn: parent
        width: editorRoot.panelWidth
        height: editorRoot.panelHeight
        color: Theme.background

        Component.onCompleted: {
            if (editorRoot.access)
                editorRoot.access.setScreen(ScreenSwitcher.Main)
        }

        Loader {
            id: pageArea
            objectName: "pageArea"
            anchors.fill: parent
            source: editorRoot.pages[editorRoot.currentScreen] || editorRoot.mainPage
            onStatusChanged: {
                if (status === Loader.Error && String(source) !== String(editorRoot.mainPage))
                    source = editorRoot.mainPage
            }
        }

        Loader {
            id: popupArea
            objectName: "popupArea"
            anchors.fill: parent
            z: 20
            active: editorRoot.popup !== ""
            source: active ? editorRoot.popups[editorRoot.popup] : ""
            // The unit and language pages end with closed().
            Connections {
                target: popupArea.item
                ignoreUnknownSignals: true
                function onClosed() { editorRoot.closePopup() }
            }
        }

        ErrorOverlay {
            objectName: "errorOverlay"
            z: 30
            controller: editorRoot.errors
        }

        WarningBanner {
            id: banner
            objectName: "warningBanner"
            z: 40
        }

        Connections {
            target: pageArea.item
            ignoreUnknownSignals: true
            function onMessageRequested(message, seconds) { banner.show(message, seconds) }
            // A plain notice, such as a recipe saved: no warning sign.
            function onNoticeRequested(message, seconds) { banner.show(message, seconds, false) }
        }
    }
}
