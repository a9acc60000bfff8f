import QtQuick 2.15
import ".."

// Covers a service page while the oven door is open: outputs are not
// switched by hand with the door open. It takes every touch but the page's
// header, so the way back stays open.
Rectangle {
    id: overlay

    objectName: "closeDoorOverlay"
    readonly property var oven: typeof ovenViewController !== "undefined" ? ovenViewController : null

    visible: !!oven && oven.isDoorOpen
    color: Theme.scrim
    z: 20

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, Theme.dialogWidth)
        height: message.implicitHeight + 2 * Theme.spacingLarge
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.width: Theme.borderWidth
        border.color: Theme.accent

        Text {
            id: message
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacingLarge
            text: qsTr("Please close the door.") + Tr.emptyStr()
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
