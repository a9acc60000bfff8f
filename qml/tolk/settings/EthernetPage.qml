import QtQuick 2.15
import "qrc:/"
import "qrc:/components"
import "qrc:/settings"

// The wired network of the compact panel: an address by DHCP or a fixed one.
// There is no Save: the page edits copies of the values, each edit marks its
// value changed, and Back hands the changed ones to the controller in its
// order (DHCP flag, host name, IP address, netmask, gateway, name server),
// then applies them. A file that could not be written is said before the
// page goes; success is silent.
Rectangle {
    id: page

    objectName: "ethernetPage"
    color: Theme.background

    signal closed()

    readonly property var ctrl: typeof networkManagerViewController !== "undefined" ? networkManagerViewController : null

    property bool dhcp: true
    // The values edited since the page opened, by name; loading marks none.
    property var changed: ({})
    property bool loaded: false
    // The answer of the last apply: null until one came.
    property var applied: null

    function mark(name) {
        if (!loaded)
            return
        var next = Object.assign({}, changed)
        next[name] = true
        changed = next
    }

    function addressComplete(text, emptyAllowed) {
        if (emptyAllowed && text === "")
            return true
        return !!ctrl && ctrl.isCompleteAddress(text)
    }

    // What the field still lacks for a fixed address.
    function hintFor(text, emptyAllowed) {
        if (addressComplete(text, emptyAllowed))
            return ""
        return (text === "" ? qsTr("Needed for a fixed address.")
                            : qsTr("Enter a whole address, such as 192.168.1.20.")) + Tr.emptyStr()
    }

    function shown(value) {
        return value !== "" ? value : qsTr("none") + Tr.emptyStr()
    }

    function load() {
        if (ctrl) {
            dhcp = ctrl.useDHCP
            hostnameField.text = ctrl.hostname
            ipField.text = ctrl.ipAddress
            netmaskField.text = ctrl.netmask
            gatewayField.text = ctrl.gateway
            nameServerField.text = ctrl.nameserver
        }
        changed = {}
        loaded = true
    }

    // Back: the changed values in the controller's order, then apply.
    function leave() {
        if (!ctrl) {
            closed()
            return
        }
        if (changed.dhcp)
            ctrl.useDHCPChanged(dhcp)
        if (changed.hostname)
            ctrl.hostnameChanged(hostnameField.text)
        if (changed.ipAddress)
            ctrl.ipAddressChanged(ipField.text)
        if (changed.netmask)
            ctrl.netmaskChanged(netmaskField.text)
        if (changed.gateway)
            ctrl.gatewayChanged(gatewayField.text)
        if (changed.nameserver)
            ctrl.nameserverChanged(nameServerField.text)
        applied = null
        ctrl.applyClicked()
        // The controller answers at once; no answer is no failure to show.
        if (applied === false)
            failedDialog.open()
        else
            closed()
    }

    Component.onCompleted: load()

    Connections {
        target: page.ctrl
        ignoreUnknownSignals: true
        function onApplyFinished(ok) { page.applied = ok }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Ethernet") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.leave()
    }

    Flickable {
        id: view
        objectName: "ethernetView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: content.height + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content
            x: Theme.margin
            y: Theme.margin
            width: view.width - 2 * Theme.margin
            spacing: Theme.spacing

            ChoiceRow {
                objectName: "addressChoice"
                caption: qsTr("How the oven gets its address") + Tr.emptyStr()
                choices: [qsTr("Automatic (DHCP)") + Tr.emptyStr(), qsTr("Fixed address") + Tr.emptyStr()]
                names: ["dhcpButton", "fixedButton"]
                current: page.dhcp ? 0 : 1
                onChosen: {
                    page.dhcp = index === 0
                    page.mark("dhcp")
                }
            }

            EntryField {
                objectName: "hostnameField"
                id: hostnameField
                onTextChanged: page.mark("hostname")
                visible: page.dhcp
                caption: qsTr("Host name") + Tr.emptyStr()
                hintLine: false
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }

            // With DHCP the addresses are the interface's own, shown only.
            Column {
                width: parent.width
                spacing: Theme.spacing
                visible: page.dhcp

                InfoRow {
                    objectName: "ipInfo"
                    caption: qsTr("IP address") + Tr.emptyStr()
                    value: page.ctrl ? page.shown(page.ctrl.ipAddress) : ""
                }
                InfoRow {
                    caption: qsTr("Netmask") + Tr.emptyStr()
                    value: page.ctrl ? page.shown(page.ctrl.netmask) : ""
                }
                InfoRow {
                    caption: qsTr("Gateway") + Tr.emptyStr()
                    value: page.ctrl ? page.shown(page.ctrl.gateway) : ""
                }
                InfoRow {
                    caption: qsTr("Name server") + Tr.emptyStr()
                    value: page.ctrl ? page.shown(page.ctrl.nameserver) : ""
                }
            }

            Column {
                width: parent.width
                spacing: Theme.spacingSmall
                visible: !page.dhcp

                EntryField {
                    id: ipField
                    onTextChanged: page.mark("ipAddress")
                    objectName: "ipField"
                    caption: qsTr("IP address") + Tr.emptyStr()
                    validator: RegExpValidator { regExp: page.ctrl ? page.ctrl.ipAddressValidator : /.*/ }
                    inputMethodHints: Qt.ImhPreferNumbers
                    hint: page.hintFor(text, false)
                }
                EntryField {
                    id: netmaskField
                    onTextChanged: page.mark("netmask")
                    objectName: "netmaskField"
                    caption: qsTr("Netmask") + Tr.emptyStr()
                    validator: RegExpValidator { regExp: page.ctrl ? page.ctrl.ipAddressValidator : /.*/ }
                    inputMethodHints: Qt.ImhPreferNumbers
                    hint: page.hintFor(text, false)
                }
                EntryField {
                    id: gatewayField
                    onTextChanged: page.mark("gateway")
                    objectName: "gatewayField"
                    caption: qsTr("Gateway (may stay empty)") + Tr.emptyStr()
                    validator: RegExpValidator { regExp: page.ctrl ? page.ctrl.ipAddressValidator : /.*/ }
                    inputMethodHints: Qt.ImhPreferNumbers
                    hint: page.hintFor(text, true)
                }
                EntryField {
                    id: nameServerField
                    onTextChanged: page.mark("nameserver")
                    objectName: "nameServerField"
                    caption: qsTr("Name server") + Tr.emptyStr()
                    validator: RegExpValidator { regExp: page.ctrl ? page.ctrl.ipAddressValidator : /.*/ }
                    inputMethodHints: Qt.ImhPreferNumbers
                    hint: page.hintFor(text, true)
                }
            }

            InfoRow {
                objectName: "macInfo"
                caption: qsTr("MAC address") + Tr.emptyStr()
                value: page.ctrl && page.ctrl.macAddress !== "" ? page.ctrl.macAddress
                                                                : qsTr("not known") + Tr.emptyStr()
            }
        }
    }

    ScrollHint {
        flickable: view
    }

    // Back could not write the file: said before the page goes.
    PanelDialog {
        id: failedDialog
        objectName: "failedDialog"
        title: qsTr("Ethernet settings not saved") + Tr.emptyStr()
        text: qsTr("The settings could not be written. The previous ones stay in force.") + Tr.emptyStr()
        onAccepted: page.closed()
    }
}
