import QtQuick 2.15
import ".."
import "../components"

// Shown while the oven powers off: nothing to touch, only what is happening.
Rectangle {
    id: page

    objectName: "shutdownPage"
    color: Theme.background

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.spacingLarge

        Spinner {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.iconSizeLarge
            height: width
            color: Theme.accent
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("The oven is shutting down") + Tr.emptyStr()
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("Please wait.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    // Takes every touch: nothing below may be started now.
    MouseArea {
        anchors.fill: parent
    }
}
