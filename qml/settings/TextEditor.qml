import QtQuick 2.15
import ".."
import "../components"
import "../keyboard"

// Enters the text of a settings row. The row's default is offered under the
// field; OK hands the text to the row, which may refuse it (a configuration
// text takes Latin-1 characters only) or cut it to its length.
PanelDialog {
    id: editor

    property var row: null
    readonly property bool hasDefault: !!row && row.defaultValue !== undefined && row.defaultValue !== null

    signal valueEntered(string value)
    signal resetRequested()

    function edit(target) {
        row = target
        field.text = target.value === undefined || target.value === null ? "" : String(target.value)
        open()
        field.forceActiveFocus()
    }

    title: row ? row.label : ""
    acceptText: qsTr("OK") + Tr.emptyStr()
    rejectText: qsTr("Cancel") + Tr.emptyStr()

    onAccepted: valueEntered(field.text)

    Rectangle {
        width: parent ? parent.width : 0
        height: Theme.touchTarget
        radius: Theme.radiusSmall
        color: Theme.background
        border.width: Theme.borderWidth
        border.color: field.activeFocus ? Theme.accent : Theme.outline

        TextInput {
            id: field
            objectName: "textField"
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.text
            selectionColor: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            clip: true
            onAccepted: editor.accept()
        }

        TextEntry {
            objectName: "textFieldEntry"
            text: field.text
            title: editor.title
            maxLength: 0
            onAccepted: field.text = text
        }
    }

    PanelButton {
        objectName: "defaultButton"
        width: parent ? parent.width : 0
        visible: editor.hasDefault
        text: (editor.row && String(editor.row.defaultValue) !== ""
               ? qsTr("Default: %1").arg(String(editor.row.defaultValue)) : qsTr("Default: empty")) + Tr.emptyStr()
        onClicked: {
            editor.close()
            editor.resetRequested()
        }
    }
}
