import QtQuick 2.15
import ".."

// One line of a service read-out: what is shown on the left, its value on
// the right; both wrap rather than being cut off. A row that does something
// when touched (clickable) looks like a button.
Rectangle {
    id: row

    property string label
    property string value
    property bool clickable: false
    // A lamp instead of a value: lit while on.
    property bool lamp: false
    property bool on: false

    signal clicked()

    implicitWidth: Theme.panelWidth
    implicitHeight: Math.max(clickable ? Theme.touchTarget : 0,
                             Math.max(labelText.implicitHeight, valueText.implicitHeight) + 2 * Theme.spacingSmall)
    radius: Theme.radiusSmall
    color: touch.pressed ? Theme.surfacePressed : (clickable ? Theme.surfaceRaised : Theme.surface)
    border.width: clickable ? Theme.borderWidth : 0
    border.color: touch.pressed ? Theme.accent : Theme.outline

    Text {
        id: labelText
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacing
        anchors.right: valueText.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    Text {
        id: valueText
        objectName: "value"
        textFormat: Text.PlainText
        anchors.right: lampItem.visible ? lampItem.left : parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width * 0.45)
        visible: !row.lamp
        text: row.value
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    Rectangle {
        id: lampItem
        objectName: "lamp"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        visible: row.lamp
        width: Theme.iconSize
        height: Theme.iconSize
        radius: width / 2
        color: row.on ? Theme.accent : Theme.transparent
        border.width: Theme.borderWidth
        border.color: row.on ? Theme.accent : Theme.outline
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: row.clickable
        onClicked: row.clicked()
    }
}
