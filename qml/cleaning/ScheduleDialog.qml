import QtQuick 2.15
import ".."
import "../components"
import "cleaning.js" as Cl

// The weekly schedule of the selected user program, over the whole page:
// on which days it reminds, from when, how often, and when the cleaning is
// due. "Save" hands it to the controller, which writes the program.
Rectangle {
    id: dialog

    property QtObject cleaning
    property bool opened: false

    // Copied when the dialog opens: the controller does not announce them.
    property string name
    property int days: 0
    property int startTime: 0
    property int forceTime: 0
    property int interval: 10
    property bool active: false

    readonly property var dayNames: [qsTr("Mon") + Tr.emptyStr(), qsTr("Tue") + Tr.emptyStr(),
        qsTr("Wed") + Tr.emptyStr(), qsTr("Thu") + Tr.emptyStr(), qsTr("Fri") + Tr.emptyStr(),
        qsTr("Sat") + Tr.emptyStr(), qsTr("Sun") + Tr.emptyStr()]

    // Takes the schedule the controller copied from the selected program.
    function open() {
        if (!cleaning)
            return
        name = cleaning.scheduleName
        days = cleaning.scheduleDays
        startTime = cleaning.scheduleStartTime
        forceTime = cleaning.scheduleForceTime
        interval = Math.max(1, Math.min(30, cleaning.scheduleIntervalMins))
        active = cleaning.scheduleActive !== 0
        opened = true
    }
    function close() { opened = false }

    function save() {
        cleaning.setScheduleDays(days)
        cleaning.setScheduleStartTime(startTime)
        cleaning.setScheduleForceTime(forceTime)
        cleaning.setScheduleIntervalMins(interval)
        cleaning.setScheduleActive(active)
        cleaning.saveSchedule()
        close()
    }

    anchors.fill: parent
    z: 100
    visible: opened
    color: Theme.background

    MouseArea { anchors.fill: parent }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Schedule") + Tr.emptyStr()
        backVisible: true
        onBackClicked: dialog.close()

        PanelButton {
            objectName: "saveScheduleButton"
            text: qsTr("Save") + Tr.emptyStr()
            highlighted: true
            onClicked: dialog.save()
        }
    }

    Flickable {
        id: flick
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: Theme.spacing

            Text {
                objectName: "scheduleName"
                width: parent.width
                text: dialog.name
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                wrapMode: Text.Wrap
            }

            ChoiceRow {
                objectName: "scheduleActive"
                width: parent.width
                title: (dialog.active ? qsTr("Reminders on") : qsTr("Reminders off")) + Tr.emptyStr()
                detail: qsTr("Touch to switch.") + Tr.emptyStr()
                chosen: dialog.active
                onClicked: dialog.active = !dialog.active
            }

            SectionTitle {
                width: parent.width
                text: qsTr("Days") + Tr.emptyStr()
            }

            Grid {
                id: dayGrid
                width: parent.width
                columns: 4
                spacing: Theme.spacingSmall

                Repeater {
                    model: 7
                    PanelButton {
                        objectName: "day" + index
                        width: (dayGrid.width - 3 * dayGrid.spacing) / 4
                        text: dialog.dayNames[index]
                        highlighted: (dialog.days & (1 << index)) !== 0
                        onClicked: dialog.days = dialog.days ^ (1 << index)
                    }
                }
            }

            Row {
                width: parent.width
                spacing: Theme.spacingLarge

                TimeStepper {
                    objectName: "startTime"
                    width: (parent.width - parent.spacing) / 2
                    title: qsTr("Reminders from") + Tr.emptyStr()
                    seconds: dialog.startTime
                    onEdited: dialog.startTime = seconds
                }

                TimeStepper {
                    objectName: "forceTime"
                    width: (parent.width - parent.spacing) / 2
                    title: qsTr("Cleaning due at") + Tr.emptyStr()
                    seconds: dialog.forceTime
                    onEdited: dialog.forceTime = seconds
                }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "onlyFinalWarning"
                width: parent.width
                visible: dialog.forceTime <= dialog.startTime
                text: qsTr("The due time is not after the first reminder: only the final warning comes.")
                      + Tr.emptyStr()
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
            }

            SectionTitle {
                width: parent.width
                text: qsTr("Remind every") + Tr.emptyStr()
            }

            Row {
                spacing: Theme.spacingSmall

                PanelButton {
                    objectName: "intervalDown"
                    width: Theme.touchTarget
                    text: "\u2212"
                    enabled: dialog.interval > 1
                    onClicked: dialog.interval = dialog.interval - 1
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "interval"
                    width: Theme.touchTarget * 2
                    height: Theme.touchTarget
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: Cl.duration(dialog.interval * 60) + Tr.emptyStr()
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    font.bold: true
                }

                PanelButton {
                    objectName: "intervalUp"
                    width: Theme.touchTarget
                    text: "+"
                    enabled: dialog.interval < 30
                    onClicked: dialog.interval = dialog.interval + 1
                }
            }
        }
    }

    ScrollHint {
        flickable: flick
    }
}
