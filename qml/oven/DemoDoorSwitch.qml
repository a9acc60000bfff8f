import QtQuick 2.15
import ".."

// The demo-mode door switch: a small dark strip that shows the simulated
// door and toggles it when touched. Main shows it in demo mode only.
Rectangle {
    id: root

    property QtObject controller       // the controller "dummyViewController"
    readonly property bool doorOpen: controller ? controller.isDoorOpen : false

    // 128 x 24: a developer aid, kept out of the way of the real controls.
    width: Theme.touchTarget + Theme.iconSize + Theme.spacingLarge
    height: Theme.spacingLarge
    color: Theme.background

    Text {
        textFormat: Text.PlainText
        objectName: "doorText"
        anchors.centerIn: parent
        text: (root.doorOpen ? qsTr("Door Open!") : qsTr("Door Closed!")) + Tr.emptyStr()
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (root.controller)
                root.controller.doorClicked()
        }
    }
}
