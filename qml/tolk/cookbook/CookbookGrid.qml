import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/cookbook"

// A cookbook list as a grid of tiles, two to a row upright and more on a wide
// panel, where the tiles are no taller than the view. Works on every cookbook
// list model: the roles it reads ("name", "image", "id", "isSelected") are
// common to all of them. On the compact panel a page may fix the number
// of columns.
GridView {
    id: grid

    property string selectedId
    property bool checkable: false
    property string emptyText
    // Columns of the grid; 0: as many as fit.
    property int itemsPerRow: 0

    signal tileClicked(string id, int index)

    readonly property int columns: itemsPerRow > 0 ? itemsPerRow : Math.max(2, Math.floor(width / Theme.tileMinWidth))

    clip: true
    cellWidth: Math.floor(width / columns)
    cellHeight: Math.min(cellWidth + Theme.fontBody * 3.5, Math.max(height, Theme.fontBody * 9))
    boundsBehavior: Flickable.StopAtBounds

    delegate: CookbookTile {
        width: grid.cellWidth
        height: grid.cellHeight
        name: model.name !== undefined ? model.name : ""
        image: model.image ? model.image : ""
        selected: grid.selectedId !== "" && model.id === grid.selectedId
        checkable: grid.checkable
        checked: !!model.isSelected
        onClicked: grid.tileClicked(model.id, index)
    }

    // Over the grid, not in its scrolling content.
    Text {
        textFormat: Text.PlainText
        objectName: "emptyText"
        parent: grid
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: grid.count === 0 && text !== ""
        text: grid.emptyText
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    ScrollHint {
        parent: grid
        flickable: grid
    }
}
