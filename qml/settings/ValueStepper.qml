import QtQuick 2.15
import ".."
import "../components"

// One value of a page with buttons to lower and raise it: what it is, the
// value, then "−" and "+".
Item {
    id: stepper

    property string caption
    property string value

    signal decreased()
    signal increased()

    width: parent ? parent.width : 0
    height: Math.max(Theme.touchTarget, texts.implicitHeight)

    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingSmall
        anchors.right: controls.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: stepper.caption
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
        Text {
            textFormat: Text.PlainText
            objectName: stepper.objectName !== "" ? stepper.objectName + "Value" : ""
            width: parent.width
            text: stepper.value
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            wrapMode: Text.Wrap
        }
    }

    Row {
        id: controls
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingSmall

        PanelButton {
            objectName: stepper.objectName !== "" ? stepper.objectName + "Down" : ""
            text: "\u2212"
            onClicked: stepper.decreased()
        }
        PanelButton {
            objectName: stepper.objectName !== "" ? stepper.objectName + "Up" : ""
            text: "+"
            onClicked: stepper.increased()
        }
    }
}
