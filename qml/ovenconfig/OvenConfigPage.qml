import QtQuick 2.15
import ".."
import "../components"

// Service screen: the oven's build as the board keeps it (size, heating,
// steam, unit, options). Edits stay on the panel until the page is left; then
// what changed is written to the board.
Rectangle {
    id: page

    readonly property var controller: typeof ovenConfigViewController !== "undefined" ? ovenConfigViewController : null
    readonly property var config: controller ? controller.ovenConfig : null

    signal backClicked()

    color: Theme.background

    // Announcing the page makes the controller save when it goes.
    Component.onCompleted: if (controller) controller.screenEntered()
    Component.onDestruction: if (controller) controller.screenExited()

    // The next entry of a choice list, wrapping round.
    function nextIndex(list, current) {
        return list && list.length > 0 ? (current + 1) % list.length : 0
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Oven Configuration") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.backClicked()
    }

    Flickable {
        id: view
        objectName: "configView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        clip: true
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rows
            // Clear of the scroll bar.
            width: view.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacingSmall
            enabled: page.config !== null

            ConfigRow {
                objectName: "ovenSizeRow"
                label: qsTr("Oven size") + Tr.emptyStr()
                value: page.config ? page.config.ovenSize : ""
                onClicked: {
                    var sizes = page.config.ovenSizeModel
                    page.config.setOvenModel(page.nextIndex(sizes, sizes.indexOf(page.config.ovenSize)))
                }
            }
            ConfigRow {
                objectName: "heatingRow"
                label: qsTr("Heating") + Tr.emptyStr()
                value: (page.config && page.config.isGas ? qsTr("Gas") : qsTr("Electric")) + Tr.emptyStr()
                onClicked: page.config.setGas(!page.config.isGas)
            }
            ConfigRow {
                objectName: "steamRow"
                label: qsTr("Steam generation") + Tr.emptyStr()
                value: (page.config && page.config.isBoiler ? qsTr("Boiler") : qsTr("Spritzer")) + Tr.emptyStr()
                onClicked: page.config.setBoiler(!page.config.isBoiler)
            }
            ConfigRow {
                objectName: "unitRow"
                label: qsTr("Temperature unit") + Tr.emptyStr()
                value: page.config ? page.config.temperatureUnitModel[page.config.temperatureUnit] || "" : ""
                onClicked: page.config.setTemperatureUnit(
                               page.nextIndex(page.config.temperatureUnitModel, page.config.temperatureUnit))
            }
            ConfigRow {
                objectName: "smokerRow"
                label: qsTr("Smoker") + Tr.emptyStr()
                on: page.config ? page.config.hasSmoker : false
                onClicked: page.config.setSmoker(!page.config.hasSmoker)
            }
            ConfigRow {
                objectName: "basicVariantRow"
                label: qsTr("Basic variant") + Tr.emptyStr()
                on: page.config ? page.config.isBrevante : false
                onClicked: page.config.setBrevante(!page.config.isBrevante)
            }
            ConfigRow {
                objectName: "compactRow"
                label: qsTr("Compact edition") + Tr.emptyStr()
                on: page.config ? page.config.isTolk : false
                onClicked: page.config.setTolk(!page.config.isTolk)
            }
            ConfigRow {
                objectName: "traysRow"
                label: qsTr("Trays") + Tr.emptyStr()
                value: page.config ? String(page.config.numOfTrays) : ""
                enabled: false
            }
        }
    }

    ScrollHint {
        flickable: view
    }
}
