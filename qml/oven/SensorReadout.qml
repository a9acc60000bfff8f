import QtQuick 2.15
import ".."

// One line of the sensor read-out: what is measured, and its value.
Item {
    id: readout

    property string label
    property string value

    implicitWidth: Theme.panelWidth
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight) + Theme.spacingSmall

    Text {
        textFormat: Text.PlainText
        id: labelText
        anchors.left: parent.left
        anchors.right: valueText.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: readout.label
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        elide: Text.ElideRight
    }

    Text {
        textFormat: Text.PlainText
        id: valueText
        objectName: "value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: readout.value
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
    }
}
