import QtQuick 2.15
import "qrc:/"
import "qrc:/components"

// Chooses a picture: from the cookbook's picture cache, or, in the recipe
// editor, from a picture file chosen in the file dialog. The answer is the
// chosen picture's address ("image://cookbook/<id>").
// Where the file saves the edited recipe (fileSavesRecipe), the native side
// does that with the name given and the pages are closed instead.
Rectangle {
    id: screen

    objectName: "imageSelectionScreen"
    readonly property var cookbook: typeof cookbookViewController !== "undefined" ? cookbookViewController : null
    readonly property var editor: typeof plenvariumViewController !== "undefined" ? plenvariumViewController : null
    readonly property string imagePrefix: typeof cookbookPrefix !== "undefined" ? cookbookPrefix : "image://cookbook/"
    property string title: qsTr("Picture") + Tr.emptyStr()
    // The name being given, for pages that pass it on with the picture.
    property string recipeName
    property bool fileSavesRecipe: false
    property int chosenIndex: -1
    property string chosenUrl

    signal chosen(string imageUrl)
    signal cancelled()
    signal closeRequested()

    // Opens on the cache with the given picture chosen (none when empty).
    function start(preselectedImageId) {
        chosenIndex = -1
        chosenUrl = ""
        if (!cookbook)
            return
        cookbook.loadCookbookImages()
        if (preselectedImageId && cookbook.imagesModel.getIndexByImageId) {
            chosenIndex = cookbook.imagesModel.getIndexByImageId(preselectedImageId)
            if (chosenIndex >= 0)
                chosenUrl = imagePrefix + preselectedImageId
            grid.positionViewAtIndex(Math.max(chosenIndex, 0), GridView.Contain)
        }
    }

    function chooseFile() {
        if (fileSavesRecipe) {
            if (cookbook)
                cookbook.usbImagesRequested(recipeName)
            closeRequested()
            return
        }
        var picture = editor ? editor.chooseImage() : ""
        if (picture !== "")
            chosen(picture)
    }

    color: Theme.background

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.title
        backVisible: true
        onBackClicked: screen.cancelled()

        PanelButton {
            objectName: "usbButton"
            height: Theme.touchTarget
            text: qsTr("File") + Tr.emptyStr()
            onClicked: screen.chooseFile()
        }
    }

    GridView {
        id: grid
        objectName: "imageGrid"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        clip: true
        cellWidth: Math.floor(width / 3)
        cellHeight: cellWidth
        boundsBehavior: Flickable.StopAtBounds
        model: screen.cookbook ? screen.cookbook.imagesModel : null

        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight

            Rectangle {
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall / 2
                radius: Theme.radius
                color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
                border.width: index === screen.chosenIndex ? Theme.accentLineWidth : Theme.borderWidth
                border.color: index === screen.chosenIndex ? Theme.accent : Theme.outline

                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.spacingSmall
                    source: model.filePathUrl
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: {
                    screen.chosenIndex = index
                    screen.chosenUrl = model.filePathUrl
                }
            }
        }

        // Over the grid, not in its scrolling content.
        Text {
            textFormat: Text.PlainText
            parent: grid
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: grid.count === 0
            text: qsTr("No pictures.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    ScrollHint {
        flickable: grid
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        PanelButton {
            objectName: "chooseButton"
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            highlighted: true
            enabled: screen.chosenUrl !== ""
            text: qsTr("Use this picture") + Tr.emptyStr()
            onClicked: screen.chosen(screen.chosenUrl)
        }
    }
}
