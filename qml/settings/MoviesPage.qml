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
    }

    ListView {
        id: list
        objectName: "movieList"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        clip: true
        spacing: Theme.spacingSmall
        boundsBehavior: Flickable.StopAtBounds
        model: page.ctrl ? page.ctrl.fileList : null
        delegate: PanelButton {
            // Clear of the scroll bar.
            width: list.width - 2 * Theme.scrollBarWidth
            text: model.name
            wraps: true
            highlighted: model.filePath === page.selectedPath
            onClicked: page.selectedPath = model.filePath
        }
    }

    // An empty list says so.
    Text {
        textFormat: Text.PlainText
        objectName: "noMovies"
        anchors.centerIn: list
        width: list.width - 2 * Theme.margin
        visible: list.count === 0
        text: qsTr("There are no videos on the panel.") + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    ScrollHint {
        flickable: list
    }

    // Play and delete act on the video chosen in the list.
    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        Row {
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            PanelButton {
                objectName: "deleteButton"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                text: qsTr("Delete") + Tr.emptyStr()
                enabled: page.selectedPath !== ""
                onClicked: confirmDelete.open()
            }
            PanelButton {
                objectName: "playButton"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                text: qsTr("Play") + Tr.emptyStr()
                highlighted: true
                enabled: page.selectedPath !== ""
                onClicked: {
                    lock.visible = true
                    page.ctrl.playClicked(page.selectedPath)
                }
            }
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
