import QtQuick 2.15
import ".."
import "../components"
import "../cooking"

// The oven's shelves from top to bottom: what is on each, its state, the
// time left or the core temperature it cooks to, and its progress. A touch
// on a shelf puts the chosen recipe on it or takes it off; with actions
// shown, each shelf has a button to change its recipe and one to stop it
// instead.
ListView {
    id: list

    property var texts
    property bool touchable: true
    property bool showActions: false

    signal shelfClicked(int index)
    signal changeClicked(int index)
    signal stopClicked(int index)

    function stateText(name) {
        switch (name) {
        case "empty": return qsTr("Free") + Tr.emptyStr()
        case "blocked": return qsTr("Not used") + Tr.emptyStr()
        case "loading": return qsTr("Load now") + Tr.emptyStr()
        case "running": return qsTr("Cooking") + Tr.emptyStr()
        case "paused": return qsTr("Paused") + Tr.emptyStr()
        case "finished": return qsTr("Done: take it out") + Tr.emptyStr()
        case "invalid": return qsTr("Does not fit") + Tr.emptyStr()
        default: return qsTr("Resuming") + Tr.emptyStr()
        }
    }

    clip: true
    spacing: Theme.spacingSmall
    boundsBehavior: Flickable.StopAtBounds

    delegate: Rectangle {
        id: row
        objectName: "shelf" + index

        readonly property bool used: model.stateName !== "empty" && model.stateName !== "blocked"
        readonly property bool done: model.stateName === "finished"
        readonly property string remainingText: !list.texts ? ""
                                                : model.isCtcBased ? list.texts.temperature(model.ctcSetTemp)
                                                                   : list.texts.clock(model.remainingTime)
        // Beside the buttons the time goes to the state line.
        readonly property bool timeInState: list.showActions && row.used && !row.done

        width: list.width - Theme.scrollBarWidth - Theme.spacingSmall
        height: Math.max(list.showActions ? Theme.touchTarget + Theme.spacingSmall : Theme.touchTarget,
                         content.implicitHeight + 2 * Theme.spacingSmall)
        radius: Theme.radius
        color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
        border.width: row.done ? Theme.accentLineWidth : Theme.borderWidth
        border.color: row.done ? Theme.accent : Theme.outline
        opacity: model.stateName === "blocked" ? Theme.disabledOpacity : 1

        Text {
            id: number
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.iconSize + Theme.spacingSmall
            text: String(index + 1)
            color: row.used ? Theme.accent : Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        Column {
            id: content
            anchors.left: number.right
            anchors.leftMargin: Theme.spacing
            anchors.right: actions.visible ? actions.left : parent.right
            anchors.rightMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingSmall / 2

            Item {
                width: parent.width
                height: Math.max(recipe.implicitHeight, remaining.implicitHeight)

                Text {
                    id: recipe
                    textFormat: Text.PlainText
                    objectName: "shelfRecipe"
                    anchors.left: parent.left
                    anchors.right: remaining.visible ? remaining.left : parent.right
                    anchors.rightMargin: remaining.visible ? Theme.spacingSmall : 0
                    text: row.used ? model.recipe : list.stateText(model.stateName)
                    color: row.used ? Theme.text : Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: row.used
                    // Beside the shelf's buttons a long name takes a second line.
                    wrapMode: list.showActions ? Text.Wrap : Text.NoWrap
                    maximumLineCount: list.showActions ? 2 : 1
                    elide: Text.ElideRight
                }

                Text {
                    id: remaining
                    textFormat: Text.PlainText
                    objectName: "shelfRemaining"
                    anchors.right: parent.right
                    visible: row.used && !row.done && !row.timeInState
                    text: row.remainingText
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "shelfState"
                width: parent.width
                visible: row.used
                text: row.timeInState ? list.stateText(model.stateName) + " · " + row.remainingText
                                      : list.stateText(model.stateName)
                color: row.done ? Theme.accent : Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
            }

            ProgressBar {
                width: parent.width
                height: Theme.spacingSmall
                visible: model.stateName === "running" || model.stateName === "paused" || row.done
                progress: row.done ? 1 : model.percent
            }
        }

        MouseArea {
            id: touch
            anchors.fill: parent
            enabled: list.touchable && !list.showActions
            onClicked: list.shelfClicked(index)
        }

        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacingSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spacingSmall
            visible: list.showActions && model.stateName !== "blocked"

            // Change the shelf's recipe.
            IconButton {
                objectName: "shelfChange"
                glyph: "edit"
                onClicked: list.changeClicked(index)
            }

            // Stop the shelf.
            IconButton {
                objectName: "shelfStop"
                visible: row.used
                glyph: "stop"
                onClicked: list.stopClicked(index)
            }
        }
    }

    ScrollHint {
        parent: list.parent
        flickable: list
    }
}
