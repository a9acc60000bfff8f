import QtQuick 2.15
import ".."

// The demo-mode door switch: a small dark strip that shows the simulated
// door and toggles it when touched. Main shows it in demo mode only.
Rectangle {
    id: root

    property QtObject controller       // the controller "dummyViewController"
    readonly property bool doorOpen: controller ? controller.isDoorOpen : false

    // A developer aid, as wide as its text and as high as the strip above a
    // page title: Main puts it there, clear of the footers' buttons.
    width: doorText.implicitWidth + 2 * Theme.spacing
    height: Theme.spacingLarge
    color: Theme.background

    Text {
        id: doorText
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
