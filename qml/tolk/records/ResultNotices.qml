import QtQuick 2.15
import "qrc:/"

// Turns the import/export results into the page's notices on the compact
// panel: a failure still shows its text in the warning style, a success
// shows nothing (the pages still give their successText). Exists
// while its page is shown.
Connections {
    property string successText
    property string failureText

    signal notice(string text, bool warning)

    ignoreUnknownSignals: true

    function onFailed() { notice(failureText, true) }
}
