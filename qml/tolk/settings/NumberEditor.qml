import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/qmlTolk/components/keypad"
import "qrc:/settings/settingValues.js" as Values

// Enters a number for a settings row on the compact panel's key pad frame:
// whole degrees for a temperature (Fahrenheit when the oven is set so), a
// decimal for a percentage. Shows the row's range and offers its default.
// The keys type through the keyboard controller into the pad's own field,
// which applies them to the entry ("-" turns the sign). The value goes to
// the row as text; the row keeps it within its limits.
KeyPadDialogBody {
    id: editor

    property bool fahrenheit: false
    property var row: null
    // What is typed, as shown (°C, °F, %).
    property string entry: ""
    // The first key replaces the value shown at opening.
    property bool fresh: true

    readonly property int type: row ? row.type : Values.TypeNumber
    readonly property bool ranged: !!row && Values.hasRange(row.minValue, row.maxValue)
    readonly property bool negativeAllowed: !ranged || Values.asNumber(row.minValue) < 0
    readonly property bool decimals: type === Values.TypePercent
    readonly property bool hasDefault: !!row && row.defaultValue !== undefined && row.defaultValue !== null
    readonly property bool entryValid: entry !== "" && entry !== "-" && !isNaN(Number(entry))

    readonly property var keys: typeof keyboardViewController !== "undefined" ? keyboardViewController : null

    signal valueEntered(string value)
    signal resetRequested()

    // A key of the pad, sent as a key press to the pad's field.
    function send(key) {
        numberField.forceActiveFocus()
        if (!keys)
            return
        if (key === "")
            keys.generateKeyBack()
        else
            keys.generateKeyInput(key)
    }

    function edit(target) {
        row = target
        var shown = Values.toDisplay(target.type, target.value, fahrenheit)
        entry = isNaN(shown) ? "" : String(shown)
        fresh = true
        open()
        numberField.forceActiveFocus()
    }

    function press(key) {
        if (fresh) {
            entry = ""
            fresh = false
        }
        if (key === "." && (entry.indexOf(".") >= 0))
            return
        // As many digits as a whole number of the rows holds.
        if (entry.replace("-", "").replace(".", "").length >= 10)
            return
        entry = (entry === "" && key === ".") ? "0." : entry + key
    }

    function toggleSign() {
        fresh = false
        entry = entry.charAt(0) === "-" ? entry.slice(1) : "-" + entry
    }

    function erase() {
        fresh = false
        entry = entry.slice(0, -1)
    }

    function enter() {
        accept()
    }

    function entryText() {
        if (entry === "")
            return "\u2014"
        var u = Values.unit(type, fahrenheit)
        return u === "" ? entry : entry + " " + u
    }

    function rangeText() {
        if (!ranged)
            return ""
        var low = Values.numberText(type, row.minValue, fahrenheit)
        var high = Values.numberText(type, row.maxValue, fahrenheit)
        return qsTr("From %1 to %2").arg(low).arg(high) + Tr.emptyStr()
    }

    function defaultText() {
        var shown = Values.numberText(type, row ? row.defaultValue : undefined, fahrenheit)
        return shown !== "" ? qsTr("Default: %1").arg(shown) + Tr.emptyStr() : qsTr("Default") + Tr.emptyStr()
    }

    title: row ? row.label : ""
    acceptEnabled: entryValid
    onAccepted: valueEntered(String(Values.fromDisplay(type, Number(entry), fahrenheit)))

    Rectangle {
        objectName: "numberDisplay"
        width: editor.displayWidth
        height: Theme.touchTarget
        radius: Theme.radiusSmall
        color: Theme.background
        border.width: Theme.borderWidth
        border.color: editor.fresh ? Theme.outline : Theme.accent

        // Takes the pad's key presses (and a plugged-in keyboard's).
        Item {
            id: numberField
            objectName: "numberField"
            anchors.fill: parent
            Keys.onPressed: {
                event.accepted = true
                if (event.key === Qt.Key_Backspace)
                    editor.erase()
                else if (event.text === "-" && editor.negativeAllowed && !editor.decimals)
                    editor.toggleSign()
                else if (event.text === "." && editor.decimals)
                    editor.press(".")
                else if (event.text.length === 1 && event.text >= "0" && event.text <= "9")
                    editor.press(event.text)
                else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    editor.enter()
            }
        }

        Text {
            objectName: "numberEntry"
            textFormat: Text.PlainText
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: editor.entryText()
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontSmall
        }
    }

    Text {
        objectName: "numberRange"
        textFormat: Text.PlainText
        width: editor.displayWidth
        visible: text !== ""
        text: editor.rangeText()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    PanelButton {
        objectName: "defaultButton"
        width: editor.displayWidth
        visible: editor.hasDefault
        text: editor.defaultText()
        onClicked: {
            editor.close()
            editor.resetRequested()
        }
    }

    keyPad: Grid {
        id: pad
        objectName: "numberPad"
        columns: editor.keyColumns
        spacing: Theme.spacingSmall

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
            PanelButton {
                objectName: "key" + modelData
                width: editor.keyWidth
                height: editor.keyHeight
                tile: true
                text: modelData
                onClicked: editor.send(modelData)
            }
        }

        // A percentage takes a decimal point, a range below zero a sign.
        PanelButton {
            objectName: editor.decimals ? "keyPoint" : "keySign"
            width: editor.keyWidth
            height: editor.keyHeight
            tile: true
            text: editor.decimals ? "." : "\u00b1"
            enabled: editor.decimals || editor.negativeAllowed
            onClicked: editor.send(editor.decimals ? "." : "-")
        }

        PanelButton {
            objectName: "key0"
            width: editor.keyWidth
            height: editor.keyHeight
            tile: true
            text: "0"
            onClicked: editor.send("0")
        }

        PanelButton {
            id: eraseKey
            objectName: "keyErase"
            width: editor.keyWidth
            height: editor.keyHeight
            flat: true
            enabled: editor.entry.length > 0
            onClicked: editor.send("")

            PanelIcon {
                anchors.centerIn: parent
                name: "backspace"
                scale: eraseKey.pressed ? Theme.pressedScale : 1
            }
        }
    }
}
