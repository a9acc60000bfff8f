.pragma library

// The pages of the service section, in the order shown (see HubPage for the
// keys). A page whose file is not in this build is listed as not available.
// The texts are translated in the context of ServicePage.

var entries = [
    {
        name: "ovenConfig",
        title: QT_TRANSLATE_NOOP("ServicePage", "Oven configuration"),
        detail: QT_TRANSLATE_NOOP("ServicePage", "Model, equipment and options of this oven"),
        source: "qrc:/ovenconfig/OvenConfigPage.qml"
    },
    {
        name: "systemConfiguration",
        title: QT_TRANSLATE_NOOP("ServicePage", "System Configuration"),
        detail: QT_TRANSLATE_NOOP("ServicePage", "Every configuration word and flag of the control board"),
        source: "qrc:/settings/SettingsListPage.qml",
        properties: { pageName: "ovenConfig" }
    },
    {
        name: "tunables",
        title: QT_TRANSLATE_NOOP("ServicePage", "Tunable parameters"),
        detail: QT_TRANSLATE_NOOP("ServicePage", "Limits and settings of the control board"),
        source: "qrc:/ovenconfig/TunablesPage.qml"
    },
    {
        name: "debugPanel",
        title: QT_TRANSLATE_NOOP("ServicePage", "Sensor read-out"),
        detail: QT_TRANSLATE_NOOP("ServicePage", "Live inputs, temperatures and outputs"),
        source: "qrc:/oven/DebugPanel.qml",
        controllers: { panel: "dbgPanel" },
        properties: { expanded: true }
    },
    {
        // Overwrites every tunable of the control board: asks first.
        name: "resetTunables",
        title: QT_TRANSLATE_NOOP("ServicePage", "Reset Tunable Parameters"),
        detail: QT_TRANSLATE_NOOP("ServicePage", "Set every tunable parameter of the control board to its default"),
        action: "resetTunables",
        confirm: QT_TRANSLATE_NOOP("ServicePage", "All tunable parameters of the control board are set to their defaults. The values set now are lost."),
        confirmText: QT_TRANSLATE_NOOP("ServicePage", "Reset")
    }
]
