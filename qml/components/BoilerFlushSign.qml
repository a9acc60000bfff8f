import QtQuick 2.15
import ".."

// In the page headers while the oven flushes its boiler: the panel holds
// error dialogs and cleaning reminders back meanwhile, and says why. A
// turning ring, and the words where the header leaves room for them. A
// header too narrow even for the ring keeps its title whole instead.
Row {
    id: sign

    objectName: "boilerFlushSign"
    readonly property var oven: typeof ovenViewController !== "undefined" ? ovenViewController : null
    readonly property bool flushing: !!oven && oven.isBoilerFlushRunning
    // The width the header can give; the words go first when it is short.
    property real room: implicitWidth

    visible: flushing && room >= spinner.width
    spacing: Theme.spacingSmall
    width: visible ? (label.visible ? spinner.width + spacing + label.width : spinner.width) : 0

    Spinner {
        id: spinner
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: Theme.iconSize
        running: sign.flushing
        color: Theme.textMuted
    }

    Text {
        id: label
        objectName: "boilerFlushText"
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        visible: sign.room >= spinner.width + sign.spacing + implicitWidth
        // The boiler-flush dialog's own title.
        text: qsTranslate("BoilerFlushDialogs", "Boiler flush") + Tr.emptyStr()
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
}
