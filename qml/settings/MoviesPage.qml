import QtQuick 2.15
import ".."
import "../components"

// The videos of the folder "movies": play one full screen (a tap cancels it)
// or delete it after asking.
Rectangle {
    id: page

    objectName: "moviesPage"
    color: Theme.background

    signal closed()

    readonly property var ctrl: typeof moviesViewController !== "undefined" ? moviesViewController : null
    property string selectedPath

    Component.onCompleted: if (ctrl) ctrl.fileList.scan(ctrl.movieStorageFolder, ["*.avi"])

    Connections {
        target: page.ctrl
        ignoreUnknownSignals: true
        function onFinished() { lock.visible = false }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Videos") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()

        PanelButton {
            objectName: "deleteButton"
            text: qsTr("Delete") + Tr.emptyStr()
            enabled: page.selectedPath !== ""
            onClicked: confirmDelete.open()
        }
        PanelButton {
            objectName: "playButton"
            text: qsTr("Play") + Tr.emptyStr()
            highlighted: true
            enabled: page.selectedPath !== ""
            onClicked: {
                lock.visible = true
                page.ctrl.playClicked(page.selectedPath)
            }
        }
    }

    ListView {
        id: list
        objectName: "movieList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        clip: true
        spacing: Theme.spacingSmall
        model: page.ctrl ? page.ctrl.fileList : null
        delegate: PanelButton {
            width: list.width
            text: model.name
            highlighted: model.filePath === page.selectedPath
            onClicked: page.selectedPath = model.filePath
        }
    }

    PanelDialog {
        id: confirmDelete
        title: qsTr("Delete") + Tr.emptyStr()
        text: qsTr("Really Delete Movie?") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()
        onAccepted: {
            page.ctrl.deleteClicked(page.selectedPath)
            page.selectedPath = ""
        }
    }

    // Covers the screen while the video plays on the overlay; a tap cancels.
    Rectangle {
        id: lock
        objectName: "videoLock"
        anchors.fill: parent
        z: 200
        visible: false
        color: Theme.background

        MouseArea {
            anchors.fill: parent
            onClicked: page.ctrl.cancelClicked()
        }
    }
}
