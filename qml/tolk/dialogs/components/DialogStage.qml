import QtQuick 2.15
import "qrc:/"

// The content area of a full-screen dialog: a picture filling most of its
// height (the share given by the size table), a line of text below it, and
// room for buttons (default children) at the bottom.
Item {
    id: stage

    property string text
    // The picture: an item drawn in the picture's place.
    property alias picture: pictureSlot.data
    property real pictureFactor: Sizes.dialogImageHeightFactorFull
    default property alias buttons: buttonRow.data

    // 90 % of the stage holds the picture and its text, the rest the buttons.
    readonly property real contentHeight: height * 0.9

    Item {
        id: pictureSlot
        objectName: "dialogPicture"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: stage.contentHeight * stage.pictureFactor
    }

    Text {
        objectName: "dialogStageText"
        textFormat: Text.PlainText
        anchors.top: pictureSlot.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttonRow.top
        text: stage.text
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }

    Row {
        id: buttonRow
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: childrenRect.height
        spacing: Theme.spacing
    }
}
