import QtQuick 2.15
import ".."
import "../components"

// The drive status words of the two chamber fans, raw as the board reports
// them. The board reads them only while this page is shown.
Item {
    id: page

    objectName: "fanStatusPage"

    readonly property var status: typeof fanStatusViewController !== "undefined" ? fanStatusViewController : null
    readonly property var words: [
        ["current", QT_TR_NOOP("Current")], ["speed", QT_TR_NOOP("Speed")], ["powerPercentage", QT_TR_NOOP("Power")],
        ["velocity", QT_TR_NOOP("Velocity")], ["voltage", QT_TR_NOOP("Voltage")],
        ["temperature", QT_TR_NOOP("Temperature")]
    ]

    Component.onCompleted: if (status) status.screenEntered()
    Component.onDestruction: if (status) status.screenExited()

    Flickable {
        id: view
        objectName: "fanStatusView"
        anchors.fill: parent
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: content
            // The two fans side by side where the panel is wide enough.
            columns: view.width > 2 * Theme.panelWidth * 0.75 ? 2 : 1
            width: view.width - 2 * Theme.scrollBarWidth
            columnSpacing: Theme.spacing
            rowSpacing: Theme.spacing

            Repeater {
                model: 2

                Column {
                    id: fanColumn
                    readonly property int fan: index + 1
                    width: (content.width - (content.columns - 1) * content.columnSpacing) / content.columns
                    spacing: Theme.spacingSmall

                    Text {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: qsTr("%1 %2").arg(qsTr("Fan") + Tr.emptyStr()).arg(fanColumn.fan)
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontButton
                        font.bold: true
                    }

                    Repeater {
                        model: page.words

                        ServiceRow {
                            objectName: "fan" + fanColumn.fan + "_" + modelData[0]
                            width: fanColumn.width
                            label: qsTr(modelData[1]) + Tr.emptyStr()
                            value: page.status ? String(page.status[modelData[0] + fanColumn.fan]) : ""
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
