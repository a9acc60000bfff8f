import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"
import "../keyboard"

// The zone database's names with a search field above them; the zone given
// as current is marked and shown first. Touching a name says chosen(name).
// Kept in a file of its own, loaded when needed: the model's type exists
// only where the program has registered it.
Item {
    id: list

    property string current
    signal chosen(string name)

    TimeZoneModel {
        id: zones
        filter: search.text.trim()
    }

    function showCurrent() {
        view.positionViewAtIndex(zones.getIndexOf(list.current), ListView.Center)
    }

    Component.onCompleted: showCurrent()

    Rectangle {
        id: searchBox
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Theme.touchTarget
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.width: Theme.borderWidth
        border.color: search.activeFocus ? Theme.accent : Theme.outline

        TextInput {
            id: search
            objectName: "zoneSearch"
            anchors.fill: parent
            anchors.leftMargin: Theme.spacing
            anchors.rightMargin: Theme.spacing
            verticalAlignment: TextInput.AlignVCenter
            color: Theme.text
            selectionColor: Theme.accent
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            inputMethodHints: Qt.ImhNoPredictiveText
            clip: true
            onTextChanged: list.showCurrent()
        }

        Text {
            textFormat: Text.PlainText
            anchors.fill: search
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Search, e.g. Berlin") + Tr.emptyStr()
            visible: search.text === "" && !search.activeFocus
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontButton
            elide: Text.ElideRight
        }

        TextEntry {
            objectName: "zoneSearchEntry"
            text: search.text
            title: qsTr("Search, e.g. Berlin") + Tr.emptyStr()
            maxLength: 0
            onAccepted: search.text = text
        }
    }

    ListView {
        id: view
        objectName: "zoneList"
        anchors.top: searchBox.bottom
        anchors.topMargin: Theme.spacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: Theme.spacingSmall
        model: zones

        delegate: Rectangle {
            objectName: "zone_" + model.timeZone
            readonly property bool isCurrent: model.timeZone === list.current
            width: view.width
            height: Math.max(Theme.touchTarget, zoneName.implicitHeight + 2 * Theme.spacingSmall)
            radius: Theme.radius
            color: touch.pressed ? Theme.surfacePressed : isCurrent ? Theme.surfaceRaised : Theme.surface
            border.width: isCurrent ? Theme.borderWidth : 0
            border.color: Theme.accent

            Text {
                id: zoneName
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                // Underscores stand for blanks in the database's names.
                text: model.timeZone.replace(/_/g, " ")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                font.bold: parent.isCurrent
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: list.chosen(model.timeZone)
            }
        }
    }

    ScrollHint {
        flickable: view
    }

    Text {
        textFormat: Text.PlainText
        objectName: "noZones"
        anchors.top: view.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("No time zone matches the search.") + Tr.emptyStr()
        visible: view.count === 0
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
