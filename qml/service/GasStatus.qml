import QtQuick 2.15
import ".."
import "../components"

// The status words of one gas burner (burnerType 0 steam, 1 and 2
// convection). The board reads them only while this page is shown; a new
// burner shows with the next reading.
Item {
    id: page

    objectName: "gasStatusPage"

    property int burnerType: 0
    readonly property var status: typeof gasStatusViewController !== "undefined" ? gasStatusViewController : null
    readonly property var words: [
        ["errorMessage", QT_TR_NOOP("ErrorMessage")], ["ignitionAttempts", QT_TR_NOOP("IgnitionAttempts")],
        ["currentFanSpeed", QT_TR_NOOP("CurrentFanSpeed")],
        ["currentRequestedFanSpeed", QT_TR_NOOP("CurrentRequestedFanSpeed")],
        ["ionisationCurrent", QT_TR_NOOP("IonisationCurrent")], ["noOfIgnitions", QT_TR_NOOP("NoOfIgnitions")],
        ["totalErrors", QT_TR_NOOP("TotalErrors")], ["burnerActive", QT_TR_NOOP("BurnerActive")],
        ["burnerAvailable", QT_TR_NOOP("BurnerAvailable")], ["communicationRetries", QT_TR_NOOP("CommunicationRetries")]
    ]

    Component.onCompleted: {
        if (!status)
            return
        status.setBurnerType(burnerType)
        status.screenEntered()
    }
    Component.onDestruction: if (status) status.screenExited()
    // The section sets the type once the page exists.
    onBurnerTypeChanged: if (status) status.setBurnerType(burnerType)

    Flickable {
        id: view
        objectName: "gasStatusView"
        anchors.fill: parent
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: view.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacingSmall

            ServiceRow {
                objectName: "gas_status"
                width: content.width
                label: qsTr("Status") + Tr.emptyStr()
                value: page.status ? page.status.status : ""
            }

            Repeater {
                model: page.words

                ServiceRow {
                    objectName: "gas_" + modelData[0]
                    width: content.width
                    label: qsTr(modelData[1]) + Tr.emptyStr()
                    value: page.status ? String(page.status[modelData[0]]) : ""
                }
            }
        }
    }

    ScrollHint {
        flickable: view
    }
}
