import QtQuick 2.15
import "qrc:/"
import "qrc:/components"

// The compact automatic selection: the three cleaning levels in the first
// row, the detergent and care dosages in the second, and beside both rows
// the column of "Flush" and "Express". Every touch goes to the controller,
// which writes the program into the cleaning manager's profile. Used by the
// automatic tab and by the program editor.
Item {
    id: configurator

    property QtObject cleaning

    readonly property int level: cleaning ? cleaning.tolkCleaningLevel : 0
    readonly property int detergent: cleaning ? cleaning.tolkDetergentLevel : 0
    readonly property int care: cleaning ? cleaning.tolkShiningLevel : 0
    readonly property int type: cleaning ? cleaning.tolkCleaningType : 0
    readonly property int maxDetergent: 3
    readonly property int maxCare: 2
    readonly property real rowHeight: Sizes.cleaningParameterRow
    readonly property real gap: Theme.spacingSmall
    // The picture of each cleaning level, shown on the detergent button.
    readonly property var levelPictures: ["", "qrc:/cleaningPrograms/sparkle.png",
        "qrc:/cleaningPrograms/detergent.png", "qrc:/cleaningPrograms/shield.png"]

    // The next dosage: one more, back to 1 after the maximum.
    function next(value, maximum) {
        return value >= maximum ? 1 : value + 1
    }

    implicitWidth: Sizes.cleaningParameterWidth + Sizes.cleaningExtrasWidth
    implicitHeight: 2 * rowHeight

    Component.onCompleted: {
        if (!cleaning)
            return
        cleaning.clearSelection()
        // The compact choice shown must be the one the profile holds: a tab
        // change loads another program into it, so an older choice starts
        // over rather than start something else than it shows.
        if (level > 0 || type > 0 || detergent > 0 || care > 0)
            cleaning.tolkCleaningTypeSelected(0)
    }

    Item {
        id: parameters
        anchors.left: parent.left
        anchors.top: parent.top
        width: parent.width - extras.width
        height: 2 * configurator.rowHeight

        Row {
            id: levels
            objectName: "levelRow"
            x: configurator.gap
            y: configurator.gap
            width: parent.width - 2 * configurator.gap
            height: configurator.rowHeight - 2 * configurator.gap
            spacing: configurator.gap

            readonly property var names: [qsTr("Light") + Tr.emptyStr(), qsTr("Medium") + Tr.emptyStr(),
                qsTr("Strong") + Tr.emptyStr()]
            readonly property var offered: configurator.cleaning
                                           ? [configurator.cleaning.waterFlushEnabled, configurator.cleaning.ecoEnabled,
                                              configurator.cleaning.regularEnabled]
                                           : [false, false, false]

            Repeater {
                model: 3
                PanelButton {
                    objectName: "tolkLevel" + (index + 1)
                    width: (levels.width - 2 * levels.spacing) / 3
                    height: levels.height
                    wraps: true
                    text: levels.names[index]
                    highlighted: configurator.level === index + 1
                    enabled: levels.offered[index]
                    onClicked: configurator.cleaning.tolkCleaningLevelSelected(index + 1)
                }
            }
        }

        Row {
            id: dosages
            x: configurator.gap
            y: configurator.rowHeight + configurator.gap
            width: parent.width - 2 * configurator.gap
            height: configurator.rowHeight - 2 * configurator.gap
            spacing: configurator.gap

            Repeater {
                model: [
                    { name: "tolkDetergent", text: qsTr("Purgalette") + Tr.emptyStr(), maximum: configurator.maxDetergent },
                    { name: "tolkCare", text: qsTr("Tendrolix") + Tr.emptyStr(), maximum: configurator.maxCare }
                ]

                PanelButton {
                    id: dosage
                    readonly property bool isDetergent: index === 0
                    readonly property int value: isDetergent ? configurator.detergent : configurator.care

                    objectName: modelData.name
                    width: (dosages.width - dosages.spacing) / 2
                    height: dosages.height
                    text: modelData.text
                    picture: isDetergent ? configurator.levelPictures[configurator.level] || "" : ""
                    highlighted: configurator.type === 0
                    enabled: !!configurator.cleaning
                             && (isDetergent ? configurator.cleaning.level1Enabled : configurator.cleaning.level2Enabled)
                    onClicked: {
                        var next = configurator.next(value, modelData.maximum)
                        if (isDetergent)
                            configurator.cleaning.tolkDetergentLevelSelected(next)
                        else
                            configurator.cleaning.tolkShiningLevelSelected(next)
                    }

                    // How much is dosed: one segment per step of the maximum.
                    Row {
                        objectName: modelData.name + "Bar"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: Theme.spacingSmall
                        spacing: Theme.spacingSmall / 2

                        Repeater {
                            model: modelData.maximum
                            Rectangle {
                                objectName: "segment"
                                readonly property bool filled: index < dosage.value
                                width: Theme.spacingLarge
                                height: Theme.spacingSmall / 2 + 2
                                radius: height / 2
                                color: filled ? (dosage.highlighted ? Theme.textOnAccent : Theme.accent)
                                              : (dosage.highlighted ? Theme.accentPressed : Theme.outline)
                            }
                        }
                    }
                }
            }
        }
    }

    // The two special programs beside the rows.
    Column {
        id: extras
        objectName: "extrasColumn"
        anchors.right: parent.right
        anchors.top: parent.top
        width: Sizes.cleaningExtrasWidth
        height: 2 * configurator.rowHeight

        Repeater {
            model: [
                { name: "tolkFlush", text: qsTr("Flush") + Tr.emptyStr(), type: 2 },
                { name: "tolkExpress", text: qsTr("Express") + Tr.emptyStr(), type: 3 }
            ]

            Item {
                width: extras.width
                height: configurator.rowHeight

                PanelButton {
                    objectName: modelData.name
                    anchors.fill: parent
                    anchors.margins: configurator.gap
                    wraps: true
                    text: modelData.text
                    highlighted: configurator.type === modelData.type
                    onClicked: configurator.cleaning.tolkCleaningTypeSelected(modelData.type)
                }
            }
        }
    }
}
