import QtQuick 2.15
import Brannovale 1.0
import ".."
import "../components"

// The end-of-line final check of the camera module: its readings, versions
// and last error (a touch asks again), its four outputs switched by hand and
// a look at a camera picture. Temperatures and output states are asked for
// every second while the page is shown.
Rectangle {
    id: page

    objectName: "finalCheckPage"
    color: Theme.background

    signal closed()

    readonly property var check: typeof finalCheckQXViewController !== "undefined" ? finalCheckQXViewController : null
    property bool pictureShown: false

    Component.onCompleted: if (check) check.screenEntered()
    Component.onDestruction: if (check) check.screenExited()

    function value(name) {
        return check ? String(check[name]) : ""
    }
    function yesNo(on) {
        return (on ? qsTr("On") : qsTr("Off")) + Tr.emptyStr()
    }

    // Label, value and the request a touch sends (empty: none).
    readonly property var rows: [
        [QT_TR_NOOP("Distance 1"), value("distance1"), "sensorDistanceRequested"],
        [QT_TR_NOOP("Distance 2"), value("distance2"), "sensorDistanceRequested"],
        [QT_TR_NOOP("Detect Level"), value("detectedLevel"), "sensorDistanceRequested"],
        [QT_TR_NOOP("Criteria Lighting"), value("criteriaLighting"), "pictureQualityCriteriaRequested"],
        [QT_TR_NOOP("Criteria Sharpness"), value("criteriaSharpness"), "pictureQualityCriteriaRequested"],
        [QT_TR_NOOP("Criteria Color Red"), value("criteriaRed"), "pictureQualityCriteriaRequested"],
        [QT_TR_NOOP("Criteria Color Green"), value("criteriaGreen"), "pictureQualityCriteriaRequested"],
        [QT_TR_NOOP("Criteria Color Blue"), value("criteriaBlue"), "pictureQualityCriteriaRequested"],
        [QT_TR_NOOP("Board Temperature"), value("boardTemperature"), "boardTemperatureRequested"],
        [QT_TR_NOOP("Camera Temperature"), value("cameraTemperature"), "cameraTemperaureRequested"],
        [QT_TR_NOOP("Camera Status"), check ? yesNo(check.cameraStatus) : "", "outputChannelStatusRequested"],
        [QT_TR_NOOP("AI Version"), value("versionAI"), "versionRequested"],
        [QT_TR_NOOP("Public Version"), value("versionPublic"), "versionRequested"],
        [QT_TR_NOOP("Error"), check ? qsTr("Id: %1\nComment: %2").arg(check.lastErrorType).arg(check.lastErrorComment)
                                      + Tr.emptyStr() : "", ""]
    ]
    // Channel, label and state of each output toggle.
    readonly property var outputs: [
        [1, QT_TR_NOOP("CoolingFan"), !!check && check.coolingFanStatus],
        [2, QT_TR_NOOP("Peltier"), !!check && check.peltierStatus],
        [3, QT_TR_NOOP("Light"), !!check && check.lightStatus],
        [4, QT_TR_NOOP("Camera"), !!check && check.cameraStatus]
    ]
    // What was asked for last, until the module answers with its state.
    property var requested: ({})

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Finalcheck Lumivector") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()
    }

    Flickable {
        id: view
        objectName: "finalCheckView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        anchors.margins: Theme.margin
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            width: view.width - 2 * Theme.scrollBarWidth
            spacing: Theme.spacingSmall

            Row {
                id: toggles
                width: parent.width
                spacing: Theme.spacingSmall

                Repeater {
                    model: page.outputs

                    OutputToggle {
                        objectName: "finalCheckOutput" + modelData[0]
                        width: (toggles.width - 3 * toggles.spacing) / 4
                        text: qsTr(modelData[1]) + Tr.emptyStr()
                        on: page.requested[modelData[0]] !== undefined ? page.requested[modelData[0]] : modelData[2]
                        enabled: !!page.check
                        onToggled: {
                            var wanted = page.requested
                            wanted[modelData[0]] = on
                            page.requested = wanted
                            page.check.outputWriteRequested(modelData[0], on)
                        }
                    }
                }
            }

            Repeater {
                model: page.rows

                ServiceRow {
                    objectName: "finalCheckRow" + index
                    width: content.width
                    label: qsTr(modelData[0]) + Tr.emptyStr()
                    value: modelData[1]
                    clickable: modelData[2] !== "" && !!page.check
                    onClicked: page.check[modelData[2]]()
                }
            }
        }
    }

    ScrollHint {
        flickable: view
    }

    // The output states that the module reports win over what was asked.
    Connections {
        target: page.check
        ignoreUnknownSignals: true
        function onOutputChannelStatusChanged() { page.requested = ({}) }
    }

    Rectangle {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.barHeight
        color: Theme.surface

        Row {
            anchors.fill: parent
            anchors.margins: Theme.spacingSmall
            spacing: Theme.spacingSmall

            PanelButton {
                objectName: "finalCheckBack"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                icon: "back"
                text: qsTr("Back") + Tr.emptyStr()
                onClicked: page.closed()
            }
            PanelButton {
                objectName: "checkImageButton"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                text: qsTr("Check Image") + Tr.emptyStr()
                highlighted: true
                enabled: !!page.check
                onClicked: {
                    page.check.pictureRequested()
                    page.pictureShown = true
                }
            }
        }
    }

    // The camera's picture over the whole page.
    Rectangle {
        id: pictureView
        objectName: "pictureView"
        anchors.fill: parent
        z: 10
        visible: page.pictureShown
        color: Theme.background

        MouseArea {
            anchors.fill: parent
        }

        PageHeader {
            id: pictureHeader
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            title: qsTr("Check Image") + Tr.emptyStr()
            backVisible: true
            onBackClicked: page.pictureShown = false
        }

        Loader {
            anchors.top: pictureHeader.bottom
            anchors.bottom: pictureFooter.top
            anchors.left: parent.left
            anchors.right: parent.right
            active: !!page.check

            sourceComponent: CustomImageItem {
                objectName: "picture"
                image: page.check.currentImage
            }
        }

        Rectangle {
            id: pictureFooter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.barHeight
            color: Theme.surface

            PanelButton {
                objectName: "pictureBack"
                anchors.fill: parent
                anchors.margins: Theme.spacingSmall
                icon: "back"
                text: qsTr("Back") + Tr.emptyStr()
                onClicked: page.pictureShown = false
            }
        }
    }
}
