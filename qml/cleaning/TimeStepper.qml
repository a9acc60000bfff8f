import QtQuick 2.15
import ".."
import "../components"

// A time of day in seconds: hours and minutes, each with a button above to
// go up and one below to go down.
Column {
    id: stepper

    property string title
    property int seconds: 0
    // Minutes per touch of the minute buttons.
    property int minuteStep: 5

    signal edited(int seconds)

    function change(delta) {
        var day = 24 * 3600
        edited(((seconds + delta) % day + day) % day)
    }
    function twoDigits(n) { return (n < 10 ? "0" : "") + n }

    spacing: Theme.spacingSmall

    SectionTitle {
        width: parent.width
        text: stepper.title
    }

    Row {
        spacing: Theme.spacingSmall / 2

        Column {
            spacing: Theme.spacingSmall / 2

            PanelButton {
                objectName: "hourUp"
                width: Theme.touchTarget
                text: "+"
                onClicked: stepper.change(3600)
            }
            Text {
                textFormat: Text.PlainText
                objectName: "hours"
                width: Theme.touchTarget
                horizontalAlignment: Text.AlignHCenter
                text: stepper.twoDigits(Math.floor(stepper.seconds / 3600) % 24)
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            PanelButton {
                objectName: "hourDown"
                width: Theme.touchTarget
                text: "\u2212"
                onClicked: stepper.change(-3600)
            }
        }

        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: ":"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }

        Column {
            spacing: Theme.spacingSmall / 2

            PanelButton {
                objectName: "minuteUp"
                width: Theme.touchTarget
                text: "+"
                onClicked: stepper.change(60 * stepper.minuteStep)
            }
            Text {
                textFormat: Text.PlainText
                objectName: "minutes"
                width: Theme.touchTarget
                horizontalAlignment: Text.AlignHCenter
                text: stepper.twoDigits(Math.floor(stepper.seconds / 60) % 60)
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            PanelButton {
                objectName: "minuteDown"
                width: Theme.touchTarget
                text: "\u2212"
                onClicked: stepper.change(-60 * stepper.minuteStep)
            }
        }
    }
}
