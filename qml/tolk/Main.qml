import QtQuick 2.15
import Brannovale 1.0
import "qrc:/"
import "qrc:/components"
import "qrc:/errors"
import "qrc:/password"

// Root of the compact panel: the main program's root in landscape. The view
// exports the panel geometry ("systemWidth", "systemHeight") and how the
// panel is mounted ("systemRotation": turned by 90 degrees, "systemFlip": by
// 180 more); the root takes the window's size and turns, so the app window
// inside always has the panel geometry. The page shown follows the screen
// switcher, every change asked of the password view controller. Cleaning is
// always the cleaning screen. Over every page: the resuming dialog after a power loss,
// the error and message dialogs, the code pad, the screenshot dialog and the
// banner, which shows the managers' messages as plain notifications. There
// is no scheduled-cleaning reminder and no demo door switch.
Item {
    id: root

    // Plain QML tools export none of these: the upright default panel then.
    readonly property int panelWidth: typeof systemWidth !== "undefined" ? systemWidth : Theme.panelWidth
    readonly property int panelHeight: typeof systemHeight !== "undefined" ? systemHeight : Theme.panelHeight
    readonly property bool rotated: typeof systemRotation !== "undefined" && !!systemRotation
    readonly property bool flipped: typeof systemFlip !== "undefined" && !!systemFlip

    // The controllers; null where the view exports none (component tests).
    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null
    readonly property var switcher: typeof screenSwitcher !== "undefined" ? screenSwitcher : null
    readonly property var cooking: typeof cookingViewController !== "undefined" ? cookingViewController : null
    readonly property var errors: typeof errorHandlerViewController !== "undefined" ? errorHandlerViewController : null
    readonly property var notices: typeof notification !== "undefined" ? notification : null
    readonly property var shooter: typeof Screenshot !== "undefined" ? Screenshot : null

    // Current screen of the screen switcher; -1 until one is set.
    readonly property int currentScreen: switcher ? switcher.screen : -1

    // The page of each screen that has one; every other screen shows the main
    // page. Named by their paths in the main tree: the overlay serves those it
    // replaces.
    readonly property var pages: {
        var table = {}
        table[ScreenSwitcher.Main] = "qrc:/main/MainPage.qml"
        table[ScreenSwitcher.Cooking] = "qrc:/cooking/CookingPage.qml"
        table[ScreenSwitcher.Retherm] = "qrc:/cooking/CookingPage.qml"
        table[ScreenSwitcher.Cookbook] = "qrc:/cookbook/CookbookPage.qml"
        table[ScreenSwitcher.Sprindo] = "qrc:/sprindo/SprindoPage.qml"
        table[ScreenSwitcher.SprindoAutomated] = "qrc:/sprindo/SprindoAutomatedPage.qml"
        table[ScreenSwitcher.Cleaning] = "qrc:/cleaning/CleaningPage.qml"
        table[ScreenSwitcher.SprindoCleaning] = "qrc:/cleaning/CleaningPage.qml"
        // Never chosen by the compact pages; kept should a manager switch there.
        table[ScreenSwitcher.BrevanteCleaning] = "qrc:/cleaning/CleaningPage.qml"
        table[ScreenSwitcher.Settings] = "qrc:/service/SettingsPage.qml"
        table[ScreenSwitcher.Service] = "qrc:/service/ServicePage.qml"
        table[ScreenSwitcher.Shutdown] = "qrc:/shutdown/ShutdownPage.qml"
        return table
    }
    readonly property url mainPage: pages[ScreenSwitcher.Main]

    // Shows the text in the banner for that many seconds; a warning in the
    // warning style. The banner has one place, whatever the position.
    function showNotification(text, notificationTime, position, warning) {
        banner.show(text, notificationTime, warning)
    }

    width: rotated ? panelHeight : panelWidth
    height: rotated ? panelWidth : panelHeight
    rotation: (rotated ? 90 : 0) + (flipped ? 180 : 0)

    // Retherm is the cooking page in another mode, which its controller sets.
    onCurrentScreenChanged: {
        if (currentScreen === ScreenSwitcher.Retherm && cooking && cooking.rethermScreenButtonClicked)
            cooking.rethermScreenButtonClicked()
    }

    Rectangle {
        id: appWindow
        objectName: "appWindow"
        anchors.centerIn: parent
        width: root.panelWidth
        height: root.panelHeight
        color: Theme.background

        // The main screen is current from the moment the panel shows, before
        // the boot completes.
        Component.onCompleted: {
            if (root.access)
                root.access.setScreen(ScreenSwitcher.Main)
        }

        Loader {
            id: pageArea
            objectName: "pageArea"
            anchors.fill: parent
            source: root.pages[root.currentScreen] || root.mainPage
            // A page that fails to load leaves the main page, not a blank panel.
            onStatusChanged: {
                if (status === Loader.Error && String(source) !== String(root.mainPage))
                    source = root.mainPage
            }
        }

        // After a power loss the interrupted cooking or cleaning is taken up
        // again at the boot; the panel waits until its controller reports it.
        PanelDialog {
            id: resumingDialog
            objectName: "resumingDialog"
            title: qsTr("Resuming... Please Wait") + Tr.emptyStr()
            buttonsShown: false
            opened: typeof warmstartDetected !== "undefined" && !!warmstartDetected

            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                running: resumingDialog.opened
            }
        }

        Connections {
            target: root.cooking
            ignoreUnknownSignals: true
            function onCookingWarmstarted() { resumingDialog.close() }
        }
        Connections {
            target: typeof sprindoViewController !== "undefined" ? sprindoViewController : null
            ignoreUnknownSignals: true
            function onCookingWarmstarted() { resumingDialog.close() }
        }
        Connections {
            target: typeof automatedCookingViewController !== "undefined" ? automatedCookingViewController : null
            ignoreUnknownSignals: true
            function onCookingWarmstarted() { resumingDialog.close() }
        }
        Connections {
            target: typeof cleaningViewController !== "undefined" ? cleaningViewController : null
            ignoreUnknownSignals: true
            function onCleaningWarmstarted() { resumingDialog.close() }
            // The gateway did not take the resume: nothing is waited for, and
            // the cleaning page says so.
            function onCleaningStartFailed() { resumingDialog.close() }
        }

        // Errors and messages of other modules, over every page: the error
        // dialog waits while a long process keeps the oven busy.
        ErrorOverlay {
            id: errorOverlay
            objectName: "errorOverlay"
            controller: root.errors
            deviceBusy: !!root.notices && root.notices.isDeviceBusy
        }

        // Timed messages of the managers, and of the page shown.
        WarningBanner {
            id: banner
            objectName: "warningBanner"
        }

        Connections {
            target: root.notices
            ignoreUnknownSignals: true
            function onMessageNotificationRequested(message, timeout) { banner.show(message, timeout) }
        }

        Connections {
            target: pageArea.item
            ignoreUnknownSignals: true
            function onMessageRequested(message, seconds) { banner.show(message, seconds) }
            // A plain notice, such as a recipe saved: no warning sign.
            function onNoticeRequested(message, seconds) { banner.show(message, seconds, false) }
            function onNotificationRequested(text, seconds, position, warning) {
                root.showNotification(text, seconds, position, warning)
            }
        }

        // Asks for a code when a screen needs a higher access level, or when
        // the user button asks to log in.
        CodePad {
            id: accessPad
            objectName: "accessPad"

            // The code being answered: a renewed request during it means the
            // code was right but not enough for the screen.
            property bool answering: false

            onCodeEntered: {
                var known = root.access.checkPassword(code)
                answering = true
                root.access.passwordEntered(code)
                answering = false
                if (!known)
                    fail(qsTr("Wrong code. Try again.") + Tr.emptyStr())
            }

            Connections {
                target: root.access
                function onPasswordRequired() {
                    if (accessPad.answering)
                        accessPad.fail(qsTr("This code does not open this screen.") + Tr.emptyStr())
                    else
                        accessPad.ask()
                }
            }
        }

        // Saves a picture of the panel to the USB stick's screenshot folder.
        // Opened with the Print key of a keyboard plugged into the panel; the
        // picture is taken once the dialog has gone, so it shows the page.
        PanelDialog {
            id: screenshotDialog
            objectName: "screenshotDialog"
            title: qsTr("Screenshot") + Tr.emptyStr()
            text: qsTr("Save a picture of this screen to the USB stick?") + Tr.emptyStr()
            acceptText: qsTr("Save") + Tr.emptyStr()
            rejectText: qsTr("Cancel") + Tr.emptyStr()
            onAccepted: screenshotDelay.restart()
        }

        Timer {
            id: screenshotDelay
            objectName: "screenshotDelay"
            interval: 2 * Theme.fadeDuration
            onTriggered: {
                if (root.shooter)
                    root.shooter.take()
            }
        }

        Shortcut {
            sequence: "Print"
            enabled: !!root.shooter && !screenshotDialog.opened
            onActivated: screenshotDialog.open()
        }

        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: screenshotDialog.opened
            onActivated: screenshotDialog.accept()
        }

        Shortcut {
            sequence: "Escape"
            enabled: screenshotDialog.opened
            onActivated: screenshotDialog.reject()
        }
    }
}
