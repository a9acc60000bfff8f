import QtQuick 2.15
import ".."

// The bottom row of the keyboard, left to right: the caps toggle, the
// digits toggle, the English layout toggle (where the language has a layout
// of its own), the space bar and the cursor keys.
Row {
    id: extras

    property real keyWidth: Theme.touchTarget
    property real keyHeight: Theme.touchTarget
    property bool caps: false
    property bool digits: false
    property bool english: false
    property bool englishToggleShown: false

    signal capsToggled()
    signal digitsToggled()
    signal englishToggled()
    signal spacePressed()
    signal leftPressed()
    signal rightPressed()

    KeyboardButton {
        objectName: "capsKey"
        width: extras.keyWidth
        height: extras.keyHeight
        text: "\u21e7"
        highlighted: extras.caps
        onActivated: extras.capsToggled()
    }

    KeyboardButton {
        objectName: "digitsKey"
        width: extras.keyWidth
        height: extras.keyHeight
        text: extras.digits ? "Aa" : "1#"
        fontSize: Theme.fontSmall
        highlighted: extras.digits
        onActivated: extras.digitsToggled()
    }

    KeyboardButton {
        objectName: "englishKey"
        width: extras.keyWidth
        height: extras.keyHeight
        visible: extras.englishToggleShown
        text: "eng"
        fontSize: Theme.fontSmall
        highlighted: extras.english
        onActivated: extras.englishToggled()
    }

    KeyboardButton {
        objectName: "spaceKey"
        width: extras.keyWidth * (extras.englishToggleShown ? 6 : 7)
        height: extras.keyHeight
        text: "\u2423"
        onActivated: extras.spacePressed()
    }

    KeyboardButton {
        objectName: "leftKey"
        width: extras.keyWidth
        height: extras.keyHeight
        text: "\u2190"
        onActivated: extras.leftPressed()
    }

    KeyboardButton {
        objectName: "rightKey"
        width: extras.keyWidth
        height: extras.keyHeight
        text: "\u2192"
        onActivated: extras.rightPressed()
    }
}
