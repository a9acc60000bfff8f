import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/cooking"

// One count-down per shelf, for food that comes out before the recipe ends.
// The timers run while the oven cooks; when the recipe ends while one still
// runs, the oven keeps its last step going until the last one has run out.
// Opens by itself when a timer has run out or the cooking is extended.
// The compact panel shows four timers to the height of the list.
Rectangle {
    id: panel

    property var trays
    property CookingText texts
    // The recipe has ended and waits for its end to be confirmed.
    property bool finished: false
    readonly property bool opened: !!trays && trays.trayViewVisible
    // The shelf whose timer is being set; -1 for none.
    property int editing: -1
    // The time being set, in seconds.
    property int seconds: 600
    readonly property int timersPerPage: 4

    signal finishConfirmed()

    function open() {
        if (trays)
            trays.trayViewVisible = true
    }
    // Closing confirms every timer that has run out.
    function close() {
        editing = -1
        if (!trays)
            return
        trays.trayViewVisible = false
        trays.allTrayTimerFinishedConfirmed()
    }
    function edit(shelf) {
        editing = shelf
        seconds = 600
        trays.editingIndex = shelf
    }

    objectName: "trayTimerPanel"
    anchors.fill: parent
    z: 100
    visible: opened
    color: Theme.background

    MouseArea {
        anchors.fill: parent
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Shelf timers") + Tr.emptyStr()
        backVisible: true
        onBackClicked: panel.editing >= 0 ? panel.editing = -1 : panel.close()
    }

    Text {
        id: extending
        textFormat: Text.PlainText
        objectName: "extendingNote"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        visible: !!panel.trays && panel.trays.isExtendingCooking
        height: visible ? implicitHeight : 0
        text: (panel.finished
               ? qsTr("The recipe has ended while timers run. Go on cooking, and the oven keeps its last step going until the last timer runs out.")
               : qsTr("The recipe has ended. The oven keeps its last step going until the last timer runs out."))
              + Tr.emptyStr()
        color: Theme.accent
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
    }

    // Setting one shelf's timer.
    Column {
        id: setter
        objectName: "traySetter"
        anchors.top: extending.visible ? extending.bottom : header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        spacing: Theme.spacing
        visible: panel.editing >= 0

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("Timer for shelf %1").arg(panel.editing + 1) + Tr.emptyStr()
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            wrapMode: Text.Wrap
        }

        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: qsTr("The timer counts down while the oven cooks.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
        }

        // A minute a touch, ten while held; from nothing up to what a
        // timer can count.
        ValueStepper {
            objectName: "traySecondsStepper"
            width: parent.width
            value: panel.seconds
            from: 0
            to: 2147483647
            stepSize: 60
            fastStepSize: 600
            format: function (v) { return panel.texts.clock(v) }
            onEdited: panel.seconds = value
        }

        Row {
            width: parent.width
            spacing: Theme.spacing

            PanelButton {
                objectName: "trayCancelButton"
                width: (parent.width - parent.spacing) / 2
                text: qsTr("Cancel") + Tr.emptyStr()
                onClicked: panel.editing = -1
            }
            PanelButton {
                objectName: "trayStartButton"
                width: (parent.width - parent.spacing) / 2
                highlighted: true
                text: qsTr("Set timer") + Tr.emptyStr()
                onClicked: {
                    panel.trays.trayTimerSetup(panel.editing, panel.seconds)
                    panel.editing = -1
                }
            }
        }
    }

    ListView {
        id: view
        objectName: "trayList"
        anchors.top: extending.visible ? extending.bottom : header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        visible: panel.editing < 0
        spacing: Theme.spacingSmall
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: panel.trays ? panel.trays.trayList : []

        delegate: Rectangle {
            id: row
            readonly property var tray: modelData

            objectName: "trayRow" + index
            width: view.width - (hint.visible ? Theme.scrollBarWidth + Theme.spacingSmall : 0)
            height: (view.height - (panel.timersPerPage - 1) * view.spacing) / panel.timersPerPage
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.width: tray && tray.isFinished ? Theme.accentLineWidth : Theme.borderWidth
            border.color: tray && tray.isFinished ? Theme.accent : Theme.outline

            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: time.left
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Shelf %1").arg(index + 1) + Tr.emptyStr()
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
                elide: Text.ElideRight
            }

            Text {
                id: time
                textFormat: Text.PlainText
                objectName: "trayTime" + index
                anchors.right: action.left
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: !row.tray ? ""
                      : row.tray.isFinished ? qsTr("Done") + Tr.emptyStr()
                      : row.tray.remainingTime > 0 ? panel.texts.clock(row.tray.remainingTime)
                      : qsTr("Off") + Tr.emptyStr()
                color: row.tray && row.tray.isFinished ? Theme.accent : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontButton
                font.bold: true
            }

            PanelButton {
                id: action
                objectName: "trayAction" + index
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touchTarget * 1.5
                height: Math.min(Theme.touchTarget, row.height - Theme.spacingSmall)
                highlighted: !!row.tray && row.tray.isFinished
                text: (!row.tray ? "" : row.tray.isFinished ? qsTr("OK")
                       : row.tray.remainingTime > 0 ? qsTr("Stop") : qsTr("Set")) + Tr.emptyStr()
                onClicked: {
                    if (row.tray.isFinished)
                        panel.trays.trayTimerFinishedConfirmed(index)
                    else if (row.tray.remainingTime > 0)
                        panel.trays.trayTimerStopped(index)
                    else
                        panel.edit(index)
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            parent: view
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: view.count === 0
            text: qsTr("This oven has no shelves to time.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    ScrollHint {
        id: hint
        flickable: view
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Lower than the upright footer, so four timers keep their size.
        height: Sizes.startHeight + Theme.spacingSmall
        color: Theme.surface

        Row {
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            readonly property bool goOnShown: goOn.visible

            PanelButton {
                objectName: "trayCloseButton"
                width: parent.goOnShown ? (parent.width - parent.spacing) / 2 : parent.width
                height: parent.height
                text: qsTr("Close") + Tr.emptyStr()
                onClicked: panel.close()
            }

            PanelButton {
                id: goOn
                objectName: "trayGoOnButton"
                visible: panel.finished && !!panel.trays && panel.trays.isExtendingCooking
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                highlighted: true
                text: qsTr("Go on cooking") + Tr.emptyStr()
                onClicked: panel.finishConfirmed()
            }
        }
    }
}
