import QtQuick 2.15
import ".."

// Makes a field open the text-entry page: put one over the field (it fills
// its parent and takes the touch), give it the field's text, title and
// length limit, and take the text back in onAccepted:
//     TextEntry { text: field.text; title: ...; maxLength: 40; onAccepted: field.text = text }
// canceled() says nothing changed. open() opens the page from code. The page
// covers the whole panel (the root's "appWindow"), turned with it.
MouseArea {
    id: entry

    property string text
    property string title
    property int maxLength: 10
    property bool multiLine: false
    // A secret (TextInput.Password) stays hidden while it is typed.
    property int echoMode: TextInput.Normal
    property Item page: null
    // Not "opened": tests take an item with that property for a dialog.
    readonly property bool editing: page !== null

    signal accepted(string text)
    signal canceled()

    function host() {
        var item = entry
        while (item.parent) {
            if (item.objectName === "appWindow")
                return item
            item = item.parent
        }
        return item
    }

    function open() {
        if (page)
            return
        page = pageComponent.createObject(host(), {
            "title": title, "text": text,
            "maxLength": maxLength, "multiLine": multiLine, "echoMode": echoMode
        })
    }

    function close() {
        if (!page)
            return
        var closing = page
        page = null
        closing.destroy()
    }

    anchors.fill: parent
    onClicked: open()
    Component.onDestruction: close()

    Component {
        id: pageComponent
        KeyboardFullText {
            objectName: "textEntryPage"
            onAccepted: {
                entry.close()
                entry.accepted(text)
            }
            onCanceled: {
                entry.close()
                entry.canceled()
            }
        }
    }
}
