import QtQuick 2.15
import ".."
import "../components"

// Sensor read-out of the service section, loaded on demand: collapsed it is a
// single button; expanded it shows the board's inputs, temperatures and
// heater outputs below it, which the controller re-reads once a second while
// open. The read-out scrolls where the panel is too short for it.
Item {
    id: root

    property QtObject panel            // the controller "dbgPanel"
    property bool expanded: false

    implicitWidth: Theme.panelWidth
    implicitHeight: toggle.height + Theme.spacingSmall + readouts.height

    // Temperatures come in 1/100 degrees Celsius.
    function celsius(hundredths) {
        return (hundredths / 100).toFixed(1) + " \u00b0C"
    }
    function onOff(on) {
        return (on ? qsTr("on") : qsTr("off")) + Tr.emptyStr()
    }

    onExpandedChanged: {
        if (!panel)
            return
        if (expanded)
            panel.start()
        else
            panel.stop()
    }
    Component.onDestruction: {
        if (panel && expanded)
            panel.stop()
    }

    PanelButton {
        id: toggle
        objectName: "debugPanelToggle"
        width: root.width
        text: (root.expanded ? qsTr("Hide sensors") : qsTr("Show sensors")) + Tr.emptyStr()
        onClicked: root.expanded = !root.expanded
    }

    Flickable {
        id: view
        objectName: "debugPanelView"
        anchors.top: toggle.bottom
        anchors.topMargin: Theme.spacingSmall
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.expanded && root.panel !== null
        clip: true
        contentHeight: readouts.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: readouts
            objectName: "debugPanelReadouts"
            // Clear of the scroll bar.
            width: view.width - 2 * Theme.scrollBarWidth

            SensorReadout { width: readouts.width; label: qsTr("Door") + Tr.emptyStr()
                value: root.panel ? (root.panel.door ? qsTr("open") : qsTr("closed")) + Tr.emptyStr() : "" }
            SensorReadout { width: readouts.width; label: qsTr("Water level high") + Tr.emptyStr()
                value: root.panel ? root.onOff(root.panel.waterHigh) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Water level low") + Tr.emptyStr()
                value: root.panel ? root.onOff(root.panel.waterLow) : "" }
            SensorReadout { objectName: "chamber"; width: readouts.width; label: qsTr("Chamber") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.chamberTemp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Core probe") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.ctcTemp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Core probe point 1") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.ctc1Temp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Core probe point 2") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.ctc2Temp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Core probe point 3") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.ctc3Temp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Core probe point 4") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.ctc4Temp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Sous-vide probe") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.sousVideTemp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Boiler") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.boilerTemp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Boiler over-temperature") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.boilerOverTemp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Bypass") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.bypassTemp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Collector water") + Tr.emptyStr()
                value: root.panel ? root.celsius(root.panel.collectorWaterTemp) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Vedadeziva") + Tr.emptyStr()
                value: root.panel ? root.onOff(root.panel.vedadeziva) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Boiler heater 1") + Tr.emptyStr()
                value: root.panel ? root.onOff(root.panel.boilerHeater1) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Boiler heater 2") + Tr.emptyStr()
                value: root.panel ? root.onOff(root.panel.boilerHeater2) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Convection heater 1") + Tr.emptyStr()
                value: root.panel ? root.onOff(root.panel.convectionHeater1) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Convection heater 2") + Tr.emptyStr()
                value: root.panel ? root.onOff(root.panel.convectionHeater2) : "" }
            SensorReadout { width: readouts.width; label: qsTr("Smoker") + Tr.emptyStr()
                value: root.panel ? root.onOff(root.panel.smoker) : "" }
        }
    }

    ScrollHint {
        flickable: view
    }
}
