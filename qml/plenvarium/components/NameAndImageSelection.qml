import QtQuick 2.15
import "qrc:/"
import "qrc:/keyboard"
import "qrc:/components"

// Asks for a name and then for a picture, over the page it is declared in:
// for a new product group, or to rename and re-picture a group or recipe.
// Answers accepted(name, imageUrl) or rejected(). In the recipe editor the
// picture may come from a file; where imageFileSavesRecipe is set (the
// cooking page), choosing a file saves the edited recipe under the name
// typed and closes the pages without an answer.
Item {
    id: selection

    property string title
    property bool opened: false
    // "name" or "image".
    property string step: "name"
    property string preselectedImageId
    property bool imageFileSavesRecipe: false
    readonly property string name: field.text.trim()

    signal accepted(string name, string imageUrl)
    signal rejected()

    function open(initialName, initialImageId) {
        field.text = initialName || ""
        preselectedImageId = initialImageId || ""
        step = "name"
        opened = true
        field.forceActiveFocus()
    }

    function close() {
        opened = false
        step = "name"
    }

    function next() {
        if (name === "")
            return
        step = "image"
        images.start(preselectedImageId)
    }

    anchors.fill: parent
    z: 100
    visible: opened

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
        }
    }

    Rectangle {
        id: card
        objectName: "nameCard"
        visible: selection.step === "name"
        anchors.centerIn: parent
        width: Math.min(selection.width - 2 * Theme.margin, Theme.dialogWidth)
        height: column.implicitHeight + 2 * Theme.spacingLarge
        radius: Theme.radius
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.outline

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacingLarge
            spacing: Theme.spacing

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: selection.title
                visible: text !== ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontTitle
                font.bold: true
                wrapMode: Text.Wrap
            }

            Rectangle {
                width: parent.width
                height: Theme.touchTarget
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: Theme.borderWidth
                border.color: field.activeFocus ? Theme.accent : Theme.outline

                TextInput {
                    id: field
                    objectName: "nameField"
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
                    onAccepted: selection.next()
                }

                Text {
                    textFormat: Text.PlainText
                    anchors.fill: field
                    verticalAlignment: Text.AlignVCenter
                    visible: field.text === ""
                    text: qsTr("Name") + Tr.emptyStr()
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                }

                TextEntry {
                    objectName: "nameFieldEntry"
                    text: field.text
                    title: selection.title !== "" ? selection.title : qsTr("Name") + Tr.emptyStr()
                    maxLength: field.maximumLength
                    onAccepted: field.text = text
                }
            }

            Row {
                width: parent.width
                spacing: Theme.spacing
                topPadding: Theme.spacingSmall

                PanelButton {
                    objectName: "cancelButton"
                    width: (parent.width - parent.spacing) / 2
                    text: qsTr("Cancel") + Tr.emptyStr()
                    onClicked: {
                        selection.close()
                        selection.rejected()
                    }
                }

                PanelButton {
                    objectName: "nextButton"
                    width: (parent.width - parent.spacing) / 2
                    highlighted: true
                    enabled: selection.name !== ""
                    text: qsTr("Next") + Tr.emptyStr()
                    onClicked: selection.next()
                }
            }
        }
    }

    ImageSelectionScreen {
        id: images
        anchors.fill: parent
        visible: selection.step === "image"
        recipeName: selection.name
        fileSavesRecipe: selection.imageFileSavesRecipe
        onCloseRequested: selection.close()
        onChosen: {
            var name = selection.name
            selection.close()
            selection.accepted(name, imageUrl)
        }
        onCancelled: selection.step = "name"
    }
}
