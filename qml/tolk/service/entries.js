.pragma library

// The pages of the compact panel's service section, in the order shown (see
// HubPage for the keys): the main program's pages without the camera's
// final check and the burners' status pages. A page whose file is not in
// this build is listed as not available.
// The texts are translated in the context of ServicePage.

var entries = [
    {
        name: "inputOutput",
        title: QT_TRANSLATE_NOOP("ServicePage", "Input/Output"),
        detail: QT_TRANSLATE_NOOP("ServicePage", "Switch outputs and fans, read inputs and temperatures, flush the boiler"),
        source: "qrc:/service/InputOutput.qml"
    },
    {
        name: "visualDiagnosis",
        title: QT_TRANSLATE_NOOP("ServicePage", "Visual Diagnosis"),
        detail: QT_TRANSLATE_NOOP("ServicePage", "The oven's scheme, live, with outputs run while held"),
        source: "qrc:/service/Visual.qml"
    },
    {
        name: "fanStatus",
        title: QT_TRANSLATE_NOOP("ServicePage", "Fan Status"),
        detail: QT_TRANSLATE_NOOP("ServicePage", "Status words of the two chamber fan drives"),
        source: "qrc:/service/FanStatus.qml"
    },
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
