import QtQuick 2.15
import ".."
import "../components"

// The text-entry page: a title, the field being edited, the keyboard, and
// OK. The field holds the focus while the page is open, so the keyboard's
// key presses land in it. Single-line fields hold at most maxLength
// characters (0 or less: 1000); Return takes a text that is not empty and
// shorter than that. Multi-line fields wrap anywhere and take Return as a
// line break. OK and Return end a composition under way first, so the
// syllable being typed is kept. The close button, Back and a touch outside
// cancel.
Item {
    id: page

    property string title
    // The text at opening; input.text is what the field holds now.
    property string text
    property int maxLength: 10
    property bool multiLine: false
    property int echoMode: TextInput.Normal
    readonly property int limit: maxLength > 0 ? maxLength : 1000
    readonly property bool wide: width > height
    readonly property alias keyboard: keyboard
    readonly property Item input: multiLine ? area : line

    signal accepted(string text)
    signal canceled()

    // The syllable being composed is part of the text handed back.
    function accept() {
        keyboard.commitComposition()
        accepted(input.text)
    }
    function cancel() { canceled() }
    function returnPressed() {
        keyboard.commitComposition()
        if (line.length > 0 && line.length < limit)
            accept()
    }
    function focusField() {
        input.text = text
        input.forceActiveFocus()
        input.cursorPosition = input.length
    }

    anchors.fill: parent
    z: 200
    Component.onCompleted: focusField()

    // A touch outside the page cancels.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            objectName: "outside"
            anchors.fill: parent
            onClicked: page.cancel()
        }
    }

    Rectangle {
        id: card
        objectName: "textEntryCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: content.height + Theme.spacingSmall
        color: Theme.surface

        // Touches on the page itself stay on it.
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            y: 0
            width: parent.width
            spacing: Theme.spacingSmall

            PageHeader {
                id: header
                width: parent.width
                height: page.wide ? Theme.touchTarget : Theme.headerHeight
                title: page.title
                PanelButton {
                    objectName: "closeButton"
                    width: Theme.touchTarget
                    height: Theme.touchTarget
                    flat: true
                    text: "\u2715"
                    onClicked: page.cancel()
                }
            }

            Rectangle {
                id: fieldFrame
                x: Theme.spacingSmall
                width: parent.width - 2 * Theme.spacingSmall
                height: page.multiLine && !page.wide ? 3 * Theme.touchTarget / 2 + Theme.spacing : Theme.touchTarget
                radius: Theme.radiusSmall
                color: Theme.background
                border.width: Theme.borderWidth
                border.color: Theme.accent

                // Single-line: the limit holds and Return answers.
                TextInput {
                    id: line
                    objectName: page.multiLine ? "" : "textEntryField"
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacing
                    visible: !page.multiLine
                    verticalAlignment: TextInput.AlignVCenter
                    color: Theme.text
                    selectionColor: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    maximumLength: page.limit
                    echoMode: page.echoMode
                    clip: true
                    Keys.onReturnPressed: page.returnPressed()
                    Keys.onEnterPressed: page.returnPressed()
                }

                // Multi-line: wraps anywhere, Return is a line break.
                Flickable {
                    id: flick
                    anchors.fill: parent
                    anchors.margins: Theme.spacingSmall
                    visible: page.multiLine
                    contentWidth: width
                    contentHeight: area.height
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    function follow(r) {
                        if (contentY >= r.y)
                            contentY = r.y
                        else if (contentY + height <= r.y + r.height)
                            contentY = r.y + r.height - height
                    }

                    TextEdit {
                        id: area
                        objectName: page.multiLine ? "textEntryField" : ""
                        width: flick.width
                        height: Math.max(flick.height, contentHeight)
                        textFormat: TextEdit.PlainText
                        color: Theme.text
                        selectionColor: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontButton
                        wrapMode: TextEdit.WrapAnywhere
                        onCursorRectangleChanged: flick.follow(cursorRectangle)
                    }
                }
            }

            Keyboard {
                id: keyboard
                objectName: "keyboard"
                x: Theme.spacingSmall
                width: parent.width - 2 * Theme.spacingSmall
                // Wide, the keys share the height the rest leaves.
                keyHeight: page.wide ? Math.floor((page.height - header.height - fieldFrame.height - Theme.touchTarget
                                                   - 4 * Theme.spacingSmall - (candidateRoom ? Theme.touchTarget / 2 : 0))
                                                  / (candidateRoom ? 5 : 4))
                                     : Theme.touchTarget * 5 / 6
            }

            Row {
                x: Theme.spacingSmall
                width: parent.width - 2 * Theme.spacingSmall
                height: Theme.touchTarget
                spacing: Theme.spacing

                PanelButton {
                    objectName: "backButton"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    icon: "back"
                    text: qsTr("Back") + Tr.emptyStr()
                    onClicked: page.cancel()
                }
                PanelButton {
                    objectName: "okButton"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    highlighted: true
                    text: qsTr("OK") + Tr.emptyStr()
                    onClicked: page.accept()
                }
            }
        }
    }
}
