import QtQuick 2.15
import "qrc:/"

// One recipe or product group of a cookbook list: its picture and name. The
// selected tile carries the accent frame; in the member editors a check in
// the corner tells whether the recipe belongs to the group. The compact
// panel's narrow tiles shrink a name whose longest word does not fit, down
// to a little below the small font, before a word is broken.
Item {
    id: tile

    property string name
    property string image
    property bool selected: false
    property bool checkable: false
    property bool checked: false
    property bool dimmed: false
    readonly property alias pressed: touch.pressed

    // The width of the name's longest word in the body font.
    function widestWord(text) {
        var widest = 0
        var words = text.split(/\s+/)
        for (var i = 0; i < words.length; ++i)
            widest = Math.max(widest, wordMetrics.advanceWidth(words[i]))
        return widest
    }

    FontMetrics {
        id: wordMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: tile.selected
    }

    signal clicked()

    // The name takes up to two lines of its font.
    FontMetrics {
        id: labelFont
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
    }

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: Theme.spacingSmall / 2
        radius: Theme.radius
        color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
        border.width: tile.selected ? Theme.accentLineWidth : Theme.borderWidth
        border.color: tile.selected ? Theme.accent : Theme.outline
        opacity: tile.dimmed ? Theme.disabledOpacity : 1
        scale: touch.pressed ? Theme.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }

        Rectangle {
            id: picture
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.spacingSmall
            height: parent.height - label.height - 3 * Theme.spacingSmall
            radius: Theme.radiusSmall
            color: Theme.surface
            clip: true

            Image {
                anchors.fill: parent
                source: tile.image
                fillMode: Image.PreserveAspectCrop
                // Pictures are decoded when first shown: never on the GUI
                // thread, whatever their size in the file.
                asynchronous: true
                smooth: true
            }
        }

        Text {
            textFormat: Text.PlainText
            id: label
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacingSmall
            height: Math.ceil(2 * labelFont.height)
            text: tile.name
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(Math.round(Theme.fontSmall * 0.8), Math.min(Theme.fontBody,
                Math.floor(Theme.fontBody * width / Math.max(1, tile.widestWord(tile.name)))))
            font.bold: tile.selected
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Rectangle {
            id: check
            objectName: "check"
            visible: tile.checkable
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.spacing
            width: Theme.iconSize + Theme.spacingSmall
            height: width
            radius: width / 2
            color: tile.checked ? Theme.accent : Theme.scrim
            border.width: Theme.borderWidth
            border.color: tile.checked ? Theme.accent : Theme.text

            Canvas {
                id: tick
                anchors.fill: parent
                anchors.margins: parent.width / 4
                visible: tile.checked
                onPaint: {
                    var ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = Theme.borderWidth * 1.5
                    ctx.lineCap = "round"
                    ctx.lineJoin = "round"
                    ctx.strokeStyle = Theme.textOnAccent
                    ctx.beginPath()
                    ctx.moveTo(0, height * 0.55)
                    ctx.lineTo(width * 0.38, height * 0.9)
                    ctx.lineTo(width, height * 0.1)
                    ctx.stroke()
                }
            }
        }
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
