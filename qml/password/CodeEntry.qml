import QtQuick 2.15
import ".."
import "../components"

// Numeric code entry: the entered digits shown as dots, a message line and
// the key pad. The keys type through the keyboard controller into the
// entry's own field, which takes the focus for each key. Used by the code pad dialog and by the password page. Wide,
// the keys stand to the right of the display; items of the page given as
// aboveItems and sideItems then go above the display and below the message.
Item {
    id: entry

    property bool wide: false
    property alias aboveItems: above.data
    property alias sideItems: side.data

    property alias code: codeField.text
    property int maxLength: 10
    property string placeholder: qsTr("Enter the code") + Tr.emptyStr()
    property string message          // under the display, e.g. "Wrong code"
    property bool messageIsError: false

    readonly property var keys: typeof keyboardViewController !== "undefined" ? keyboardViewController : null

    function clear() { codeField.clear() }
    function type(digit) {
        codeField.forceActiveFocus()
        codeField.cursorPosition = codeField.length
        if (keys)
            keys.generateKeyInput(digit)
    }
    function erase() {
        codeField.forceActiveFocus()
        codeField.cursorPosition = codeField.length
        if (keys)
            keys.generateKeyBack()
    }

    implicitWidth: Theme.dialogWidth
    implicitHeight: wide ? Math.max(left.height, pad.height) : left.height + Theme.spacing + pad.height

    Column {
        id: left
        width: entry.wide ? (entry.width - Theme.spacingLarge) / 2 : entry.width
        spacing: Theme.spacing

        Column {
            id: above
            width: parent.width
            spacing: Theme.spacing
            visible: entry.wide && children.length > 0
        }

        Rectangle {
            id: display
            objectName: "codeDisplay"
            width: parent.width
            height: Theme.touchTarget
            radius: Theme.radiusSmall
            color: Theme.background
            border.width: Theme.borderWidth
            border.color: entry.messageIsError ? Theme.accent : Theme.outline

            // The field the keys type into; the dots show what it holds.
            TextInput {
                id: codeField
                objectName: "codeField"
                anchors.fill: parent
                opacity: 0
                maximumLength: entry.maxLength
                validator: RegExpValidator { regExp: /[0-9]*/ }
                echoMode: TextInput.Password
                activeFocusOnPress: false
            }

            Row {
                anchors.centerIn: parent
                spacing: Theme.spacing
                visible: entry.code.length > 0

                Repeater {
                    model: entry.code.length
                    Rectangle {
                        width: Theme.spacing
                        height: width
                        radius: width / 2
                        color: Theme.text
                    }
                }
            }

            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: entry.code.length === 0
                text: entry.placeholder
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
            }
        }

        // Two lines of message text: the keys keep their places whether a
        // message shows or not.
        FontMetrics {
            id: messageFont
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
        }

        Text {
            textFormat: Text.PlainText
            objectName: "codeMessage"
            width: parent.width
            height: Math.ceil(2 * messageFont.height)
            text: entry.message
            color: entry.messageIsError ? Theme.accent : Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: entry.messageIsError
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Column {
            id: side
            width: parent.width
            spacing: Theme.spacing
            visible: entry.wide && children.length > 0
        }
    }

    Grid {
        id: pad
        objectName: "keyPad"
        x: entry.wide ? left.width + Theme.spacingLarge : 0
        y: entry.wide ? 0 : left.height + Theme.spacing
        columns: 3
        spacing: Theme.spacingSmall
        width: entry.wide ? entry.width - x : entry.width

        readonly property real keyWidth: (width - (columns - 1) * spacing) / columns

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
            PanelButton {
                objectName: "key" + modelData
                width: pad.keyWidth
                height: Theme.touchTarget
                tile: true // the larger label
                text: modelData
                onClicked: entry.type(modelData)
            }
        }

        PanelButton {
            objectName: "keyClear"
            width: pad.keyWidth
            height: Theme.touchTarget
            flat: true
            enabled: entry.code.length > 0
            text: qsTr("Clear") + Tr.emptyStr()
            onClicked: entry.clear()
        }

        PanelButton {
            objectName: "key0"
            width: pad.keyWidth
            height: Theme.touchTarget
            tile: true
            text: "0"
            onClicked: entry.type("0")
        }

        PanelButton {
            id: eraseKey
            objectName: "keyErase"
            width: pad.keyWidth
            height: Theme.touchTarget
            flat: true
            enabled: entry.code.length > 0
            onClicked: entry.erase()

            PanelIcon {
                anchors.centerIn: parent
                name: "backspace"
                scale: eraseKey.pressed ? Theme.pressedScale : 1
            }
        }
    }
}
