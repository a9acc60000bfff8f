import QtQuick 2.15
import ".."

// Title bar at the top of every page: an optional back button, the page
// title, and room on the right for items of the page (default children).
Rectangle {
    id: header

    property string title
    property bool backVisible: false
    default property alias trailing: trailingRow.data

    signal backClicked()

    implicitHeight: Theme.headerHeight
    color: Theme.surface

    PanelButton {
        id: back
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: Theme.touchTarget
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
        height: titleText.font.pixelSize
        radius: width / 2
        color: Theme.accent
    }

    Text {
        id: titleText
        anchors.left: marker.right
        anchors.leftMargin: Theme.spacing - Theme.accentLineWidth
        anchors.right: trailingRow.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        elide: Text.ElideRight
    }

    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingSmall
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.borderWidth
        color: Theme.outline
    }
}
