import QtQuick 2.15
import ".."
import "../components"

// The special programs: water flush, cleaning with several doses or one, and
// the semi-automatic cleaning that asks for detergent and descaler.
Item {
    id: panel

    property QtObject cleaning
    property bool canSave: false

    signal saveRequested()

    readonly property var programs: [
        { number: 1, title: qsTr("Water flush") + Tr.emptyStr(),
          detail: qsTr("Rinses the cooking chamber with water.") + Tr.emptyStr() },
        { number: 2, title: qsTr("Multi-dose cleaning") + Tr.emptyStr(),
          detail: qsTr("Asks for detergent and care agent, several doses.") + Tr.emptyStr() },
        { number: 3, title: qsTr("Single-dose cleaning") + Tr.emptyStr(),
          detail: qsTr("Asks for detergent and care agent, one dose each.") + Tr.emptyStr() },
        { number: 4, title: qsTr("Semi-automatic cleaning") + Tr.emptyStr(),
          detail: qsTr("Asks for detergent flasks and descaler on the way.") + Tr.emptyStr() }
    ]

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: Theme.spacing

            Repeater {
                model: panel.programs
                ChoiceRow {
                    objectName: "special" + modelData.number
                    width: column.width
                    title: modelData.title
                    detail: modelData.detail
                    chosen: !!panel.cleaning && panel.cleaning.selectedSpecialProfile === modelData.number
                    onClicked: panel.cleaning.specialProfileSelected(modelData.number)
                }
            }

            PanelButton {
                objectName: "saveAsProgram"
                width: parent.width
                visible: panel.canSave
                text: qsTr("Keep as my program") + Tr.emptyStr()
                onClicked: panel.saveRequested()
            }
        }
    }

    ScrollHint {
        flickable: flick
    }
}
