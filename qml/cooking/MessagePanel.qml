import QtQuick 2.15
import ".."
import "../components"

// A message step holds the run until the cook has read it: its text, and
// the way on to the next step. After the last step the page's stop button
// ends the run.
StatusCard {
    id: panel

    property var controller

    readonly property var status: controller ? controller.cookingStatus : null
    readonly property int position: status ? Math.max(1, status.currentCookingStepPosition) : 1
    readonly property int count: controller ? controller.recipeNumOfSteps : 1
    readonly property bool lastStep: position >= count

    objectName: "messagePanel"
    title: qsTr("Message, step %1 of %2").arg(position).arg(count) + Tr.emptyStr()

    Text {
        textFormat: Text.PlainText
        objectName: "waitingMessage"
        width: parent.width
        text: panel.controller ? panel.controller.waitingMessage : ""
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTile
        wrapMode: Text.Wrap
    }

    Text {
        textFormat: Text.PlainText
        objectName: "messageHint"
        width: parent.width
        text: (panel.lastStep ? qsTr("This is the last step: Stop ends the cooking.")
                              : qsTr("The oven waits until you go on.")) + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
    }

    PanelButton {
        objectName: "messageGoOnButton"
        width: parent.width
        visible: !panel.lastStep
        highlighted: true
        text: qsTr("Go on") + Tr.emptyStr()
        onClicked: panel.controller.messageConfirmedClicked()
    }
}
