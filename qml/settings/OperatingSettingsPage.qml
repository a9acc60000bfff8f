import QtQuick 2.15
import ".."
import "../components"
import "settingsPages.js" as Pages

// The operating settings: one entry per settings page that has rows for the
// current user (the pages' "hasContent"), each opening the page's list. Back
// from the entries leaves the menu and asks for everything changed on its
// pages to be saved: the tunables and the oven configuration to the board,
// the settings to their files.
Rectangle {
    id: page

    objectName: "operatingSettingsPage"

    readonly property var controller: typeof userSettingsViewController !== "undefined" ? userSettingsViewController : null
    readonly property var entries: Pages.pages.filter(function (entry) { return entry.menu })
    // The page open, by its property name; empty for the entries.
    property string openPage: ""
    // Raised whenever the entries are shown again: a page's rows may depend
    // on settings changed meanwhile, which only a new filtering shows.
    property int revision: 0

    signal backClicked()

    color: Theme.background

    function filterOf(entry) {
        return controller ? controller[entry.property] || null : null
    }

    function shown(entry) {
        var filter = filterOf(entry)
        return revision >= 0 && !!filter && filter.hasContent
    }

    function refilter() {
        for (var i = 0; i < entries.length; ++i) {
            var filter = filterOf(entries[i])
            if (filter)
                filter.invalidate()
        }
        ++revision
    }

    function leave() {
        if (openPage !== "") {
            openPage = ""
            refilter()
            return
        }
        if (controller)
            controller.saveSettingsRequested()
        backClicked()
    }

    Component.onCompleted: refilter()

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Operating settings") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.leave()
    }

    Flickable {
        id: listView
        objectName: "operatingSettingsList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: list.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: list
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacingSmall

            Repeater {
                model: page.entries

                Rectangle {
                    id: entryRow
                    objectName: "page_" + modelData.property
                    width: list.width
                    height: Theme.touchTarget
                    visible: page.shown(modelData)
                    radius: Theme.radius
                    color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
                    border.width: Theme.borderWidth
                    border.color: touch.pressed ? Theme.accent : Theme.outline

                    Text {
                        textFormat: Text.PlainText
                        anchors.left: parent.left
                        anchors.right: chevron.left
                        anchors.leftMargin: Theme.spacingLarge
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate(Pages.contextOf(modelData), modelData.title) + Tr.emptyStr()
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontButton
                        font.bold: true
                        wrapMode: Text.Wrap
                    }

                    PanelIcon {
                        id: chevron
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        name: "back"
                        rotation: 180
                        color: Theme.textMuted
                    }

                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        onClicked: page.openPage = modelData.property
                    }
                }
            }
        }
    }

    ScrollHint {
        flickable: listView
    }

    Text {
        objectName: "emptyText"
        textFormat: Text.PlainText
        anchors.centerIn: listView
        width: listView.width - 2 * Theme.margin
        visible: !page.entries.some(page.shown)
        text: qsTr("There are no operating settings for your access level.") + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    // The page open covers the menu with its own header.
    Loader {
        id: pageLoader
        objectName: "operatingSettingsSubPage"
        anchors.fill: parent
        z: 1
        active: page.openPage !== ""
        sourceComponent: SettingsListPage {
            pageName: page.openPage
            onBackClicked: page.leave()
        }
    }
}
