import QtQuick 2.15
import ".."
import "../components"

// The boiler flush as the cooking controller reports it: a question while a
// flush is recommended, a notice when a required flush has started, and one
// while a flush runs. Each shows once per report and stays hidden while an
// error is listed (the error dialog comes first).
Item {
    id: flush

    property var controller
    property var errors

    readonly property int flushState: controller ? controller.boilerFlushState : -1
    readonly property bool blocked: !!errors && errors.errorPresent
    // The report answered or closed; its dialog stays closed until another
    // report comes.
    property int dismissed: -1
    readonly property int shown: blocked || flushState === dismissed ? -1 : flushState

    function sync() {
        question.opened = shown === 1
        notice.opened = shown === 2
        running.opened = shown === 3
    }

    anchors.fill: parent
    z: 100

    onFlushStateChanged: {
        if (flushState !== dismissed)
            dismissed = -1
    }
    onShownChanged: sync()
    Component.onCompleted: sync()

    PanelDialog {
        id: question
        objectName: "boilerFlushQuestion"
        title: qsTr("Boiler flush") + Tr.emptyStr()
        text: qsTr("The boiler should be flushed to remove scale. Flush it now?") + Tr.emptyStr()
        acceptText: qsTr("Flush now") + Tr.emptyStr()
        rejectText: qsTr("Later") + Tr.emptyStr()
        onAccepted: {
            flush.dismissed = 1
            flush.controller.startBoilerFlushClicked()
        }
        onRejected: {
            flush.dismissed = 1
            flush.controller.ignoreBoilerFlushClicked()
        }
    }

    PanelDialog {
        id: notice
        objectName: "boilerFlushNotice"
        title: qsTr("Boiler flush") + Tr.emptyStr()
        text: qsTr("The boiler must be flushed. The flush has started.") + Tr.emptyStr()
        onAccepted: flush.dismissed = 2
    }

    PanelDialog {
        id: running
        objectName: "boilerFlushRunning"
        title: qsTr("Boiler flush") + Tr.emptyStr()
        text: qsTr("The boiler is being flushed. This takes a few minutes.") + Tr.emptyStr()
        onAccepted: flush.dismissed = 3
    }
}
