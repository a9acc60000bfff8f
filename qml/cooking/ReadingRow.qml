import QtQuick 2.15
import ".."

// A reading of the running cooking: what it is and its value.
Item {
    id: row

    property string label
    property string value
    property bool large: false

    implicitHeight: Math.max(caption.implicitHeight, reading.implicitHeight)

    Text {
        id: caption
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: reading.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
    }

    Text {
        id: reading
        textFormat: Text.PlainText
        objectName: row.objectName + "Value"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width / 2)
        text: row.value
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: row.large ? Theme.fontTitle : Theme.fontButton
        font.bold: true
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
}
