import QtQuick 2.15
import ".."
import "../components"
import "../cooking"

// The oven's shelves, top one first: what is on each, its state, the time
// left or the core temperature it cooks to, and its progress. A touch on a
// shelf puts the chosen recipe on it or takes it off; with actions shown,
// each shelf has a button to change its recipe and one to stop it instead.
// Every shelf has the same height, so loading one moves none of the others;
// a wide panel shows them in two columns, so all of them fit beside the
// buttons.
GridView {
    id: list

    property var texts
    property bool touchable: true
    property int columns: 1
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

    readonly property int padding: Theme.spacingSmall / 2
    readonly property int lineGap: Theme.spacingSmall / 2
    // Beside the shelf's buttons a long name takes a second line.
    readonly property int nameLines: showActions ? 2 : 1
    readonly property int rowHeight: Math.max(showActions ? Theme.touchTarget + Theme.spacingSmall : Theme.touchTarget,
                                              Math.ceil(nameLines * bodyLine.height + lineGap + smallLine.height
                                                        + 2 * padding))

    FontMetrics {
        id: bodyLine
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }
    FontMetrics {
        id: smallLine
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // The gap right of each shelf keeps the last column off the scroll bar.
    cellWidth: Math.floor((width - Theme.scrollBarWidth) / Math.max(1, columns))
    cellHeight: rowHeight + Theme.spacingSmall
    // A turned panel changes the cell size; lay the shelves out again at once.
    onCellWidthChanged: forceLayout()

    delegate: Item {
        width: list.cellWidth
        height: list.cellHeight

        Rectangle {
            id: row
            objectName: "shelf" + index

            readonly property bool used: model.stateName !== "empty" && model.stateName !== "blocked"
            readonly property bool done: model.stateName === "finished"
            readonly property string remainingText: !list.texts ? ""
                                                    : model.isCtcBased ? list.texts.temperature(model.ctcSetTemp)
                                                                       : list.texts.clock(model.remainingTime)
            // Beside the buttons the time goes to the state line.
            readonly property bool timeInState: list.showActions && row.used && !row.done

            width: parent.width - Theme.spacingSmall
            height: list.rowHeight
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
                anchors.leftMargin: Theme.spacingSmall
                anchors.right: actions.visible ? actions.left : parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                spacing: list.lineGap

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
                        wrapMode: list.showActions ? Text.Wrap : Text.NoWrap
                        maximumLineCount: list.nameLines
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

                // The state, and beside it how far the shelf has come.
                Item {
                    width: parent.width
                    height: stateLine.implicitHeight
                    visible: row.used

                    Text {
                        id: stateLine
                        textFormat: Text.PlainText
                        objectName: "shelfState"
                        anchors.left: parent.left
                        // Beside the buttons the state and time come first; the
                        // bar takes what room is left.
                        width: Math.min(implicitWidth, bar.shown && !row.timeInState ? parent.width / 2 : parent.width)
                        text: row.timeInState ? list.stateText(model.stateName) + " · " + row.remainingText
                                              : list.stateText(model.stateName)
                        color: row.done ? Theme.accent : Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        elide: Text.ElideRight
                    }

                    ProgressBar {
                        id: bar
                        anchors.left: stateLine.right
                        anchors.leftMargin: Theme.spacingSmall
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: Theme.spacingSmall
                        readonly property bool shown: model.stateName === "running" || model.stateName === "paused"
                                                      || row.done
                        visible: shown && width >= Theme.spacing * 2
                        progress: row.done ? 1 : model.percent
                    }
                }
            }

            MouseArea {
                id: touch
                anchors.fill: parent
                enabled: list.touchable && !list.showActions
                onClicked: list.shelfClicked(index)
            }

            // The shelf's buttons, anchored rather than in a Row: a positioner
            // places its children only at the next frame, so a button just
            // shown would stand outside the shelf until then.
            Item {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingSmall
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: (stopButton.visible ? stopButton.width + Theme.spacingSmall : 0) + changeButton.width
                visible: list.showActions && model.stateName !== "blocked"

                // Change the shelf's recipe.
                IconButton {
                    id: changeButton
                    objectName: "shelfChange"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    glyph: "edit"
                    onClicked: list.changeClicked(index)
                }

                // Stop the shelf.
                IconButton {
                    id: stopButton
                    objectName: "shelfStop"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.used
                    glyph: "stop"
                    onClicked: list.stopClicked(index)
                }
            }
        }
    }

    ScrollHint {
        parent: list.parent
        flickable: list
    }
}
