import QtQuick 2.15
import ".."
import "../components"

// The extras of the shown step that its mode offers. The switches edit the
// controller's working copy; Apply hands it to the step, Cancel reloads it
// from the step.
PanelDialog {
    id: dialog

    property var controller
    property CookingText texts

    readonly property var extras: controller ? controller.extras : null
    readonly property var available: controller ? controller.availableExtras : null

    objectName: "extrasDialog"
    title: qsTr("Extras") + Tr.emptyStr()
    acceptText: qsTr("Apply") + Tr.emptyStr()
    rejectText: qsTr("Cancel") + Tr.emptyStr()
    onAccepted: extras.acceptClicked()
    onRejected: extras.cancelClicked()

    ToggleRow {
        objectName: "ecoToggle"
        width: parent ? parent.width : 0
        visible: !!dialog.available && dialog.available.ecoCooking
        text: qsTr("Eco cooking") + Tr.emptyStr()
        checked: !!dialog.extras && dialog.extras.ecoCooking
        onToggled: dialog.extras.ecoCooking = checked
    }

    ToggleRow {
        objectName: "greaseSeparationToggle"
        width: parent ? parent.width : 0
        visible: !!dialog.available && dialog.available.greaseSeparation
        text: qsTr("Grease separation") + Tr.emptyStr()
        checked: !!dialog.extras && dialog.extras.greaseSeparation
        onToggled: dialog.extras.greaseSeparation = checked
    }

    ToggleRow {
        objectName: "reducedPowerToggle"
        width: parent ? parent.width : 0
        visible: !!dialog.available && dialog.available.reducedPower
        text: qsTr("Reduced power") + Tr.emptyStr()
        checked: !!dialog.extras && dialog.extras.reducedPower
        onToggled: dialog.extras.reducedPower = checked
    }

    ToggleRow {
        objectName: "programLockToggle"
        width: parent ? parent.width : 0
        visible: !!dialog.available && dialog.available.programLock
        text: qsTr("Lock the step") + Tr.emptyStr()
        checked: !!dialog.extras && dialog.extras.programLock
        onToggled: dialog.extras.programLock = checked
    }

    // The baking feature of convection, in the screen's levels.
    EditorRow {
        width: parent ? parent.width : 0
        visible: !!dialog.available && dialog.available.tormelo && !!dialog.controller
                 && dialog.controller.temperatureLimits.isTormeloAvailable
        label: qsTr("Baking") + Tr.emptyStr()
        labelShare: 0.3

        ValueStepper {
            objectName: "bakingStepper"
            anchors.fill: parent
            value: dialog.extras ? dialog.extras.tormelo : 0
            from: 0
            to: dialog.controller ? dialog.controller.maxVetormLevel : 5
            format: function (v) { return dialog.texts.level(v) }
            onEdited: dialog.extras.tormelo = value
        }
    }
}
