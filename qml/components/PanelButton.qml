import QtQuick 2.15
import ".."

// Touch button of the panel: a label with an optional icon beside it, or above
// it as a large menu tile. Shows pressed, disabled and busy states; a busy
// button shows a spinner and takes no touches.
Item {
    id: control

    property string text
    property string icon            // PanelIcon name; empty for none
    property url picture            // a picture file in the icon's place; empty for none
    property bool highlighted: false // accent fill: the main action of a screen
    property bool flat: false        // no face until pressed (header buttons)
    property bool tile: false        // large icon above the label
    property bool busy: false
    property bool wraps: false       // a long label takes more lines instead of an ellipsis
    readonly property alias pressed: touch.pressed

    signal clicked()

    readonly property color foreground: highlighted ? Theme.textOnAccent : Theme.text

    implicitWidth: Math.max(Theme.touchTarget, content.implicitWidth + 2 * Theme.spacingLarge)
    implicitHeight: Math.max(Theme.touchTarget, content.implicitHeight + 2 * Theme.spacing)
    opacity: enabled ? 1 : Theme.disabledOpacity

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        color: control.highlighted ? (control.pressed ? Theme.accentPressed : Theme.accent)
                                   : (control.pressed ? Theme.surfacePressed
                                                      : control.flat ? Theme.transparent : Theme.surfaceRaised)
        border.width: control.highlighted || control.flat ? 0 : Theme.borderWidth
        border.color: control.pressed ? Theme.accent : Theme.outline
        scale: control.pressed ? Theme.pressedScale : 1

        Behavior on scale { NumberAnimation { duration: Theme.pressDuration } }
    }

    Grid {
        id: content
        anchors.centerIn: parent
        columns: control.tile ? 1 : 2
        spacing: control.tile ? Theme.spacing : Theme.spacingSmall
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
        scale: face.scale
        // Keeps its size while busy so the button does not jump.
        opacity: control.busy ? 0 : 1

        PanelIcon {
            name: control.icon
            color: control.foreground
            visible: control.icon !== ""
            width: control.tile ? Theme.iconSizeLarge : Theme.iconSize
            height: width
        }

        Image {
            visible: control.picture != ""
            width: control.tile ? Theme.iconSizeLarge : Theme.iconSize
            height: width
            source: control.picture
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }

        Text {
            textFormat: Text.PlainText
            id: label
            text: control.text
            visible: text !== ""
            color: control.foreground
            font.family: Theme.fontFamily
            font.pixelSize: control.tile ? Theme.fontTile : Theme.fontButton
            font.bold: true
            elide: Text.ElideRight
            wrapMode: control.wraps ? Text.Wrap : Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            width: Math.min(natural.implicitWidth, control.width - 2 * Theme.spacing
                            - (control.tile || (control.icon === "" && control.picture == "")
                               ? 0 : Theme.iconSize + content.spacing))
        }
    }

    // The label on one line, measured apart: a label that wraps reports a
    // narrower implicit width once it is narrowed, so a width bound to its
    // own would loop.
    Text {
        id: natural
        visible: false
        textFormat: Text.PlainText
        text: control.text
        font: label.font
    }

    Spinner {
        anchors.centerIn: parent
        running: control.busy
        color: control.foreground
    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: !control.busy
        onClicked: control.clicked()
    }
}
