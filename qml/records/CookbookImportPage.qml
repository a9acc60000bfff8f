import QtQuick 2.15
import ".."
import "../components"

// Brings a cookbook file from the USB stick into the stored cookbooks: added,
// added and used, or added and merged into the cookbook in use. Each button
// opens the stick's cookbook files; OK starts that import with the file
// marked.
Rectangle {
    id: page

    objectName: "cookbookImportPage"
    readonly property var controller: typeof importExportViewController !== "undefined" ? importExportViewController : null
    readonly property var cookbook: typeof cookbookViewController !== "undefined" ? cookbookViewController : null
    readonly property var stick: typeof usb !== "undefined" ? usb : null
    // What OK in the list starts: "use", "add" or "merge".
    property string action

    signal closed()
    signal notificationRequested(string text, int seconds, int position, bool warning)

    function choose(kind) {
        action = kind
        chooser.open(cookbook ? cookbook.cookbookImportExportDirectory : "")
    }

    function start(name) {
        if (!controller)
            return
        if (action === "use")
            controller.importCookbookAndUseClicked(name)
        else if (action === "add")
            controller.importCookbookAndAddClicked(name)
        else if (action === "merge")
            controller.importCookbookAndMergeClicked(name)
    }

    function back() {
        if (chooser.opened)
            chooser.close()
        else
            closed()
    }

    readonly property var titles: ({
        "use": qsTr("add cookbook and use") + Tr.emptyStr(),
        "add": qsTr("add cookbook") + Tr.emptyStr(),
        "merge": qsTr("merge cookbook and use") + Tr.emptyStr()
    })

    color: Theme.background

    ResultNotices {
        target: page.controller
        successText: qsTr("Cookbook import successful") + Tr.emptyStr()
        failureText: qsTr("Cookbook import failed") + Tr.emptyStr()
        onNotice: page.notificationRequested(text, 3, 2, warning)
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: chooser.opened ? page.titles[page.action] : qsTr("Cookbook import") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.back()
    }

    Flickable {
        id: actions
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: !chooser.opened

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.spacing

            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: (page.stick && !page.stick.detected
                       ? qsTr("No USB stick found. Insert one with the cookbook file.")
                       : qsTr("Choose how to take a cookbook file from the USB stick.")) + Tr.emptyStr()
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
            }

            PanelButton {
                objectName: "importUseButton"
                width: parent.width
                height: Theme.barHeight
                wraps: true
                highlighted: true
                text: page.titles["use"]
                onClicked: page.choose("use")
            }

            PanelButton {
                objectName: "importAddButton"
                width: parent.width
                height: Theme.barHeight
                wraps: true
                text: page.titles["add"]
                onClicked: page.choose("add")
            }

            PanelButton {
                objectName: "importMergeButton"
                width: parent.width
                height: Theme.barHeight
                wraps: true
                text: page.titles["merge"]
                onClicked: page.choose("merge")
            }
        }
    }

    ScrollHint {
        flickable: actions
    }

    CookbookFileChooser {
        id: chooser
        objectName: "fileChooser"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        onChosen: page.start(name)
    }
}
