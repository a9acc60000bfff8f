import QtQuick 2.15
import "qrc:/"
import "qrc:/components"

// A button with a segment bar: each touch steps the value from its minimum
// up to its maximum and back to the minimum (downwards when counting down),
// and hands the new value on. At the minimum the bar may show a word
// instead of empty segments ("AUTO").
PanelButton {
    id: button

    property int value: 0
    property int minimum: 0
    property int maximum: 3
    property bool countDown: false
    // Shown in place of the bar while the value is at its minimum.
    property string minimumText

    signal valueSelected(int value)

    function nextValue() {
        if (countDown)
            return value <= minimum ? maximum : value - 1
        return value >= maximum ? minimum : value + 1
    }

    onClicked: valueSelected(nextValue())

    // The label sits above the bar.
    Item {
        id: barArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingSmall
        height: Math.max(Theme.spacingSmall, parent.height * 0.15)

        Row {
            id: bar
            objectName: "segmentBar"
            anchors.fill: parent
            spacing: Sizes.lineHeight * 2
            visible: !(button.value <= button.minimum && button.minimumText !== "")

            readonly property int segments: Math.max(1, button.maximum - button.minimum)

            Repeater {
                model: bar.segments

                Rectangle {
                    objectName: "segment" + index
                    readonly property bool filled: index < button.value - button.minimum
                    width: (bar.width - (bar.segments - 1) * bar.spacing) / bar.segments
                    height: bar.height
                    radius: Theme.radiusSmall / 2
                    color: filled ? (button.highlighted ? Theme.textOnAccent : Theme.accent) : Theme.outline
                }
            }
        }

        Text {
            objectName: "minimumText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: !bar.visible
            text: button.minimumText
            color: button.foreground
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
    }
}
