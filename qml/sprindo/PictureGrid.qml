import QtQuick 2.15
import ".."
import "../components"
import "../cookbook"

// Product groups or recipes of quick start as a grid of pictures with their
// names. itemsPerRow columns when set, otherwise as many as fit (two at
// least). Says so when it has nothing to show.
GridView {
    id: grid

    property int itemsPerRow: 0
    property string emptyText

    signal tileClicked(string id)

    readonly property int columns: itemsPerRow > 0 ? itemsPerRow
                                                   : Math.max(2, Math.floor(width / Theme.tileMinWidth))

    clip: true
    // Tiles are made as they come into view, none ahead in the background:
    // the lists here are set anew whole whenever the group, the shelves or
    // the cookbook change, and a list made shorter while a tile beyond the
    // view is still being made has the view cancel that tile by its old
    // place, past the new end (Qt warns "DelegateModel::cancel: index out
    // range").
    cacheBuffer: 0
    cellWidth: Math.floor(width / columns)
    cellHeight: Math.min(cellWidth + Theme.fontBody * 3.5, Math.max(height, Theme.fontBody * 9))
    boundsBehavior: Flickable.StopAtBounds

    delegate: CookbookTile {
        width: grid.cellWidth
        height: grid.cellHeight
        name: model.name !== undefined ? model.name : ""
        image: model.image ? model.image : ""
        dimmed: !!model.isBlocked
        enabled: grid.enabled && !model.isBlocked
        onClicked: grid.tileClicked(model.id)
    }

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
