import QtQuick 2.15
import "qrc:/"
import "qrc:/components"

// Title bar at the top of every page of the recipe editor: an optional back
// button, the page title, the clock where it leaves the title room enough,
// room for items of the page (default children) and, at the right end, the
// temperature unit and the interface language, each opening its list. The
// editor has no errors to show. A long title takes two lines and a smaller
// font before it is shortened.
Rectangle {
    id: header

    property string title
    property bool backVisible: false
    // Kept for the pages of the main tree; the editor shows no error button.
    property bool errorButtonVisible: false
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
        height: Theme.fontTitle
        radius: width / 2
        color: Theme.accent
    }

    Text {
        id: titleText
        textFormat: Text.PlainText
        objectName: "pageTitle"
        anchors.left: marker.right
        anchors.leftMargin: Theme.spacing - Theme.accentLineWidth
        anchors.right: clock.visible ? clock.left : trailingRow.left
        anchors.rightMargin: clock.visible ? Theme.spacingSmall : Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height - 2 * Theme.spacingSmall
        text: header.title
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontSmall
        // Words are not broken: the font shrinks first.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    HeaderClock {
        id: clock
        // The room between the title's start and the page's items.
        readonly property real titleRoom: trailingRow.x - titleText.x - Theme.spacing
        anchors.right: trailingRow.left
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        // Only beside a title that keeps its full size.
        visible: titleRoom - width - Theme.spacingSmall >= Math.max(2 * Theme.touchTarget, titleText.implicitWidth)
    }

    Row {
        id: trailingRow
        anchors.right: unitButton.left
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingSmall
    }

    // Narrower than a page's own buttons: two more of them in every header
    // must leave the title its room.
    readonly property int sideButtonWidth: Math.round(Theme.touchTarget * 0.75)

    // A flat button whose label takes its whole width: "°C" or "°F".
    Item {
        id: unitButton
        objectName: "unitButton"
        readonly property var config: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                      ? ovenConfigViewController.ovenConfig : null
        readonly property string text: config && config.isFahrenheit ? "\u00b0F" : "\u00b0C"
        anchors.right: languageButton.left
        anchors.verticalCenter: parent.verticalCenter
        width: header.sideButtonWidth
        height: Theme.touchTarget

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: unitTouch.pressed ? Theme.surfacePressed : Theme.transparent
        }

        Text {
            textFormat: Text.PlainText
            anchors.fill: parent
            text: unitButton.text
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            id: unitTouch
            anchors.fill: parent
            onClicked: {
                if (typeof editorRoot !== "undefined")
                    editorRoot.showPopup("unit")
            }
        }
    }

    PanelButton {
        id: languageButton
        objectName: "languageButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        width: header.sideButtonWidth
        height: Theme.touchTarget
        flat: true
        picture: "qrc:/wLanguage.png"
        onClicked: {
            if (typeof editorRoot !== "undefined")
                editorRoot.showPopup("language")
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.borderWidth
        color: Theme.outline
    }
}
