import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"
import "../errors"
import "../password"

// Home screen: the way into cooking, the cookbook, cleaning and the settings,
// and to the error list while errors are listed. Each button asks for its
// screen; the access check may ask for a code first.
Rectangle {
    id: page

    objectName: "mainPage"
    color: Theme.background

    // Cleaning is offered on ovens that have the forced rinse it may need.
    readonly property bool cleaningOffered: typeof cleaningViewController !== "undefined" && !!cleaningViewController
                                            && cleaningViewController.isForcedRinsingAvailable
    readonly property var cooking: typeof cookingViewController !== "undefined" ? cookingViewController : null
    readonly property bool quickStartOffered: typeof sprindoViewController !== "undefined" && !!sprindoViewController
    // Automated quick start only on ovens where it is available.
    readonly property bool automatedOffered: typeof automatedCookingViewController !== "undefined"
                                             && !!automatedCookingViewController
                                             && automatedCookingViewController.isAutomatedCookingAvailable === true

    function show(screen) {
        if (typeof passwordViewController !== "undefined" && passwordViewController)
            passwordViewController.setScreen(screen)
    }
    // Quick start leaves a cooking that holds the oven alone: it is not
    // entered (the level and the recently used mode stay), the panel says
    // why, and the cook is led to that cooking's page instead.
    function showQuickStart(screen, quickStart) {
        var instead = quickStart.cookingScreenInstead()
        show(instead >= 0 ? instead : screen)
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Home") + Tr.emptyStr()
        // The footer has the error button.
        errorButtonVisible: false

        UserButton {}
    }

    Item {
        id: body
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin

        // On a wide panel the three tiles stand side by side.
        readonly property bool wide: width > height
        // Height left for the tiles once the settings bar and the gaps are off:
        // cooking first and largest.
        readonly property real free: height - footer.height - (wide ? 1 : 2) * Theme.spacing

        // Cooking and quick start share the first place: side by side
        // upright, one above the other on a wide panel. Automated quick
        // start, where offered, shares the quick-start half.
        Item {
            id: cooking
            anchors.top: parent.top
            anchors.left: parent.left
            width: body.wide ? Math.round((parent.width - 2 * Theme.spacing) * 0.4) : parent.width
            height: body.wide ? body.free : Math.round(body.free * 0.54)

            PanelButton {
                id: cookingButton
                objectName: "cookingButton"
                anchors.top: parent.top
                anchors.left: parent.left
                width: !page.quickStartOffered || body.wide ? parent.width : (parent.width - Theme.spacing) / 2
                height: !page.quickStartOffered || !body.wide ? parent.height
                        : page.automatedOffered ? (parent.height - 2 * Theme.spacing) / 3
                        : (parent.height - Theme.spacing) / 2
                // Two to the wide panel's column: the icon beside the label.
                tile: !page.quickStartOffered || !body.wide
                highlighted: true
                icon: "cooking"
                text: qsTr("Cooking") + Tr.emptyStr()
                // A fresh recipe, before the screen is asked for.
                onClicked: {
                    if (page.cooking)
                        page.cooking.cookingScreenButtonClicked()
                    page.show(ScreenSwitcher.Cooking)
                }
            }

            PanelButton {
                id: quickStartButton
                objectName: "quickStartButton"
                visible: page.quickStartOffered
                anchors.top: body.wide ? cookingButton.bottom : parent.top
                anchors.topMargin: body.wide ? Theme.spacing : 0
                anchors.left: body.wide ? parent.left : cookingButton.right
                anchors.leftMargin: body.wide ? 0 : Theme.spacing
                anchors.right: parent.right
                height: !page.automatedOffered ? parent.height - y
                        : body.wide ? cookingButton.height : (parent.height - Theme.spacing) / 2
                tile: !body.wide && !page.automatedOffered
                highlighted: true
                icon: "quickstart"
                text: qsTr("Quick start") + Tr.emptyStr()
                onClicked: page.showQuickStart(ScreenSwitcher.Sprindo, sprindoViewController)
            }

            PanelButton {
                objectName: "automatedButton"
                visible: page.quickStartOffered && page.automatedOffered
                anchors.top: quickStartButton.bottom
                anchors.topMargin: Theme.spacing
                anchors.left: quickStartButton.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                highlighted: true
                wraps: true
                icon: "quickstart"
                text: qsTr("Automated") + Tr.emptyStr()
                onClicked: page.showQuickStart(ScreenSwitcher.SprindoAutomated, automatedCookingViewController)
            }
        }

        Row {
            id: tiles
            anchors.top: body.wide ? parent.top : cooking.bottom
            anchors.topMargin: body.wide ? 0 : Theme.spacing
            anchors.left: body.wide ? cooking.right : parent.left
            anchors.leftMargin: body.wide ? Theme.spacing : 0
            anchors.right: parent.right
            height: body.wide ? body.free : body.free - cooking.height
            spacing: Theme.spacing

            PanelButton {
                objectName: "cookbookButton"
                width: cleaningButton.visible ? (parent.width - parent.spacing) / 2 : parent.width
                height: parent.height
                tile: true
                icon: "cookbook"
                text: qsTr("Cookbook") + Tr.emptyStr()
                onClicked: page.show(ScreenSwitcher.Cookbook)
            }

            PanelButton {
                id: cleaningButton
                objectName: "cleaningButton"
                visible: page.cleaningOffered
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                tile: true
                icon: "cleaning"
                text: qsTr("Cleaning") + Tr.emptyStr()
                onClicked: page.show(ScreenSwitcher.Cleaning)
            }
        }

        // The footer: settings, the cloud agent's connected state while it
        // reports a cloud connection, and the error button while any error is
        // listed.
        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.barHeight

            Image {
                id: connected
                objectName: "connectedIcon"
                visible: typeof connectivityViewController !== "undefined" && !!connectivityViewController
                         && connectivityViewController.isGtrmConnected
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.iconSizeLarge
                height: Theme.iconSizeLarge
                source: "qrc:/wConnected.png"
                fillMode: Image.PreserveAspectFit
            }

            PanelButton {
                id: settings
                objectName: "settingsButton"
                anchors.left: connected.visible ? connected.right : parent.left
                anchors.leftMargin: connected.visible ? Theme.spacing : 0
                anchors.right: errorButton.visible ? errorButton.left : parent.right
                anchors.rightMargin: errorButton.visible ? Theme.spacing : 0
                height: parent.height
                icon: "settings"
                text: qsTr("Settings") + Tr.emptyStr()
                onClicked: page.show(ScreenSwitcher.Settings)
            }

            ErrorButton {
                id: errorButton
                objectName: "errorButton"
                anchors.right: parent.right
                width: Math.round((parent.width - Theme.spacing) / 3)
                height: parent.height
                controller: typeof errorHandlerViewController !== "undefined" ? errorHandlerViewController : null
            }
        }
    }

    BoilerFlushDialogs {
        objectName: "boilerFlush"
        controller: page.cooking
        errors: typeof errorHandlerViewController !== "undefined" ? errorHandlerViewController : null
    }
}
