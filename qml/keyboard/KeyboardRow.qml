import QtQuick 2.15
import ".."

// One row of character keys: each character of the text is one key, in
// order; a blank is a key that types nothing.
Row {
    id: row

    property string keys
    property real keyWidth: Theme.touchTarget
    property real keyHeight: Theme.touchTarget

    signal keyActivated(string character)

    Repeater {
        model: row.keys.length
        KeyboardButton {
            readonly property string character: row.keys.charAt(index)
            objectName: "key_" + character
            width: row.keyWidth
            height: row.keyHeight
            text: character === " " ? "" : character
            onActivated: row.keyActivated(character)
        }
    }
}
