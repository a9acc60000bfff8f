import QtQuick 2.15
import ".."
import "../components"

// Every temperature the control board measures, in the unit of the oven's
// configuration with two decimals, and the board's three raw voltages.
Rectangle {
    id: page

    objectName: "temperaturesPage"
    color: Theme.background

    signal closed()

    readonly property var service: typeof serviceViewController !== "undefined" ? serviceViewController : null
    readonly property var temperatures: service ? service.temperatures : null
    readonly property var ovenConfig: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                      ? ovenConfigViewController.ovenConfig : null
    readonly property bool fahrenheit: !!ovenConfig && ovenConfig.isFahrenheit

    readonly property var rows: [
        ["chamber", QT_TR_NOOP("Chamber Temperature")], ["boiler", QT_TR_NOOP("Boiler Temperature")],
        ["boilerOver", QT_TR_NOOP("Boiler Over Temperature")], ["bypass", QT_TR_NOOP("Bypass Temperature")],
        ["ctc1", QT_TR_NOOP("Ctc1 Temperature")], ["ctc2", QT_TR_NOOP("Ctc2 Temperature")],
        ["ctc3", QT_TR_NOOP("Ctc3 Temperature")], ["ctc4", QT_TR_NOOP("Ctc4 Temperature")],
        ["sousVide", QT_TR_NOOP("Sous Vide Temperature")], ["ovenHeatSink", QT_TR_NOOP("Oven Heatsink Temperature")],
        ["boilerHeatSink", QT_TR_NOOP("Boiler Heatsink Temperature")],
        ["drainWater", QT_TR_NOOP("Drain Water Temperature")], ["spare1", QT_TR_NOOP("Spare 1 Temperature")],
        ["sib", QT_TR_NOOP("Sib Temperature")]
    ]
    readonly property var voltages: [
        ["boardIdVoltage", QT_TR_NOOP("Board Id Voltage")], ["tcRef1Voltage", QT_TR_NOOP("Reference Voltage 1")],
        ["tcRef2Voltage", QT_TR_NOOP("Reference Voltage 2")]
    ]

    // A temperature in 1/100 degrees Celsius, with two decimals and its unit.
    function temperatureText(hundredths) {
        if (fahrenheit)
            return (hundredths * 9 / 500 + 32).toFixed(2) + " \u00b0F"
        return (hundredths / 100).toFixed(2) + " \u00b0C"
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Tempurature Flow") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Flickable {
        id: view
        objectName: "temperaturesView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: view.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacingSmall

            Repeater {
                model: page.rows

                ServiceRow {
                    objectName: "temperature_" + modelData[0]
                    width: content.width
                    label: qsTr(modelData[1]) + Tr.emptyStr()
                    value: page.temperatures ? page.temperatureText(page.temperatures[modelData[0]]) : ""
                }
            }

            Repeater {
                model: page.voltages

                ServiceRow {
                    objectName: "voltage_" + modelData[0]
                    width: content.width
                    label: qsTr(modelData[1]) + Tr.emptyStr()
                    value: page.temperatures ? String(page.temperatures[modelData[0]]) : ""
                }
            }
        }
    }

    ScrollHint {
        flickable: view
    }
}
