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
    // An empty acceptText leaves the accept button out as well: something
    // else (the oven's door) answers the dialog.
    property bool opened: false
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
        width: Math.min(dialog.width - 2 * Theme.margin, Theme.dialogWidth)
        height: column.implicitHeight + 2 * Theme.spacingLarge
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

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacingLarge
            spacing: Theme.spacing

            Text {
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
                width: parent.width
                text: dialog.text
                visible: text !== ""
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                lineHeight: 1.15
            }

            Column {
                id: extra
                width: parent.width
                spacing: Theme.spacing
            }

            Row {
                width: parent.width
                spacing: Theme.spacing
                topPadding: Theme.spacingSmall
                visible: dialog.acceptText !== "" || dialog.rejectText !== ""

                PanelButton {
                    id: rejectButton
                    objectName: "rejectButton"
                    visible: dialog.rejectText !== ""
                    width: dialog.acceptText !== "" ? (parent.width - parent.spacing) / 2 : parent.width
                    text: dialog.rejectText
                    onClicked: dialog.reject()
                }

                PanelButton {
                    id: acceptButton
                    objectName: "acceptButton"
                    width: rejectButton.visible ? (parent.width - parent.spacing) / 2 : parent.width
                    visible: dialog.acceptText !== ""
                    text: dialog.acceptText
                    highlighted: true
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
