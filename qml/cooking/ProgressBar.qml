import QtQuick 2.15
import ".."

// How far a cooking or a pre-step has come, 0 to 1.
Rectangle {
    id: bar

    property real progress: 0

    implicitHeight: Theme.spacingLarge
    radius: height / 2
    color: Theme.surfaceRaised
    border.width: Theme.borderWidth
    border.color: Theme.outline

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(height, parent.width * Math.max(0, Math.min(1, bar.progress)))
        visible: bar.progress > 0
        radius: height / 2
        color: Theme.accent
    }
}
