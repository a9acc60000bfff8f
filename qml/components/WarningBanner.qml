import QtQuick 2.15
import ".."

// A timed warning across the top of the panel, over pages and dialogs. A new
// message replaces the one shown and starts its time afresh. It takes no
// touches: what lies below stays usable while it shows.
Item {
    id: banner

    property string message
    // False for a plain notice, such as a finished export.
    property bool warning: true
    readonly property bool shown: hideTimer.running

    // Shows the text for the given number of seconds, as a warning unless
    // asWarning is false; an empty text or no time takes the banner down.
    function show(text, seconds, asWarning) {
        if (!text || !(seconds > 0)) {
            hide()
            return
        }
        message = text
        warning = asWarning !== false
        hideTimer.interval = seconds * 1000
        hideTimer.restart()
    }

    function hide() {
        hideTimer.stop()
    }

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: Theme.margin
    height: card.height
    z: 200
    opacity: shown ? 1 : 0
    visible: shown || opacity > 0

    Behavior on opacity { NumberAnimation { duration: Theme.fadeDuration } }

    Timer {
        id: hideTimer
        objectName: "bannerTimer"
    }

    Rectangle {
        id: card
        objectName: "bannerCard"
        width: parent.width
        height: Math.max(Theme.touchTarget, text.implicitHeight + 2 * Theme.spacing)
        radius: Theme.radius
        color: banner.warning ? Theme.accent : Theme.surfaceRaised
        border.width: Theme.borderWidth
        border.color: banner.warning ? Theme.accentPressed : Theme.accent

        PanelIcon {
            id: sign
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            name: "warning"
            color: Theme.textOnAccent
            visible: banner.warning
        }

        Text {
            textFormat: Text.PlainText
            id: text
            objectName: "bannerText"
            anchors.left: sign.visible ? sign.right : parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: banner.message
            color: banner.warning ? Theme.textOnAccent : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
}
