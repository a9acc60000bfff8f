import QtQuick 2.15
import "../theme"

// A thin bar at the right edge of a list that is taller than its view: its
// place follows the scroll position, so the user sees that more follows.
Rectangle {
    property Flickable flickable
    // The page the bar's length is measured against.
    property real pageHeight

    readonly property bool scrollable: flickable !== null && flickable.contentHeight > flickable.height

    visible: scrollable
    width: Theme.scrollIndicatorWidth
    radius: width / 2
    color: Theme.scrollIndicator
    height: scrollable
            ? Math.max(flickable.height / flickable.contentHeight
                       * (Theme.scrollIndicatorLongest - Theme.scrollIndicatorShortest) * pageHeight,
                       Theme.scrollIndicatorShortest * pageHeight)
            : 0
    x: flickable ? flickable.x + flickable.width - width - Theme.scrollIndicatorMargin : 0
    y: scrollable
       ? flickable.y + (flickable.contentY - flickable.originY) / (flickable.contentHeight - flickable.height)
         * (flickable.height - height)
       : 0
}
