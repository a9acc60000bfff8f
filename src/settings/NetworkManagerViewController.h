#pragma once

// The Ethernet page's view of the network manager ("networkManagerViewController"):
// the values to show, an address validator for typing, and the page's
// confirmation, which the manager stores and applies.

#include "core/BaseViewController.h"

#include <QRegExp>
#include <QString>

class NetworkManager;

class NetworkManagerViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString hostname READ getHostname NOTIFY changed)
    Q_PROPERTY(QString ipAddress READ getIPAddress NOTIFY changed)
    Q_PROPERTY(QString netmask READ getNetmask NOTIFY changed)
    Q_PROPERTY(QString gateway READ getGateway NOTIFY changed)
    Q_PROPERTY(QString nameserver READ getNameServer NOTIFY changed)
    Q_PROPERTY(bool useDHCP READ getDHCP NOTIFY changed)
    Q_PROPERTY(QString macAddress READ getMACAddress CONSTANT)
    Q_PROPERTY(QRegExp ipAddressValidator READ getIpAddressValidator CONSTANT)

public:
    explicit NetworkManagerViewController(NetworkManager* manager, QObject* parent = nullptr);

    QString getHostname() const;
    QString getIPAddress() const;
    QString getNetmask() const;
    QString getGateway() const;
    QString getNameServer() const;
    bool getDHCP() const;
    QString getMACAddress() const;
    QRegExp getIpAddressValidator() const { return m_validator; }

public slots:
    // With DHCP, reads the live values and announces them; otherwise
    // nothing. Called by native code when the settings screen is entered.
    void retrieve();

public:

    // Whether the manager takes the text as a whole address: the validator
    // lets partly typed ones through.
    Q_INVOKABLE bool isCompleteAddress(const QString& text) const;
    // Whether the manager takes the text as a netmask.
    Q_INVOKABLE bool isNetmask(const QString& text) const;

signals:
    void changed();

    // Called by the page, in this order on confirmation.
    void hostnameChanged(QString hostname);
    void ipAddressChanged(QString ipAddress);
    void netmaskChanged(QString netmask);
    void gatewayChanged(QString gateway);
    void nameserverChanged(QString nameserver);
    void useDHCPChanged(bool useDHCP);
    void applyClicked();
    // After applyClicked(): whether the Ethernet file was written.
    void applyFinished(bool ok);

private:
    NetworkManager* m_manager;
    QRegExp m_validator;
};
