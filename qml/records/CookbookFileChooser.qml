import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"

// The cookbook files of one folder to choose from. A touch marks a file;
// OK hands over the marked name (empty when none is marked) and closes the
// list. The page's Back closes it without a choice.
Rectangle {
    id: chooser

    property bool opened: false
    readonly property string chosenName: marked >= 0 && marked < list.count ? files.getName(marked) : ""
    property int marked: -1

    signal chosen(string name)

    function open(folder) {
        marked = -1
        // The files of the folder itself: a name from a folder below would
        // not lead back to its file.
        files.scan(folder, ["*.db", "*.db.qx"], false)
        list.positionViewAtBeginning()
        opened = true
    }

    function close() {
        opened = false
    }

    color: Theme.background
    visible: opened

    FileListModel {
        id: files
        objectName: "chooserFiles"
        onModelReset: chooser.marked = -1
    }

    ListView {
        id: list
        objectName: "chooserList"
        anchors.top: parent.top
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        clip: true
        spacing: Theme.spacingSmall
        boundsBehavior: Flickable.StopAtBounds
        model: files

        delegate: Rectangle {
            objectName: "chooserFile_" + model.name
            readonly property bool isMarked: index === chooser.marked
            // Clear of the scroll bar.
            width: list.width - 2 * Theme.scrollBarWidth
            height: Math.max(Theme.touchTarget, fileName.implicitHeight + 2 * Theme.spacingSmall)
            radius: Theme.radius
            color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
            border.width: isMarked ? Theme.accentLineWidth : Theme.borderWidth
            border.color: isMarked ? Theme.accent : Theme.outline

            PanelIcon {
                id: bookIcon
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                name: "cookbook"
                color: Theme.accent
            }

            Text {
                id: fileName
                textFormat: Text.PlainText
                anchors.left: bookIcon.right
                anchors.right: parent.right
                anchors.margins: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: model.name
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontButton
                font.bold: parent.isMarked
                wrapMode: Text.WrapAnywhere
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: chooser.marked = index
            }
        }

        // Over the list, not in its scrolling content.
        Text {
            textFormat: Text.PlainText
            objectName: "chooserEmpty"
            parent: list
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: list.count === 0
            text: qsTr("No cookbook files found.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    ScrollHint {
        flickable: list
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        PanelButton {
            objectName: "chooserOkButton"
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            highlighted: true
            text: qsTr("OK") + Tr.emptyStr()
            onClicked: {
                var name = chooser.chosenName
                chooser.close()
                chooser.chosen(name)
            }
        }
    }
}
