import QtQuick 2.15
import ".."
import "../components"

// One panel of a running cooking: a title, a line of explanation and what
// the panel shows or offers below them (its default children, laid out in a
// column). Taller content scrolls.
Item {
    id: card

    property string title
    property string text
    default property alias content: column.data

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        Column {
            id: column
            width: flick.width - (hint.visible ? Theme.scrollBarWidth + Theme.spacingSmall : 0)
            spacing: Theme.spacing

            Text {
                textFormat: Text.PlainText
                objectName: "panelTitle"
                width: parent.width
                text: card.title
                visible: text !== ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                wrapMode: Text.Wrap
            }

            Text {
                textFormat: Text.PlainText
                objectName: "panelText"
                width: parent.width
                text: card.text
                visible: text !== ""
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                lineHeight: 1.15
            }
        }
    }

    ScrollHint {
        id: hint
        flickable: flick
    }
}
