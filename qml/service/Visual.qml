import QtQuick 2.15
import ".."
import "../components"

// Visual diagnosis: the oven's scheme (electric ovens only), drawn from the
// live outputs and inputs, and buttons that run one output each while held.
// Service mode is on while the service section is open.
Rectangle {
    id: page

    objectName: "visualPage"
    color: Theme.background

    signal closed()

    readonly property var service: typeof serviceViewController !== "undefined" ? serviceViewController : null
    readonly property var ovenConfig: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                      ? ovenConfigViewController.ovenConfig : null
    readonly property bool boilerOven: !!ovenConfig && ovenConfig.isBoiler
    readonly property bool gasOven: !!ovenConfig && ovenConfig.isGas

    // Label, output property (or "ovenFan") and icon of each cell, in order;
    // an empty property leaves the cell empty.
    readonly property var buttons: [
        [QT_TR_NOOP("DehumidificationFlap"), "dehumidificationFlap", "dehumidification"],
        [QT_TR_NOOP("CondenserWaterValve"), "condenserWaterValve", "valve"],
        [QT_TR_NOOP("NeutralizerPump"), "neutralizerPump", "care"],
        [QT_TR_NOOP("Care Pump"), "detergentPump", "detergent"],
        [QT_TR_NOOP("CirculationPump"), "circulationPump", "pump"],
        [QT_TR_NOOP("FlushPump"), "flushPump", "pump"],
        [QT_TR_NOOP("DrainPump"), "drainPump", "pump"],
        boilerOven ? [QT_TR_NOOP("BoilerFillValve"), "boilerFillValve", "valve"]
                   : [QT_TR_NOOP("Spritzer"), "spritzer", "valve"],
        boilerOven ? [QT_TR_NOOP("Boiler1"), "boiler1", "boilerHeating"] : ["", "", ""],
        boilerOven ? [QT_TR_NOOP("Boiler2"), "boiler2", "boilerHeating"] : ["", "", ""],
        [QT_TR_NOOP("Convection1"), "convection1", "heating"],
        [QT_TR_NOOP("Convection2"), "convection2", "heating"],
        [QT_TR_NOOP("Cooling Fans"), "coolingFans", "coolingFan"],
        [QT_TR_NOOP("Oven Fan"), "ovenFan", "ovenFan"]
    ]
    property bool ovenFanHeld: false

    function hold(output, held) {
        if (!service)
            return
        if (output === "ovenFan") {
            ovenFanHeld = held
            if (held)
                service.fanStarted(1, 100, 1)
            else
                service.fanStopped(1)
        } else {
            service[output] = held
        }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Visual Diagnosis") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Item {
        id: area
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin

        // Upright the scheme takes the upper 70 %; on a wide panel it stands
        // beside the buttons, which keep their touch size either way.
        readonly property bool wide: width > height
        readonly property real gridHeight: 3 * Theme.touchTarget + Theme.spacingSmall

        VisualDiagnosticY4BoilerImage {
            id: scheme
            objectName: "scheme"
            x: 0
            y: 0
            width: area.wide ? area.width * 0.4 : area.width
            height: area.wide ? area.height : Math.min(area.height * 0.7, area.height - area.gridHeight - Theme.spacing)
            visible: !page.gasOven
            service: page.service
            boiler: page.boilerOven
        }

        Grid {
            id: grid
            objectName: "diagnosisButtons"
            x: area.wide ? scheme.width + Theme.spacing : 0
            y: area.wide ? 0 : scheme.height + Theme.spacing
            width: area.width - x
            height: area.height - y
            columns: 5
            rows: 3
            // Narrow gaps leave the long names room.
            spacing: Theme.spacingSmall / 2
            readonly property real cellWidth: (width - 4 * spacing) / 5
            readonly property real cellHeight: (height - 2 * spacing) / 3

            Repeater {
                model: page.buttons

                Item {
                    width: grid.cellWidth
                    height: grid.cellHeight

                    DiagnosisButton {
                        objectName: "diagnosis_" + modelData[1]
                        anchors.fill: parent
                        visible: modelData[1] !== ""
                        text: modelData[0] !== "" ? qsTr(modelData[0]) + Tr.emptyStr() : ""
                        icon: modelData[2]
                        on: modelData[1] === "ovenFan" ? page.ovenFanHeld
                                                       : !!page.service && !!page.service[modelData[1]]
                        enabled: !!page.service
                        onHeld: page.hold(modelData[1], down)
                    }
                }
            }
        }
    }

    CloseDoorOverlay {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
