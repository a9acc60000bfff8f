import QtQuick 2.15
import ".."

// The heading over a group of choices.
Text {
    textFormat: Text.PlainText
    color: Theme.textMuted
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall
    font.bold: true
    font.capitalization: Font.AllUppercase
    wrapMode: Text.Wrap
    topPadding: Theme.spacingSmall
}
