import QtQuick 2.15
import ".."
import "../components"

// Every digital input of the control board as a lamp, and the flow meter
// and water volume, read live while service mode is on.
Rectangle {
    id: page

    objectName: "inputsPage"
    color: Theme.background

    signal closed()

    readonly property var service: typeof serviceViewController !== "undefined" ? serviceViewController : null

    readonly property var inputs: [
        ["inVedadeziva", QT_TR_NOOP("Vedadeziva In")], ["inDoorNO", QT_TR_NOOP("Door NO")],
        ["inDoorNC", QT_TR_NOOP("Door NC")], ["inDoorVentNO", QT_TR_NOOP("Door Venting NO")],
        ["inDoorVentNC", QT_TR_NOOP("Door Venting NC")], ["inOvenPressureSwitch", QT_TR_NOOP("Oven Pressure Switch")],
        ["inCleaningPressureSwitch", QT_TR_NOOP("Cleaning Pressure Switch")],
        ["inMainContactorSense", QT_TR_NOOP("Main Contactor Sense")],
        ["inGasPressureSwitch", QT_TR_NOOP("Gas Pressure Switch")], ["inMainSwitchOff", QT_TR_NOOP("Main Switch Off")],
        ["inOvenTemperatureLimiter", QT_TR_NOOP("Oven Temperature Limits")],
        ["inExhaustTemperatureLimiter", QT_TR_NOOP("Exhaust Temperature Limiter")],
        ["inSpareOptoCoupler1", QT_TR_NOOP("Spare Opto 1")], ["inSpareOptoCoupler2", QT_TR_NOOP("Spare Opto 2")],
        ["inLineMonitor", QT_TR_NOOP("Line Monitor")], ["inPump", QT_TR_NOOP("Pump")],
        ["inWaterLevelHigh", QT_TR_NOOP("Water Level High")], ["inWaterLevelLow", QT_TR_NOOP("Water Level Low")],
        ["inSpareDigital1", QT_TR_NOOP("Spare 1")], ["inSpareDigital2", QT_TR_NOOP("Spare 2")],
        ["inWaterTreatment", QT_TR_NOOP("Water Treatment")]
    ]

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Inputs") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Flickable {
        id: view
        objectName: "inputsView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: content
            // Two columns where the panel is wide enough.
            columns: view.width > 2 * Theme.panelWidth * 0.75 ? 2 : 1
            width: view.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacingSmall
            readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

            Repeater {
                model: page.inputs

                ServiceRow {
                    objectName: "input_" + modelData[0]
                    width: content.cellWidth
                    label: qsTr(modelData[1]) + Tr.emptyStr()
                    lamp: true
                    on: !!page.service && !!page.service[modelData[0]]
                }
            }

            ServiceRow {
                objectName: "input_flowMeter"
                width: content.cellWidth
                label: qsTr("Flowmeter") + Tr.emptyStr()
                value: page.service ? String(page.service.flowMeter) : ""
            }

            ServiceRow {
                objectName: "input_waterVolume"
                width: content.cellWidth
                label: qsTr("Watervolume") + Tr.emptyStr()
                value: page.service ? String(page.service.waterVolume) : ""
            }
        }
    }

    ScrollHint {
        flickable: view
    }
}
