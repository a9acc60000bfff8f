import QtQuick 2.15
import ".."
import "../components"
import "../keyboard"

// Keeps the current selection as a user program: asks for its name and
// picture over the whole page. Answers accepted(name, imageUrl).
Rectangle {
    id: dialog

    property QtObject cleaning
    property bool opened: false
    property string chosenUrl
    readonly property string name: field.text.trim()

    signal accepted(string name, string imageUrl)

    function open() {
        field.text = ""
        chosenUrl = ""
        opened = true
        field.forceActiveFocus()
    }
    function close() { opened = false }

    anchors.fill: parent
    z: 100
    visible: opened
    color: Theme.background

    // Modal: nothing below takes touches.
    MouseArea { anchors.fill: parent }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("New program") + Tr.emptyStr()
        backVisible: true
        onBackClicked: dialog.close()

        PanelButton {
            objectName: "keepButton"
            text: qsTr("Keep") + Tr.emptyStr()
            highlighted: true
            enabled: dialog.name !== ""
            onClicked: {
                dialog.close()
                dialog.accepted(dialog.name, dialog.chosenUrl)
            }
        }
    }

    Rectangle {
        id: nameBox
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
            objectName: "programName"
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.text
            selectionColor: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            clip: true
        }

        Text {
            textFormat: Text.PlainText
            anchors.fill: field
            verticalAlignment: Text.AlignVCenter
            visible: field.text === ""
            text: qsTr("Name of the program") + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            elide: Text.ElideRight
        }

        TextEntry {
            objectName: "programNameEntry"
            text: field.text
            title: qsTr("Name of the program") + Tr.emptyStr()
            maxLength: 0
            onAccepted: field.text = text
        }
    }

    SectionTitle {
        id: pictureTitle
        anchors.top: nameBox.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        text: qsTr("Picture") + Tr.emptyStr()
    }

    GridView {
        id: grid
        objectName: "pictures"
        anchors.top: pictureTitle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        readonly property int columns: Math.max(1, Math.floor(width / (Theme.touchTarget + 2 * Theme.spacing)))
        cellWidth: Math.floor(width / columns)
        cellHeight: cellWidth
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: dialog.cleaning ? dialog.cleaning.imagesModel : null

        delegate: Item {
            width: grid.cellWidth
            height: grid.cellHeight
            readonly property string url: "qrc" + model.filePath

            Rectangle {
                objectName: "picture" + index
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall
                radius: Theme.radius
                color: Theme.transparent
                border.width: Theme.accentLineWidth
                border.color: dialog.chosenUrl === parent.url ? Theme.accent : Theme.transparent

                Image {
                    anchors.fill: parent
                    anchors.margins: Theme.accentLineWidth
                    source: parent.parent.url
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.PreserveAspectFit
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.chosenUrl = parent.parent.url
                }
            }
        }
    }

    ScrollHint {
        flickable: grid
    }
}
