import QtQuick 2.15
import ".."

// The on-screen keyboard. It never edits a field: every key asks the
// keyboard controller to send a key press to the item that has the focus.
// Korean and Chinese compose what is typed in slidingRowValue first (jamo
// into one syllable, Pinyin letters into a candidate row); the English
// layout toggle switches composition off. Twelve key widths wide: three
// character rows, the bottom row, and on the right Backspace above a
// double-height Enter.
Item {
    id: keyboard

    property real keyHeight: Theme.touchTarget
    readonly property real keyWidth: width / 12
    // The strip under the candidates keeps a legible height on low keys.
    readonly property real stripHeight: Math.max(keyHeight / 2, Theme.touchTarget / 2)

    property string slidingRowValue: ""
    property bool caps: false
    property bool digits: false
    property bool english: false

    readonly property var controller: typeof keyboardViewController !== "undefined" ? keyboardViewController : null
    readonly property string language: typeof tro !== "undefined" && tro ? tro.languageIdString + Tr.emptyStr() : "eng_USA"
    readonly property bool englishToggleShown: ["eng_GBR", "eng_USA", "deu"].indexOf(language) < 0
    readonly property bool pinyinMode: language === "zho" && !english
    readonly property bool hangulMode: language === "kor" && !english
    readonly property bool composing: pinyinMode || hangulMode
    // Languages that compose keep room for the candidate row, so the keys do
    // not move when it shows.
    readonly property bool candidateRoom: language === "zho" || language === "kor"
    readonly property string candidates: slidingRowValue === "" || !composing ? ""
                                         : pinyinMode ? controller ? controller.pinyin.get(slidingRowValue) : ""
                                         : controller ? controller.hangul.get(slidingRowValue) : ""

    // The rows shown: digits win over caps; the English layout takes the
    // letter rows of English whatever the language.
    readonly property var lowerRows: english && controller
        ? [controller.getTranslatedRow("qwertyuiop[]"), controller.getTranslatedRow("asdfghjkl;'"),
           controller.getTranslatedRow("zxcvbnm,.  ")]
        : [qsTr("qwertyuiop[]") + Tr.emptyStr(), qsTr("asdfghjkl;'") + Tr.emptyStr(),
           qsTr("zxcvbnm,.  ") + Tr.emptyStr()]
    readonly property var upperRows: english && controller
        ? [controller.getTranslatedRow("QWERTYUIOP{}"), controller.getTranslatedRow("ASDFGHJKL:\""),
           controller.getTranslatedRow("ZXCVBNM<>  ")]
        : [qsTr("QWERTYUIOP{}") + Tr.emptyStr(), qsTr("ASDFGHJKL:\"") + Tr.emptyStr(),
           qsTr("ZXCVBNM<>  ") + Tr.emptyStr()]
    readonly property var digitRows: [qsTr("1234567890  ") + Tr.emptyStr(), qsTr("!?\"#*      ") + Tr.emptyStr(),
                                      qsTr("           ") + Tr.emptyStr()]
    readonly property var rows: digits ? digitRows : caps ? upperRows : lowerRows

    function clearComposition() { slidingRowValue = "" }

    function typeCharacter(character) {
        if (character === " " || character === "")
            return
        // Shift holds for one character, as on any keyboard.
        var shifted = caps && !digits
        if (shifted)
            caps = false
        // Pinyin composes the lower-case letters only; Hangul every key.
        if (hangulMode || (pinyinMode && !digits && !shifted)) {
            slidingRowValue += character
            return
        }
        if (controller)
            controller.generateKeyInput(character)
    }

    function chooseCandidate(candidate) {
        if (candidate !== "" && controller)
            controller.generateKeyInput(candidate)
        clearComposition()
    }

    function space() {
        if (composing && slidingRowValue !== "") {
            if (controller) {
                if (pinyinMode)
                    controller.generatePinyinInput(slidingRowValue)
                else
                    controller.generateHangulInput(slidingRowValue)
            }
            clearComposition()
        } else if (controller) {
            controller.generateKeySpace()
        }
    }

    // Ends a composition as Space does, typing what it spells, for a page
    // that closes keeping its text: what the cook typed is part of it.
    // Letters that begin no Pinyin syllable spell nothing and are typed as
    // they stand.
    function commitComposition() {
        if (!composing || slidingRowValue === "") {
            clearComposition()
            return
        }
        if (pinyinMode && candidates === "") {
            var letters = slidingRowValue
            clearComposition()
            if (controller) {
                for (var i = 0; i < letters.length; ++i)
                    controller.generateKeyInput(letters.charAt(i))
            }
            return
        }
        space()
    }

    // The whole composition is typed as it stands, one key press per
    // character.
    function enter() {
        if (composing && slidingRowValue !== "") {
            var typed = slidingRowValue
            clearComposition()
            if (controller) {
                for (var i = 0; i < typed.length; ++i)
                    controller.generateKeyInput(typed.charAt(i))
            }
        } else if (controller) {
            controller.generateKeyReturn()
        }
    }

    function backspace() {
        if (slidingRowValue !== "")
            slidingRowValue = slidingRowValue.slice(0, -1)
        else if (controller)
            controller.generateKeyBack()
    }

    function cursor(right) {
        if (controller) {
            if (right)
                controller.generateKeyRight()
            else
                controller.generateKeyLeft()
        }
        if (composing)
            clearComposition()
    }

    onEnglishChanged: clearComposition()
    onLanguageChanged: clearComposition()

    implicitWidth: Theme.panelWidth
    implicitHeight: keys.y + 4 * keyHeight

    KeyboardSlidingRow {
        id: sliding
        objectName: "slidingRow"
        keyWidth: keyboard.keyWidth
        keyHeight: keyboard.keyHeight
        stripHeight: keyboard.stripHeight
        visible: keyboard.slidingRowValue !== ""
        value: keyboard.slidingRowValue
        candidates: keyboard.candidates
        onCandidateChosen: keyboard.chooseCandidate(candidate)
    }

    Item {
        id: keys
        y: keyboard.candidateRoom ? sliding.height : 0
        width: parent.width
        height: 4 * keyboard.keyHeight

        Column {
            Repeater {
                model: 3
                KeyboardRow {
                    objectName: "keyRow" + index
                    keys: keyboard.rows[index]
                    keyWidth: keyboard.keyWidth
                    keyHeight: keyboard.keyHeight
                    onKeyActivated: keyboard.typeCharacter(character)
                }
            }

            KeyboardExtraButtons {
                objectName: "extraButtons"
                keyWidth: keyboard.keyWidth
                keyHeight: keyboard.keyHeight
                caps: keyboard.caps
                digits: keyboard.digits
                english: keyboard.english
                englishToggleShown: keyboard.englishToggleShown
                onCapsToggled: keyboard.caps = !keyboard.caps
                onDigitsToggled: keyboard.digits = !keyboard.digits
                onEnglishToggled: keyboard.english = !keyboard.english
                onSpacePressed: keyboard.space()
                onLeftPressed: keyboard.cursor(false)
                onRightPressed: keyboard.cursor(true)
            }
        }

        Column {
            x: 11 * keyboard.keyWidth
            y: keyboard.keyHeight

            KeyboardButton {
                objectName: "backspaceKey"
                width: keyboard.keyWidth
                height: keyboard.keyHeight
                icon: "backspace"
                onActivated: keyboard.backspace()
            }

            KeyboardButton {
                objectName: "enterKey"
                width: keyboard.keyWidth
                height: 2 * keyboard.keyHeight
                text: "\u21b5"
                highlighted: true
                onActivated: keyboard.enter()
            }
        }
    }
}
