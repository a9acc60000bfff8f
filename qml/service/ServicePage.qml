import QtQuick 2.15
import ".."
import "entries.js" as Entries

// The service section: one entry per service page or action (entries.js).
HubPage {
    id: service
    objectName: "servicePage"

    readonly property var configController: typeof ovenConfigViewController !== "undefined"
                                            ? ovenConfigViewController : null
    readonly property var serviceController: typeof serviceViewController !== "undefined" ? serviceViewController : null
    readonly property bool lumivector: !!configController && !!configController.ovenConfig
                                       && configController.ovenConfig.isLumivector
    // The system configuration page needs the settings pages built.
    readonly property var catalogue: typeof userSettingsViewController !== "undefined" ? userSettingsViewController : null

    // Service mode is on while the section is open.
    Component.onCompleted: {
        if (serviceController)
            serviceController.serviceStarted()
        if (catalogue)
            catalogue.screenEntered()
    }
    Component.onDestruction: {
        if (serviceController)
            serviceController.serviceStopped()
        if (catalogue)
            catalogue.screenExited()
    }

    title: qsTr("Service") + Tr.emptyStr()
    context: "ServicePage"
    // Entered from the settings screen.
    parentScreen: "Settings"
    entries: Entries.entries.filter(function (entry) { return !entry.lumivector || service.lumivector })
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
