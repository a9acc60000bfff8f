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

    // The prompt, the code entry and the button keep their places through
    // the steps. On a wide panel the keys stand to the right, with the
    // prompt and the button beside them.
    Item {
        id: body
        readonly property bool wide: width > height

        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin

        FontMetrics {
            id: promptFont
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }

        Text {
            id: prompt
            textFormat: Text.PlainText
            objectName: "passwordPrompt"
            width: body.wide ? (body.width - Theme.spacingLarge) / 2 : body.width
            // Two lines, whichever step: nothing below moves.
            height: Math.ceil(2 * promptFont.height)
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
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        CodeEntry {
            id: entry
            y: body.wide ? 0 : prompt.height + Theme.spacingLarge
            width: parent.width
            wide: body.wide
            visible: page.step !== "done"
            placeholder: page.step === "current" ? qsTr("Current code") + Tr.emptyStr()
                                                 : qsTr("New code") + Tr.emptyStr()
            // Wide, the prompt stands over the display.
            aboveItems: Item {
                width: 1
                height: prompt.height
            }
        }

        PanelButton {
            objectName: "confirmButton"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: body.wide ? (body.width - Theme.spacingLarge) / 2 : body.width
            height: Theme.barHeight
            highlighted: true
            text: (page.step === "done" ? qsTr("Done")
                                        : page.step === "repeat" ? qsTr("Save") : qsTr("Next")) + Tr.emptyStr()
            enabled: page.available
            onClicked: page.step === "done" ? page.finished() : page.confirm()
        }
    }
}
