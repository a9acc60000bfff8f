import QtQuick 2.15
import ".."
import "../components"

// The code pad: a modal dialog that asks for an access code. codeEntered()
// hands the code over; whoever asked decides, and calls fail() to ask again
// with a message.
PanelDialog {
    id: pad

    property alias code: entry.code

    signal codeEntered(string code)

    // Opens an empty pad.
    function ask() {
        entry.clear()
        entry.message = ""
        entry.messageIsError = false
        open()
    }

    // Asks again after a refused code.
    function fail(message) {
        entry.clear()
        entry.message = message
        entry.messageIsError = true
        open()
    }

    // On a wide panel the keys stand beside the display, with the buttons
    // under it: the whole pad fits the panel's height.
    readonly property bool wide: width > height

    title: qsTr("Access code") + Tr.emptyStr()
    text: wide ? "" : qsTr("Enter your access code.") + Tr.emptyStr()
    acceptText: qsTr("OK") + Tr.emptyStr()
    rejectText: qsTr("Cancel") + Tr.emptyStr()
    buttonsShown: !wide
    cardWidth: wide ? Theme.dialogWidthWide : Theme.dialogWidth

    onAccepted: codeEntered(entry.code)

    CodeEntry {
        id: entry
        width: parent.width
        wide: pad.wide

        sideItems: Row {
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            visible: pad.wide

            PanelButton {
                objectName: "rejectButton"
                width: (parent.width - parent.spacing) / 2
                text: pad.rejectText
                onClicked: pad.reject()
            }
            PanelButton {
                objectName: "acceptButton"
                width: (parent.width - parent.spacing) / 2
                highlighted: true
                text: pad.acceptText
                onClicked: pad.accept()
            }
        }
    }
}
