import QtQuick 2.15
import ".."

// Signal strength as four rising bars, as many filled as the strength
// (0 to 4).
Row {
    id: bars

    property int strength: 0
    property color color: Theme.text

    spacing: Theme.spacingSmall / 2
    height: Theme.iconSize

    Repeater {
        model: 4

        Rectangle {
            anchors.bottom: parent.bottom
            width: Theme.spacingSmall
            height: bars.height * (index + 1) / 4
            radius: Theme.spacingSmall / 4
            color: index < bars.strength ? bars.color : Theme.outline
        }
    }
}
