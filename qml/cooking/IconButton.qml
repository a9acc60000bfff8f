import QtQuick 2.15
import ".."
import "../components"

// A square touch button showing one panel icon, turned as needed.
PanelButton {
    id: button

    property string glyph
    property real glyphRotation: 0

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget

    PanelIcon {
        anchors.centerIn: parent
        width: Theme.iconSize
        height: Theme.iconSize
        name: button.glyph
        rotation: button.glyphRotation
        color: button.foreground
        scale: button.pressed ? Theme.pressedScale : 1
    }
}
