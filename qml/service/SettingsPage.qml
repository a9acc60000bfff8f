import QtQuick 2.15
import ".."
import "settingsEntries.js" as Entries

// The settings screen: the settings pages this build has, and the way into
// the service section (settingsEntries.js). The settings pages exist while
// the screen is shown; leaving it with Back saves what was changed on them.
HubPage {
    objectName: "settingsPage"

    readonly property var catalogue: typeof userSettingsViewController !== "undefined" ? userSettingsViewController : null

    Component.onCompleted: if (catalogue) catalogue.screenEntered()
    Component.onDestruction: if (catalogue) catalogue.screenExited()
    onLeaving: if (catalogue) catalogue.saveSettingsRequested()

    title: qsTr("Settings") + Tr.emptyStr()
    context: "SettingsPage"
    parentScreen: "Main"
    entries: Entries.entries
}
