import QtQuick 2.15
import ".."

// Modal dialog over the page it is declared in: title, message, optional
// content (default children) and one or two buttons. Each button closes the
// dialog and emits its signal. A plain item rather than a Controls Popup:
// popups live in the window's overlay, outside the turned root item.
Item {
    id: dialog

    property string title
    property string text
    property string acceptText: qsTr("OK") + Tr.emptyStr()
    property string rejectText       // empty: no reject button
    property bool opened: false
    // A dialog that places its buttons itself turns these off.
    property bool buttonsShown: true
    property int cardWidth: Theme.dialogWidth
    default property alias content: extra.data

    signal accepted()
    signal rejected()

    function open() { opened = true }
    function close() { opened = false }

    // A second touch while the dialog fades out must not answer twice.
    function accept() {
        if (!opened)
            return
        close()
        accepted()
    }
    function reject() {
        if (!opened)
            return
        close()
        rejected()
    }

    anchors.fill: parent
    z: 100
    opacity: opened ? 1 : 0
    visible: opened || opacity > 0

    Behavior on opacity { NumberAnimation { duration: Theme.fadeDuration } }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        // Touches outside the card go nowhere: the dialog is modal.
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: card
        objectName: "dialogCard"
        anchors.centerIn: parent
        width: Math.min(dialog.width - 2 * Theme.margin, dialog.cardWidth)
        // The buttons keep their place at the bottom; a body taller than the
        // panel leaves scrolls above them.
        height: Math.min(column.implicitHeight + (buttons.visible ? buttons.height + Theme.spacing : 0)
                         + 2 * Theme.spacingLarge,
                         dialog.height - 2 * Theme.margin)
        radius: Theme.radius
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.outline

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.radius
            anchors.rightMargin: Theme.radius
            height: Theme.accentLineWidth
            color: Theme.accent
        }

        Flickable {
            id: body
            objectName: "dialogBody"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: buttons.visible ? buttons.top : parent.bottom
            anchors.topMargin: Theme.spacingLarge
            anchors.leftMargin: Theme.spacingLarge
            anchors.rightMargin: Theme.spacingLarge
            anchors.bottomMargin: buttons.visible ? Theme.spacing : Theme.spacingLarge
            contentHeight: column.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                width: body.width
                spacing: Theme.spacing

                Text {
                    textFormat: Text.PlainText
                    objectName: "dialogTitle"
                    width: parent.width
                    text: dialog.title
                    visible: text !== ""
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    wrapMode: Text.Wrap
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "dialogText"
                    width: parent.width
                    text: dialog.text
                    visible: text !== ""
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    // A word wider than the card (a long code, a text of
                    // another module without blanks) breaks where it must,
                    // clear of the scroll bar.
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    rightPadding: 2 * Theme.scrollBarWidth
                    lineHeight: 1.15
                }

                Column {
                    id: extra
                    width: parent.width
                    spacing: Theme.spacing
                }
            }
        }

        ScrollHint {
            flickable: body
            fadeColor: Theme.surface
        }

        Row {
            id: buttons
            visible: dialog.buttonsShown
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingLarge
            spacing: Theme.spacing

            PanelButton {
                id: rejectButton
                objectName: "rejectButton"
                visible: dialog.rejectText !== ""
                width: (parent.width - parent.spacing) / 2
                text: dialog.rejectText
                onClicked: dialog.reject()
            }

            PanelButton {
                id: acceptButton
                objectName: "acceptButton"
                width: rejectButton.visible ? (parent.width - parent.spacing) / 2 : parent.width
                text: dialog.acceptText
                highlighted: true
                onClicked: dialog.accept()
            }
        }
    }
}
