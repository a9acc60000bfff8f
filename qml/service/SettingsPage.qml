import QtQuick 2.15
import ".."
import "settingsEntries.js" as Entries

// The settings screen: the settings pages this build has, and the way into
// the service section (settingsEntries.js).
HubPage {
    objectName: "settingsPage"
    title: qsTr("Settings") + Tr.emptyStr()
    context: "SettingsPage"
    parentScreen: "Main"
    entries: Entries.entries
}
