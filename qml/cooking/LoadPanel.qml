import QtQuick 2.15
import ".."
import "../components"

// The oven is ready: load it. Closing the door starts the cooking; the
// page's stop button ends the run.
StatusCard {
    id: panel

    property var controller

    objectName: "loadPanel"
    title: qsTr("Load the oven") + Tr.emptyStr()
    text: qsTr("Open the door, put the food in and close the door: cooking starts then.") + Tr.emptyStr()

    PanelButton {
        objectName: "startNowButton"
        width: parent.width
        highlighted: true
        text: qsTr("Start now") + Tr.emptyStr()
        onClicked: panel.controller.skipPreheatClicked()
    }
}
