import QtQuick 2.15
import ".."
import "../components"
import "../keyboard"

// The editor of the shown step: its mode, cabinet temperature, how it ends
// (time, core temperature or not at all), fan and climate levels, extras and,
// for a message step, the message. Every change goes to the cooking
// controller, which edits the step (and the running step while cooking).
Item {
    id: editor

    property var controller
    property CookingText texts
    // The oven has a core probe and a smoker.
    property bool ctcInstalled: true
    property bool smokerInstalled: false

    signal chooseAlgoRequested()
    signal extrasRequested()

    readonly property var step: controller ? controller.currentStep : null
    readonly property var limits: controller ? controller.temperatureLimits : null
    readonly property var available: controller ? controller.availableExtras : null
    readonly property int algo: step ? step.algo : 0
    readonly property bool messageStep: algo === 9 || algo === 10
    readonly property bool noAlgo: algo <= 0
    readonly property bool climate: algo === 2 || algo === 3 || algo === 12 || algo === 13
    readonly property bool ctcAllowed: ctcInstalled && !!limits && limits.isCtcAvailable && algo !== 7
    // How the step ends.
    readonly property string ending: !step ? "time" : step.isCtc ? "ctc" : step.time > 0 ? "time" : "endless"
    readonly property int position: controller ? controller.recipeCurrentStepPosition : 1
    readonly property int count: controller ? controller.recipeNumOfSteps : 1
    readonly property bool anyExtras: !!available && (available.ecoCooking || available.greaseSeparation
                                                      || available.programLock || available.reducedPower
                                                      || available.tormelo)

    // Defaults when the way a step ends is switched.
    readonly property int defaultTime: 600
    readonly property int defaultCtc: 6500
    readonly property int maximumTime: 86340

    Flickable {
        id: flick
        objectName: "stepEditorList"
        anchors.fill: parent
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        clip: true

        Column {
            id: rows
            // Clear of the scroll bar when there is one.
            width: flick.width - (hint.visible ? Theme.scrollBarWidth + Theme.spacingSmall : 0)
            spacing: Theme.spacingSmall

            // Which step of how many, and the way to the neighbours.
            Item {
                width: parent.width
                height: Theme.touchTarget

                PanelButton {
                    id: previous
                    objectName: "previousStepButton"
                    anchors.left: parent.left
                    width: Theme.touchTarget
                    height: parent.height
                    icon: "back"
                    enabled: editor.position > 1
                    onClicked: editor.controller.previousStepClicked()
                }

                Text {
                    textFormat: Text.PlainText
                    objectName: "stepPositionText"
                    anchors.left: previous.right
                    anchors.right: next.left
                    anchors.margins: Theme.spacingSmall
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Step %1 of %2").arg(editor.position).arg(editor.count) + Tr.emptyStr()
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontSmall
                    elide: Text.ElideRight
                }

                // At the last step it adds one.
                PanelButton {
                    id: next
                    objectName: "nextStepButton"
                    anchors.right: parent.right
                    width: editor.position < editor.count ? Theme.touchTarget : Math.max(Theme.touchTarget, implicitWidth)
                    height: parent.height
                    text: editor.position < editor.count ? "›" : qsTr("+ Step") + Tr.emptyStr()
                    enabled: editor.position < editor.count || editor.count < 20
                    onClicked: editor.controller.nextStepClicked()
                }
            }

            EditorRow {
                width: parent.width
                label: qsTr("Mode") + Tr.emptyStr()

                PanelButton {
                    objectName: "algoButton"
                    anchors.fill: parent
                    highlighted: editor.noAlgo
                    text: editor.texts.algoName(editor.algo)
                    onClicked: editor.chooseAlgoRequested()
                }
            }

            Text {
                textFormat: Text.PlainText
                objectName: "noAlgoHint"
                width: parent.width
                visible: editor.noAlgo
                text: qsTr("Choose a mode for this step.") + Tr.emptyStr()
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
            }

            EditorRow {
                width: parent.width
                visible: !editor.noAlgo && !editor.messageStep
                label: qsTr("Temperature") + Tr.emptyStr()

                ValueStepper {
                    objectName: "temperatureStepper"
                    anchors.fill: parent
                    value: editor.step ? editor.step.temperature : 0
                    from: editor.limits ? editor.limits.getMinTemperature(editor.algo) : 0
                    to: editor.limits ? editor.limits.getMaxTemperature(editor.algo) : 0
                    stepSize: 500
                    fastStepSize: 1000
                    format: function (v) { return editor.texts.temperature(v) }
                    onEdited: editor.controller.temperatureChanged(value)
                }
            }

            // Time, core temperature or endless.
            Row {
                id: endings
                width: parent.width
                visible: !editor.noAlgo && !editor.messageStep
                spacing: Theme.spacingSmall

                readonly property int shown: editor.ctcAllowed ? 3 : 2
                readonly property real buttonWidth: (width - (shown - 1) * spacing) / shown

                PanelButton {
                    objectName: "timeEndingButton"
                    width: endings.buttonWidth
                    height: Theme.touchTarget
                    text: qsTr("Time") + Tr.emptyStr()
                    highlighted: editor.ending === "time"
                    onClicked: {
                        if (editor.ending !== "time")
                            editor.controller.timeChanged(editor.defaultTime)
                    }
                }
                PanelButton {
                    objectName: "ctcEndingButton"
                    visible: editor.ctcAllowed
                    width: endings.buttonWidth
                    height: Theme.touchTarget
                    text: qsTr("Probe") + Tr.emptyStr()
                    highlighted: editor.ending === "ctc"
                    onClicked: {
                        if (editor.ending !== "ctc")
                            editor.controller.ctcChanged(editor.defaultCtc)
                    }
                }
                PanelButton {
                    objectName: "endlessEndingButton"
                    width: endings.buttonWidth
                    height: Theme.touchTarget
                    text: qsTr("Endless") + Tr.emptyStr()
                    highlighted: editor.ending === "endless"
                    onClicked: {
                        if (editor.ending !== "endless")
                            editor.controller.endlessClicked()
                    }
                }
            }

            EditorRow {
                width: parent.width
                visible: !editor.noAlgo && !editor.messageStep && editor.ending === "time"
                label: qsTr("Time") + Tr.emptyStr()

                ValueStepper {
                    objectName: "timeStepper"
                    anchors.fill: parent
                    value: editor.step ? editor.step.time : 0
                    from: 60
                    to: editor.maximumTime
                    stepSize: 60
                    fastStepSize: 600
                    format: function (v) { return editor.texts.duration(v) }
                    onEdited: editor.controller.timeChanged(value)
                }
            }

            EditorRow {
                width: parent.width
                visible: !editor.noAlgo && !editor.messageStep && editor.ending === "ctc"
                label: qsTr("Core temperature") + Tr.emptyStr()

                ValueStepper {
                    objectName: "ctcStepper"
                    anchors.fill: parent
                    value: editor.step ? editor.step.ctc : 0
                    from: editor.limits ? editor.limits.ctcMinTemp : 0
                    to: editor.limits ? editor.limits.ctcMaxTemp : 0
                    stepSize: 100
                    fastStepSize: 500
                    format: function (v) { return editor.texts.temperature(v) }
                    onEdited: editor.controller.ctcChanged(value)
                }
            }

            EditorRow {
                width: parent.width
                visible: !editor.noAlgo && !editor.messageStep
                label: qsTr("Fan") + Tr.emptyStr()

                ValueStepper {
                    objectName: "fanStepper"
                    anchors.fill: parent
                    value: editor.step && editor.controller ? editor.controller.calculateExtraLevelForUi(editor.step.fanSpeed) : 1
                    from: 1
                    to: editor.controller ? editor.controller.maxFanLevel : 5
                    format: function (v) { return editor.texts.level(v) }
                    onEdited: editor.controller.fanSpeedChanged(value)
                }
            }

            // The climate feature of the mode: humidity of combi steam,
            // crisping of convection.
            EditorRow {
                id: climateRow
                width: parent.width
                readonly property bool humidity: editor.algo === 2 || editor.algo === 12
                visible: editor.climate && !!editor.limits
                         && (humidity ? editor.limits.isNebrovarAvailable : editor.limits.isVellicorAvailable)
                label: (humidity ? qsTr("Humidity") : qsTr("Crisping")) + Tr.emptyStr()

                ValueStepper {
                    objectName: "climateStepper"
                    anchors.fill: parent
                    value: editor.step && editor.controller ? editor.controller.calculateExtraLevelForUi(editor.step.extraClimateLevel) : 0
                    from: 0
                    to: editor.controller ? editor.controller.maxVetormLevel : 5
                    format: function (v) { return editor.texts.level(v) }
                    onEdited: climateRow.humidity ? editor.controller.nebrvarChanged(value)
                                                     : editor.controller.vellicorChanged(value)
                }
            }

            // A message step: the text and whether cooking goes on after it.
            Rectangle {
                width: parent.width
                height: Theme.touchTarget
                visible: editor.messageStep
                radius: Theme.radius
                color: Theme.surfaceRaised
                border.width: Theme.borderWidth
                border.color: messageField.activeFocus ? Theme.accent : Theme.outline

                TextInput {
                    id: messageField
                    objectName: "messageField"
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacing
                    verticalAlignment: TextInput.AlignVCenter
                    color: Theme.text
                    selectionColor: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    clip: true
                    text: editor.step ? editor.step.extraMessageText : ""
                    onEditingFinished: editor.controller.messageTextChanged(text)
                }

                Text {
                    textFormat: Text.PlainText
                    anchors.fill: messageField
                    verticalAlignment: Text.AlignVCenter
                    visible: messageField.text === "" && !messageField.activeFocus
                    text: qsTr("Message to the cook") + Tr.emptyStr()
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontButton
                    elide: Text.ElideRight
                }

                TextEntry {
                    objectName: "messageFieldEntry"
                    text: messageField.text
                    title: qsTr("Message to the cook") + Tr.emptyStr()
                    maxLength: 0
                    onAccepted: editor.controller.messageTextChanged(text)
                }
            }

            ToggleRow {
                objectName: "messageActionToggle"
                width: parent.width
                visible: editor.messageStep
                text: qsTr("Go on cooking after the message") + Tr.emptyStr()
                checked: editor.algo === 9
                onToggled: editor.controller.messageActionChanged(checked)
            }

            Row {
                id: extrasRow
                width: parent.width
                spacing: Theme.spacingSmall
                // From what the buttons offer, not from their visibility: that
                // is false while the editor itself is hidden (a cooking runs),
                // and a row hidden for it would stay hidden for good.
                readonly property bool extrasOffered: editor.anyExtras && !editor.messageStep
                readonly property bool steamOffered: !!editor.controller && editor.controller.isCooking
                                                     && editor.algo === 3 && !!editor.limits
                                                     && editor.limits.isAdditionalSteamAvailable
                visible: extrasOffered || steamOffered

                readonly property int shown: (extrasOffered ? 1 : 0) + (steamOffered ? 1 : 0)

                PanelButton {
                    id: extrasButton
                    objectName: "extrasButton"
                    visible: extrasRow.extrasOffered
                    width: (extrasRow.width - (extrasRow.shown - 1) * extrasRow.spacing) / Math.max(1, extrasRow.shown)
                    height: Theme.touchTarget
                    text: qsTr("Extras") + Tr.emptyStr()
                    onClicked: editor.extrasRequested()
                }

                // Steam into a convection step for as long as it is held.
                PanelButton {
                    id: steamButton
                    objectName: "additionalSteamButton"
                    visible: extrasRow.steamOffered
                    width: (extrasRow.width - (extrasRow.shown - 1) * extrasRow.spacing) / Math.max(1, extrasRow.shown)
                    height: Theme.touchTarget
                    text: qsTr("Hold for steam") + Tr.emptyStr()
                    onPressedChanged: pressed ? editor.controller.addSteamClicked() : editor.controller.addSteamReleased()
                }
            }
        }
    }

    ScrollHint {
        id: hint
        flickable: flick
    }
}
