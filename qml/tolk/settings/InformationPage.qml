import QtQuick 2.15
import "qrc:/"
import "qrc:/components"

// The versions of the software on the compact oven: the panel's, the
// cleaning gateway's ("SM", empty until the gateway has reported it) and the
// control board's, the installed package, the cloud agent, the device
// interface and the operating system, and the cloud registration token while
// there is one. The compact oven has no cleaning profiles of the control
// board, so their version is not listed.
Rectangle {
    id: page

    objectName: "informationPage"

    readonly property var settings: typeof userSettingsViewController !== "undefined" ? userSettingsViewController : null
    readonly property var oven: typeof ovenViewController !== "undefined" ? ovenViewController : null
    readonly property var tolk: typeof tolkViewController !== "undefined" ? tolkViewController : null

    readonly property var lines: [
        { name: "uiVersion", title: qsTr("Panel software") + Tr.emptyStr(),
          value: oven ? oven.uiVersion : "" },
        { name: "smVersion", title: qsTr("SM Software Version") + Tr.emptyStr(),
          value: tolk && tolk.smVersion ? tolk.smVersion : "", emptyShown: true },
        { name: "sibVersion", title: qsTr("Control board software") + Tr.emptyStr(),
          value: oven ? oven.sibVersion : "" },
        { name: "packageVersion", title: qsTr("Software package") + Tr.emptyStr(),
          value: settings ? settings.packageVersion : "" },
        { name: "gtrmVersion", title: qsTr("Skyvantor cloud agent") + Tr.emptyStr(),
          value: settings ? settings.gtrmVersion : "" },
        { name: "devApiVersion", title: qsTr("Device interface") + Tr.emptyStr(),
          value: settings ? settings.devApiVersion : "" },
        { name: "osVersion", title: qsTr("Operating system") + Tr.emptyStr(),
          value: settings ? settings.osVersion : "" },
        { name: "cloudRegToken", title: qsTr("Cloud registration token") + Tr.emptyStr(),
          value: settings ? settings.cloudRegToken : "", hideEmpty: true }
    ]

    signal backClicked()

    color: Theme.background

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Information") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.backClicked()
    }

    Flickable {
        id: view
        objectName: "informationView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            // Clear of the scroll bar.
            width: view.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacingSmall

            Repeater {
                model: page.lines

                Rectangle {
                    objectName: "info_" + modelData.name
                    width: column.width
                    height: texts.implicitHeight + 2 * Theme.spacingSmall
                    visible: !(modelData.hideEmpty && !modelData.value)
                    radius: Theme.radius
                    color: Theme.surfaceRaised

                    Column {
                        id: texts
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: Theme.spacing
                        anchors.rightMargin: Theme.spacing
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Theme.spacingSmall / 2

                        Text {
                            textFormat: Text.PlainText
                            width: parent.width
                            text: modelData.title
                            color: Theme.textMuted
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            wrapMode: Text.Wrap
                        }

                        Text {
                            objectName: "infoValue"
                            textFormat: Text.PlainText
                            width: parent.width
                            // The gateway's version stays empty until it is reported.
                            text: modelData.value ? modelData.value
                                                  : modelData.emptyShown ? "" : qsTr("Not known") + Tr.emptyStr()
                            color: modelData.value ? Theme.text : Theme.textMuted
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontButton
                            font.bold: !!modelData.value
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        }
                    }
                }
            }
        }
    }

    ScrollHint {
        flickable: view
    }
}
