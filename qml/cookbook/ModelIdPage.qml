import QtQuick 2.15
import ".."
import "../components"

// Which recipe answers to which model id of the camera and cloud functions:
// the model ids with their recipes; choosing one opens the recipes to assign.
// What is assigned here is saved when the page is left.
Rectangle {
    id: page

    objectName: "modelIdPage"
    readonly property var cookbook: typeof cookbookViewController !== "undefined" ? cookbookViewController : null
    // The model id whose recipe is being chosen; empty for the list.
    property string currentModelId
    // Set by a page that hosts this one and closes it on finished().
    property bool embedded: false

    signal finished()

    function back() {
        if (currentModelId !== "") {
            currentModelId = ""
            return
        }
        finished()
        if (!embedded && typeof passwordViewController !== "undefined" && passwordViewController)
            passwordViewController.back()
    }

    color: Theme.background

    Component.onDestruction: {
        if (cookbook)
            cookbook.saveModelsRequested()
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: page.currentModelId !== "" ? page.currentModelId : qsTr("Model ids") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.back()
    }

    ListView {
        id: list
        objectName: "modelIdList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        visible: page.currentModelId === ""
        clip: true
        spacing: Theme.spacingSmall
        boundsBehavior: Flickable.StopAtBounds
        model: page.cookbook ? page.cookbook.modelIdModel : null

        delegate: Rectangle {
            // Clear of the scroll bar.
            width: list.width - 2 * Theme.scrollBarWidth
            height: Theme.touchTarget + Theme.spacing
            radius: Theme.radius
            color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
            border.width: Theme.borderWidth
            border.color: Theme.outline

            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: model.modelId
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    font.bold: true
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: model.isAssigned ? model.recipeName : qsTr("No recipe") + Tr.emptyStr()
                    color: model.isAssigned ? Theme.accent : Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    elide: Text.ElideRight
                }
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: {
                    var modelId = model.modelId
                    page.cookbook.modelIdSelected(modelId)
                    page.currentModelId = modelId
                }
            }
        }

        // Over the list, not in its scrolling content.
        Text {
            textFormat: Text.PlainText
            parent: list
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: list.count === 0
            text: qsTr("No model ids are known yet.") + Tr.emptyStr()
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

    GridView {
        id: recipes
        objectName: "modelIdRecipes"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        visible: page.currentModelId !== ""
        clip: true
        readonly property int columns: Math.max(2, Math.floor(width / Theme.tileMinWidth))
        cellWidth: Math.floor(width / columns)
        cellHeight: Math.min(cellWidth + Theme.fontBody * 3.5, Math.max(height, Theme.fontBody * 9))
        boundsBehavior: Flickable.StopAtBounds
        model: page.cookbook ? page.cookbook.modelIdRecipesModel : null

        delegate: CookbookTile {
            width: recipes.cellWidth
            height: recipes.cellHeight
            name: model.recipeName
            image: model.image
            selected: model.isAssignedWithCurrentId
            dimmed: model.isAssigned
            // The assignment rebuilds the list and with it this tile: read
            // everything first.
            onClicked: {
                var modelId = page.currentModelId
                var recipeId = model.recipeId
                var cookbook = page.cookbook
                page.currentModelId = ""
                cookbook.modelIdAssigned(modelId, recipeId)
            }
        }
    }

    ScrollHint {
        flickable: recipes
    }
}
