import QtQuick 2.15
import "qrc:/"
import "qrc:/components"

// The start row of the cooking page: the fan button, the start and stop
// button and the tray button. The fan button toggles the step's fan between
// the reduced level 1 and the oven's highest; the tray button shows when the
// next shelf is done while cooking.
Row {
    id: row

    property var controller
    property var trays
    property var texts
    // Something runs: the main button stops it.
    property bool running: false
    property bool startEnabled: false
    property bool stopEnabled: true
    property string startText: qsTr("Start") + Tr.emptyStr()

    signal trayClicked()

    readonly property var step: controller ? controller.currentStep : null
    readonly property int fanLevel: step && controller ? controller.calculateExtraLevelForUi(step.fanSpeed) : 0
    readonly property int maxFanLevel: controller ? controller.maxFanLevel : 1
    readonly property bool reducedFan: fanLevel === 1
    readonly property bool isCooking: !!controller && controller.isCooking

    spacing: Theme.spacingSmall

    readonly property real sideWidth: (width - 2 * spacing) * 0.25

    PanelButton {
        id: fan
        objectName: "fanButton"
        width: row.sideWidth
        height: row.height
        wraps: true
        enabled: !!row.step && row.step.algo > 0
        text: (row.reducedFan ? qsTr("Fan\nreduced") : qsTr("Fan\nfull")) + Tr.emptyStr()
        onClicked: row.controller.fanSpeedChanged(row.reducedFan ? row.maxFanLevel : 1)
    }

    PanelButton {
        objectName: "startStopButton"
        width: row.width - 2 * row.sideWidth - 2 * row.spacing
        height: row.height
        highlighted: true
        icon: row.running ? "stop" : ""
        enabled: row.running ? row.stopEnabled : row.startEnabled
        text: row.running ? qsTr("Stop") + Tr.emptyStr() : row.startText
        onClicked: row.running ? row.controller.stopButtonClicked() : row.controller.startButtonClicked()
    }

    PanelButton {
        objectName: "trayButton"
        width: row.sideWidth
        height: row.height
        text: row.texts ? row.texts.clock(row.isCooking && row.trays && row.trays.numOfRunningTrays > 0
                                          ? row.trays.nextFinishTime : 0) : ""
        onClicked: row.trayClicked()
    }
}
