import QtQuick 2.15
import ".."
import "entries.js" as Entries

// The service section: one entry per service page or action (entries.js).
HubPage {
    id: service
    objectName: "servicePage"

    readonly property var configController: typeof ovenConfigViewController !== "undefined"
                                            ? ovenConfigViewController : null
    // The system configuration page needs the settings pages built.
    readonly property var catalogue: typeof userSettingsViewController !== "undefined" ? userSettingsViewController : null

    Component.onCompleted: if (catalogue) catalogue.screenEntered()
    Component.onDestruction: if (catalogue) catalogue.screenExited()

    title: qsTr("Service") + Tr.emptyStr()
    context: "ServicePage"
    // Entered from the settings screen.
    parentScreen: "Settings"
    entries: Entries.entries
    // Only what this build's controllers can do.
    actions: {
        var table = {}
        if (configController) {
            table.resetTunables = function () {
                service.configController.resetTunablesRequested()
                service.messageRequested(qsTr("Resetting Tunable Parameters to Defaults") + Tr.emptyStr(), 5)
            }
        }
        return table
    }
}
