import QtQuick 2.15
import ".."
import "../components"

// Changes the kitchen manager's access code: the current code first (when
// there is one), then the new code twice. An empty new code removes the code.
// The change itself is checked again natively.
Rectangle {
    id: page

    objectName: "passwordPage"
    readonly property bool available: typeof passwordViewController !== "undefined" && !!passwordViewController
    // "current", "new", "repeat" or "done".
    property string step: available && passwordViewController.hasPassword ? "current" : "new"
    property string newCode

    // Leaving the page: the one who opened it closes it.
    signal finished()

    function restart() {
        step = available && passwordViewController.hasPassword ? "current" : "new"
        newCode = ""
        entry.clear()
        entry.message = ""
        entry.messageIsError = false
    }

    function confirm() {
        var code = entry.code
        entry.clear()
        entry.messageIsError = false
        entry.message = ""
        if (step === "current") {
            if (!passwordViewController.checkPassword(code)) {
                entry.message = qsTr("Wrong code. Try again.") + Tr.emptyStr()
                entry.messageIsError = true
                return
            }
            step = "new"
        } else if (step === "new") {
            newCode = code
            step = "repeat"
        } else if (step === "repeat") {
            if (code !== newCode) {
                newCode = ""
                step = "new"
                entry.message = qsTr("The codes differ. Enter the new code again.") + Tr.emptyStr()
                entry.messageIsError = true
                return
            }
            passwordViewController.passwordChanged(newCode)
            // A refusal during the call has already started over.
            if (step === "repeat")
                step = "done"
        }
    }

    // The user manager checks the change again and may refuse it (level too
    // low, current code not confirmed): start over and say so.
    function refuse() {
        restart()
        entry.message = qsTr("The code could not be changed.") + Tr.emptyStr()
        entry.messageIsError = true
    }

    Connections {
        target: page.available ? passwordViewController : null
        ignoreUnknownSignals: true
        function onPasswordChangeRefused() {
            if (page.step === "repeat" || page.step === "done")
                page.refuse()
        }
    }

    color: Theme.background

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Access code") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.finished()
    }

    Column {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.spacingLarge
        spacing: Theme.spacingLarge

        Text {
            objectName: "passwordPrompt"
            width: parent.width
            text: {
                var prompts = {
                    "current": qsTr("Enter the current manager code."),
                    "new": qsTr("Enter the new manager code. Leave it empty to use no code."),
                    "repeat": qsTr("Enter the new manager code again."),
                    "done": page.newCode === "" ? qsTr("The manager code has been removed.")
                                                : qsTr("The manager code has been changed.")
                }
                return prompts[page.step] + Tr.emptyStr()
            }
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }

        CodeEntry {
            id: entry
            width: parent.width
            visible: page.step !== "done"
            placeholder: page.step === "current" ? qsTr("Current code") + Tr.emptyStr()
                                                 : qsTr("New code") + Tr.emptyStr()
        }

        PanelButton {
            objectName: "confirmButton"
            width: parent.width
            height: Theme.barHeight
            highlighted: true
            text: (page.step === "done" ? qsTr("Done")
                                        : page.step === "repeat" ? qsTr("Save") : qsTr("Next")) + Tr.emptyStr()
            enabled: page.available
            onClicked: page.step === "done" ? page.finished() : page.confirm()
        }
    }
}
