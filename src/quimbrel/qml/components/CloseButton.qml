import QtQuick 2.15
import "../theme"

// Square button with a white cross: leaves the chooser without a choice.
Rectangle {
    id: button

    signal clicked()

    width: Theme.closeButtonSize
    height: Theme.closeButtonSize
    color: area.pressed ? Theme.buttonPressed : Theme.transparent

    Image {
        anchors.centerIn: parent
        width: parent.width / 2
        height: parent.height / 2
        source: "qrc:/images/wX.png"
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
