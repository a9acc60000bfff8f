import QtQuick 2.15
import ".."
import "../components"

// One key of the on-screen keyboard. It acts when released; held down long
// enough to count as press-and-hold, it also repeats its action every 200 ms
// until released. A key without a character (a blank) shows nothing and
// does nothing.
Item {
    id: key

    property string text
    property string icon             // PanelIcon name instead of a text
    property bool highlighted: false // a toggle that is on, the Enter key
    property bool blank: text === "" && icon === ""
    property int fontSize: Theme.fontButton
    property alias holdInterval: touch.pressAndHoldInterval
    readonly property alias pressed: touch.pressed
    readonly property alias repeating: repeat.running

    signal activated()

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.spacingSmall / 4
        radius: Theme.radiusSmall
        visible: !key.blank
        color: key.highlighted ? (touch.pressed ? Theme.accentPressed : Theme.accent)
                               : (touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
        border.width: touch.pressed ? Theme.borderWidth : 0
        border.color: Theme.accent

        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            visible: key.icon === ""
            text: key.text
            color: key.highlighted ? Theme.textOnAccent : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: key.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontSmall / 2
        }

        PanelIcon {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height, Theme.iconSize)
            height: width
            visible: key.icon !== ""
            name: key.icon
            color: key.highlighted ? Theme.textOnAccent : Theme.text
        }
    }

    MouseArea {
        id: touch
        objectName: "keyTouch"
        anchors.fill: parent
        enabled: !key.blank
        onPressAndHold: repeat.start()
        onReleased: {
            repeat.stop()
            // A finger slid off the key before lifting does not type.
            if (mouse.x >= 0 && mouse.x < width && mouse.y >= 0 && mouse.y < height)
                key.activated()
        }
        onCanceled: repeat.stop()
    }

    Timer {
        id: repeat
        objectName: "repeatTimer"
        interval: 200
        repeat: true
        triggeredOnStart: true
        onTriggered: key.activated()
    }
}
