import QtQuick 2.15
import ".."

// Turns the import/export results into the page's notices: the success
// text, or the failure text in the warning style. Exists while its page is
// shown.
Connections {
    property string successText
    property string failureText

    signal notice(string text, bool warning)

    ignoreUnknownSignals: true

    function onFinished() { notice(successText, false) }
    function onFailed() { notice(failureText, true) }
}
