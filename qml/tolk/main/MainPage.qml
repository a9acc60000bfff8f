import QtQuick 2.15
import Brannovale 1.0
import "qrc:/"
import "qrc:/components"
import "qrc:/errors"
import "qrc:/main"
import "qrc:/password"
import "qrc:/qmlTolk/components"

// Home screen of the compact panel, in landscape: the header row above, the
// footer column at the side (settings, the cloud connection, the error
// button), and the ways into cooking, quick start, the cookbook and
// cleaning in three columns parted by two lines. Cleaning is always offered;
// with an error present its button is grey and takes no touch.
Rectangle {
    id: page

    objectName: "mainPage"
    color: Theme.background

    readonly property var cooking: typeof cookingViewController !== "undefined" ? cookingViewController : null
    readonly property var errors: typeof errorHandlerViewController !== "undefined" ? errorHandlerViewController : null
    readonly property bool errorPresent: !!errors && errors.errorPresent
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
        anchors.right: footer.left
        title: qsTr("Home") + Tr.emptyStr()
        // The footer has the error button.
        errorButtonVisible: false

        UserButton {}
    }

    SideFooter {
        id: footer
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Sizes.footerWidth

        readonly property real buttonSize: width - Theme.spacingSmall

        PanelButton {
            objectName: "settingsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: footer.buttonSize
            height: footer.buttonSize
            icon: "settings"
            onClicked: page.show(ScreenSwitcher.Settings)
        }

        Image {
            objectName: "connectedIcon"
            visible: typeof connectivityViewController !== "undefined" && !!connectivityViewController
                     && connectivityViewController.isGtrmConnected
            anchors.horizontalCenter: parent.horizontalCenter
            width: footer.buttonSize
            height: footer.buttonSize
            source: "qrc:/wConnected.png"
            fillMode: Image.PreserveAspectFit
        }

        ErrorButton {
            objectName: "errorButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: footer.buttonSize
            height: footer.buttonSize
            compact: true
            controller: page.errors
        }
    }

    Row {
        id: stage
        objectName: "mainStage"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: footer.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        readonly property real column: (width - 4 * spacing - 2 * Sizes.lineHeight) / 3

        // Cooking, first and largest.
        PanelButton {
            objectName: "cookingButton"
            width: stage.column
            height: stage.height
            tile: true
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

        VerticalGradientLine {
            objectName: "centreLine"
            height: stage.height
            lineColor: Theme.accent
        }

        Column {
            width: stage.column
            height: stage.height
            spacing: Theme.spacing

            PanelButton {
                objectName: "quickStartButton"
                visible: page.quickStartOffered
                width: parent.width
                height: page.automatedOffered ? (parent.height - parent.spacing) / 2 : parent.height
                // A column this narrow leaves no room for a label beside
                // the icon: the two halves are tiles as well.
                tile: true
                highlighted: true
                icon: "quickstart"
                text: qsTr("Quick start") + Tr.emptyStr()
                onClicked: page.showQuickStart(ScreenSwitcher.Sprindo, sprindoViewController)
            }

            PanelButton {
                objectName: "automatedButton"
                visible: page.quickStartOffered && page.automatedOffered
                width: parent.width
                height: (parent.height - parent.spacing) / 2
                tile: true
                highlighted: true
                wraps: true
                icon: "quickstart"
                text: qsTr("Automated") + Tr.emptyStr()
                onClicked: page.showQuickStart(ScreenSwitcher.SprindoAutomated, automatedCookingViewController)
            }
        }

        VerticalGradientLine {
            objectName: "centreLine"
            height: stage.height
            lineColor: Theme.accent
        }

        Column {
            width: stage.column
            height: stage.height
            spacing: Theme.spacing

            PanelButton {
                objectName: "cookbookButton"
                width: parent.width
                height: (parent.height - parent.spacing) / 2
                tile: true
                icon: "cookbook"
                text: qsTr("Cookbook") + Tr.emptyStr()
                onClicked: page.show(ScreenSwitcher.Cookbook)
            }

            PanelButton {
                objectName: "cleaningButton"
                width: parent.width
                height: (parent.height - parent.spacing) / 2
                tile: true
                enabled: !page.errorPresent
                icon: "cleaning"
                text: qsTr("Cleaning") + Tr.emptyStr()
                onClicked: page.show(ScreenSwitcher.Cleaning)
            }
        }
    }

    BoilerFlushDialogs {
        objectName: "boilerFlush"
        controller: page.cooking
        errors: page.errors
    }
}
