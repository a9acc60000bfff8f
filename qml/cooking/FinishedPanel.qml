import QtQuick 2.15
import ".."
import "../components"

// The recipe has ended: take the food out and confirm (opening the door
// confirms too).
StatusCard {
    id: panel

    property var controller
    property bool retherm: false

    objectName: "finishedPanel"
    title: (retherm ? qsTr("Retherm finished") : qsTr("Cooking finished")) + Tr.emptyStr()
    text: qsTr("Take the food out. Opening the door confirms as well.") + Tr.emptyStr()

    PanelButton {
        objectName: "confirmFinishedButton"
        width: parent.width
        highlighted: true
        text: qsTr("OK") + Tr.emptyStr()
        onClicked: panel.controller.confirmFinishedClicked()
    }
}
