import QtQuick 2.15
import ".."

// The current errors, oldest first: number, clock time, code and what it
// means. Errors the operator has acknowledged are shown dimmed.
ListView {
    id: list

    property QtObject controller

    implicitHeight: contentHeight
    clip: true
    spacing: Theme.spacingSmall
    boundsBehavior: Flickable.StopAtBounds
    model: controller ? controller.model : null

    function clockTime(seconds) {
        var s = Math.max(0, seconds)
        function two(n) { return (n < 10 ? "0" : "") + n }
        return two(Math.floor(s / 3600)) + ":" + two(Math.floor(s / 60) % 60) + ":" + two(s % 60)
    }

    delegate: Rectangle {
        objectName: "errorRow"
        // Clear of the scroll bar.
        width: list.width - 2 * Theme.scrollBarWidth
        height: content.implicitHeight + 2 * Theme.spacingSmall
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        enabled: model.status === 0
        opacity: enabled ? 1 : Theme.disabledOpacity

        Column {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing

            Row {
                spacing: Theme.spacing

                Text {
                    textFormat: Text.PlainText
                    objectName: "errorNumber"
                    text: (index + 1) + "."
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "errorTime"
                    text: list.clockTime(model.time)
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "errorCode"
                    text: model.code
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "errorName"
                    text: model.name
                    visible: text !== ""
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "errorDetails"
                width: parent.width
                text: model.details
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
            }
        }
    }
}
