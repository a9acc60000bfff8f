import QtQuick 2.15
import ".."
import "../components"
import "../keyboard"

// Finds recipes by a part of their name, in any letter case; a tap on a
// result chooses the recipe for cooking.
Rectangle {
    id: page

    objectName: "cookbookSearchPage"
    readonly property var cookbook: typeof cookbookViewController !== "undefined" ? cookbookViewController : null

    signal finished()

    color: Theme.background

    Component.onCompleted: {
        if (cookbook)
            cookbook.searchFilter = ""
        field.forceActiveFocus()
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Search") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.finished()
    }

    Rectangle {
        id: box
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        height: Theme.touchTarget
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.width: Theme.borderWidth
        border.color: field.activeFocus ? Theme.accent : Theme.outline

        TextInput {
            id: field
            objectName: "searchField"
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.text
            selectionColor: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            maximumLength: 100
            clip: true
            onTextChanged: {
                if (page.cookbook)
                    page.cookbook.searchFilter = text
            }
        }

        Text {
            textFormat: Text.PlainText
            anchors.fill: field
            verticalAlignment: Text.AlignVCenter
            visible: field.text === ""
            text: qsTr("Part of a recipe name") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
        }

        TextEntry {
            objectName: "searchFieldEntry"
            text: field.text
            title: qsTr("Search recipes") + Tr.emptyStr()
            maxLength: field.maximumLength
            onAccepted: field.text = text
        }
    }

    CookbookGrid {
        id: results
        objectName: "searchResults"
        anchors.top: box.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        model: page.cookbook ? page.cookbook.filterModel : null
        emptyText: (field.text === "" ? qsTr("Type to find recipes.") : qsTr("No recipe matches.")) + Tr.emptyStr()
        onTileClicked: page.cookbook.recipeSelected(id)
    }
}
