import QtQuick 2.15
import ".."
import "../components"
import "../password"
import "entries.js" as Entries

// The service section: one entry per service page. Each page is loaded when
// it is opened and dropped when it is left. A page with a header of its own
// covers the section and says it is left with backClicked(); any other page
// is shown below this header. A page that this build does not carry is shown
// as not available.
Rectangle {
    id: page

    objectName: "servicePage"
    // See entries.js; replaceable for tests.
    property var entries: Entries.entries
    // The entry shown, or -1 for the list.
    property int openIndex: -1
    // The controllers that service pages take as properties, by name.
    readonly property var controllers: ({
        "dbgPanel": typeof dbgPanel !== "undefined" ? dbgPanel : null
    })

    // The compiled page of each entry; null where the file is missing or broken.
    readonly property var components: entries.map(function (entry) {
        var component = Qt.createComponent(entry.source)
        if (component.status === Component.Ready)
            return component
        // A missing file is a page still to come; a broken one is a fault.
        if (component.errorString().indexOf("No such file") < 0)
            console.warn(component.errorString())
        return null
    })

    function open(index) {
        if (components[index])
            openIndex = index
    }

    function leave() {
        if (openIndex >= 0)
            openIndex = -1
        else if (typeof passwordViewController !== "undefined" && passwordViewController)
            passwordViewController.back()
    }

    color: Theme.background

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: (page.openIndex >= 0 ? qsTr(page.entries[page.openIndex].title) : qsTr("Service")) + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.leave()

        // Room for the page's title while a page is open.
        UserButton { visible: page.openIndex < 0 }
    }

    Column {
        id: list
        objectName: "serviceList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        spacing: Theme.spacing
        visible: page.openIndex < 0

        Repeater {
            model: page.entries

            Rectangle {
                id: row
                objectName: "entry_" + modelData.name
                readonly property bool available: page.components[index] !== null

                width: list.width
                height: Math.max(Theme.barHeight, texts.implicitHeight + 2 * Theme.spacing)
                radius: Theme.radius
                color: touch.pressed ? Theme.surfacePressed : Theme.surfaceRaised
                border.width: Theme.borderWidth
                border.color: touch.pressed ? Theme.accent : Theme.outline
                enabled: available
                opacity: enabled ? 1 : Theme.disabledOpacity

                Column {
                    id: texts
                    anchors.left: parent.left
                    anchors.right: chevron.left
                    anchors.leftMargin: Theme.spacingLarge
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacingSmall / 2

                    Text {
                        width: parent.width
                        text: qsTr(modelData.title) + Tr.emptyStr()
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontButton
                        font.bold: true
                        elide: Text.ElideRight
                    }

                    Text {
                        width: parent.width
                        text: (row.available ? qsTr(modelData.detail)
                                             : qsTr("Not available in this version")) + Tr.emptyStr()
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        wrapMode: Text.Wrap
                    }
                }

                PanelIcon {
                    id: chevron
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    name: "back"
                    rotation: 180
                    color: Theme.textMuted
                }

                MouseArea {
                    id: touch
                    anchors.fill: parent
                    onClicked: page.open(index)
                }
            }
        }
    }

    Loader {
        id: subPage
        objectName: "serviceSubPage"
        readonly property bool ownHeader: !!item && typeof item.backClicked === "function"

        anchors.top: ownHeader ? parent.top : header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: ownHeader ? 0 : Theme.margin
        z: 1
        active: page.openIndex >= 0
        sourceComponent: page.openIndex >= 0 ? page.components[page.openIndex] : null

        onLoaded: {
            var entry = page.entries[page.openIndex]
            var name
            for (name in entry.controllers || {})
                item[name] = page.controllers[entry.controllers[name]] || null
            for (name in entry.properties || {})
                item[name] = entry.properties[name]
        }

        Connections {
            target: subPage.item
            ignoreUnknownSignals: true
            function onBackClicked() { page.leave() }
        }
    }
}
