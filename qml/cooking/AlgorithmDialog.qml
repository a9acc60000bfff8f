import QtQuick 2.15
import ".."
import "../components"

// Chooses the mode of the shown step among those the oven offers now: the
// cooking modes, or the three retherm modes on the retherm page.
PanelDialog {
    id: dialog

    property var controller
    property CookingText texts
    property bool retherm: false
    property bool smokerInstalled: false

    readonly property var limits: controller ? controller.temperatureLimits : null
    readonly property var choices: {
        if (!limits)
            return []
        if (retherm)
            return limits.isRethermAvailable ? [4, 5, 6] : []
        var list = []
        if (limits.isSteamAvailable)
            list.push(1)
        if (limits.isCombiAvailable)
            list.push(2)
        if (limits.isConvectionAvailable)
            list.push(3)
        if (smokerInstalled && limits.isSmokerAvailable) {
            list.push(7)
            if (limits.isSteamAvailable)
                list.push(11)
            if (limits.isCombiAvailable)
                list.push(12)
            if (limits.isConvectionAvailable)
                list.push(13)
        }
        return list
    }

    objectName: "algorithmDialog"
    title: qsTr("Mode of this step") + Tr.emptyStr()
    text: choices.length === 0 ? qsTr("The oven offers no mode at the moment. See the error list.") + Tr.emptyStr() : ""
    // Its own cancel button below the choices: an accent one would look
    // like one of them.
    buttonsShown: false

    Repeater {
        model: dialog.choices

        PanelButton {
            objectName: "algo_" + modelData
            width: parent ? parent.width : 0
            highlighted: !!dialog.controller && dialog.controller.currentStep.algo === modelData
            text: dialog.texts.algoName(modelData)
            onClicked: {
                dialog.close()
                dialog.controller.algoChanged(modelData)
            }
        }
    }

    PanelButton {
        objectName: "algoCancelButton"
        width: parent ? parent.width : 0
        text: qsTr("Cancel") + Tr.emptyStr()
        onClicked: dialog.reject()
    }
}
