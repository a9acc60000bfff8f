import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/cleaning" as Main

// The semi-automatic tab of the compact oven: its three special programs,
// one row each, and the start row.
Item {
    id: panel

    property QtObject cleaning
    property bool startAllowed: false

    readonly property int chosen: cleaning ? cleaning.selectedSpecialProfile : -1
    readonly property var programs: [
        { number: 1, title: qsTr("Tendrolix") + Tr.emptyStr() },
        { number: 3, title: qsTr("Tendrolix S") + Tr.emptyStr() },
        { number: 4, title: qsTr("Semi Automatic") + Tr.emptyStr() }
    ]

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

    Item {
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
            enabled: panel.startAllowed && panel.chosen >= 1 && panel.chosen <= 4
            onClicked: panel.cleaning.startClicked()
        }
    }
}
