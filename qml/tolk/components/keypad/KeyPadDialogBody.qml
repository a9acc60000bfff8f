import QtQuick 2.15
import "qrc:/"
import "qrc:/components"

// The frame of every keypad of the compact panel: a modal card over the
// landscape panel with the pad's title on top, its display column at the
// left (default children) with Cancel and OK at its foot, and its keys at
// the right (keyPad, laid out by the pad in keyWidth x keyHeight cells). The
// keys share the card's height, so a pad of keyRows rows never scrolls.
// Each button closes the frame and emits its signal; OK only while
// acceptEnabled.
Item {
    id: frame

    property string title
    property string acceptText: qsTr("OK") + Tr.emptyStr()
    property string rejectText: qsTr("Cancel") + Tr.emptyStr()
    property bool acceptEnabled: true
    property bool opened: false
    property int keyColumns: 3
    property int keyRows: 4
    default property alias display: displayColumn.data
    property alias keyPad: keyArea.data

    readonly property real keyWidth: (keyArea.width - (keyColumns - 1) * Theme.spacingSmall) / keyColumns
    readonly property real keyHeight: Math.min(Theme.touchTarget,
                                               (keyArea.height - (keyRows - 1) * Theme.spacingSmall) / keyRows)
    readonly property real displayWidth: displayColumn.width

    signal accepted()
    signal rejected()

    function open() { opened = true }
    function close() { opened = false }

    // A second touch while the frame fades out must not answer twice.
    function accept() {
        if (!opened || !acceptEnabled)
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

        // Touches outside the card go nowhere: the pad is modal.
        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: card
        objectName: "keyPadCard"
        anchors.centerIn: parent
        width: Math.min(frame.width - 2 * Theme.margin, Theme.dialogWidthWide)
        height: frame.height - 2 * Theme.margin
        radius: Theme.radius
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.outline

        // Touches on the card stay on it.
        MouseArea {
            anchors.fill: parent
        }

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.radius
            anchors.rightMargin: Theme.radius
            height: Theme.accentLineWidth
            color: Theme.accent
        }

        Text {
            id: titleText
            objectName: "keyPadTitle"
            textFormat: Text.PlainText
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.spacing
            text: frame.title
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            id: stage
            objectName: "keyPadStage"
            anchors.top: titleText.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacing

            Column {
                id: displayColumn
                anchors.top: parent.top
                anchors.left: parent.left
                width: (stage.width - Theme.spacingLarge) * 0.45
                spacing: Theme.spacingSmall
            }

            Row {
                id: buttons
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: displayColumn.width
                height: frame.keyHeight
                spacing: Theme.spacingSmall

                PanelButton {
                    objectName: "rejectButton"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    text: frame.rejectText
                    onClicked: frame.reject()
                }
                PanelButton {
                    objectName: "acceptButton"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    highlighted: true
                    enabled: frame.acceptEnabled
                    text: frame.acceptText
                    onClicked: frame.accept()
                }
            }

            Item {
                id: keyArea
                objectName: "keyPadKeys"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: stage.width - displayColumn.width - Theme.spacingLarge
            }
        }
    }
}
