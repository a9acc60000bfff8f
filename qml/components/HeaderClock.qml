import QtQuick 2.15
import ".."

// The time of day in the page headers: "hh:mm", or "AP hh:mm" on a 12-hour
// clock, then on two lines in the same width, so that the header keeps its
// layout. The clock format is read anew every second, so a new one shows
// within a second.
Text {
    id: clock

    objectName: "headerClock"
    readonly property var locale: typeof localeViewController !== "undefined" ? localeViewController : null
    property bool format24: true
    property date now: new Date()

    function tick() {
        format24 = !locale || locale.timeFormat24
        now = new Date()
    }

    textFormat: Text.PlainText
    text: Qt.formatTime(now, format24 ? "hh:mm" : "AP hh:mm")
    width: Math.ceil(widest.advanceWidth)
    color: Theme.textMuted
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap

    TextMetrics {
        id: widest
        font: clock.font
        text: "00:00"
    }

    Timer {
        interval: 1000
        running: true
        repeat: true
        triggeredOnStart: true
        onTriggered: clock.tick()
    }
}
