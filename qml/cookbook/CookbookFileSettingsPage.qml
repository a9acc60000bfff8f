import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"
import "../keyboard"

// The cookbook files of the oven: use one, create a new one, delete one.
// Lists the storage folder; the names go to the native side as bare file
// names.
Rectangle {
    id: page

    objectName: "cookbookFileSettingsPage"
    readonly property var cookbook: typeof cookbookViewController !== "undefined" ? cookbookViewController : null
    property string chosenName
    property bool embedded: false

    signal finished()

    function back() {
        finished()
        if (!embedded && typeof passwordViewController !== "undefined" && passwordViewController)
            passwordViewController.back()
    }

    color: Theme.background

    FileListModel {
        id: files
    }

    Component.onCompleted: {
        if (cookbook)
            files.scan(cookbook.cookbookStorageDirectory, ["*.db", "*.db.pb"], false)
    }

    // The files change when the work has been done, behind the saves.
    Connections {
        target: page.cookbook
        ignoreUnknownSignals: true
        function onCookbookFileOperationFinished(ok) { files.refresh() }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Cookbooks") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.back()
    }

    ListView {
        id: list
        objectName: "cookbookFiles"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.spacingSmall
        clip: true
        spacing: Theme.spacingSmall
        boundsBehavior: Flickable.StopAtBounds
        model: files

        delegate: Rectangle {
            // Clear of the scroll bar.
            width: list.width - 2 * Theme.scrollBarWidth
            height: Theme.touchTarget + Theme.spacing
            radius: Theme.radius
            color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
            border.width: Theme.borderWidth
            border.color: Theme.outline

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: {
                    page.chosenName = model.name
                    selectDialog.open()
                }
            }

            PanelIcon {
                id: bookIcon
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                name: "cookbook"
                color: Theme.accent
            }

            Text {
                textFormat: Text.PlainText
                anchors.left: bookIcon.right
                anchors.right: deleteButton.left
                anchors.margins: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: model.name
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontButton
                elide: Text.ElideMiddle
            }

            PanelButton {
                id: deleteButton
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                height: Theme.touchTarget
                text: qsTr("Delete") + Tr.emptyStr()
                onClicked: {
                    page.chosenName = model.name
                    deleteDialog.open()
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
            text: qsTr("No cookbook files.") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ScrollHint {
        flickable: list
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        PanelButton {
            objectName: "newCookbookButton"
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            highlighted: true
            text: qsTr("New cookbook") + Tr.emptyStr()
            onClicked: {
                nameField.text = ""
                createDialog.open()
                nameField.forceActiveFocus()
            }
        }
    }

    PanelDialog {
        id: selectDialog
        objectName: "selectDialog"
        title: qsTr("Use this cookbook?") + Tr.emptyStr()
        text: page.chosenName
        acceptText: qsTr("Use") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()
        onAccepted: page.cookbook.cookbookSelected(page.chosenName)
    }

    PanelDialog {
        id: deleteDialog
        objectName: "deleteDialog"
        title: qsTr("Delete this cookbook?") + Tr.emptyStr()
        text: page.chosenName
        acceptText: qsTr("Delete") + Tr.emptyStr()
        rejectText: qsTr("Keep") + Tr.emptyStr()
        onAccepted: page.cookbook.cookbookDeleted(page.chosenName)
    }

    PanelDialog {
        id: createDialog
        objectName: "createDialog"
        title: qsTr("New cookbook") + Tr.emptyStr()
        acceptText: qsTr("Create") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()
        onAccepted: {
            var name = nameField.text.trim()
            if (name === "")
                return
            page.cookbook.cookbookCreated(name)
        }

        Rectangle {
            width: parent.width
            height: Theme.touchTarget
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.width: Theme.borderWidth
            border.color: nameField.activeFocus ? Theme.accent : Theme.outline

            TextInput {
                id: nameField
                objectName: "cookbookNameField"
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
            }

            TextEntry {
                objectName: "cookbookNameFieldEntry"
                text: nameField.text
                title: qsTr("New cookbook") + Tr.emptyStr()
                maxLength: nameField.maximumLength
                onAccepted: nameField.text = text
            }
        }
    }
}
