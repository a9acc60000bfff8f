import QtQuick 2.15
import ".."
import "../components"
import "settingValues.js" as Values

// The rows of one settings page (a page filter of "userSettingsViewController"),
// without a header or a scroll view of its own, so that a page can embed it
// in its own list. Each row shows its label and value; touching a row that
// may be changed opens its editor (a number pad, a choice or a text), which
// also offers the row's default. Rows that may only be read show no editor.
// The editors open over the whole panel, and so does the notice that a row
// refused a value that is no number.
Item {
    id: list

    // The page filter; null shows nothing.
    property var filter: null
    // Where the editors open; by default the panel's window.
    property Item overlay: null

    readonly property bool hasRows: !!filter && filter.hasContent
    readonly property var ovenConfig: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                      ? ovenConfigViewController.ovenConfig : null
    readonly property bool fahrenheit: !!ovenConfig && ovenConfig.isFahrenheit

    // The row being edited: its index in the filter and its roles at opening.
    property var editing: null

    implicitHeight: rows.implicitHeight

    function overlayItem() {
        if (overlay)
            return overlay
        var top = list
        for (var at = list.parent; at; at = at.parent) {
            if (at.objectName === "appWindow")
                return at
            top = at
        }
        return top
    }

    // The value as the row shows it.
    function valueText(type, value, selection) {
        if (value === undefined || value === null || value === "")
            return "\u2014"
        if (type === Values.TypeBool && typeof value === "boolean")
            return value ? qsTr("On") + Tr.emptyStr() : qsTr("Off") + Tr.emptyStr()
        if (type === Values.TypeSelection) {
            var index = Values.asNumber(value)
            return selection && index >= 0 && index < selection.length ? String(selection[index]) : String(value)
        }
        if (type === Values.TypeMultiSelection) {
            var bits = Values.asNumber(value)
            var chosen = []
            for (var i = 0; selection && i < selection.length; ++i) {
                if (bits & (1 << i))
                    chosen.push(String(selection[i]))
            }
            return chosen.length > 0 ? chosen.join(", ") : "\u2014"
        }
        if (type === Values.TypeText)
            return String(value)
        var shown = Values.numberText(type, value, fahrenheit)
        return shown !== "" ? shown : String(value)
    }

    function open(row) {
        if (!filter || !row.writeable)
            return
        editing = row
        var editor = Values.editorOf(row.type)
        var dialog = editor === "text" ? textEditor : editor === "choice" ? choiceEditor : numberEditor
        dialog.parent = overlayItem()
        dialog.edit(row)
    }

    function change(value) {
        if (filter && editing)
            filter.settingChanged(editing.index, value)
    }

    function reset() {
        if (filter && editing)
            filter.settingReset(editing.index)
    }

    // The row kept its value: what it was given is no number.
    function refused(index) {
        var row = rowItems.itemAt(index)
        refusedDialog.title = row ? row.label : ""
        refusedDialog.parent = overlayItem()
        refusedDialog.open()
    }

    // A rebuilt page has other rows: an editor open on the old one goes.
    Connections {
        target: list.filter
        ignoreUnknownSignals: true
        function onModelReset() { list.closeEditors() }
        function onChanged() { list.closeEditors() }
        function onSettingRefused(index) { list.refused(index) }
    }

    function closeEditors() {
        numberEditor.close()
        choiceEditor.close()
        textEditor.close()
        refusedDialog.close()
        editing = null
    }

    Column {
        id: rows
        width: list.width
        spacing: Theme.spacingSmall

        Repeater {
            id: rowItems
            model: list.filter

            Rectangle {
                id: row
                objectName: "setting_" + index
                readonly property bool writeable: model.writeable === true
                readonly property string label: model.label

                width: list.width
                height: Math.max(Theme.touchTarget, texts.implicitHeight + 2 * Theme.spacingSmall)
                radius: Theme.radius
                color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
                border.width: Theme.borderWidth
                border.color: touch.pressed ? Theme.accent : Theme.outline

                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: chevron.left
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingSmall / 2

                    Text {
                        objectName: "settingLabel"
                        textFormat: Text.PlainText
                        width: parent.width
                        text: model.label
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    }

                    Text {
                        objectName: "settingValue"
                        textFormat: Text.PlainText
                        width: parent.width
                        text: list.valueText(model.type, model.value, model.selectionValues)
                        color: row.writeable ? Theme.text : Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontButton
                        font.bold: row.writeable
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    }
                }

                PanelIcon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    name: "back"
                    rotation: 180
                    color: Theme.textMuted
                    // Kept in place on read-only rows, so all rows line up.
                    opacity: row.writeable ? 1 : 0
                }

                MouseArea {
                    id: touch
                    anchors.fill: parent
                    enabled: row.writeable
                    onClicked: list.open({
                        index: index,
                        writeable: row.writeable,
                        type: model.type,
                        label: model.label,
                        value: model.value,
                        minValue: model.minValue,
                        maxValue: model.maxValue,
                        defaultValue: model.defaultValue,
                        selectionValues: model.selectionValues
                    })
                }
            }
        }
    }

    NumberEditor {
        id: numberEditor
        objectName: "numberEditor"
        fahrenheit: list.fahrenheit
        onValueEntered: list.change(value)
        onResetRequested: list.reset()
    }

    ChoiceEditor {
        id: choiceEditor
        objectName: "choiceEditor"
        describe: list.valueText
        onValueChosen: list.change(value)
        onResetRequested: list.reset()
    }

    TextEditor {
        id: textEditor
        objectName: "textEditor"
        onValueEntered: list.change(value)
        onResetRequested: list.reset()
    }

    PanelDialog {
        id: refusedDialog
        objectName: "refusedDialog"
        text: qsTr("That is not a number. The setting keeps its value.") + Tr.emptyStr()
    }
}
