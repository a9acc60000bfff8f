import QtQuick 2.15
import ".."
import "../components"

// A message for the operator from another module; OK confirms it.
PanelDialog {
    id: dialog

    property QtObject controller

    text: controller ? controller.popupMessage : ""

    onAccepted: {
        if (controller)
            controller.messageConfirmed()
    }
}
