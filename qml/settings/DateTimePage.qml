import QtQuick 2.15
import ".."
import "../components"

// Date, time of day and clock format. The time shown keeps running while the
// page is open; a change is kept as an offset from the clock, so confirming
// late does not set the clock back. "Save" hands over the clock format, the
// zone (set on the time-zone page) and the date and time, in that order.
Rectangle {
    id: page

    objectName: "dateTimePage"
    color: Theme.background

    signal closed()

    readonly property var ctrl: typeof localeViewController !== "undefined" ? localeViewController : null

    property bool format24: true
    property string zone: "UTC"
    // How far the user moved the clock, in milliseconds.
    property real offset: 0
    property date now: new Date()
    readonly property date shownTime: new Date(now.getTime() + offset)

    function monthName(month) {
        return [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"), qsTr("June"),
                qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"),
                qsTr("December")][month] + Tr.emptyStr()
    }

    function daysInMonth(year, month) {
        return new Date(year, month + 1, 0).getDate()
    }

    // Moves one field of the time shown; day, month, hour and minute go
    // round within their range, the other fields stay.
    function shift(field, delta) {
        var t = new Date(shownTime.getTime())
        var year = t.getFullYear(), month = t.getMonth(), day = t.getDate()
        var hour = t.getHours(), minute = t.getMinutes(), second = t.getSeconds()
        if (field === "day") {
            var days = daysInMonth(year, month)
            day = (day - 1 + delta + days) % days + 1
        } else if (field === "month") {
            month = (month + delta + 12) % 12
        } else if (field === "year") {
            year = Math.max(1970, year + delta)
        } else if (field === "hour") {
            hour = (hour + delta + 24) % 24
            second = 0
        } else if (field === "minute") {
            minute = (minute + delta + 60) % 60
            second = 0
        }
        day = Math.min(day, daysInMonth(year, month))
        var shifted = new Date(year, month, day, hour, minute, second)
        now = new Date()
        offset = shifted.getTime() - now.getTime()
    }

    function save() {
        ctrl.timeFormat24Selected(format24)
        ctrl.timeZoneSelected(zone)
        ctrl.dateTimeChanged(new Date(Date.now() + offset))
        page.closed()
    }

    Component.onCompleted: {
        if (!ctrl)
            return
        format24 = ctrl.timeFormat24
        zone = ctrl.timeZone
        now = new Date()
        offset = ctrl.getSytemTime().getTime() - now.getTime()
    }

    Timer {
        interval: 250
        running: true
        repeat: true
        onTriggered: page.now = new Date()
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Date and time") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()

        PanelButton {
            objectName: "saveButton"
            text: qsTr("Save") + Tr.emptyStr()
            highlighted: true
            enabled: !!page.ctrl
            onClicked: page.save()
        }
    }

    Flickable {
        id: view
        objectName: "dateTimeView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: view.width - 2 * Theme.margin
            spacing: Theme.spacingSmall

            Text {
                textFormat: Text.PlainText
                objectName: "shownTime"
                width: parent.width
                text: Qt.formatDateTime(page.shownTime, page.format24 ? "yyyy-MM-dd   hh:mm:ss"
                                                                     : "yyyy-MM-dd   AP hh:mm:ss")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }

            // Side by side on a wide panel, one below the other upright.
            Grid {
                id: steppers
                width: parent.width
                columns: width > 2 * Theme.dialogWidth * 0.8 ? 2 : 1
                rows: columns === 2 ? 3 : 5
                flow: Grid.TopToBottom
                columnSpacing: Theme.spacing
                rowSpacing: Theme.spacingSmall
                readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

                ValueStepper {
                    objectName: "day"
                    width: steppers.cellWidth
                    caption: qsTr("Day") + Tr.emptyStr()
                    value: page.shownTime.getDate()
                    onDecreased: page.shift("day", -1)
                    onIncreased: page.shift("day", 1)
                }
                ValueStepper {
                    objectName: "month"
                    width: steppers.cellWidth
                    caption: qsTr("Month") + Tr.emptyStr()
                    value: page.monthName(page.shownTime.getMonth())
                    onDecreased: page.shift("month", -1)
                    onIncreased: page.shift("month", 1)
                }
                ValueStepper {
                    objectName: "year"
                    width: steppers.cellWidth
                    caption: qsTr("Year") + Tr.emptyStr()
                    value: page.shownTime.getFullYear()
                    onDecreased: page.shift("year", -1)
                    onIncreased: page.shift("year", 1)
                }
                ValueStepper {
                    objectName: "hour"
                    width: steppers.cellWidth
                    caption: qsTr("Hour") + Tr.emptyStr()
                    value: Qt.formatTime(page.shownTime, page.format24 ? "hh" : "AP h")
                    onDecreased: page.shift("hour", -1)
                    onIncreased: page.shift("hour", 1)
                }
                ValueStepper {
                    objectName: "minute"
                    width: steppers.cellWidth
                    caption: qsTr("Minute") + Tr.emptyStr()
                    value: Qt.formatTime(page.shownTime, "mm")
                    onDecreased: page.shift("minute", -1)
                    onIncreased: page.shift("minute", 1)
                }
            }

            Item { width: 1; height: Theme.spacingSmall }

            ChoiceRow {
                objectName: "formatChoice"
                caption: qsTr("Clock") + Tr.emptyStr()
                choices: [qsTr("24 hours") + Tr.emptyStr(), qsTr("12 hours (AM/PM)") + Tr.emptyStr()]
                names: ["format24Button", "format12Button"]
                current: page.format24 ? 0 : 1
                onChosen: page.format24 = index === 0
            }

            Item { width: 1; height: Theme.spacingSmall }

            InfoRow {
                objectName: "zoneInfo"
                caption: qsTr("Time zone (set on the time-zone page)") + Tr.emptyStr()
                value: page.zone
            }
        }
    }

    ScrollHint {
        flickable: view
    }
}
