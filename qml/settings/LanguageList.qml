import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"

// The languages whose translation is installed, each in its own name; the
// marked one is highlighted, touching one marks it. Kept in a file of its
// own, loaded when needed: the model's type exists only where the program
// has registered it.
Item {
    id: list

    property int marked: -1
    readonly property int count: view.count

    LanguagesModel {
        id: languages
        translator: typeof tro !== "undefined" ? tro : null
    }

    // Brings the marked language into view.
    function showMarked() {
        for (var row = 0; row < view.count; ++row) {
            view.currentIndex = row
            if (view.currentItem && view.currentItem.languageId === marked) {
                view.positionViewAtIndex(row, ListView.Center)
                break
            }
        }
    }

    ListView {
        id: view
        objectName: "languageList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: Theme.spacingSmall
        model: languages
        highlightFollowsCurrentItem: false

        delegate: Rectangle {
            objectName: "language_" + model.languageId
            readonly property int languageId: model.languageId
            readonly property bool isMarked: model.languageId === list.marked
            width: view.width
            height: Math.max(Theme.touchTarget, name.implicitHeight + 2 * Theme.spacingSmall)
            radius: Theme.radius
            color: touch.pressed ? Theme.surfacePressed : isMarked ? Theme.surfaceRaised : Theme.surface
            border.width: isMarked ? Theme.borderWidth : 0
            border.color: Theme.accent

            // A round mark: filled for the language marked.
            Rectangle {
                id: mark
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.iconSize
                height: width
                radius: width / 2
                color: Theme.transparent
                border.width: Theme.borderWidth
                border.color: parent.isMarked ? Theme.accent : Theme.outline

                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width / 2
                    height: width
                    radius: width / 2
                    color: Theme.accent
                    visible: parent.parent.isMarked
                }
            }

            Text {
                id: name
                textFormat: Text.PlainText
                anchors.left: mark.right
                anchors.right: parent.right
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: model.languageName
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: parent.isMarked
                wrapMode: Text.Wrap
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: list.marked = model.languageId
            }
        }
    }

    ScrollHint {
        flickable: view
    }

    Text {
        textFormat: Text.PlainText
        objectName: "noLanguages"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("No translations are installed.") + Tr.emptyStr()
        visible: view.count === 0
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
