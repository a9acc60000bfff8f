import QtQuick 2.15
import ".."
import "../components"

// The smoker box: put it in before a smoker recipe, take it out afterwards.
StatusCard {
    id: panel

    property var controller
    property bool removing: false

    objectName: removing ? "smokerRemovePanel" : "smokerInsertPanel"
    title: (removing ? qsTr("Take the smoker box out") : qsTr("Put the smoker box in")) + Tr.emptyStr()
    text: (removing ? qsTr("The smoker recipe has ended. Take the smoker box out of the oven.")
                    : qsTr("This recipe smokes. Fill the smoker box and put it into the oven.")) + Tr.emptyStr()

    PanelButton {
        objectName: "smokerDoneButton"
        width: parent.width
        highlighted: true
        text: (panel.removing ? qsTr("The box is out") : qsTr("The box is in")) + Tr.emptyStr()
        onClicked: panel.removing ? panel.controller.smokerBoxRemovedClicked()
                                  : panel.controller.smokerBoxInsertedClicked()
    }

    PanelButton {
        objectName: "smokerCancelButton"
        width: parent.width
        visible: !panel.removing
        text: qsTr("Cancel") + Tr.emptyStr()
        onClicked: panel.controller.startCancelClicked()
    }
}
