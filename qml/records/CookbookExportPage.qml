import QtQuick 2.15
import ".."
import "../components"
import "../keyboard"

// Takes a cookbook to the USB stick: the one in use, or a stored one chosen
// from the stored cookbooks. The name it gets on the stick is asked for
// last; ".db" is added to it.
Rectangle {
    id: page

    objectName: "cookbookExportPage"
    readonly property var controller: typeof importExportViewController !== "undefined" ? importExportViewController : null
    readonly property var cookbook: typeof cookbookViewController !== "undefined" ? cookbookViewController : null
    readonly property var stick: typeof usb !== "undefined" ? usb : null
    // The stored cookbook to export; empty for the one in use.
    property string selectedCookbook

    signal closed()
    signal notificationRequested(string text, int seconds, int position, bool warning)

    function askName(cookbookName) {
        selectedCookbook = cookbookName
        nameField.text = "cookbook"
        nameEntry.open()
        nameField.forceActiveFocus()
    }

    function back() {
        if (nameEntry.opened)
            nameEntry.reject()
        else if (chooser.opened)
            chooser.close()
        else
            closed()
    }

    color: Theme.background

    ResultNotices {
        target: page.controller
        successText: qsTr("Cookbook export successful") + Tr.emptyStr()
        failureText: qsTr("Cookbook export failed") + Tr.emptyStr()
        onNotice: page.notificationRequested(text, 3, 2, warning)
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: (chooser.opened ? qsTr("Export stored cookbook") : qsTr("Cookbook export")) + Tr.emptyStr()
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
                       ? qsTr("No USB stick found. Insert one to take the cookbook.")
                       : qsTr("Choose the cookbook to copy to the USB stick.")) + Tr.emptyStr()
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
            }

            PanelButton {
                objectName: "exportCurrentButton"
                width: parent.width
                height: Theme.barHeight
                wraps: true
                highlighted: true
                text: qsTr("Export current cookbook") + Tr.emptyStr()
                onClicked: page.askName("")
            }

            PanelButton {
                objectName: "exportStoredButton"
                width: parent.width
                height: Theme.barHeight
                wraps: true
                text: qsTr("Export stored cookbook") + Tr.emptyStr()
                onClicked: chooser.open(page.cookbook ? page.cookbook.cookbookStorageDirectory : "")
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
        onChosen: page.askName(name)
    }

    // The name on the stick.
    PanelDialog {
        id: nameEntry
        objectName: "nameEntry"
        title: qsTr("Please enter name") + Tr.emptyStr()
        text: page.selectedCookbook
        acceptText: qsTr("OK") + Tr.emptyStr()
        rejectText: qsTr("Cancel") + Tr.emptyStr()
        onAccepted: {
            if (page.controller)
                page.controller.exportCookbookClicked(page.selectedCookbook, nameField.text)
        }

        Rectangle {
            width: parent.width
            height: Theme.touchTarget
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.width: Theme.borderWidth
            border.color: nameField.activeFocus ? Theme.accent : Theme.outline

            TextInput {
                id: nameField
                objectName: "exportNameField"
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                verticalAlignment: TextInput.AlignVCenter
                color: Theme.text
                selectionColor: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontButton
                maximumLength: 20
                clip: true
                onAccepted: nameEntry.accept()
            }

            TextEntry {
                objectName: "exportNameFieldEntry"
                text: nameField.text
                title: qsTr("Please enter name") + Tr.emptyStr()
                maxLength: nameField.maximumLength
                onAccepted: nameField.text = text
            }
        }
    }
}
