import QtQuick 2.15
import "qrc:/"
import "qrc:/components"

// The oven's logs to the USB stick on the compact panel: "HACCP" writes the
// HACCP export there (and starts the records afresh), as in the main
// program; "Logbook" copies the error log. An export that fails shows its
// notice; one that succeeds ends silently.
Rectangle {
    id: page

    objectName: "logbookPage"
    readonly property var controller: typeof importExportViewController !== "undefined" ? importExportViewController : null
    readonly property var stick: typeof usb !== "undefined" ? usb : null
    // The export being started: its result may come before the press returns.
    property string starting
    // Exports started and not yet answered, oldest first; their results come
    // in that order.
    property var waiting: []

    signal closed()
    signal notificationRequested(string text, int seconds, int position, bool warning)

    // The failure text of each export.
    readonly property var failures: ({
        "haccp": qsTr("Export HACCP failed") + Tr.emptyStr(),
        "log": qsTr("Export log file failed") + Tr.emptyStr()
    })

    function press(kind) {
        if (!controller)
            return
        starting = kind
        if (kind === "haccp")
            controller.exportHaccpClicked()
        else
            controller.exportLogClicked()
        if (starting !== "")
            waiting = waiting.concat([kind])
        starting = ""
    }

    // nothing: there was nothing to export (no error has been logged),
    // which is said as it is, not as a failure.
    function answer(ok, nothing) {
        var kind = starting
        if (kind !== "") {
            starting = ""
        } else if (waiting.length > 0) {
            kind = waiting[0]
            waiting = waiting.slice(1)
        } else {
            return
        }
        if (nothing)
            notificationRequested(qsTr("There is no error log to export.") + Tr.emptyStr(), 3, 2, false)
        else if (!ok)
            notificationRequested(failures[kind], 3, 2, true)
    }

    color: Theme.background

    Connections {
        target: page.controller
        ignoreUnknownSignals: true
        function onFinished() { page.answer(true) }
        function onFailed() { page.answer(false) }
        function onNothingToExport() { page.answer(true, true) }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Logbook") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Flickable {
        id: actions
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
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: (page.stick && !page.stick.detected
                       ? qsTr("No USB stick found. Insert one to take the logs.")
                       : qsTr("The logs are written to the USB stick.")) + Tr.emptyStr()
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
            }

            PanelButton {
                objectName: "haccpButton"
                width: parent.width
                height: Theme.barHeight
                wraps: true
                highlighted: true
                text: qsTr("HACCP") + Tr.emptyStr()
                onClicked: page.press("haccp")
            }

            PanelButton {
                objectName: "logBookButton"
                width: parent.width
                height: Theme.barHeight
                wraps: true
                text: qsTr("Logbook") + Tr.emptyStr()
                onClicked: page.press("log")
            }
        }
    }

    ScrollHint {
        flickable: actions
    }
}
