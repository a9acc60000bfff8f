import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/settings"

// Which oven the cooking screens imitate: the standard oven, the compact
// oven or the basic variant of the Velto line. A touch stores the choice at
// once; the mark follows the stored type. Back closes the list.
Rectangle {
    id: page

    objectName: "deviceTypePage"
    color: Theme.background

    signal closed()

    readonly property var editor: typeof plenvariumViewController !== "undefined" ? plenvariumViewController : null

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Select Device Type") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    ChoiceRow {
        objectName: "deviceTypes"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        choices: [qsTr("Brannovale4") + Tr.emptyStr(), qsTr("Tolk") + Tr.emptyStr(),
                  qsTr("Brannovale Velto") + Tr.emptyStr()]
        names: ["deviceType0", "deviceType1", "deviceType2"]
        current: page.editor ? page.editor.deviceType : -1
        onChosen: {
            if (page.editor)
                page.editor.deviceTypeSelected(index)
        }
    }
}
