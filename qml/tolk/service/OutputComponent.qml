import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/service"

// The outputs of the compact oven's control board in bit order, two to a
// row, switched by hand (the main program's outputs without the boiler
// heaters and the boiler heat sink); the last row drives the two chamber
// fans. Service mode is the service section's: the page does not start it
// itself. The lights show what the board reports, so an output the
// service manager refuses stays dark.
Rectangle {
    id: page

    objectName: "outputsPage"
    color: Theme.background

    signal closed()

    readonly property var service: typeof serviceViewController !== "undefined" ? serviceViewController : null

    // Property and label of each output, bit 0 first.
    readonly property var outputs: [
        ["vedadeziva", QT_TR_NOOP("Vedadeziva")], ["smoker", QT_TR_NOOP("SmokerHeater")],
        ["burnerFan", QT_TR_NOOP("BurnerFan")], ["reserved1", QT_TR_NOOP("Reserved1")],
        ["dehumidificationFlap", QT_TR_NOOP("DehumidificationFlap")],
        ["condenserWaterValve", QT_TR_NOOP("CondenserWaterValve")],
        ["boilerFillValve", QT_TR_NOOP("BoilerFillValve")], ["spritzer", QT_TR_NOOP("Spritzer")],
        ["reserved2", QT_TR_NOOP("Reserved2")], ["spare1", QT_TR_NOOP("Spare1")], ["spare2", QT_TR_NOOP("Spare2")],
        ["neutralizerPump", QT_TR_NOOP("NeutralizerPump")], ["detergentPump", QT_TR_NOOP("DetergentPump")],
        ["circulationPump", QT_TR_NOOP("CirculationPump")], ["flushPump", QT_TR_NOOP("FlushPump")],
        ["drainPump", QT_TR_NOOP("DrainPump")], ["extractionHoodLow", QT_TR_NOOP("ExtractionHoodLow")],
        ["extractionHoodHigh", QT_TR_NOOP("ExtractionHoodHigh")], ["signalTowerGreen", QT_TR_NOOP("SignalTowerGreen")],
        ["signalTowerYellow", QT_TR_NOOP("SignalTowerYellow")], ["signalTowerRed", QT_TR_NOOP("SignalTowerRed")],
        ["signalTowerBuzzer", QT_TR_NOOP("SignalTowerBuzzer")], ["spare24V1", QT_TR_NOOP("Spare24V1")],
        ["spare24V2", QT_TR_NOOP("Spare24V2")], ["ovenHeatSink", QT_TR_NOOP("OvenHeatSink")],
        ["coolingFans", QT_TR_NOOP("CoolingFans")],
        ["doorMechanism", QT_TR_NOOP("DoorMechanism")], ["convection1", QT_TR_NOOP("Convection1")],
        ["convection2", QT_TR_NOOP("Convection2")]
    ]

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Outputs") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Flickable {
        id: view
        objectName: "outputsView"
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

            Grid {
                id: grid
                columns: 2
                spacing: Theme.spacingSmall
                width: parent.width

                Repeater {
                    model: page.outputs

                    OutputToggle {
                        objectName: "output_" + modelData[0]
                        width: (grid.width - grid.spacing) / 2
                        text: qsTr(modelData[1]) + Tr.emptyStr()
                        on: !!page.service && !!page.service[modelData[0]]
                        enabled: !!page.service
                        onToggled: page.service[modelData[0]] = on
                    }
                }
            }

            Row {
                id: fans
                width: parent.width
                spacing: Theme.spacingSmall

                FanControl { objectName: "fan1"; fan: 1; width: (fans.width - fans.spacing) / 2; service: page.service }
                FanControl { objectName: "fan2"; fan: 2; width: (fans.width - fans.spacing) / 2; service: page.service }
            }
        }
    }

    ScrollHint {
        flickable: view
    }

    CloseDoorOverlay {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
