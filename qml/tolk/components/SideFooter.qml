import QtQuick 2.15
import "qrc:/"

// The landscape footer: a column of buttons at the side of the page, as wide
// as the header is high. Its buttons (default children) are those of the
// main tree's footer; they stand from the top, one below the other.
Rectangle {
    id: footer

    default property alias buttons: column.data
    // The side the footer's edge line faces: the page's stage.
    property bool onRight: true

    objectName: "sideFooter"
    implicitWidth: Sizes.footerWidth
    implicitHeight: Sizes.footerHeight
    color: Theme.surface

    Column {
        id: column
        anchors.fill: parent
        anchors.topMargin: Theme.spacingSmall
        anchors.bottomMargin: Theme.spacingSmall
        spacing: Theme.spacingSmall
    }

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: footer.onRight ? parent.left : undefined
        anchors.right: footer.onRight ? undefined : parent.right
        width: Theme.borderWidth
        color: Theme.outline
    }
}
