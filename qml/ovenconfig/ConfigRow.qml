import QtQuick 2.15
import ".."
import "../components"

// One line of the configuration page: a label and a button that shows the
// value (a choice, or on/off when no value text is given).
Item {
    id: row

    property string label
    property string value
    property bool on: false

    signal clicked()

    width: parent ? parent.width : implicitWidth
    implicitHeight: Theme.touchTarget

    Text {
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: button.left
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        elide: Text.ElideRight
    }

    PanelButton {
        id: button
        objectName: "valueButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.round(row.width / 2)
        text: row.value !== "" ? row.value : (row.on ? qsTr("On") : qsTr("Off")) + Tr.emptyStr()
        highlighted: row.value === "" && row.on
        onClicked: row.clicked()
    }
}
