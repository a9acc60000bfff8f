import QtQuick 2.15
import Brannovale 1.0
import "qrc:/"
import "qrc:/components"
import "qrc:/cookbook"

// The cookbook: favourites, product groups and all recipes under three tabs,
// with the editors for choosing, sorting, naming and deleting. What is shown
// and what a tap means is decided by the cookbook view controller; the page
// only shows its state and reports the user's actions. On the compact panel
// the three lists are chosen from a column of buttons at the side, which
// also holds the editors' buttons, and the grid has six columns.
Rectangle {
    id: page

    objectName: "cookbookPage"
    readonly property var cookbook: typeof cookbookViewController !== "undefined" ? cookbookViewController : null
    readonly property string imagePrefix: typeof cookbookPrefix !== "undefined" ? cookbookPrefix : "image://cookbook/"
    readonly property string area: cookbook ? cookbook.controlAreaState : "ShowContent"
    // "create" or "rename" while the name-and-image pages are open.
    property string naming
    readonly property int columns: 6

    function back() {
        if (searchLoader.active) {
            searchLoader.active = false
            return
        }
        if (cookbook && cookbook.handleBackClick())
            return
        if (typeof passwordViewController !== "undefined" && passwordViewController)
            passwordViewController.back()
    }

    // Home leaves the cookbook from any list or editor; the page starts
    // afresh on the favourites next time.
    function home() {
        searchLoader.active = false
        if (cookbook)
            cookbook.homeClicked()
        if (typeof passwordViewController !== "undefined" && passwordViewController)
            passwordViewController.setScreen(ScreenSwitcher.Main)
    }

    function startNaming(mode) {
        naming = mode
        if (mode === "rename")
            nameAndImage.open(cookbook.getSelectedItemName(), cookbook.getSelectedItemImageId())
        else
            nameAndImage.open("", "")
    }

    color: Theme.background

    Component.onCompleted: {
        if (cookbook)
            cookbook.screenEntered()
    }
    Component.onDestruction: {
        if (cookbook)
            cookbook.screenExited()
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: (page.cookbook && page.cookbook.headerTitle !== "" ? page.cookbook.headerTitle
                                                                   : qsTr("Cookbook")) + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.back()

        Image {
            objectName: "headerIcon"
            width: header.buttonSize
            height: header.buttonSize
            visible: source !== ""
            source: page.cookbook && page.cookbook.headerIconSource !== ""
                    ? page.imagePrefix + page.cookbook.headerIconSource : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }

        PanelButton {
            objectName: "homeButton"
            width: header.buttonSize
            height: header.buttonSize
            flat: true
            icon: "home"
            onClicked: page.home()
        }
    }

    // The side column: the three lists, then the buttons of the list or
    // editor shown, each as high as a third of the column at most.
    Rectangle {
        id: side
        objectName: "sideColumn"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: Sizes.extrasWidth
        color: Theme.surface

        readonly property int shown: (tabs.visible ? 3 : 0) + actions.shown
        readonly property real buttonHeight: shown > 0
            ? Math.min((height - (shown + 1) * Theme.spacingSmall) / Math.max(shown, 3), Theme.touchTarget * 1.5)
            : 0

        Rectangle {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: Theme.borderWidth
            color: Theme.outline
        }

        Column {
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            Column {
                id: tabs
                objectName: "tabs"
                width: parent.width
                spacing: Theme.spacingSmall
                visible: !page.cookbook || page.cookbook.tabSelectionVisible

                Repeater {
                    model: [qsTr("Favourites") + Tr.emptyStr(), qsTr("Groups") + Tr.emptyStr(),
                            qsTr("All recipes") + Tr.emptyStr()]
                    // A list's button: the chosen one is filled with the accent.
                    Rectangle {
                        id: tab
                        objectName: "tab" + index
                        readonly property bool chosen: !!page.cookbook && page.cookbook.selectedTab === index
                        width: tabs.width
                        height: side.buttonHeight
                        radius: Theme.radius
                        color: chosen ? (tabTouch.pressed ? Theme.accentPressed : Theme.accent)
                                      : (tabTouch.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
                        border.width: chosen ? 0 : Theme.borderWidth
                        border.color: Theme.outline

                        Text {
                            textFormat: Text.PlainText
                            anchors.fill: parent
                            anchors.margins: Theme.spacingSmall
                            text: modelData
                            color: tab.chosen ? Theme.textOnAccent : Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.fontSmall
                            elide: Text.ElideRight
                        }

                        MouseArea {
                            id: tabTouch
                            anchors.fill: parent
                            onClicked: page.cookbook.tabSelected(index)
                        }
                    }
                }
            }

            Column {
                id: actions
                width: parent.width
                spacing: Theme.spacingSmall

                readonly property int shown: (editButton.visible ? 1 : 0) + (searchButton.visible ? 1 : 0)
                                             + (renameButton.visible ? 1 : 0) + (deleteButton.visible ? 1 : 0)
                                             + (createButton.visible ? 1 : 0) + (sortButton.visible ? 1 : 0)
                                             + (doneButton.visible ? 1 : 0)

                PanelButton {
                    id: editButton
                    objectName: "editButton"
                    width: actions.width
                    height: side.buttonHeight
                    visible: page.area === "ShowAllRecipes" || page.area === "ShowContent"
                    text: qsTr("Edit") + Tr.emptyStr()
                    onClicked: page.cookbook.editItemClicked()
                }
                PanelButton {
                    id: searchButton
                    objectName: "searchButton"
                    width: actions.width
                    height: side.buttonHeight
                    visible: page.area === "ShowAllRecipes"
                    text: qsTr("Search") + Tr.emptyStr()
                    onClicked: searchLoader.active = true
                }
                PanelButton {
                    id: renameButton
                    objectName: "renameButton"
                    width: actions.width
                    height: side.buttonHeight
                    visible: page.area === "EditAllItems"
                    enabled: page.cookbook && page.cookbook.selectedItemId !== ""
                    text: qsTr("Rename") + Tr.emptyStr()
                    onClicked: page.startNaming("rename")
                }
                PanelButton {
                    id: deleteButton
                    objectName: "deleteButton"
                    width: actions.width
                    height: side.buttonHeight
                    visible: page.area === "EditAllItems"
                    enabled: page.cookbook && page.cookbook.selectedItemId !== ""
                    text: qsTr("Delete") + Tr.emptyStr()
                    onClicked: {
                        deleteDialog.text = page.cookbook.getSelectedItemName()
                        deleteDialog.open()
                    }
                }
                PanelButton {
                    id: createButton
                    objectName: "createButton"
                    width: actions.width
                    height: side.buttonHeight
                    visible: page.area === "EditAllGroups"
                    text: qsTr("New group") + Tr.emptyStr()
                    onClicked: page.startNaming("create")
                }
                PanelButton {
                    id: sortButton
                    objectName: "sortButton"
                    width: actions.width
                    height: side.buttonHeight
                    visible: page.area === "EditSelectedGroup" || page.area === "EditAllGroups"
                    text: qsTr("Sort") + Tr.emptyStr()
                    onClicked: page.cookbook.sortItemsClicked()
                }
                PanelButton {
                    id: doneButton
                    objectName: "doneButton"
                    width: actions.width
                    height: side.buttonHeight
                    visible: page.area === "EditSelectedGroup" || page.area === "SortItems"
                    highlighted: true
                    text: qsTr("Done") + Tr.emptyStr()
                    onClicked: page.cookbook.sortItemsFinishedClicked()
                }
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        id: hint
        objectName: "hint"
        anchors.top: header.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: Theme.margin
        height: visible ? implicitHeight : 0
        visible: text !== ""
        text: (page.area === "EditSelectedGroup" ? qsTr("Tap recipes to add them or take them out.")
               : page.area === "SortItems" ? qsTr("Tap an item, then the place to move it to.")
               : page.area === "EditAllItems" || page.area === "EditAllGroups" ? qsTr("Tap an item to select it.")
               : "") + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
    }

    CookbookGrid {
        id: grid
        objectName: "cookbookGrid"
        anchors.top: hint.visible ? hint.bottom : header.bottom
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        itemsPerRow: page.columns
        model: page.cookbook ? page.cookbook.model : null
        selectedId: page.cookbook ? page.cookbook.selectedItemId : ""
        checkable: page.area === "EditSelectedGroup"
        emptyText: qsTr("Nothing here yet.") + Tr.emptyStr()
        onTileClicked: page.cookbook.itemClicked(id, index)
    }

    Loader {
        id: searchLoader
        objectName: "searchLoader"
        anchors.fill: parent
        z: 10
        active: false
        source: "qrc:/cookbook/CookbookSearchPage.qml"
        Connections {
            target: searchLoader.item
            function onFinished() { searchLoader.active = false }
        }
    }

    NameAndImageSelection {
        id: nameAndImage
        objectName: "nameAndImage"
        title: (page.naming === "create" ? qsTr("New product group") : qsTr("Name and picture")) + Tr.emptyStr()
        onAccepted: {
            if (page.naming === "create")
                page.cookbook.createProductGroupClicked(name, imageUrl)
            else
                page.cookbook.changeItemNameAndImageClicked(name, imageUrl)
            page.naming = ""
        }
        onRejected: page.naming = ""
    }

    PanelDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: qsTr("Delete this item?") + Tr.emptyStr()
        acceptText: qsTr("Delete") + Tr.emptyStr()
        rejectText: qsTr("Keep") + Tr.emptyStr()
        onAccepted: page.cookbook.deleteSelectedItemClicked()
    }
}
