import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"
import "../password"

// A section of the panel: one row per page, opened in place. Each page is
// loaded when it is opened and dropped when it is left. A page with a header
// of its own covers the section and says it is left with backClicked(),
// closed() or finished(); any other page is shown below this header. A row
// may instead lead to another screen. A page that this build does not carry
// is shown as not available.
//
// Rows (see entries.js): name, title, detail (texts translated in the
// section's context), and either source (a page), screen (a name of
// ScreenSwitcher's screens) or action (a name in actions below). Optional:
// "controllers" sets properties of the page to the named controllers (see
// controllers below), "properties" sets others to the given values. An action
// asks first when its row has "confirm" (the question) and "confirmText" (the
// button that goes ahead).
//
// Back from the list leaves the section for the screen above it
// (parentScreen): the section is not a step in a history, so Back never
// leads round in a circle.
Rectangle {
    id: page

    property string title
    // Translation context of the rows' texts.
    property string context
    property var entries: []
    // The screen that Back from the list leads to: a name of ScreenSwitcher's
    // screens; empty for the screen shown before.
    property string parentScreen
    // The entry shown, or -1 for the list.
    property int openIndex: -1
    // What the action rows do, by name: functions without arguments. A row
    // whose action is not here is not available.
    property var actions: ({})
    // The action row asked about last, or -1.
    property int confirmIndex: -1
    // The controllers that pages take as properties, by name.
    readonly property var controllers: ({
        "dbgPanel": typeof dbgPanel !== "undefined" ? dbgPanel : null
    })
    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null

    // A timed message for the panel's banner.
    signal messageRequested(string message, int seconds)
    // The same with its place and style (showNotification of the panel).
    signal notificationRequested(string text, int seconds, int position, bool warning)
    // Back from the list: the section is about to be left.
    signal leaving()

    // The compiled page of each entry; null where the file is missing or broken.
    readonly property var components: entries.map(function (entry) {
        if (!entry.source)
            return null
        var component = Qt.createComponent(entry.source)
        if (component.status === Component.Ready)
            return component
        // A missing file is a page still to come; a broken one is a fault.
        if (component.errorString().indexOf("No such file") < 0)
            console.warn(component.errorString())
        return null
    })

    function available(index) {
        var entry = entries[index]
        if (entry.action)
            return typeof actions[entry.action] === "function"
        return entry.screen ? ScreenSwitcher[entry.screen] !== undefined && !!access
                            : components[index] !== null
    }

    function open(index) {
        if (!available(index))
            return
        var entry = entries[index]
        if (entry.action) {
            if (entry.confirm) {
                confirmIndex = index
                confirmDialog.open()
            } else {
                actions[entry.action]()
            }
        } else if (entry.screen) {
            access.setScreen(ScreenSwitcher[entry.screen])
        } else {
            openIndex = index
        }
    }

    function leave() {
        if (openIndex >= 0) {
            openIndex = -1
            return
        }
        leaving()
        if (access && parentScreen !== "" && ScreenSwitcher[parentScreen] !== undefined)
            access.setScreen(ScreenSwitcher[parentScreen])
        else if (access)
            access.back()
    }

    function tr(text) {
        return qsTranslate(context, text) + Tr.emptyStr()
    }

    color: Theme.background

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: page.openIndex >= 0 ? page.tr(page.entries[page.openIndex].title) : page.title
        backVisible: true
        visible: !subPage.ownHeader
        onBackClicked: page.leave()

        // Room for the page's title while a page is open.
        UserButton { visible: page.openIndex < 0 }
    }

    Flickable {
        id: listView
        objectName: "hubListView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: page.openIndex < 0

        Column {
            id: list
            objectName: "hubList"
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing

            Repeater {
                model: page.entries

                Rectangle {
                    id: row
                    objectName: "entry_" + modelData.name
                    readonly property bool available: page.available(index)

                    width: list.width
                    height: Math.max(Theme.barHeight, texts.implicitHeight + 2 * Theme.spacing)
                    radius: Theme.radius
                    color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
                    border.width: Theme.borderWidth
                    border.color: touch.pressed ? Theme.accent : Theme.outline
                    enabled: available
                    opacity: enabled ? 1 : Theme.disabledOpacity

                    Column {
                        id: texts
                        anchors.left: parent.left
                        anchors.right: chevron.left
                        anchors.leftMargin: Theme.spacingLarge
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacingSmall / 2

                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: page.tr(modelData.title)
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontButton
                            font.bold: true
                            wrapMode: Text.Wrap
                        }

                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: row.available ? page.tr(modelData.detail)
                                                : qsTr("Not available in this version") + Tr.emptyStr()
                            color: Theme.textMuted
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.Wrap
                        }
                    }

                    PanelIcon {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        name: "back"
                        rotation: 180
                        color: Theme.textMuted
                        // An action leads nowhere.
                        visible: !modelData.action
                    }

                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        onClicked: page.open(index)
                    }
                }
            }
        }
    }

    ScrollHint {
        flickable: listView
    }

    Loader {
        id: subPage
        objectName: "hubSubPage"
        readonly property bool ownHeader: !!item && (typeof item.backClicked === "function"
                                                     || typeof item.closed === "function"
                                                     || typeof item.finished === "function")

        anchors.top: ownHeader ? parent.top : header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ownHeader ? 0 : Theme.margin
        z: 1
        active: page.openIndex >= 0
        sourceComponent: page.openIndex >= 0 ? page.components[page.openIndex] : null

        onLoaded: {
            var entry = page.entries[page.openIndex]
            var name
            for (name in entry.controllers || {})
                item[name] = page.controllers[entry.controllers[name]] || null
            for (name in entry.properties || {})
                item[name] = entry.properties[name]
        }

        Connections {
            target: subPage.item
            ignoreUnknownSignals: true
            function onBackClicked() { page.leave() }
            function onClosed() { page.leave() }
            function onFinished() { page.leave() }
            function onMessageRequested(message, seconds) { page.messageRequested(message, seconds) }
            function onNotificationRequested(text, seconds, position, warning) {
                page.notificationRequested(text, seconds, position, warning)
            }
        }
    }

    // Asks before an action row goes ahead; the question is the row's own.
    PanelDialog {
        id: confirmDialog
        objectName: "hubConfirmDialog"
        readonly property var entry: page.confirmIndex >= 0 ? page.entries[page.confirmIndex] : null

        title: entry ? page.tr(entry.title) : ""
        text: entry ? page.tr(entry.confirm) : ""
        acceptText: entry && entry.confirmText ? page.tr(entry.confirmText) : qsTr("OK") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()

        onAccepted: {
            if (entry && typeof page.actions[entry.action] === "function")
                page.actions[entry.action]()
        }
    }
}
