import QtQuick 2.15
import ".."
import "../components"
import "settingsPages.js" as Pages

// A settings page as a screen of its own: its title, Back, and its rows
// (SettingsList) in a list that scrolls. Either give the page filter, or the
// name of the page property of "userSettingsViewController" (pageName), which
// also gives the title. A page without rows at the current access level says
// so.
Rectangle {
    id: page

    objectName: "settingsListPage"

    property string pageName
    property var filter: controller && pageName !== "" ? controller[pageName] || null : null
    property string title: {
        var entry = Pages.find(pageName)
        return entry ? qsTranslate(Pages.contextOf(entry), entry.title) + Tr.emptyStr() : ""
    }

    readonly property var controller: typeof userSettingsViewController !== "undefined" ? userSettingsViewController : null

    signal backClicked()

    color: Theme.background

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: page.title
        backVisible: true
        onBackClicked: page.backClicked()
    }

    Flickable {
        id: view
        objectName: "settingsView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        SettingsList {
            id: rows
            // Clear of the scroll bar.
            width: view.width - 2 * Theme.scrollBarWidth
            filter: page.filter
        }
    }

    ScrollHint {
        flickable: view
    }

    Text {
        objectName: "emptyText"
        textFormat: Text.PlainText
        anchors.centerIn: view
        width: view.width
        visible: !rows.hasRows
        text: qsTr("There are no settings here for your access level.") + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
