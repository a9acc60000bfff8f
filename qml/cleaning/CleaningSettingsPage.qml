import QtQuick 2.15
import ".."
import "../components"
import "../settings"

// Which choices the cleaning screen offers: the soiling levels, water flush,
// the three cleaning levels, the two extras and the three tabs. Each switch
// is saved as it is touched. Below them, for managers and technicians, the
// cleaning rows of the settings pages (the board's cleaning supervision),
// saved when the settings screen is left.
Item {
    id: page

    objectName: "cleaningSettingsPage"

    readonly property var cleaning: typeof cleaningViewController !== "undefined" ? cleaningViewController : null
    readonly property var catalogue: typeof userSettingsViewController !== "undefined" ? userSettingsViewController : null

    // Each switch: its text, the controller's property, and how it is set.
    readonly property var switches: [
        { title: qsTr("Soiling level 1") + Tr.emptyStr(), property: "level1Enabled", set: "setLevel", index: 0 },
        { title: qsTr("Soiling level 2") + Tr.emptyStr(), property: "level2Enabled", set: "setLevel", index: 1 },
        { title: qsTr("Soiling level 3") + Tr.emptyStr(), property: "level3Enabled", set: "setLevel", index: 2 },
        { title: qsTr("Soiling level 4") + Tr.emptyStr(), property: "level4Enabled", set: "setLevel", index: 3 },
        { title: qsTr("Water flush") + Tr.emptyStr(), property: "waterFlushEnabled", set: "setWaterFlushMode", index: -1 },
        { title: qsTr("Eco") + Tr.emptyStr(), property: "ecoEnabled", set: "setMode", index: 0 },
        { title: qsTr("Regular") + Tr.emptyStr(), property: "regularEnabled", set: "setMode", index: 1 },
        { title: qsTr("Express") + Tr.emptyStr(), property: "expressEnabled", set: "setMode", index: 2 },
        { title: qsTr("Steam disinfection") + Tr.emptyStr(), property: "steamEnabled", set: "setExtras", index: 0 },
        { title: qsTr("Drying") + Tr.emptyStr(), property: "dryingEnabled", set: "setExtras", index: 1 },
        { title: qsTr("My programs tab") + Tr.emptyStr(), property: "extraModesEnabled", set: "setCleaningMode", index: 0 },
        { title: qsTr("Automatic tab") + Tr.emptyStr(), property: "autoModeEnabled", set: "setCleaningMode", index: 1 },
        { title: qsTr("Special programs tab") + Tr.emptyStr(), property: "manualModeEnabled", set: "setCleaningMode", index: 2 }
    ]

    function toggle(entry) {
        var on = !cleaning[entry.property]
        if (entry.index < 0)
            cleaning[entry.set](on)
        else
            cleaning[entry.set](entry.index, on)
        cleaning.save()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            // Clear of the scroll bar.
            width: flick.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacingSmall

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: qsTr("The cleaning screen offers what is switched on.") + Tr.emptyStr()
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
                bottomPadding: Theme.spacingSmall
            }

            Repeater {
                model: page.switches

                Rectangle {
                    id: row
                    objectName: "switch_" + modelData.property
                    readonly property bool on: !!page.cleaning && page.cleaning[modelData.property]
                    width: column.width
                    height: Theme.touchTarget
                    radius: Theme.radius
                    color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
                    border.width: Theme.borderWidth
                    border.color: touch.pressed ? Theme.accent : Theme.outline

                    Text {
                        textFormat: Text.PlainText
                        anchors.left: parent.left
                        anchors.right: knob.left
                        anchors.leftMargin: Theme.spacingLarge
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontButton
                        elide: Text.ElideRight
                    }

                    // The switch: filled and to the right while on.
                    Rectangle {
                        id: knob
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.spacingLarge
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.iconSize * 2
                        height: Theme.iconSize
                        radius: height / 2
                        color: row.on ? Theme.accent : Theme.surface
                        border.width: Theme.borderWidth
                        border.color: row.on ? Theme.accent : Theme.outline

                        Rectangle {
                            x: row.on ? parent.width - width - Theme.borderWidth * 2 : Theme.borderWidth * 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.height - Theme.borderWidth * 4
                            height: width
                            radius: width / 2
                            color: row.on ? Theme.textOnAccent : Theme.textMuted
                        }
                    }

                    MouseArea {
                        id: touch
                        anchors.fill: parent
                        onClicked: page.toggle(modelData)
                    }
                }
            }

            SectionTitle {
                objectName: "cleaningParametersTitle"
                width: parent.width
                visible: parameters.hasRows
                text: qsTranslate("settings screen", "Cleaning") + Tr.emptyStr()
            }

            SettingsList {
                id: parameters
                objectName: "cleaningParameters"
                width: parent.width
                visible: hasRows
                filter: page.catalogue ? page.catalogue.cleaning : null
            }
        }
    }

    ScrollHint {
        flickable: flick
    }
}
