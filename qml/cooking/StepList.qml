import QtQuick 2.15
import ".."
import "../components"

// The steps of the recipe over the cooking page: choose the step to edit,
// move or delete steps, add a step or a message step. While the oven cooks
// the recipe keeps its order.
Rectangle {
    id: list

    property var controller
    property var steps
    property CookingText texts
    property bool opened: false

    readonly property bool cooking: !!controller && controller.isCooking
    readonly property int count: controller ? controller.recipeNumOfSteps : 0
    readonly property bool full: count >= 20

    function open() {
        if (steps && steps.model)
            steps.model.refresh()
        opened = true
    }
    function close() {
        opened = false
    }

    objectName: "stepList"
    anchors.fill: parent
    z: 100
    visible: opened
    color: Theme.background

    // Touches do not reach the page below.
    MouseArea {
        anchors.fill: parent
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Steps") + Tr.emptyStr()
        backVisible: true
        onBackClicked: list.close()
    }

    Text {
        id: note
        textFormat: Text.PlainText
        objectName: "stepListNote"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        visible: list.cooking
        height: visible ? implicitHeight : 0
        text: qsTr("The oven is cooking: the steps keep their order until it stops.") + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.Wrap
    }

    ListView {
        id: view
        objectName: "stepListView"
        anchors.top: note.visible ? note.bottom : header.bottom
        anchors.bottom: footer.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        spacing: Theme.spacingSmall
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: list.steps ? list.steps.model : null

        delegate: Rectangle {
            id: row
            readonly property bool selected: !!list.steps && list.steps.currentStepIndex === index + 1
            readonly property bool message: model.algo === 9 || model.algo === 10

            objectName: "stepRow" + index
            width: view.width - (hint.visible ? Theme.scrollBarWidth + Theme.spacingSmall : 0)
            height: Theme.touchTarget + Theme.spacing
            radius: Theme.radius
            color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
            border.width: selected ? Theme.accentLineWidth : Theme.borderWidth
            border.color: selected ? Theme.accent : Theme.outline

            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: {
                    list.steps.selectStepClicked(index)
                    list.close()
                }
            }

            Column {
                anchors.left: parent.left
                anchors.right: buttons.left
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: (index + 1) + ". " + list.texts.algoName(model.algo)
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontSmall
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                }

                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    visible: model.algo > 0
                    text: row.message ? qsTr("Message to the cook") + Tr.emptyStr()
                          : list.texts.temperature(model.temperature) + " · "
                            + (model.ctc > 0 ? qsTr("core %1").arg(list.texts.temperature(model.ctc)) + Tr.emptyStr()
                               : model.isCtc ? qsTr("endless") + Tr.emptyStr()
                               : list.texts.duration(model.time))
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    elide: Text.ElideRight
                }
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingSmall
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingSmall

                IconButton {
                    objectName: "moveUpButton" + index
                    glyph: "back"
                    glyphRotation: 90
                    enabled: !list.cooking && index > 0
                    onClicked: list.steps.moveStepUpClicked(index)
                }
                IconButton {
                    objectName: "moveDownButton" + index
                    glyph: "back"
                    glyphRotation: -90
                    enabled: !list.cooking && index < list.count - 1
                    onClicked: list.steps.moveStepDownClicked(index)
                }
                IconButton {
                    objectName: "deleteButton" + index
                    glyph: "backspace"
                    enabled: !list.cooking && list.count > 1
                    onClicked: list.steps.deleteStepClicked(index)
                }
            }
        }
    }

    ScrollHint {
        id: hint
        flickable: view
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        Row {
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            PanelButton {
                objectName: "addStepButton"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                enabled: !list.cooking && !list.full
                text: qsTr("Add step") + Tr.emptyStr()
                onClicked: {
                    list.controller.insertStepClicked()
                    list.close()
                }
            }
            PanelButton {
                objectName: "addMessageButton"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                enabled: !list.cooking && !list.full
                text: qsTr("Add message") + Tr.emptyStr()
                onClicked: {
                    list.controller.insertMessageStepClicked()
                    list.close()
                }
            }
        }
    }
}
