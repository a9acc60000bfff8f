import QtQuick 2.15
import ".."

// A press-and-hold button of the visual diagnosis: its output runs while it
// is held. Lit while the output is on.
Rectangle {
    id: button

    property string text
    property string icon
    property bool on: false

    signal held(bool down)

    radius: Theme.radiusSmall
    color: on ? Theme.accent : (touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
    border.width: on ? 0 : Theme.borderWidth
    border.color: touch.pressed ? Theme.accent : Theme.outline
    opacity: enabled ? 1 : Theme.disabledOpacity

    Image {
        id: image
        anchors.top: parent.top
        anchors.topMargin: Theme.spacingSmall / 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(Theme.iconSize, parent.height / 2)
        height: width
        source: button.icon !== "" ? "qrc:/diagnosticButtons/" + button.icon + ".png" : ""
        sourceSize.width: 64
        sourceSize.height: 64
        smooth: true
    }

    // Names break only between their words; a long one shrinks to fit
    // rather than being cut off or broken inside a word. One size for short
    // names keeps the grid even.
    Text {
        textFormat: Text.PlainText
        anchors.top: image.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.spacingSmall / 2
        anchors.bottomMargin: Theme.spacingSmall / 2
        anchors.leftMargin: Theme.borderWidth
        anchors.rightMargin: Theme.borderWidth
        // Names written together break between their words.
        text: button.text.replace(/([a-z0-9])([A-Z])/g, "$1\u200b$2")
        color: button.on ? Theme.textOnAccent : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall * 3 / 4
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontSmall / 2
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onPressedChanged: button.held(pressed)
    }
}
