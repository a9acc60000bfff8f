import QtQuick 2.15
import ".."
import "../components"

// Service screen: the board's tunable parameters by group. Touching a group
// shows or hides its parameters with value, limits and default; a row too
// long for one line goes on in the next. Read only.
Rectangle {
    id: page

    readonly property var controller: typeof ovenConfigViewController !== "undefined" ? ovenConfigViewController : null
    readonly property var groups: controller ? controller.tunablesModel : null

    signal backClicked()

    color: Theme.background

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Tunable Parameters") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.backClicked()
    }

    ListView {
        id: groupList
        objectName: "groupList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        clip: true
        spacing: Theme.spacingSmall
        model: page.groups

        delegate: Column {
            id: group

            // Kept per group while the list lives; a refresh of the values
            // recreates the delegates, which then ask for the new elements.
            property bool expanded: false
            readonly property int groupIndex: index

            // Clear of the scroll bar.
            width: groupList.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacingSmall

            PanelButton {
                objectName: "group_" + model.name
                width: parent.width
                text: model.name + " (" + model.numberOfElements + ")"
                highlighted: group.expanded
                onClicked: group.expanded = !group.expanded
            }

            Repeater {
                model: group.expanded && page.groups ? page.groups.getElements(group.groupIndex) : null

                Text {
                    textFormat: Text.PlainText
                    objectName: "parameter_" + model.name
                    width: group.width
                    leftPadding: Theme.spacing
                    text: (qsTr("%1 = %2 (%3 - %4, default = %5)") + Tr.emptyStr())
                          .arg(model.name).arg(model.value).arg(model.minValue)
                          .arg(model.maxValue).arg(model.defaultValue)
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    ScrollHint {
        flickable: groupList
    }
}
