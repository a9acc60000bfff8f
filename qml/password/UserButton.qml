import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"

// Header button that shows the panel's current access level; touching it
// asks for a code to log in as another user.
Item {
    id: control

    objectName: "userButton"
    readonly property bool available: typeof passwordViewController !== "undefined" && !!passwordViewController
    readonly property int level: available ? passwordViewController.securityLevel : SecurityLevel.Infinite
    readonly property alias pressed: touch.pressed

    readonly property string levelName: {
        var names = {}
        names[SecurityLevel.Clerk] = qsTr("Staff")
        names[SecurityLevel.Manager] = qsTr("Manager")
        names[SecurityLevel.Service] = qsTr("Service")
        names[SecurityLevel.Developer] = qsTr("Developer")
        return (names[level] || qsTr("Log in")) + Tr.emptyStr()
    }

    implicitWidth: content.implicitWidth + 2 * Theme.spacing
    implicitHeight: Theme.touchTarget
    width: implicitWidth
    height: implicitHeight
    enabled: available
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: control.pressed ? Theme.surfacePressed : Theme.transparent
        border.width: Theme.borderWidth
        border.color: control.pressed ? Theme.accent : Theme.outline
        scale: control.pressed ? Theme.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }
    }

    Row {
        id: content
        anchors.centerIn: parent
        spacing: Theme.spacingSmall

        PanelIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "user"
            color: control.level > SecurityLevel.Manager ? Theme.accent : Theme.text
        }

        Text {
            textFormat: Text.PlainText
            objectName: "userLevel"
            anchors.verticalCenter: parent.verticalCenter
            text: control.levelName
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: passwordViewController.authenticate()
    }
}
