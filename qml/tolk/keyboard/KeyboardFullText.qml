import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/keyboard"

// The text-entry page of the compact panel: a title with the close button,
// the field being edited and the keyboard, without a footer. The field holds
// the focus while the page is open, so the keyboard's key presses land in
// it. Single-line fields hold at most maxLength characters (0 or less:
// 1000); Return takes a text that is not empty and shorter than that.
// Multi-line fields wrap anywhere and take Return as a line break. The close
// button and a touch outside close the page and keep what was typed, the
// syllable being composed included, as keys typed straight into the field
// would; an untouched text closes as canceled.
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
    function close() {
        keyboard.commitComposition()
        if (input.text === text)
            cancel()
        else
            accept()
    }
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

    // A touch outside the page closes it.
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            objectName: "outside"
            anchors.fill: parent
            onClicked: page.close()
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
                    onClicked: page.close()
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
                // Wide, the keys share the height the rest leaves, less a
                // band above the card that takes the touch that closes it.
                keyHeight: page.wide ? Math.floor((page.height - header.height - fieldFrame.height - Theme.touchTarget
                                                   - 4 * Theme.spacingSmall - (candidateRoom ? Theme.touchTarget / 2 : 0))
                                                  / (candidateRoom ? 5 : 4))
                                     : Theme.touchTarget * 5 / 6
            }
        }
    }
}
