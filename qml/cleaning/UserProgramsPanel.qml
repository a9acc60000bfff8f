import QtQuick 2.15
import ".."
import "../components"
import "cleaning.js" as Cl

// The user's own cleaning programs: a picture, a name and a duration each.
// A touch selects one (the controller loads it); the selected one can be
// scheduled or deleted.
Item {
    id: panel

    property QtObject cleaning
    readonly property var programs: cleaning ? cleaning.userProfileModel : null
    readonly property bool selected: !!programs && programs.isSelected
    // On a wide panel the buttons stand beside the list, not below it.
    readonly property bool wide: width > height * 2

    signal scheduleRequested()
    signal deleteRequested()

    ListView {
        id: list
        objectName: "userPrograms"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.rightMargin: panel.wide ? panel.width - actions.x + Theme.spacing : Theme.margin
        anchors.bottomMargin: panel.wide ? Theme.margin : panel.height - actions.y + Theme.spacing
        anchors.topMargin: Theme.margin
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: Theme.spacingSmall
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: panel.programs

        delegate: Rectangle {
            id: row
            objectName: "userProgram" + index
            width: list.width
            height: Theme.barHeight
            radius: Theme.radius
            color: model.isSelected ? (touch.pressed ? Theme.accentPressed : Theme.accent)
                                    : (touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised)
            border.width: model.isSelected ? 0 : Theme.borderWidth
            border.color: Theme.outline

            Image {
                id: picture
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                width: Theme.touchTarget
                height: Theme.touchTarget
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                // A program without a picture keeps the place empty.
                source: model.image !== "qrc:/" ? model.image : ""
            }

            Column {
                anchors.left: picture.right
                anchors.right: parent.right
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingSmall / 2

                Text {
                    width: parent.width
                    text: model.name
                    textFormat: Text.PlainText
                    color: model.isSelected ? Theme.textOnAccent : Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    font.bold: true
                    elide: Text.ElideRight
                }

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: Cl.duration(model.timeInSeconds) + Tr.emptyStr()
                    color: model.isSelected ? Theme.textOnAccent : Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: panel.cleaning.itemSelected(index)
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "noPrograms"
            anchors.fill: parent
            visible: list.count === 0
            text: qsTr("No programs of your own yet. Choose a cleaning on the Automatic or Special tab and keep it as your program.")
                  + Tr.emptyStr()
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    ScrollHint {
        flickable: list
    }

    // Placed by position rather than anchors, which do not switch cleanly.
    Grid {
        id: actions
        x: panel.wide ? panel.width - width - Theme.margin : Theme.margin
        y: panel.wide ? Theme.margin : panel.height - height - Theme.margin
        width: panel.wide ? Math.round(panel.width / 3) : panel.width - 2 * Theme.margin
        columns: panel.wide ? 1 : 2
        spacing: Theme.spacing
        readonly property real buttonWidth: panel.wide ? width : (width - spacing) / 2

        PanelButton {
            objectName: "scheduleButton"
            width: actions.buttonWidth
            height: Theme.touchTarget
            text: qsTr("Schedule") + Tr.emptyStr()
            enabled: panel.selected
            onClicked: panel.scheduleRequested()
        }

        PanelButton {
            objectName: "deleteButton"
            width: actions.buttonWidth
            height: Theme.touchTarget
            text: qsTr("Delete") + Tr.emptyStr()
            enabled: panel.selected
            onClicked: panel.deleteRequested()
        }
    }
}
