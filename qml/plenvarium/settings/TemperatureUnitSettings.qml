import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/settings"

// The temperature unit the pages show, as the oven's configuration holds
// it; a touch changes it for as long as the editor runs. Back closes the
// list.
Rectangle {
    id: page

    objectName: "temperatureUnitPage"
    color: Theme.background

    signal closed()

    readonly property var config: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                  ? ovenConfigViewController.ovenConfig : null

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Temperature unit") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    ChoiceRow {
        objectName: "temperatureUnits"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        choices: page.config ? page.config.temperatureUnitModel : []
        names: ["unitCelsius", "unitFahrenheit"]
        current: page.config ? page.config.temperatureUnit : -1
        onChosen: {
            if (page.config)
                page.config.setTemperatureUnit(index)
        }
    }
}
