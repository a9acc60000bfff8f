import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/qmlTolk/cleaning/components"
import "qrc:/cleaning/cleaning.js" as Cl

// The user's own cleaning programs on the compact oven. On the cleaning
// screen's first tab a touch selects one (the controller loads it); the
// start row below holds start, add, delete and, while one is selected,
// schedule. Add turns the tab into the program editor. In the quick-start
// list (quickStart) a touch starts the program at once, and the list is
// hidden while no cleaning may start.
Item {
    id: panel

    property QtObject cleaning
    property bool startAllowed: false
    property bool quickStart: false
    // The program editor is shown instead of the list.
    property bool editing: false

    readonly property var programs: cleaning ? cleaning.userProfileModel : null
    readonly property bool selected: !!programs && programs.isSelected
    // Save: a level with a detergent dosage, water flush, "Flush" or "Express".
    readonly property bool canSave: !!cleaning
                                    && ((cleaning.tolkCleaningLevel > 0 && cleaning.tolkDetergentLevel > 0)
                                        || cleaning.waterFlush || cleaning.tolkCleaningType === 2
                                        || cleaning.tolkCleaningType === 3)
    readonly property real buttonHeight: Math.max(Sizes.startHeight, Theme.touchTarget)

    signal scheduleRequested()
    signal deleteRequested()
    signal saveRequested()

    function edit() {
        // The editor writes into the loaded profile: no program stays
        // selected that would start with the editor's choice.
        if (cleaning)
            cleaning.itemSelected(-1)
        editing = true
    }

    ListView {
        id: list
        objectName: panel.quickStart ? "quickStartPrograms" : "userPrograms"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: panel.quickStart ? parent.bottom : startRow.top
        anchors.margins: Theme.spacingSmall
        visible: !panel.editing && (!panel.quickStart || panel.startAllowed)
        spacing: Theme.spacingSmall
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: panel.programs

        delegate: Rectangle {
            objectName: "userProgram" + index
            width: list.width
            height: Sizes.rowHeight - Theme.spacingSmall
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
                width: parent.height - Theme.spacing
                height: width
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                // A program without a picture keeps the place empty.
                source: model.image !== "qrc:/" ? model.image : ""
            }

            Text {
                textFormat: Text.PlainText
                anchors.left: picture.right
                anchors.right: duration.left
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: model.name
                color: model.isSelected ? Theme.textOnAccent : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontButton
                font.bold: true
                elide: Text.ElideRight
            }

            Text {
                id: duration
                textFormat: Text.PlainText
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                // The gateway does not tell how long its programs take.
                visible: model.timeInSeconds > 0
                width: visible ? implicitWidth : 0
                text: Cl.duration(model.timeInSeconds) + Tr.emptyStr()
                color: model.isSelected ? Theme.textOnAccent : Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: {
                    panel.cleaning.itemSelected(index)
                    if (panel.quickStart)
                        panel.cleaning.startClicked()
                }
            }
        }

        Text {
            textFormat: Text.PlainText
            objectName: "noPrograms"
            anchors.fill: parent
            visible: list.count === 0
            text: (panel.quickStart ? qsTr("No programs of your own yet.")
                                    : qsTr("No programs of your own yet. Add one with the button below."))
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

    // In place of the hidden quick-start list: why nothing can be started.
    Text {
        textFormat: Text.PlainText
        objectName: "quickStartBlocked"
        anchors.fill: parent
        anchors.margins: Theme.margin
        visible: panel.quickStart && !panel.startAllowed
        text: qsTr("No cleaning can be started now.") + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Row {
        id: startRow
        objectName: "startRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingSmall
        height: panel.buttonHeight
        visible: !panel.quickStart && !panel.editing
        spacing: Theme.spacingSmall

        readonly property real side: Math.max(panel.buttonHeight, Theme.touchTarget * 1.5)

        PanelButton {
            objectName: "startButton"
            width: startRow.width - (panel.selected ? scheduleButton.width + deleteButton.width + 2 * startRow.spacing : 0)
                   - addButton.width - startRow.spacing
            height: startRow.height
            highlighted: true
            text: qsTr("Start") + Tr.emptyStr()
            enabled: panel.startAllowed && panel.selected
            onClicked: panel.cleaning.startClicked()
        }

        PanelButton {
            id: scheduleButton
            objectName: "scheduleButton"
            visible: panel.selected
            width: startRow.side
            height: startRow.height
            picture: "qrc:/cleaningPrograms/weekly.png"
            onClicked: panel.scheduleRequested()
        }

        PanelButton {
            id: addButton
            objectName: "addButton"
            width: Math.max(implicitWidth, startRow.side)
            height: startRow.height
            text: qsTr("Add") + Tr.emptyStr()
            onClicked: panel.edit()
        }

        PanelButton {
            id: deleteButton
            objectName: "deleteButton"
            visible: panel.selected
            width: Math.max(implicitWidth, startRow.side)
            height: startRow.height
            text: qsTr("Delete") + Tr.emptyStr()
            onClicked: panel.deleteRequested()
        }
    }

    // The program editor: the compact configurator, then save and close.
    Loader {
        id: editor
        objectName: "programEditor"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: active ? 2 * Sizes.cleaningParameterRow : 0
        active: panel.editing
        sourceComponent: AutomaticCleaningExtrasConfigurator {
            objectName: "editorConfigurator"
            cleaning: panel.cleaning
        }
    }

    Row {
        objectName: "editorRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingSmall
        height: panel.buttonHeight
        visible: panel.editing
        spacing: Theme.spacingSmall

        PanelButton {
            objectName: "editorCloseButton"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            text: qsTr("Close") + Tr.emptyStr()
            onClicked: panel.editing = false
        }

        PanelButton {
            objectName: "editorSaveButton"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            highlighted: true
            text: qsTr("Save") + Tr.emptyStr()
            enabled: panel.canSave
            onClicked: panel.saveRequested()
        }
    }
}
