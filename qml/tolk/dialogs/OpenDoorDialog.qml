import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/qmlTolk/dialogs/components"

// Full-screen door animation: asks to open the door (or, with closing set,
// to close it), with an optional stop button. Stop closes the dialog and
// tells the page.
Rectangle {
    id: dialog

    property bool opened: false
    // Asks to close the door instead of opening it.
    property bool closing: false
    property bool stopVisible: false
    property string text: (closing ? qsTr("Please close the door") : qsTr("Please open the door")) + Tr.emptyStr()

    signal stopClicked()

    function open() { opened = true }
    function close() { opened = false }

    anchors.fill: parent
    z: 100
    visible: opened
    color: Theme.background

    // Touches go nowhere but to the dialog's own buttons.
    MouseArea {
        anchors.fill: parent
    }

    DialogStage {
        anchors.fill: parent
        anchors.margins: Theme.margin
        text: dialog.text
        pictureFactor: Sizes.dialogImageHeightFactorFull

        picture: Item {
            anchors.fill: parent

            // The oven front: the cabinet, and its door swinging open or shut.
            Rectangle {
                id: cabinet
                anchors.centerIn: parent
                height: parent.height * 0.9
                width: height * 1.1
                radius: Theme.radius
                color: Theme.surface
                border.width: Theme.borderWidth * 2
                border.color: Theme.outline

                Rectangle {
                    id: door
                    objectName: "doorPanel"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.margins: Theme.spacingSmall
                    width: parent.width - 2 * Theme.spacingSmall
                    radius: Theme.radiusSmall
                    color: Theme.surfaceRaised
                    border.width: Theme.borderWidth
                    border.color: Theme.accent

                    transform: Rotation {
                        id: swing
                        origin.x: 0
                        origin.y: door.height / 2
                        axis { x: 0; y: 1; z: 0 }
                    }

                    SequentialAnimation {
                        running: dialog.opened
                        loops: Animation.Infinite
                        NumberAnimation {
                            target: swing; property: "angle"
                            from: dialog.closing ? -70 : 0; to: dialog.closing ? 0 : -70
                            duration: Theme.spinDuration * 2; easing.type: Easing.InOutQuad
                        }
                        PauseAnimation { duration: Theme.spinDuration }
                    }
                }
            }
        }

        PanelButton {
            objectName: "doorStopButton"
            visible: dialog.stopVisible
            width: Math.max(implicitWidth, Theme.touchTarget * 3)
            height: Sizes.startHeight
            icon: "stop"
            text: qsTr("Stop") + Tr.emptyStr()
            onClicked: {
                dialog.close()
                dialog.stopClicked()
            }
        }
    }
}
