import QtQuick 2.15
import ".."
import "../components"
import "../cooking"

// What the oven asks or does while no list is shown: an optional picture, a
// title, a line of explanation, an optional progress bar and up to two
// buttons.
Item {
    id: panel

    property string image            // empty or not loadable: no picture
    property string title
    property string text
    property bool showProgress: false
    property real progress: 0
    property string acceptText       // empty: no button
    property string rejectText       // empty: no button

    signal accepted()
    signal rejected()

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingLarge

        Image {
            objectName: "promptImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: visible ? Math.min(parent.width, panel.height / 3) : 0
            height: width
            visible: panel.image !== "" && status === Image.Ready
            source: panel.image
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }

        Text {
            textFormat: Text.PlainText
            objectName: "promptTitle"
            width: parent.width
            text: panel.title
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Text {
            textFormat: Text.PlainText
            objectName: "promptText"
            width: parent.width
            visible: text !== ""
            text: panel.text
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        ProgressBar {
            width: parent.width
            visible: panel.showProgress
            progress: panel.progress
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing

            PanelButton {
                objectName: "promptReject"
                visible: panel.rejectText !== ""
                width: Math.min(implicitWidth, (panel.width - Theme.spacing) / 2)
                text: panel.rejectText
                onClicked: panel.rejected()
            }

            PanelButton {
                objectName: "promptAccept"
                visible: panel.acceptText !== ""
                highlighted: true
                width: Math.min(implicitWidth, panel.rejectText !== "" ? (panel.width - Theme.spacing) / 2
                                                                       : panel.width)
                text: panel.acceptText
                onClicked: panel.accepted()
            }
        }
    }
}
