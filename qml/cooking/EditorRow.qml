import QtQuick 2.15
import ".."

// One line of the step editor: what is set, on the left, and its control
// (the default child) on the right.
Item {
    id: row

    property string label
    // Share of the width for the label.
    property real labelShare: 0.34
    default property alias control: slot.data

    implicitHeight: Theme.touchTarget

    Text {
        textFormat: Text.PlainText
        id: caption
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(row.width * row.labelShare) - Theme.spacing
        height: parent.height
        text: row.label
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }

    Item {
        id: slot
        anchors.left: caption.right
        anchors.leftMargin: Theme.spacing
        anchors.right: parent.right
        height: parent.height
    }
}
