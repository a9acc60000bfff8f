import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/cleaning" as Main

// The semi-automatic tab of the compact oven: of its three special programs
// the ones the compact cleaning runs, one row each, and the start row. When
// it runs none of them the tab says so, and where the cook finds what it
// runs, in place of rows whose start would not come.
Item {
    id: panel

    property QtObject cleaning
    property bool startAllowed: false

    // Null where the view exports none: then no program is offered.
    readonly property var tolk: typeof tolkViewController !== "undefined" ? tolkViewController : null
    readonly property int chosen: cleaning ? cleaning.selectedSpecialProfile : -1
    readonly property var allPrograms: [
        { number: 1, title: qsTr("Tendrolix") + Tr.emptyStr() },
        { number: 3, title: qsTr("Tendrolix S") + Tr.emptyStr() },
        { number: 4, title: qsTr("Semi Automatic") + Tr.emptyStr() }
    ]
    readonly property var programs: allPrograms.filter(function (program) {
        return !!panel.tolk && panel.tolk.runsSpecialProgram(program.number)
    })
    readonly property bool chosenOffered: programs.some(function (program) { return program.number === panel.chosen })

    Column {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right

        Repeater {
            model: panel.programs

            Item {
                width: parent.width
                height: Sizes.cleaningParameterRow

                Main.ChoiceRow {
                    objectName: "special" + modelData.number
                    anchors.fill: parent
                    anchors.margins: Theme.spacingSmall
                    title: modelData.title
                    chosen: panel.chosen === modelData.number
                    onClicked: panel.cleaning.specialProfileSelected(modelData.number)
                }
            }
        }
    }

    Column {
        objectName: "noSpecialPrograms"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.margin
        visible: panel.programs.length === 0
        spacing: Theme.spacing

        Text {
            objectName: "noSpecialProgramsTitle"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("This oven has no semi-automatic programs.") + Tr.emptyStr()
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            objectName: "noSpecialProgramsHint"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("Choose a cleaning, Flush or Express on the Automatic tab.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Sizes.cleaningParameterRow
        // No start is offered for nothing to start.
        visible: panel.programs.length > 0

        PanelButton {
            objectName: "startButton"
            anchors.centerIn: parent
            width: Sizes.cleaningParameterWidth - 2 * Theme.spacingSmall
            height: Math.max(Sizes.startHeight, Theme.touchTarget)
            highlighted: true
            text: qsTr("Start") + Tr.emptyStr()
            enabled: panel.startAllowed && panel.chosenOffered
            onClicked: panel.cleaning.startClicked()
        }
    }
}
