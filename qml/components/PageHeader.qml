import QtQuick 2.15
import ".."
import "../errors"

// Title bar at the top of every page: an optional back button, the page
// title, the clock where it leaves the title room enough, room on the right
// for items of the page (default children) and, at the right end, the error
// button while any error is listed. A long title takes two lines and a
// smaller font before it is shortened.
Rectangle {
    id: header

    property string title
    property bool backVisible: false
    // Off on a page that shows the error button elsewhere (the main page).
    property bool errorButtonVisible: true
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
        anchors.right: flushSign.visible ? flushSign.left : clock.visible ? clock.left : trailingRow.left
        // The small gap, as beside the clock: a short title between the
        // page's items keeps its word whole.
        anchors.rightMargin: Theme.spacingSmall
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

    // The title on one line at its full size, measured apart: the title's
    // own implicit width follows the room it is given (it wraps and
    // shrinks), and the clock and the flush sign that take that room would
    // loop on it.
    Text {
        id: fullTitle
        visible: false
        textFormat: Text.PlainText
        text: header.title
        font: titleText.font
    }

    HeaderClock {
        id: clock
        // The room between the title's start and the page's items.
        readonly property real titleRoom: trailingRow.x - titleText.x - Theme.spacing
        anchors.right: trailingRow.left
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        // Only beside a title that keeps its full size, and not while the
        // boiler-flush sign takes its place.
        visible: !flushSign.visible
                 && titleRoom - width - Theme.spacingSmall >= Math.max(2 * Theme.touchTarget, fullTitle.implicitWidth)
    }

    BoilerFlushSign {
        id: flushSign
        anchors.right: trailingRow.left
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        // The words only beside a title that keeps its full size.
        room: trailingRow.x - titleText.x - 2 * Theme.spacingSmall
              - Math.max(2 * Theme.touchTarget, fullTitle.implicitWidth)
    }

    Row {
        id: trailingRow
        anchors.right: errorButton.visible ? errorButton.left : parent.right
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingSmall
    }

    ErrorButton {
        id: errorButton
        objectName: "headerErrorButton"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingSmall
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: Theme.touchTarget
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
