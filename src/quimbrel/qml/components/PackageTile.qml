import QtQuick 2.15
import "../theme"

// One update package as a square tile: machine, version, variant and file
// name. A tap chooses it.
Item {
    id: tile

    property string machine
    property string version
    property string variant
    property string fileName

    signal clicked()

    MouseArea {
        id: area
        objectName: "tileArea"
        anchors.fill: parent
        onClicked: tile.clicked()
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width * Theme.tileShare
        height: parent.height * Theme.tileShare
        radius: Theme.tileRadius
        color: area.pressed ? Theme.tilePressed : Theme.tile

        Column {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.tileMargin

            TileText {
                objectName: "machineText"
                height: column.height * Theme.tileLineShare
                text: tile.machine
            }
            TileText {
                objectName: "versionText"
                height: column.height * Theme.tileLineShare
                text: tile.version
            }
            TileText {
                objectName: "variantText"
                height: column.height * Theme.tileLineShare
                text: tile.variant
            }
            TileText {
                objectName: "fileNameText"
                height: column.height * Theme.tileNameShare
                fontShare: Theme.tileNameFontShare
                minimumFontShare: Theme.tileNameFontMinimumShare
                text: tile.fileName
            }
        }
    }
}
