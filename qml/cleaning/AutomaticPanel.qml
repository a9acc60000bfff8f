import QtQuick 2.15
import ".."
import "../components"

// The automatic tab: soiling level, detergent level, water flush and the two
// extras. Each touch goes to the controller, which loads the program.
Item {
    id: panel

    property QtObject cleaning
    // The selection may be kept as a user program.
    property bool canSave: false

    signal saveRequested()

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: Theme.spacing

            SectionTitle {
                width: parent.width
                text: qsTr("Soiling level") + Tr.emptyStr()
            }

            Row {
                id: levels
                width: parent.width
                spacing: Theme.spacingSmall

                Repeater {
                    model: 4
                    PanelButton {
                        objectName: "soilingLevel" + (index + 1)
                        width: (levels.width - 3 * levels.spacing) / 4
                        text: String(index + 1)
                        highlighted: !!panel.cleaning && panel.cleaning.soilingLevel === index + 1
                        enabled: !!panel.cleaning && panel.cleaning["level" + (index + 1) + "Enabled"]
                        onClicked: panel.cleaning.soilingLevelSelected(index + 1)
                    }
                }
            }

            SectionTitle {
                width: parent.width
                text: qsTr("Cleaning") + Tr.emptyStr()
            }

            Row {
                id: detergents
                width: parent.width
                spacing: Theme.spacingSmall
                readonly property var offered: !panel.cleaning ? [] : [
                    { level: 1, text: qsTr("Eco") + Tr.emptyStr(), on: panel.cleaning.ecoEnabled },
                    { level: 2, text: qsTr("Regular") + Tr.emptyStr(), on: panel.cleaning.regularEnabled },
                    { level: 3, text: qsTr("Express") + Tr.emptyStr(), on: panel.cleaning.expressEnabled }
                ].filter(function (d) { return d.on })

                Repeater {
                    model: detergents.offered
                    PanelButton {
                        objectName: "detergentLevel" + modelData.level
                        width: (detergents.width - (detergents.offered.length - 1) * detergents.spacing)
                               / detergents.offered.length
                        text: modelData.text
                        highlighted: panel.cleaning.detergentLevel === modelData.level
                        onClicked: panel.cleaning.detergentLevelSelected(modelData.level)
                    }
                }
            }

            ChoiceRow {
                objectName: "waterFlush"
                width: parent.width
                visible: !!panel.cleaning && panel.cleaning.waterFlushEnabled
                title: qsTr("Water flush only") + Tr.emptyStr()
                detail: qsTr("Rinses the cooking chamber with water, without detergent.") + Tr.emptyStr()
                chosen: !!panel.cleaning && panel.cleaning.waterFlush
                onClicked: panel.cleaning.waterFlushSelected(!panel.cleaning.waterFlush)
            }

            SectionTitle {
                width: parent.width
                visible: steam.visible || drying.visible
                text: qsTr("Extras") + Tr.emptyStr()
            }

            ChoiceRow {
                id: steam
                objectName: "steamDisinfection"
                width: parent.width
                visible: !!panel.cleaning && panel.cleaning.steamEnabled
                title: qsTr("Steam disinfection") + Tr.emptyStr()
                chosen: !!panel.cleaning && panel.cleaning.extraSteamDisinfection
                onClicked: panel.cleaning.extraDisinfectionSelected(!panel.cleaning.extraSteamDisinfection)
            }

            ChoiceRow {
                id: drying
                objectName: "drying"
                width: parent.width
                visible: !!panel.cleaning && panel.cleaning.dryingEnabled
                title: qsTr("Drying") + Tr.emptyStr()
                chosen: !!panel.cleaning && panel.cleaning.extraDrying
                onClicked: panel.cleaning.extraDryingSelected(!panel.cleaning.extraDrying)
            }

            PanelButton {
                objectName: "saveAsProgram"
                width: parent.width
                visible: panel.canSave
                text: qsTr("Keep as my program") + Tr.emptyStr()
                onClicked: panel.saveRequested()
            }
        }
    }

    ScrollHint {
        flickable: flick
    }
}
