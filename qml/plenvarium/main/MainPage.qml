import QtQuick 2.15
import Brannovale 1.0
import "qrc:/"
import "qrc:/components"

// The recipe editor's start page: cooking and the cookbook above, opening
// and saving a cookbook file below, and across the bottom the oven the
// cooking screens imitate, which opens the device-type list.
Rectangle {
    id: page

    objectName: "mainPage"
    color: Theme.background

    readonly property var cooking: typeof cookingViewController !== "undefined" ? cookingViewController : null
    readonly property var editor: typeof plenvariumViewController !== "undefined" ? plenvariumViewController : null
    readonly property int deviceType: editor ? editor.deviceType : 0

    function show(screen) {
        if (typeof passwordViewController !== "undefined" && passwordViewController)
            passwordViewController.setScreen(screen)
    }

    function deviceName(type) {
        if (type === 1)
            return qsTr("Tolk") + Tr.emptyStr()
        if (type === 2)
            return qsTr("Brannovale Velto") + Tr.emptyStr()
        return qsTr("Brannovale4") + Tr.emptyStr()
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Recipe editor") + Tr.emptyStr()
    }

    Grid {
        id: tiles
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: deviceButton.top
        anchors.margins: Theme.margin
        columns: 2
        spacing: Theme.spacing

        readonly property real tileWidth: (width - spacing) / 2
        readonly property real tileHeight: (height - spacing) / 2

        PanelButton {
            objectName: "cookingButton"
            width: tiles.tileWidth
            height: tiles.tileHeight
            tile: true
            highlighted: true
            icon: "cooking"
            text: qsTr("Cooking") + Tr.emptyStr()
            onClicked: {
                if (page.cooking)
                    page.cooking.cookingScreenButtonClicked()
                page.show(ScreenSwitcher.Cooking)
            }
        }

        PanelButton {
            objectName: "cookbookButton"
            width: tiles.tileWidth
            height: tiles.tileHeight
            tile: true
            icon: "cookbook"
            text: qsTr("Cookbook") + Tr.emptyStr()
            onClicked: page.show(ScreenSwitcher.Cookbook)
        }

        Repeater {
            model: [
                { "name": "openButton", "image": "qrc:/wOpenFile.png", "label": qsTr("Open") },
                { "name": "saveButton", "image": "qrc:/wSave.png", "label": qsTr("Save") }
            ]

            PanelButton {
                objectName: modelData.name
                width: tiles.tileWidth
                height: tiles.tileHeight
                tile: true
                picture: modelData.image
                text: modelData.label + Tr.emptyStr()
                onClicked: {
                    if (!page.editor)
                        return
                    if (index === 0)
                        page.editor.openClicked()
                    else
                        page.editor.saveClicked()
                }
            }
        }
    }

    PanelButton {
        id: deviceButton
        objectName: "deviceTypeButton"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        height: Theme.barHeight
        text: page.deviceName(page.deviceType)
        onClicked: {
            if (typeof editorRoot !== "undefined")
                editorRoot.showPopup("deviceType")
        }
    }
}
