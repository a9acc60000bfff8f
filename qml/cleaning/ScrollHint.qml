import QtQuick 2.15
import ".."

// Shows at the bottom of a flickable while more of its content lies below:
// a fade over the last line and a small arrow.
Item {
    id: hint

    property Flickable flickable

    readonly property bool more: !!flickable
                                 && flickable.contentY + flickable.height < flickable.contentHeight - 1

    anchors.left: flickable ? flickable.left : undefined
    anchors.right: flickable ? flickable.right : undefined
    anchors.bottom: flickable ? flickable.bottom : undefined
    height: Theme.spacingLarge * 2
    visible: more
    z: 2

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.transparent }
            GradientStop { position: 1.0; color: Theme.background }
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        text: "\u25BE"
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontButton
    }
}
