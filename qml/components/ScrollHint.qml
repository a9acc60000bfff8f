import QtQuick 2.15
import ".."

// Tells that a list goes on past its edges: a bar on the right shows where
// the view is in the whole, and an edge with more beyond it fades out with an
// arrow. Declare it beside the list, in the same parent, and give it the list.
// It takes no touches.
Item {
    id: hint

    objectName: "scrollHint"

    property Flickable flickable
    // The colour behind the list, which the edges fade into.
    property color fadeColor: Theme.background

    readonly property bool scrollable: !!flickable && flickable.visible
                                       && flickable.contentHeight > flickable.height + 1
    readonly property bool moreBelow: scrollable && !flickable.atYEnd
    readonly property bool moreAbove: scrollable && !flickable.atYBeginning

    anchors.fill: flickable
    z: flickable ? flickable.z + 1 : 1
    visible: scrollable

    Rectangle {
        id: topFade
        objectName: "scrollHintAbove"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(Theme.scrollFadeHeight / 2, parent.height / 4)
        visible: hint.moreAbove
        gradient: Gradient {
            GradientStop { position: 0; color: hint.fadeColor }
            GradientStop { position: 1; color: Theme.transparent }
        }
    }

    Rectangle {
        id: bottomFade
        objectName: "scrollHintBelow"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(Theme.scrollFadeHeight, parent.height / 3)
        visible: hint.moreBelow
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.transparent }
            GradientStop { position: 0.7; color: hint.fadeColor }
        }

        // An arrow pointing down: there is more below.
        PanelIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: Theme.iconSize
            height: Theme.iconSize
            name: "back"
            rotation: -90
            color: Theme.accent
        }
    }

    Rectangle {
        id: track
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: Theme.scrollBarWidth
        radius: width / 2
        color: Theme.outline

        Rectangle {
            objectName: "scrollHintBar"
            width: parent.width
            radius: width / 2
            color: Theme.accent
            y: hint.flickable ? Math.max(0, Math.min(1, hint.flickable.visibleArea.yPosition)) * parent.height : 0
            height: hint.flickable
                    ? Math.max(Theme.scrollBarWidth * 4,
                               Math.min(1, hint.flickable.visibleArea.heightRatio) * parent.height)
                    : 0
        }
    }
}
