import QtQuick 2.15
import ".."
import "../components"

// Starts a manual flush of the boiler; the board runs it on its own.
Rectangle {
    id: page

    objectName: "boilerPage"
    color: Theme.background

    signal closed()

    readonly property var service: typeof serviceViewController !== "undefined" ? serviceViewController : null
    readonly property var oven: typeof ovenViewController !== "undefined" ? ovenViewController : null
    // Asked for and not yet over: the note goes once the board has ended
    // the flush it started.
    property bool requested: false

    Connections {
        target: page.oven
        ignoreUnknownSignals: true
        function onBoilerFlushChanged() {
            if (!page.oven.isBoilerFlushRunning)
                page.requested = false
        }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Boiler") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Column {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        ServiceRow {
            objectName: "boilerFlush"
            width: parent.width
            label: qsTr("Boiler Flush") + Tr.emptyStr()
            clickable: !!page.service
            onClicked: {
                page.service.boilerFlushClicked()
                page.requested = true
            }
        }

        // Keeps its place whether shown or not.
        Text {
            objectName: "boilerFlushRequested"
            textFormat: Text.PlainText
            width: parent.width
            opacity: page.requested ? 1 : 0
            text: qsTr("The control board flushes the boiler now.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }
    }
}
