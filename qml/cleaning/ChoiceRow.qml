import QtQuick 2.15
import ".."

// A row that can be chosen: a title and a line that explains it, filled
// with the accent while chosen.
Rectangle {
    id: row

    property string title
    property string detail
    property bool chosen: false

    signal clicked()

    implicitHeight: Math.max(Theme.touchTarget, texts.implicitHeight + 2 * Theme.spacing)
    radius: Theme.radius
    color: chosen ? (touch.pressed ? Theme.accentPressed : Theme.accent)
                  : (touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
    border.width: chosen ? 0 : Theme.borderWidth
    border.color: touch.pressed ? Theme.accent : Theme.outline
    opacity: enabled ? 1 : Theme.disabledOpacity

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.spacingLarge
        anchors.rightMargin: Theme.spacingLarge
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingSmall / 2

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: row.title
            color: row.chosen ? Theme.textOnAccent : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            font.bold: true
            wrapMode: Text.Wrap
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: row.detail
            visible: text !== ""
            color: row.chosen ? Theme.textOnAccent : Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
