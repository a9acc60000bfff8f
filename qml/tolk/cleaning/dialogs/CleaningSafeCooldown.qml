import QtQuick 2.15
import "qrc:/"
import "qrc:/qmlTolk/cooking"

// The oven is too hot for the cleaning and cools down with its door shut:
// the cool-down ring with the keep-door-closed symbol and no stop button.
// The cabinet has to reach 65 °C; the ring shows how much of the way from
// the temperature at opening has been covered.
Rectangle {
    id: dialog

    // The cabinet's temperature in 1/100 °C.
    property int temperature: typeof cookingViewController !== "undefined" && cookingViewController
                              && cookingViewController.cookingStatus
                              ? cookingViewController.cookingStatus.chamberTemperature : 0
    readonly property int target: 6500
    // The way to go when the dialog opened.
    property int startDifference: 0
    readonly property real progress: startDifference > 0
                                     ? Math.max(0, Math.min(1, 1 - (temperature - target) / startDifference))
                                     : 1

    objectName: "cleaningSafeCooldown"
    color: Theme.background

    Component.onCompleted: startDifference = temperature - target

    // Touches do not reach the page below.
    MouseArea {
        anchors.fill: parent
    }

    Cooldown {
        anchors.fill: parent
        progress: dialog.progress
        temperatureText: Math.round(dialog.temperature / 100) + " °C"
        safeCooldown: true
        doorDialogs: false
    }
}
