import QtQuick 2.15
import ".."
import "../components"

// The four alarm sounds: file, volume and duration of each, with a preview.
// Edits stay on the page until "Save" hands them to the controller.
Rectangle {
    id: page

    objectName: "soundSettingsPage"
    color: Theme.background

    signal closed()

    readonly property var ctrl: typeof soundSettingsViewController !== "undefined" ? soundSettingsViewController : null
    readonly property var labels: [qsTr("Prompt") + Tr.emptyStr(), qsTr("ErrorSound") + Tr.emptyStr(),
        qsTr("Open door during cooking") + Tr.emptyStr(), qsTr("Open door during cleaning") + Tr.emptyStr()]
    property int selected: 0

    ListModel { id: sounds }

    function load() {
        sounds.clear()
        if (!ctrl)
            return
        sounds.append({ file: ctrl.recipeReadySound, volume: ctrl.recipeReadyVolume, duration: ctrl.recipeReadyDuration })
        sounds.append({ file: ctrl.noticeSound, volume: ctrl.noticeVolume, duration: ctrl.noticeDuration })
        sounds.append({ file: ctrl.cookingDoorOpenSound, volume: ctrl.cookingDoorOpenVolume, duration: ctrl.cookingDoorOpenDuration })
        sounds.append({ file: ctrl.cleaningDoorOpenSound, volume: ctrl.cleaningDoorOpenVolume, duration: ctrl.cleaningDoorOpenDuration })
    }

    function save() {
        var s = [sounds.get(0), sounds.get(1), sounds.get(2), sounds.get(3)]
        ctrl.recipeReadySoundChanged(s[0].file); ctrl.recipeReadyVolumeChanged(s[0].volume); ctrl.recipeReadyDurationChanged(s[0].duration)
        ctrl.noticeSoundChanged(s[1].file); ctrl.noticeVolumeChanged(s[1].volume); ctrl.noticeDurationChanged(s[1].duration)
        ctrl.cookingDoorOpenSoundChanged(s[2].file); ctrl.cookingDoorOpenVolumeChanged(s[2].volume); ctrl.cookingDoorOpenDurationChanged(s[2].duration)
        ctrl.cleaningDoorOpenSoundChanged(s[3].file); ctrl.cleaningDoorOpenVolumeChanged(s[3].volume); ctrl.cleaningDoorOpenDurationChanged(s[3].duration)
        ctrl.saveClicked()
    }

    Component.onCompleted: {
        load()
        if (ctrl)
            ctrl.fileList.scan(ctrl.soundStorageFolder, ["*.mp3", "*.wav", "*.ogg"])
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Sounds") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()

        PanelButton {
            objectName: "saveButton"
            text: qsTr("Save") + Tr.emptyStr()
            highlighted: true
            enabled: page.ctrl !== null
            onClicked: { page.save(); page.closed() }
        }
    }

    // A setting of the selected sound: what it is and its value, with
    // buttons to lower and raise it.
    component Stepper: Item {
        id: stepper
        property string caption
        property string value
        signal decreased()
        signal increased()

        width: parent ? parent.width : 0
        height: Math.max(Theme.touchTarget, texts.implicitHeight)

        Column {
            id: texts
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacingSmall
            anchors.right: controls.left
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: stepper.caption
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
            }
            Text {
                textFormat: Text.PlainText
                objectName: "stepperValue"
                width: parent.width
                text: stepper.value
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.Wrap
            }
        }

        Row {
            id: controls
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingSmall

            PanelButton { objectName: "decrease"; text: "\u2212"; onClicked: stepper.decreased() }
            PanelButton { objectName: "increase"; text: "+"; onClicked: stepper.increased() }
        }
    }

    Flickable {
        id: view
        objectName: "soundView"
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

            Repeater {
                model: sounds
                delegate: Rectangle {
                    objectName: "sound" + index
                    width: content.width
                    height: entryColumn.implicitHeight + 2 * Theme.spacingSmall
                    radius: Theme.radius
                    color: index === page.selected ? Theme.surfaceRaised : Theme.surface
                    border.width: index === page.selected ? Theme.borderWidth : 0
                    border.color: Theme.accent

                    MouseArea { anchors.fill: parent; onClicked: page.selected = index }

                    Column {
                        id: entryColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: Theme.spacingSmall
                        spacing: Theme.spacingSmall

                        Item {
                            width: parent.width
                            height: Math.max(Theme.touchTarget, names.implicitHeight)

                            Column {
                                id: names
                                anchors.left: parent.left
                                anchors.leftMargin: Theme.spacingSmall
                                anchors.right: play.left
                                anchors.rightMargin: Theme.spacing
                                anchors.verticalCenter: parent.verticalCenter

                                Text {
                                    textFormat: Text.PlainText
                                    objectName: "soundLabel"
                                    width: parent.width
                                    text: page.labels[index]
                                    color: Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                    font.bold: true
                                    wrapMode: Text.Wrap
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    objectName: "soundFile"
                                    width: parent.width
                                    text: model.file
                                    color: Theme.textMuted
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSmall
                                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                }
                            }

                            PanelButton {
                                id: play
                                objectName: "playButton"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Play") + Tr.emptyStr()
                                onClicked: if (page.ctrl) page.ctrl.playClicked(model.file, model.volume)
                            }
                        }

                        // Only the selected sound shows its controls: the list stays short.
                        Stepper {
                            objectName: "volume"
                            visible: index === page.selected
                            caption: qsTr("Volume") + Tr.emptyStr()
                            value: model.volume + " %"
                            onDecreased: sounds.setProperty(index, "volume", Math.max(0, model.volume - 10))
                            onIncreased: sounds.setProperty(index, "volume", Math.min(100, model.volume + 10))
                        }
                        Stepper {
                            objectName: "duration"
                            visible: index === page.selected
                            caption: qsTr("Plays for") + Tr.emptyStr()
                            // 0: plays until confirmed.
                            value: model.duration > 0 ? qsTr("%1 s").arg(model.duration) + Tr.emptyStr()
                                                      : qsTr("until confirmed") + Tr.emptyStr()
                            onDecreased: sounds.setProperty(index, "duration", Math.max(0, model.duration - 5))
                            onIncreased: sounds.setProperty(index, "duration", model.duration + 5)
                        }
                    }
                }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "filesCaption"
                width: parent.width
                topPadding: Theme.spacing
                text: (files.count > 0 ? qsTr("Sound files: touch one to use it for \"%1\".").arg(page.labels[page.selected])
                                       : qsTr("There are no sound files on the panel.")) + Tr.emptyStr()
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
            }

            // The sound files of the folder; a tap gives the selected alarm
            // that file. As tall as its rows: the page scrolls, not the list.
            ListView {
                id: files
                objectName: "soundFileList"
                width: parent.width
                height: contentHeight
                interactive: false
                spacing: Theme.spacingSmall
                model: page.ctrl ? page.ctrl.fileList : null
                delegate: PanelButton {
                    width: files.width
                    text: model.name
                    highlighted: sounds.count > page.selected && sounds.get(page.selected).file === model.name
                    onClicked: sounds.setProperty(page.selected, "file", model.name)
                }
            }
        }
    }

    ScrollHint {
        flickable: view
    }
}
