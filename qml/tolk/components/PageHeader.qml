import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/errors"

// The landscape title row above a page's stage, as high as the side footer
// is wide: an optional back button, the title, the clock, room for items of
// the page (default children), an optional close button and, at the right
// end, the error button while any error is listed. Clock and close button
// show together; a long title shrinks, then is shortened.
Rectangle {
    id: header

    property string title
    property bool backVisible: false
    property bool closeVisible: false
    // A picture beside the title (a recipe's, say); empty for none.
    property string titleImage
    // Off on a page that shows the error button elsewhere (the main page).
    property bool errorButtonVisible: true
    default property alias trailing: trailingRow.data

    // Buttons of the header, square, a small margin inside the row.
    readonly property real buttonSize: height - Theme.spacingSmall

    signal backClicked()
    signal closeClicked()

    implicitHeight: Sizes.headerHeight
    implicitWidth: Sizes.headerWidth
    color: Theme.surface

    PanelButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingSmall / 2
        anchors.verticalCenter: parent.verticalCenter
        width: header.buttonSize
        height: header.buttonSize
        flat: true
        icon: "back"
        visible: header.backVisible
        onClicked: header.backClicked()
    }

    Rectangle {
        id: marker
        anchors.left: back.visible ? back.right : parent.left
        anchors.leftMargin: back.visible ? Theme.spacingSmall : Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.accentLineWidth
        height: Theme.fontTitle
        radius: width / 2
        color: Theme.accent
    }

    Image {
        id: titlePicture
        objectName: "titleImage"
        anchors.left: marker.right
        anchors.leftMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? header.buttonSize : 0
        height: header.buttonSize
        visible: header.titleImage !== "" && status === Image.Ready
        source: header.titleImage
        sourceSize.height: header.buttonSize
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }

    Text {
        id: titleText
        textFormat: Text.PlainText
        objectName: "pageTitle"
        anchors.left: titlePicture.visible ? titlePicture.right : marker.right
        anchors.leftMargin: titlePicture.visible ? Theme.spacingSmall : Theme.spacing - Theme.accentLineWidth
        anchors.right: flushSign.visible ? flushSign.left : clock.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - Theme.spacingSmall
        text: header.title
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontSmall
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    HeaderClock {
        id: clock
        anchors.right: trailingRow.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
    }

    // Beside the clock while the oven flushes its boiler.
    BoilerFlushSign {
        id: flushSign
        anchors.right: clock.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        room: clock.x - titleText.x - 2 * Theme.spacing - Math.max(2 * header.buttonSize, titleText.implicitWidth)
    }

    Row {
        id: trailingRow
        anchors.right: close.visible ? close.left : errorButton.visible ? errorButton.left : parent.right
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingSmall
    }

    // The pages size their header buttons for the upright header: they are
    // fitted into this lower row, square ones kept square.
    Component.onCompleted: {
        for (var i = 0; i < trailingRow.children.length; ++i) {
            var item = trailingRow.children[i]
            if (item.height > buttonSize) {
                if (item.width === item.height)
                    item.width = buttonSize
                item.height = buttonSize
            }
        }
    }

    PanelButton {
        id: close
        objectName: "closeButton"
        anchors.right: errorButton.visible ? errorButton.left : parent.right
        anchors.rightMargin: Theme.spacingSmall / 2
        anchors.verticalCenter: parent.verticalCenter
        width: header.buttonSize
        height: header.buttonSize
        flat: true
        text: "✕"
        visible: header.closeVisible
        onClicked: header.closeClicked()
    }

    ErrorButton {
        id: errorButton
        objectName: "headerErrorButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingSmall / 2
        anchors.verticalCenter: parent.verticalCenter
        width: header.buttonSize
        height: header.buttonSize
        compact: true
        controller: header.errorButtonVisible && typeof errorHandlerViewController !== "undefined"
                    ? errorHandlerViewController : null
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.borderWidth
        color: Theme.outline
    }
}
