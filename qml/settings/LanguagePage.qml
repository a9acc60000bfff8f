import QtQuick 2.15
import ".."
import "../components"

// The interface language: the installed languages, the current one marked;
// "Save" switches to the language marked, and every text of the panel
// follows at once.
Rectangle {
    id: page

    objectName: "languagePage"
    color: Theme.background

    signal closed()

    readonly property var ctrl: typeof localeViewController !== "undefined" ? localeViewController : null

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Language") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()

        PanelButton {
            objectName: "saveButton"
            text: qsTr("Save") + Tr.emptyStr()
            highlighted: true
            enabled: !!page.ctrl && !!list.item && list.item.count > 0 && list.item.marked >= 0
            onClicked: {
                page.ctrl.languageSelected(list.item.marked)
                page.closed()
            }
        }
    }

    Loader {
        id: list
        objectName: "languageListLoader"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        source: page.ctrl ? "LanguageList.qml" : ""
        onLoaded: {
            item.marked = page.ctrl.languageId
            item.showMarked()
        }
    }
}
