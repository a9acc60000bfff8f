import QtQuick 2.15
import ".."
import "../components"

// A setting with a few exclusive choices: its caption, then one button per
// choice, the current one highlighted; side by side where every text fits,
// else one below the other. Touching a button says chosen(index); the page
// decides what becomes current.
Column {
    id: row

    property string caption
    // The texts of the choices, and optionally the object names of their
    // buttons.
    property var choices: []
    property var names: []
    property int current: -1

    signal chosen(int index)

    readonly property int count: Math.max(1, choices.length)
    readonly property real cellWidth: (width - (count - 1) * Theme.spacingSmall) / count
    readonly property bool sideBySide: {
        for (var i = 0; i < choices.length; ++i) {
            if (metrics.advanceWidth(choices[i]) + 2 * Theme.spacingLarge > cellWidth)
                return false
        }
        return true
    }

    width: parent ? parent.width : 0
    spacing: Theme.spacingSmall

    // As the buttons write their texts.
    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontButton
        font.bold: true
    }

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: row.caption
        visible: text !== ""
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }

    Grid {
        id: buttons
        width: parent.width
        columns: row.sideBySide ? row.count : 1
        spacing: Theme.spacingSmall

        Repeater {
            model: row.choices

            PanelButton {
                objectName: row.names[index] || ("choice" + index)
                width: row.sideBySide ? row.cellWidth : buttons.width
                text: modelData
                highlighted: index === row.current
                onClicked: row.chosen(index)
            }
        }
    }
}
