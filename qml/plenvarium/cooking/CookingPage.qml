import QtQuick 2.15
import Brannovale 1.0
import "qrc:/"
import "qrc:/components"
import "qrc:/cooking"

// Editing a recipe in the recipe editor, on the cooking or the retherm
// screen: the step editor, the step list and saving the recipe in the
// cookbook. There is no oven: no start or stop, no progress, no timers.
// Back deletes a step that has no cooking mode yet, else leads to the start
// page.
Rectangle {
    id: page

    objectName: "cookingPage"
    readonly property var controller: typeof cookingViewController !== "undefined" ? cookingViewController : null
    readonly property var steps: typeof stepListViewController !== "undefined" ? stepListViewController : null
    readonly property var ovenConfig: typeof ovenConfigViewController !== "undefined" && ovenConfigViewController
                                      ? ovenConfigViewController.ovenConfig : null
    readonly property var access: typeof passwordViewController !== "undefined" ? passwordViewController : null
    readonly property bool retherm: typeof screenSwitcher !== "undefined" && !!screenSwitcher
                                    && screenSwitcher.screen === ScreenSwitcher.Retherm
    readonly property var step: controller ? controller.currentStep : null
    readonly property bool wide: width > height
    // Set while a save is answered with a refusal.
    property bool saveRefused: false

    signal messageRequested(string message, int seconds)
    // A plain notice (what went well, what to do next), not a warning.
    signal noticeRequested(string message, int seconds)

    function saveAs(name, imageUrl) {
        saveRefused = false
        controller.saveRecipeClicked(name, imageUrl)
        if (!saveRefused)
            noticeRequested(qsTr("Saved in the cookbook as \"%1\".").arg(name) + Tr.emptyStr(), 4)
    }

    function back() {
        if (page.step && page.step.algo <= 0 && page.controller)
            page.controller.deleteStepClicked()
        else if (page.access)
            page.access.setScreen(ScreenSwitcher.Main)
    }

    color: Theme.background

    Component.onCompleted: {
        if (controller)
            controller.screenEntered()
    }
    Component.onDestruction: {
        if (controller)
            controller.screenExited()
    }

    CookingText {
        id: texts
        fahrenheit: !!page.ovenConfig && page.ovenConfig.isFahrenheit
    }

    Connections {
        target: page.controller
        ignoreUnknownSignals: true
        function onRecipeSaveRefused(reason) {
            page.saveRefused = true
            var text
            if (reason === 2)
                text = qsTr("Not saved: another recipe of the cookbook has this name. Choose another one.")
            else if (reason === 3)
                text = qsTr("Not saved: the cookbook holds as many recipes as it can.")
            else if (reason === 4)
                text = qsTr("Not saved: the cookbook cannot keep message steps or steps without a cooking mode.")
            else
                text = qsTr("Not saved: no cookbook is open.")
            page.messageRequested(text + Tr.emptyStr(), 6)
        }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: page.controller && page.controller.recipeName !== ""
               ? page.controller.recipeName
               : (page.retherm ? qsTr("Retherm") : qsTr("Cooking")) + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.back()
    }

    StepEditor {
        id: editor
        objectName: "stepEditor"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: page.wide ? actions.left : parent.right
        anchors.bottom: page.wide ? parent.bottom : actions.top
        anchors.margins: Theme.margin
        controller: page.controller
        texts: texts
        ctcInstalled: true
        smokerInstalled: !!page.ovenConfig && page.ovenConfig.hasSmoker
        onChooseAlgoRequested: algorithms.open()
        onExtrasRequested: extrasDialog.open()
    }

    // The steps and saving: a bar below the editor, or a column beside it on
    // a wide panel.
    Rectangle {
        id: actions
        objectName: "cookingActions"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: page.wide ? header.bottom : undefined
        anchors.left: page.wide ? undefined : parent.left
        width: page.wide ? Math.round(parent.width * 0.3) : parent.width
        height: page.wide ? undefined : Theme.barHeight
        color: Theme.surface

        Grid {
            id: buttons
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            columns: page.wide ? 1 : 2
            spacing: Theme.spacingSmall

            readonly property real cellWidth: page.wide ? width : (width - spacing) / 2
            readonly property real cellHeight: page.wide ? (height - spacing) / 2 : height

            PanelButton {
                objectName: "stepsButton"
                width: buttons.cellWidth
                height: buttons.cellHeight
                text: qsTr("Steps") + Tr.emptyStr()
                onClicked: stepList.open()
            }

            PanelButton {
                objectName: "saveButton"
                width: buttons.cellWidth
                height: buttons.cellHeight
                highlighted: true
                text: qsTr("Save") + Tr.emptyStr()
                onClicked: nameAndImage.open(page.controller.recipeName, page.controller.recipeImageId)
            }
        }
    }

    StepList {
        id: stepList
        controller: page.controller
        steps: page.steps
        texts: texts
    }

    AlgorithmDialog {
        id: algorithms
        controller: page.controller
        texts: texts
        retherm: page.retherm
        smokerInstalled: !!page.ovenConfig && page.ovenConfig.hasSmoker
    }

    ExtrasDialog {
        id: extrasDialog
        controller: page.controller
        texts: texts
    }

    // A picture from a file saves the recipe at once, under the name typed.
    NameAndImageSelection {
        id: nameAndImage
        objectName: "saveRecipeSelection"
        title: qsTr("Save the recipe") + Tr.emptyStr()
        imageFileSavesRecipe: true
        onAccepted: page.saveAs(name, imageUrl)
    }
}
