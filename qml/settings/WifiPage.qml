import QtQuick 2.15
import ".."
import "../components"

// Wi-Fi: on or off, the network the oven is connected to, and the networks
// in reach with their signal and a lock where a password is needed. A
// network is joined by touching it (with its password where it has a lock).
// The list is asked for afresh whenever the page opens. The stored networks
// can be deleted; the question goes away by itself after a few seconds.
Rectangle {
    id: page

    objectName: "wifiPage"
    color: Theme.background

    signal closed()

    readonly property var ctrl: typeof wifiViewController !== "undefined" ? wifiViewController : null
    readonly property bool on: !!ctrl && ctrl.isEnabled
    // The network touched last, and whether it has a lock.
    property string chosenSsid
    property bool chosenLocked: false

    function choose(ssid, locked) {
        chosenSsid = ssid
        chosenLocked = locked
        ctrl.accessPointSelected(ssid)
        passwordField.text = ""
        passwordField.shown = false
        if (locked) {
            passwordDialog.open()
            passwordField.input.forceActiveFocus()
        } else {
            joinDialog.open()
        }
    }

    // A search under way: from the request until the list comes, or for
    // searchTimer's time when no answer comes.
    property bool searching: false

    function search() {
        if (!ctrl)
            return
        searching = true
        searchTimer.restart()
        ctrl.refreshRequested()
    }

    Timer {
        id: searchTimer
        interval: 10000
        onTriggered: page.searching = false
    }

    Connections {
        target: page.ctrl ? page.ctrl.apModel : null
        ignoreUnknownSignals: true
        function onModelReset() { page.searching = false }
        function onRowsInserted() { page.searching = false }
    }

    Component.onCompleted: {
        if (ctrl)
            search()
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Wi-Fi") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()

        // Turns while the search runs.
        Spinner {
            objectName: "searchSpinner"
            anchors.verticalCenter: parent.verticalCenter
            visible: page.searching
            running: page.searching
        }

        PanelButton {
            objectName: "refreshButton"
            text: qsTr("Search") + Tr.emptyStr()
            enabled: page.on && !page.searching
            onClicked: page.search()
        }
    }

    Flickable {
        id: view
        objectName: "wifiView"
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
            spacing: Theme.spacing

            ChoiceRow {
                objectName: "wifiChoice"
                caption: qsTr("Wi-Fi") + Tr.emptyStr()
                choices: [qsTr("On") + Tr.emptyStr(), qsTr("Off") + Tr.emptyStr()]
                names: ["onButton", "offButton"]
                current: page.on ? 0 : 1
                enabled: !!page.ctrl
                onChosen: page.ctrl.activationSelected(index === 0)
            }

            // The connection now.
            Rectangle {
                width: parent.width
                height: Math.max(Theme.touchTarget, status.implicitHeight + 2 * Theme.spacing)
                radius: Theme.radius
                color: Theme.surface
                visible: page.on

                Text {
                    id: status
                    textFormat: Text.PlainText
                    objectName: "connectionText"
                    anchors.left: parent.left
                    anchors.right: activeBars.left
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.ctrl && page.ctrl.activeSsid !== ""
                          ? qsTr("Connected to %1").arg(page.ctrl.activeSsid) + Tr.emptyStr()
                          : qsTr("Not connected") + Tr.emptyStr()
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }

                SignalBars {
                    id: activeBars
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    strength: page.ctrl ? page.ctrl.signalStrength : 0
                    visible: !!page.ctrl && page.ctrl.activeSsid !== ""
                }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "networksCaption"
                width: parent.width
                text: (!page.on ? qsTr("Wi-Fi is off. Switch it on to see the networks in reach.")
                                : networks.count > 0 ? qsTr("Networks in reach: touch one to connect.")
                                                     : qsTr("No networks found. Touch \"Search\" to look again.")) + Tr.emptyStr()
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
            }

            // As tall as its rows: the page scrolls, not the list.
            ListView {
                id: networks
                objectName: "networkList"
                width: parent.width
                height: contentHeight
                interactive: false
                visible: page.on
                spacing: Theme.spacingSmall
                model: page.ctrl ? page.ctrl.apModel : null

                delegate: Rectangle {
                    objectName: "network_" + model.ssidName
                    width: networks.width
                    height: Math.max(Theme.touchTarget, names.implicitHeight + 2 * Theme.spacing)
                    radius: Theme.radius
                    color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
                    border.width: Theme.borderWidth
                    border.color: model.associated || touch.pressed ? Theme.accent : Theme.outline

                    Column {
                        id: names
                        anchors.left: parent.left
                        anchors.right: marks.left
                        anchors.leftMargin: Theme.spacing
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter

                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: model.ssidName
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        }
                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: qsTr("Connected") + Tr.emptyStr()
                            visible: model.associated
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.Wrap
                        }
                    }

                    Row {
                        id: marks
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacing

                        PanelIcon {
                            objectName: "lockIcon"
                            name: "lock"
                            // Keeps its place without a lock: the bars line up.
                            opacity: model.wpa ? 1 : 0
                        }
                        SignalBars {
                            strength: Math.max(0, Math.min(4, model.strength))
                        }
                    }

                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        onClicked: page.choose(model.ssidName, model.wpa)
                    }
                }
            }

            PanelButton {
                objectName: "resetButton"
                width: parent.width
                text: qsTr("Delete Wi-Fi settings") + Tr.emptyStr()
                enabled: !!page.ctrl
                onClicked: resetDialog.open()
            }
        }
    }

    ScrollHint {
        flickable: view
    }

    PanelDialog {
        id: passwordDialog
        objectName: "passwordDialog"
        title: page.chosenSsid
        text: qsTr("Password of this network") + Tr.emptyStr()
        acceptText: qsTr("Connect") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()
        onAccepted: page.ctrl.passwordSelected(passwordField.text)

        Row {
            width: parent.width
            spacing: Theme.spacingSmall

            EntryField {
                id: passwordField
                objectName: "passwordField"
                property bool shown: false
                width: parent.width - showButton.width - parent.spacing
                hintLine: false
                echoMode: shown ? TextInput.Normal : TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            }

            // As wide for either text: the field keeps its width.
            PanelButton {
                id: showButton
                objectName: "showPasswordButton"
                readonly property string showText: qsTr("Show") + Tr.emptyStr()
                readonly property string hideText: qsTr("Hide") + Tr.emptyStr()
                width: Math.ceil(Math.max(showMetrics.advanceWidth, hideMetrics.advanceWidth)) + 2 * Theme.spacingLarge
                text: passwordField.shown ? hideText : showText
                onClicked: passwordField.shown = !passwordField.shown

                TextMetrics { id: showMetrics; font.family: Theme.fontFamily; font.pixelSize: Theme.fontButton; font.bold: true; text: showButton.showText }
                TextMetrics { id: hideMetrics; font.family: Theme.fontFamily; font.pixelSize: Theme.fontButton; font.bold: true; text: showButton.hideText }
            }
        }
    }

    PanelDialog {
        id: joinDialog
        objectName: "joinDialog"
        title: qsTr("Connect to this network?") + Tr.emptyStr()
        text: page.chosenSsid
        acceptText: qsTr("Connect") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()
        onAccepted: page.ctrl.passwordSelected("")
    }

    // Goes away by itself, without deleting, when not answered in time.
    PanelDialog {
        id: resetDialog
        objectName: "resetDialog"
        title: qsTr("Really Delete Wifi Settings?") + Tr.emptyStr()
        text: qsTr("The stored networks and their passwords are deleted.") + Tr.emptyStr()
        acceptText: qsTr("Delete") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()
        onAccepted: page.ctrl.resetSettingsRequested()

        Timer {
            objectName: "resetDialogTimer"
            interval: 5000
            running: resetDialog.opened
            onTriggered: resetDialog.close()
        }
    }
}
