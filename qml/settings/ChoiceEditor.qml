import QtQuick 2.15
import ".."
import "../components"
import "settingValues.js" as Values

// Chooses the value of a settings row from its choices: on or off for a
// yes/no row, one of the row's texts for a selection, any of them for a
// multiple selection (which stays open until closed). The current choice is
// marked; a long list scrolls. The row's default is offered beside Cancel.
PanelDialog {
    id: editor

    property var row: null
    // The row's value as text, given by the list: function (type, value, selection).
    property var describe: null
    // The bits chosen so far in a multiple selection.
    property int bits: 0

    readonly property int type: row ? row.type : Values.TypeSelection
    readonly property bool multiple: type === Values.TypeMultiSelection
    readonly property bool hasDefault: !!row && row.defaultValue !== undefined && row.defaultValue !== null
    readonly property var choices: {
        if (!row)
            return []
        if (type === Values.TypeBool)
            return [{ text: qsTr("On") + Tr.emptyStr(), value: "true", chosen: row.value === true },
                    { text: qsTr("Off") + Tr.emptyStr(), value: "false", chosen: row.value === false }]
        var list = []
        var selection = row.selectionValues || []
        for (var i = 0; i < selection.length; ++i) {
            list.push({ text: String(selection[i]),
                        value: multiple ? String(bits ^ (1 << i)) : String(i),
                        chosen: multiple ? (bits & (1 << i)) !== 0 : Values.asNumber(row.value) === i })
        }
        return list
    }

    signal valueChosen(string value)
    signal resetRequested()

    function edit(target) {
        row = target
        var current = Values.asNumber(target.value)
        bits = isNaN(current) ? 0 : current
        open()
    }

    function choose(choice) {
        if (multiple) {
            bits = Number(choice.value)
            valueChosen(choice.value)
            return
        }
        close()
        valueChosen(choice.value)
    }

    title: row ? row.label : ""
    text: choices.length === 0 ? qsTr("This setting offers no choices.") + Tr.emptyStr() : ""
    acceptText: hasDefault ? (describe ? qsTr("Default: %1").arg(describe(type, row.defaultValue, row.selectionValues))
                                       : qsTr("Default")) + Tr.emptyStr()
                           : (multiple ? qsTr("Done") : qsTr("Cancel")) + Tr.emptyStr()
    rejectText: hasDefault ? (multiple ? qsTr("Done") : qsTr("Cancel")) + Tr.emptyStr() : ""

    onAccepted: {
        if (hasDefault)
            resetRequested()
    }

    Repeater {
        model: editor.choices

        Rectangle {
            objectName: "choice_" + index
            // Clear of the scroll bar of a long list.
            width: parent ? parent.width - 2 * Theme.scrollBarWidth : 0
            height: Math.max(Theme.touchTarget, choiceText.implicitHeight + 2 * Theme.spacingSmall)
            radius: Theme.radius
            // The current choice: framed in the accent, its text too.
            color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
            border.width: modelData.chosen ? Theme.accentLineWidth : Theme.borderWidth
            border.color: modelData.chosen || touch.pressed ? Theme.accent : Theme.outline

            Text {
                id: choiceText
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.text
                color: modelData.chosen ? Theme.accent : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontButton
                font.bold: true
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: editor.choose(modelData)
            }
        }
    }
}
