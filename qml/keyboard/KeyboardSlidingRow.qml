import QtQuick 2.15
import ".."

// The candidate row of a composition: the candidates, ten at a time between
// two arrow keys that move them by one, and under them a strip with what has
// been typed so far. A new candidate text shows its first ten again.
Column {
    id: sliding

    property string value        // the composition typed so far
    property string candidates
    property real keyWidth: Theme.touchTarget
    property real keyHeight: Theme.touchTarget
    property real stripHeight: Theme.touchTarget / 2
    property int offset: 0
    readonly property int visibleCount: 10

    // A touch on a candidate key, filled or not: empty for an unfilled one.
    signal candidateChosen(string candidate)

    onCandidatesChanged: offset = 0

    Row {
        KeyboardButton {
            objectName: "candidatesLeft"
            width: sliding.keyWidth
            height: sliding.keyHeight
            text: "\u25c0"
            fontSize: Theme.fontSmall
            enabled: sliding.offset > 0
            opacity: enabled ? 1 : Theme.disabledOpacity
            onActivated: sliding.offset = Math.max(0, sliding.offset - 1)
        }

        Repeater {
            model: sliding.visibleCount
            KeyboardButton {
                readonly property string candidate: sliding.candidates.charAt(sliding.offset + index)
                objectName: "candidate" + index
                width: sliding.keyWidth
                height: sliding.keyHeight
                text: candidate
                // Unfilled keys take the touch too: it ends the composition.
                blank: false
                onActivated: sliding.candidateChosen(candidate)
            }
        }

        KeyboardButton {
            objectName: "candidatesRight"
            width: sliding.keyWidth
            height: sliding.keyHeight
            text: "\u25b6"
            fontSize: Theme.fontSmall
            enabled: sliding.offset + sliding.visibleCount < sliding.candidates.length
            opacity: enabled ? 1 : Theme.disabledOpacity
            onActivated: sliding.offset = Math.min(sliding.offset + 1,
                                                   Math.max(0, sliding.candidates.length - sliding.visibleCount))
        }
    }

    Rectangle {
        width: sliding.keyWidth * (sliding.visibleCount + 2)
        height: sliding.stripHeight
        color: Theme.background
        radius: Theme.radiusSmall

        Text {
            objectName: "compositionStrip"
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            text: sliding.value
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            // A low strip on a wide panel takes a smaller font.
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: Theme.fontSmall / 2
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideLeft
        }
    }
}
