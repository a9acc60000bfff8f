import QtQuick 2.15
import ".."
import "../components"

// One chamber fan driven by hand: a speed level from 0 to 5 (each tap one
// more, after 5 back to 0) and a direction. A level above 0 runs the fan at
// level x 20 percent, level 0 stops it.
Rectangle {
    id: control

    property int fan: 1
    property var service: null
    property int level: 0
    property bool reverse: false

    implicitHeight: column.implicitHeight + 2 * Theme.spacingSmall
    radius: Theme.radius
    color: Theme.surface
    border.width: Theme.borderWidth
    border.color: level > 0 ? Theme.accent : Theme.outline

    function send() {
        if (!service)
            return
        if (level > 0)
            service.fanStarted(fan, level * 20, reverse ? 1 : 0)
        else
            service.fanStopped(fan)
    }

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.spacingSmall
        spacing: Theme.spacingSmall

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("%1 %2").arg(qsTr("Fan") + Tr.emptyStr()).arg(control.fan)
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        OutputToggle {
            objectName: "level"
            width: parent.width
            // The speed the level asks for, in percent.
            text: qsTr("Speed %1 %").arg(control.level * 20) + Tr.emptyStr()
            on: control.level > 0
            enabled: !!control.service
            onToggled: {
                control.level = (control.level + 1) % 6
                control.send()
            }
        }

        OutputToggle {
            objectName: "direction"
            width: parent.width
            text: (control.reverse ? qsTr("Reverse") : qsTr("Forward")) + Tr.emptyStr()
            on: control.reverse
            enabled: !!control.service
            onToggled: {
                control.reverse = on
                control.send()
            }
        }
    }
}
