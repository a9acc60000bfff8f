import QtQuick 2.15
import ".."

// A whole-width row that switches one option on or off.
Rectangle {
    id: row

    property string text
    property bool checked: false

    signal toggled(bool checked)

    implicitHeight: Theme.touchTarget
    radius: Theme.radius
    color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
    border.width: Theme.borderWidth
    border.color: row.checked ? Theme.accent : Theme.outline
    opacity: enabled ? 1 : Theme.disabledOpacity

    Text {
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: knob.left
        anchors.leftMargin: Theme.spacing
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    // The switch: a track with a knob at the "on" end when checked.
    Rectangle {
        id: knob
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * Theme.iconSize
        height: Theme.iconSize
        radius: height / 2
        color: row.checked ? Theme.accent : Theme.surface
        border.width: Theme.borderWidth
        border.color: row.checked ? Theme.accent : Theme.outline

        Rectangle {
            width: parent.height - 2 * Theme.spacingSmall
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: row.checked ? parent.width - width - Theme.spacingSmall : Theme.spacingSmall
            color: row.checked ? Theme.textOnAccent : Theme.textMuted

            Behavior on x { NumberAnimation { duration: Theme.pressDuration } }
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: row.toggled(!row.checked)
    }
}
