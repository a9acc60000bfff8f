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

    Column {
        id: entries
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        spacing: Theme.spacingSmall

        Repeater {
            model: sounds
            delegate: Rectangle {
                width: entries.width
                height: entryColumn.implicitHeight + 2 * Theme.spacingSmall
                radius: Theme.radius
                color: index === page.selected ? Theme.surfaceRaised : Theme.surface
                border.width: index === page.selected ? Theme.borderWidth : 0
                border.color: Theme.accent

                MouseArea { anchors.fill: parent; onClicked: page.selected = index }

                Column {
                    id: entryColumn
                    anchors.fill: parent
                    anchors.margins: Theme.spacingSmall
                    spacing: Theme.spacingSmall

                    Item {
                        width: parent.width
                        height: Theme.touchTarget
                        Text {
                            anchors.left: parent.left
                            anchors.right: play.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.labels[index] + ": " + model.file
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            elide: Text.ElideRight
                        }
                        PanelButton {
                            id: play
                            anchors.right: parent.right
                            text: qsTr("Play") + Tr.emptyStr()
                            onClicked: if (page.ctrl) page.ctrl.playClicked(model.file, model.volume)
                        }
                    }
                    // Only the selected sound shows its controls: the page stays one screen.
                    Row {
                        visible: index === page.selected
                        spacing: Theme.spacingSmall
                        PanelButton { text: "-"; onClicked: sounds.setProperty(index, "volume", Math.max(0, model.volume - 10)) }
                        Text {
                            width: Theme.touchTarget + Theme.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            text: model.volume + " %"
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                        }
                        PanelButton { text: "+"; onClicked: sounds.setProperty(index, "volume", Math.min(100, model.volume + 10)) }
                    }
                    Row {
                        visible: index === page.selected
                        spacing: Theme.spacingSmall
                        PanelButton { text: "-"; onClicked: sounds.setProperty(index, "duration", Math.max(0, model.duration - 5)) }
                        Text {
                            width: Theme.touchTarget + Theme.spacing
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            // 0: plays until confirmed.
                            text: model.duration > 0 ? model.duration + " s" : "\u221e"
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                        }
                        PanelButton { text: "+"; onClicked: sounds.setProperty(index, "duration", model.duration + 5) }
                    }
                }
            }
        }
    }

    // The sound files of the folder; a tap gives the selected alarm that file.
    ListView {
        id: files
        objectName: "soundFileList"
        anchors.top: entries.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        clip: true
        spacing: Theme.spacingSmall
        model: page.ctrl ? page.ctrl.fileList : null
        delegate: PanelButton {
            width: files.width
            text: model.name
            onClicked: sounds.setProperty(page.selected, "file", model.name)
        }
    }
}
