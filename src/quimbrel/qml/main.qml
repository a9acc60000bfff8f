import QtQuick 2.15
import "components"
import "theme"

// The package chooser: a header with the close button above a grid of the
// packages found. A tap on a tile chooses its package; the close button
// leaves without a choice. The whole page is turned for a rotated or
// flipped panel.
Item {
    id: root
    objectName: "root"

    width: chooser.rotation ? chooser.height : chooser.width
    height: chooser.rotation ? chooser.width : chooser.height
    rotation: (chooser.rotation ? 90 : 0) + (chooser.flip ? 180 : 0)

    Rectangle {
        id: page
        objectName: "page"

        readonly property bool portrait: height > width

        anchors.centerIn: parent
        width: chooser.width
        height: chooser.height
        color: Theme.background

        Item {
            id: header
            objectName: "header"
            width: parent.width
            height: Theme.headerHeight

            Text {
                objectName: "title"
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: closeButton.visible ? closeButton.left : parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Choose an update package")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                elide: Text.ElideRight
            }

            // Forced means a package has to be chosen; with none to choose,
            // the screen must still be left.
            CloseButton {
                id: closeButton
                objectName: "closeButton"
                anchors.right: parent.right
                visible: !chooser.forced || grid.count === 0
                onClicked: chooser.packageSelected("")
            }
        }

        GridView {
            id: grid
            objectName: "grid"
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: chooser.fileModel
            cellWidth: Math.floor(page.width / (page.portrait ? Theme.columnsPortrait : Theme.columnsLandscape))
            cellHeight: cellWidth

            delegate: PackageTile {
                objectName: "tile"
                width: grid.cellWidth
                height: grid.cellHeight
                machine: model.machine
                version: model.version
                variant: model.variant
                fileName: model.filename
                onClicked: chooser.packageSelected(model.filename)
            }
        }

        Text {
            objectName: "emptyText"
            visible: grid.count === 0
            anchors.centerIn: grid
            width: grid.width - 2 * Theme.margin
            text: qsTr("No update packages found")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontMessage
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        ScrollIndicator {
            objectName: "scrollIndicator"
            flickable: grid
            pageHeight: page.height
        }
    }
}
