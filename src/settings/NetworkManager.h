#pragma once

// The wired interface's configuration: DHCP or a fixed IPv4 address with
// netmask, gateway and name server, kept in the settings group "network",
// written as a systemd-networkd file and read back from the live interface.

#include "core/BaseManager.h"

#include <QString>

class NetworkManager : public BaseManager
{
    Q_OBJECT
public:
    explicit NetworkManager(QObject* parent = nullptr);

    // The interface configured and read ("eth0"); tests use another.
    void setInterfaceName(const QString& name) { m_interface = name; }
    QString getInterfaceName() const { return m_interface; }

    QString getHostname() const { return m_hostname; }
    QString getIPAddress() const { return m_ipAddress; }
    QString getNetmask() const { return m_netmask; }
    QString getGateway() const { return m_gateway; }
    QString getNameServer() const { return m_nameServer; }
    bool getDHCP() const { return m_dhcp; }
    QString getMACAddress() const { return m_macAddress; }

    // Each stores the member and its setting (the store is not saved). The
    // addresses end up in a system file: a value that is not a whole dotted
    // IPv4 address (empty allowed for gateway and name server), or a netmask
    // that is not ones from the left, is refused with a line on standard
    // error, and nothing changes.
    void setHostname(const QString& hostname);
    bool setIPAddress(const QString& address);
    bool setNetmask(const QString& netmask);
    bool setGateway(const QString& gateway);
    bool setNameServer(const QString& nameServer);
    void setDHCP(bool dhcp);

    // Saves the settings store, then writes the interface file. False when
    // the file was not replaced: a fixed configuration without valid
    // addresses, or a value refused since the last apply, keeps the previous
    // file.
    bool apply();
    // Host name and MAC address, and with DHCP the live addresses.
    void retrieve();
    // The default gateway reported by "route -n"; empty when none.
    QString getRetrievedGateway() const;
    // The first name server of "/etc/resolv.conf"; empty when none.
    QString getRetrievedNameServer() const;

    // Four dot-separated numbers 0 to 255, nothing else.
    static bool isDottedIPv4(const QString& text);
    // A dotted address whose ones run from the left without a gap, at least
    // one: 255.255.240.0, not 255.0.255.0 nor 0.0.0.0.
    static bool isNetmask(const QString& text);
    // Set bits of the netmask's four parts; 0 unless it has four parts.
    static int prefixLength(const QString& netmask);

public slots:
    void reconfigure(SettingsInterface& settings) override;

private:
    bool storeAddress(QString& member, const char* key, const QString& value, bool emptyAllowed);
    bool refuse(const char* key, const QString& value, const char* why);
    void storeSetting(const char* key, const QVariant& value);

    QString m_interface;
    QString m_hostname;
    QString m_ipAddress;
    QString m_netmask;
    QString m_gateway;
    QString m_nameServer;
    bool m_dhcp = false;
    QString m_macAddress;
    // A value was refused since the last apply: the page's confirmation is
    // incomplete, and apply() must not write the file as if it were not.
    bool m_refused = false;
};
