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

    title: qsTr("Access code") + Tr.emptyStr()
    text: qsTr("Enter your access code.") + Tr.emptyStr()
    acceptText: qsTr("OK") + Tr.emptyStr()
    rejectText: qsTr("Cancel") + Tr.emptyStr()

    onAccepted: codeEntered(entry.code)

    CodeEntry {
        id: entry
        width: parent.width
    }
}
