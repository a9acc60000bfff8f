/*
 * Stands between the Ethernet page and the network manager and holds no network values of its own.
 * The page's value signals run the manager's setters directly, and its final signal runs apply()
 * and answers with the result. The getters read the manager's members, so after a live read the
 * page is told to fetch them again.
 */
#include "settings/NetworkManagerViewController.h"

#include "settings/NetworkManager.h"

// The validator accepts one to four numbers, so "10.2" passes while the user is still typing. It
// also takes leading zeros such as "010", which isCompleteAddress() refuses. The manager must not
// be null.
NetworkManagerViewController::NetworkManagerViewController(NetworkManager* manager, QObject* parent)
    : BaseViewController(parent)
    , m_manager(manager)
    , m_validator(QStringLiteral("^((?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])\\.){0,3}"
                                 "(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])$"),
                  Qt::CaseSensitive, QRegExp::RegExp)
{
    // Direct: every value is stored before apply() runs.
    connect(this, &NetworkManagerViewController::hostnameChanged, manager, &NetworkManager::setHostname,
            Qt::DirectConnection);
    connect(this, &NetworkManagerViewController::ipAddressChanged, manager, &NetworkManager::setIPAddress,
            Qt::DirectConnection);
    connect(this, &NetworkManagerViewController::netmaskChanged, manager, &NetworkManager::setNetmask,
            Qt::DirectConnection);
    connect(this, &NetworkManagerViewController::gatewayChanged, manager, &NetworkManager::setGateway,
            Qt::DirectConnection);
    connect(this, &NetworkManagerViewController::nameserverChanged, manager, &NetworkManager::setNameServer,
            Qt::DirectConnection);
    connect(this, &NetworkManagerViewController::useDHCPChanged, manager, &NetworkManager::setDHCP,
            Qt::DirectConnection);
    // The result is emitted before the page's applyClicked() call returns, so the page must be
    // ready for applyFinished() by then.
    connect(this, &NetworkManagerViewController::applyClicked, this, [this] { emit applyFinished(m_manager->apply()); },
            Qt::DirectConnection);
}

QString NetworkManagerViewController::getHostname() const { return m_manager->getHostname(); }
QString NetworkManagerViewController::getIPAddress() const { return m_manager->getIPAddress(); }
QString NetworkManagerViewController::getNetmask() const { return m_manager->getNetmask(); }
QString NetworkManagerViewController::getGateway() const { return m_manager->getGateway(); }
QString NetworkManagerViewController::getNameServer() const { return m_manager->getNameServer(); }
bool NetworkManagerViewController::getDHCP() const { return m_manager->getDHCP(); }
QString NetworkManagerViewController::getMACAddress() const { return m_manager->getMACAddress(); }

void NetworkManagerViewController::retrieve()
{
    // A fixed configuration may be under edit, and its stored values need no reading.
    if (!m_manager->getDHCP())
        return;
    m_manager->retrieve();
    // One signal serves all the changeable properties, so QML reads each of them again.
    emit changed();
}

bool NetworkManagerViewController::isCompleteAddress(const QString& text) const
{
    return NetworkManager::isDottedIPv4(text);
}

bool NetworkManagerViewController::isNetmask(const QString& text) const
{
    return NetworkManager::isNetmask(text);
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_NetworkManagerViewController.cpp"
