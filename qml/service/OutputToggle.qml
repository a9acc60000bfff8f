import QtQuick 2.15
import ".."

// A board output on the service screens: lit while the board reports it on.
// A tap asks for the other state; the light follows what the board reports.
Rectangle {
    id: toggle

    property string text
    property bool on: false

    signal toggled(bool on)

    implicitWidth: Theme.panelWidth / 2
    implicitHeight: Math.max(Theme.touchTarget, label.implicitHeight + 2 * Theme.spacingSmall)
    radius: Theme.radius
    color: on ? (touch.pressed ? Theme.accentPressed : Theme.accent)
              : (touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
    border.width: on ? 0 : Theme.borderWidth
    border.color: touch.pressed ? Theme.accent : Theme.outline
    opacity: enabled ? 1 : Theme.disabledOpacity

    Text {
        id: label
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: Theme.spacingSmall
        text: toggle.text
        color: toggle.on ? Theme.textOnAccent : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Long one-word names shrink a little before they break.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall * 3 / 4
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: toggle.toggled(!toggle.on)
    }
}
