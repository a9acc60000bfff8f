import QtQuick 2.15
import ".."
import "../components"

// The input/output test of the service section: a menu of the temperatures,
// outputs, inputs and boiler pages. Each opens over the menu; its back
// returns to the menu, and back from the menu leaves the test.
Rectangle {
    id: page

    objectName: "inputOutputPage"
    color: Theme.background

    signal closed()

    // The page open over the menu, or "" for the menu.
    property string openPage: ""

    readonly property var pages: [
        { name: "temperatures", title: QT_TR_NOOP("Temperatures"), source: "TemperatureComponent.qml" },
        { name: "outputs", title: QT_TR_NOOP("Outputs"), source: "OutputComponent.qml" },
        { name: "inputs", title: QT_TR_NOOP("Inputs"), source: "InputComponent.qml" },
        { name: "boiler", title: QT_TR_NOOP("Boiler"), source: "BoilerComponent.qml" }
    ]

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Input/Output") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Flickable {
        id: menuView
        objectName: "inputOutputMenu"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        contentHeight: menu.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: menu
            width: menuView.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacing

            Repeater {
                model: page.pages

                PanelButton {
                    objectName: "io_" + modelData.name
                    width: menu.width
                    height: Theme.barHeight
                    text: qsTr(modelData.title) + Tr.emptyStr()
                    onClicked: page.openPage = modelData.source
                }
            }
        }
    }

    ScrollHint {
        flickable: menuView
    }

    Loader {
        id: subPage
        objectName: "ioSubPage"
        anchors.fill: parent
        z: 1
        active: page.openPage !== ""
        source: page.openPage

        Connections {
            target: subPage.item
            ignoreUnknownSignals: true
            function onClosed() { page.openPage = "" }
        }
    }
}
