import QtQuick 2.15
import ".."
import "entries.js" as Entries

// The service section: one entry per service page (entries.js).
HubPage {
    objectName: "servicePage"
    title: qsTr("Service") + Tr.emptyStr()
    context: "ServicePage"
    entries: Entries.entries
}
