import QtQuick 2.15
import ".."
import "../components"

// The wired network: an address by DHCP or a fixed one. The page edits
// copies of the values; "Save" hands them to the controller in the order it
// expects (DHCP or not, then the host name or the four addresses, then
// apply) and tells whether the file was written.
Rectangle {
    id: page

    objectName: "ethernetPage"
    color: Theme.background

    signal closed()

    readonly property var ctrl: typeof networkManagerViewController !== "undefined" ? networkManagerViewController : null

    property bool dhcp: true
    // A fixed configuration needs a whole address and netmask; gateway and
    // name server may stay empty.
    readonly property bool complete: dhcp || (addressComplete(ipField.text, false)
                                              && netmaskComplete(netmaskField.text)
                                              && addressComplete(gatewayField.text, true)
                                              && addressComplete(nameServerField.text, true))

    function addressComplete(text, emptyAllowed) {
        if (emptyAllowed && text === "")
            return true
        return !!ctrl && ctrl.isCompleteAddress(text)
    }

    // Ones from the left, then zeros: what the manager takes as a netmask.
    function netmaskComplete(text) {
        return !!ctrl && ctrl.isNetmask(text)
    }

    // Why "Save" waits: what the field still lacks.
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
        if (!ctrl)
            return
        dhcp = ctrl.useDHCP
        hostnameField.text = ctrl.hostname
        ipField.text = ctrl.ipAddress
        netmaskField.text = ctrl.netmask
        gatewayField.text = ctrl.gateway
        nameServerField.text = ctrl.nameserver
    }

    function save() {
        ctrl.useDHCPChanged(dhcp)
        if (dhcp) {
            ctrl.hostnameChanged(hostnameField.text)
        } else {
            ctrl.ipAddressChanged(ipField.text)
            ctrl.netmaskChanged(netmaskField.text)
            ctrl.gatewayChanged(gatewayField.text)
            ctrl.nameserverChanged(nameServerField.text)
        }
        ctrl.applyClicked()
    }

    Component.onCompleted: load()

    Connections {
        target: page.ctrl
        function onApplyFinished(ok) {
            resultDialog.ok = ok
            resultDialog.open()
        }
    }

    PageHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Ethernet") + Tr.emptyStr()
        backVisible: true
        onBackClicked: page.closed()

        PanelButton {
            objectName: "saveButton"
            text: qsTr("Save") + Tr.emptyStr()
            highlighted: true
            enabled: !!page.ctrl && page.complete
            onClicked: page.save()
        }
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
                onChosen: page.dhcp = index === 0
            }

            EntryField {
                objectName: "hostnameField"
                id: hostnameField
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
                    objectName: "ipField"
                    caption: qsTr("IP address") + Tr.emptyStr()
                    validator: RegExpValidator { regExp: page.ctrl ? page.ctrl.ipAddressValidator : /.*/ }
                    inputMethodHints: Qt.ImhPreferNumbers
                    hint: page.hintFor(text, false)
                }
                EntryField {
                    id: netmaskField
                    objectName: "netmaskField"
                    caption: qsTr("Netmask") + Tr.emptyStr()
                    validator: RegExpValidator { regExp: page.ctrl ? page.ctrl.ipAddressValidator : /.*/ }
                    inputMethodHints: Qt.ImhPreferNumbers
                    hint: page.addressComplete(text, false) && !page.netmaskComplete(text)
                          ? qsTr("Enter a netmask, such as 255.255.255.0.") + Tr.emptyStr()
                          : page.hintFor(text, false)
                }
                EntryField {
                    id: gatewayField
                    objectName: "gatewayField"
                    caption: qsTr("Gateway (may stay empty)") + Tr.emptyStr()
                    validator: RegExpValidator { regExp: page.ctrl ? page.ctrl.ipAddressValidator : /.*/ }
                    inputMethodHints: Qt.ImhPreferNumbers
                    hint: page.hintFor(text, true)
                }
                EntryField {
                    id: nameServerField
                    objectName: "nameServerField"
                    caption: qsTr("Name server (may stay empty)") + Tr.emptyStr()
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

    // What became of "Save": the file is read when the network next starts.
    PanelDialog {
        id: resultDialog
        objectName: "resultDialog"
        property bool ok: true
        title: (ok ? qsTr("Ethernet settings saved") : qsTr("Ethernet settings not saved")) + Tr.emptyStr()
        text: (ok ? qsTr("The oven uses them from its next start.")
                  : qsTr("The settings could not be written. The previous ones stay in force.")) + Tr.emptyStr()
        onAccepted: {
            if (ok)
                page.closed()
        }
    }
}
