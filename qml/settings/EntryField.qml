import QtQuick 2.15
import ".."
import "../keyboard"

// A labelled text field of the settings pages: the caption, the field and,
// on a line kept free for it, a hint while what is typed cannot be taken.
Column {
    id: field

    property string caption
    property alias text: input.text
    property alias validator: input.validator
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias maximumLength: input.maximumLength
    property alias readOnly: input.readOnly
    // Shown below the field; empty when all is well. A field that never
    // has one keeps no line for it.
    property string hint
    property bool hintLine: true
    readonly property alias input: input

    width: parent ? parent.width : 0
    spacing: Theme.spacingSmall / 2

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: field.caption
        visible: text !== ""
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }

    Rectangle {
        width: parent.width
        height: Theme.touchTarget
        radius: Theme.radius
        color: input.readOnly ? Theme.surface : Theme.surfaceRaised
        border.width: Theme.borderWidth
        border.color: field.hint !== "" ? Theme.accent : input.activeFocus ? Theme.accent : Theme.outline

        TextInput {
            id: input
            objectName: field.objectName !== "" ? field.objectName + "Input" : ""
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.text
            selectionColor: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            clip: true
        }

        // The whole field takes the touch and opens the keyboard.
        TextEntry {
            objectName: field.objectName !== "" ? field.objectName + "Entry" : ""
            enabled: !input.readOnly
            text: input.text
            title: field.caption
            // A field without a limit of its own takes up to 1000.
            maxLength: input.maximumLength < 32767 ? input.maximumLength : 0
            echoMode: input.echoMode
            onAccepted: input.text = text
        }
    }

    Item {
        width: parent.width
        height: Math.max(hintText.implicitHeight, hintMetrics.height)
        visible: field.hintLine

        TextMetrics {
            id: hintMetrics
            font: hintText.font
            text: "Ag"
        }

        Text {
            id: hintText
            textFormat: Text.PlainText
            objectName: field.objectName !== "" ? field.objectName + "Hint" : ""
            width: parent.width
            text: field.hint
            color: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.Wrap
        }
    }
}
