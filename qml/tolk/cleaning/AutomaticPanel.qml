import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/qmlTolk/cleaning/components"
import "qrc:/cleaning/cleaning.js" as Cl

// The automatic tab of the compact oven: the compact configurator, the
// duration of the chosen program, and the start row.
Item {
    id: panel

    property QtObject cleaning
    // No error and the cleaning not out of order: the page decides.
    property bool startAllowed: false

    readonly property bool chosen: !!cleaning && (cleaning.tolkCleaningLevel > 0 || cleaning.tolkCleaningType > 0)

    AutomaticCleaningExtrasConfigurator {
        id: configurator
        objectName: "configurator"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: implicitHeight
        cleaning: panel.cleaning
    }

    Text {
        textFormat: Text.PlainText
        objectName: "totalTime"
        anchors.top: configurator.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        height: Sizes.cleaningParameterRow - 2 * Theme.spacingSmall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // The gateway tells a program's length only once it runs: nothing
        // is shown rather than a duration of nought. The row keeps its place.
        opacity: panel.cleaning && panel.cleaning.totalTime > 0 ? 1 : 0
        text: Cl.clock(panel.cleaning ? panel.cleaning.totalTime : 0)
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }

    Item {
        id: startRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Sizes.cleaningParameterRow

        PanelButton {
            objectName: "startButton"
            anchors.centerIn: parent
            width: Sizes.cleaningParameterWidth - 2 * Theme.spacingSmall
            height: Math.max(Sizes.startHeight, Theme.touchTarget)
            highlighted: true
            text: qsTr("Start") + Tr.emptyStr()
            enabled: panel.startAllowed && panel.chosen
            onClicked: panel.cleaning.startClicked()
        }
    }
}
