import QtQuick 2.15
import ".."
import "../components"

// The time zone: a zone touched in the list is set at once and marked.
Rectangle {
    id: page

    objectName: "timeZonePage"
    color: Theme.background

    signal closed()

    readonly property var ctrl: typeof localeViewController !== "undefined" ? localeViewController : null
    property string zone: ctrl ? ctrl.timeZone : ""

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Time zone") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Text {
        id: currentText
        textFormat: Text.PlainText
        objectName: "currentZone"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        text: qsTr("Time zone now: %1").arg(page.zone) + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    }

    Loader {
        id: list
        objectName: "zoneListLoader"
        anchors.top: currentText.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        source: page.ctrl ? "TimeZoneList.qml" : ""
        onLoaded: item.current = Qt.binding(function () { return page.zone })

        Connections {
            target: list.item
            function onChosen(name) {
                if (name === page.zone)
                    return
                page.ctrl.timeZoneSelected(name)
                // The script engine keeps its own idea of the local zone.
                if (typeof Date.timeZoneUpdated === "function")
                    Date.timeZoneUpdated()
                page.zone = page.ctrl.timeZone
            }
        }
    }
}
