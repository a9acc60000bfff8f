pragma Singleton
import QtQml 2.15

// Re-translation hook: every visible text is written qsTr("...") + Tr.emptyStr().
// The translator "tro" re-announces its (always empty) emptyStr on a language
// change. A binding that calls this function reads tro.emptyStr itself, so it
// is evaluated again on every announcement; a forwarding property would not
// pass on an announcement whose value stays empty. Without a translator (plain
// QML tools, component tests) it returns an empty string.
QtObject {
    function emptyStr() {
        return typeof tro !== "undefined" && tro ? tro.emptyStr : ""
    }
}
