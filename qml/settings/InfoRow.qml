import QtQuick 2.15
import ".."

// A value shown, not edited: its caption above it.
Column {
    id: row

    property string caption
    property string value

    width: parent ? parent.width : 0
    spacing: Theme.spacingSmall / 2

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: row.caption
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }

    Text {
        textFormat: Text.PlainText
        objectName: row.objectName !== "" ? row.objectName + "Value" : ""
        width: parent.width
        text: row.value
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }
}
