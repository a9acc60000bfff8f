/*
 * Keeps the wired interface's settings in members and in the store's "network" group, and turns
 * them into a systemd-networkd file. The address setters check a value before they touch member or
 * store, and one refusal blocks the next apply(). That call saves the store, checks the members
 * again and then writes the file. In the other direction reconfigure() loads the members from the
 * store or, with DHCP, has retrieve() read them from the live system.
 */
#include "settings/NetworkManager.h"

#include "core/SafeFile.h"
#include "core/SettingsInterface.h"
#include "core/platform/Platform.h"

#include <QFile>
#include <QtAlgorithms>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>

namespace {

const QString kGroup = QStringLiteral("network");
const char* const kEthernetFile = "/etc/systemd/network/20-eth.network";
const char* const kResolvConf = "/etc/resolv.conf";
const char* const kRoute = "/sbin/route";
// Upper bound for the wait in getRetrievedGateway(), which blocks its caller.
constexpr int kRouteTimeoutMs = 30000;

} // namespace

NetworkManager::NetworkManager(QObject* parent)
    : BaseManager(parent)
    , m_interface(QStringLiteral("eth0"))
{
}

bool NetworkManager::isDottedIPv4(const QString& text)
{
    // Numbers without leading zeros: the system's parsers refuse "010" or
    // read it as octal.
    static const QRegularExpression pattern(QStringLiteral(
        "^(?:(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\\.){3}(?:25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$"));
    return pattern.match(text).hasMatch();
}

bool NetworkManager::isNetmask(const QString& text)
{
    // Guarantees four parts of at most 255, so each shift by eight below makes exact room for the
    // next part.
    if (!isDottedIPv4(text))
        return false;
    quint32 bits = 0;
    for (const QString& part : text.split(QLatin1Char('.')))
        bits = (bits << 8) | part.toUInt();
    // The zeros after the ones, read as a number, are all ones from the
    // right: adding one to them carries through every bit.
    const quint32 zeros = ~bits;
    return bits != 0 && (zeros & (zeros + 1)) == 0;
}

int NetworkManager::prefixLength(const QString& netmask)
{
    const QStringList parts = netmask.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    int length = 0;
    for (const QString& part : parts) {
        const unsigned value = part.toUInt() & 0xFFu;
        length += value == 255 ? 8 : int(qPopulationCount(value));
    }
    return length;
}

void NetworkManager::storeSetting(const char* key, const QVariant& value)
{
    // Without a store the value lives in the member alone.
    if (SettingsInterface* settings = getSettings())
        settings->get(kGroup, QLatin1String(key)).setValue(value);
}

bool NetworkManager::refuse(const char* key, const QString& value, const char* why)
{
    std::fprintf(stderr, "network: %s \"%s\" refused: %s\n", key, value.toUtf8().constData(), why);
    // Stays set through later accepted values, until apply() reads it.
    m_refused = true;
    return false;
}

bool NetworkManager::storeAddress(QString& member, const char* key, const QString& value, bool emptyAllowed)
{
    // The check comes before both assignments, so member and store keep their old value together
    // on a refusal.
    if (!(emptyAllowed && value.isEmpty()) && !isDottedIPv4(value))
        return refuse(key, value, "not a dotted IPv4 address");
    member = value;
    storeSetting(key, value);
    return true;
}

void NetworkManager::setHostname(const QString& hostname)
{
    m_hostname = hostname;
    storeSetting("HOSTNAME", hostname);
}

bool NetworkManager::setIPAddress(const QString& address)
{
    return storeAddress(m_ipAddress, "IP", address, false);
}

bool NetworkManager::setNetmask(const QString& netmask)
{
    // A netmask with gaps would be written as some prefix length, which
    // is not what was entered.
    if (isDottedIPv4(netmask) && !isNetmask(netmask))
        return refuse("NETMASK", netmask, "not a netmask (ones from the left, then zeros)");
    // Text that is no address at all also arrives here and is refused by storeAddress(), so each
    // bad value gives one message.
    return storeAddress(m_netmask, "NETMASK", netmask, false);
}

bool NetworkManager::setGateway(const QString& gateway)
{
    return storeAddress(m_gateway, "GATEWAY", gateway, true);
}

bool NetworkManager::setNameServer(const QString& nameServer)
{
    return storeAddress(m_nameServer, "NAMESERVER", nameServer, true);
}

void NetworkManager::setDHCP(bool dhcp)
{
    m_dhcp = dhcp;
    storeSetting("DHCP", dhcp);
}

bool NetworkManager::apply()
{
    // Comes before the checks: accepted values are saved even when the file is kept.
    if (SettingsInterface* settings = getSettings())
        settings->save();

    if (m_refused) {
        // Cleared here so that the next confirmation is judged by its own values.
        m_refused = false;
        std::fputs("network: a value was refused, the Ethernet file is kept\n", stderr);
        return false;
    }
    // Values read from a hand-edited store have not passed the setters.
    if (!m_dhcp
        && (!isDottedIPv4(m_ipAddress) || !isNetmask(m_netmask)
            || !(m_gateway.isEmpty() || isDottedIPv4(m_gateway))
            || !(m_nameServer.isEmpty() || isDottedIPv4(m_nameServer)))) {
        std::fputs("network: fixed address incomplete, the Ethernet file is kept\n", stderr);
        return false;
    }

    QString text;
    QTextStream out(&text);
    out << "[Match]\n"
        << "Name=" << m_interface << '\n'
        << '\n'
        << "[Network]\n";
    if (m_dhcp) {
        out << "DHCP=yes\n";
    } else {
        out << "Address=" << m_ipAddress << '/' << prefixLength(m_netmask) << '\n'
            << "Gateway=" << m_gateway << '\n'
            << "DNS=" << m_nameServer << '\n';
    }
    // The stream buffers, so the text is complete only after this.
    out.flush();

    SafeFile file;
    QFile* device = file.open(Platform::path(QLatin1String(kEthernetFile)), QIODevice::WriteOnly);
    if (!device->isOpen()) {
        std::fprintf(stderr, "network: cannot write %s\n", kEthernetFile);
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    const bool written = device->write(bytes) == bytes.size();
    // Closing comes first in the expression so that it also happens after a short write; success
    // needs both.
    return file.close() && written;
}

void NetworkManager::retrieve()
{
    m_hostname = QHostInfo::localHostName();
    const QNetworkInterface interface = QNetworkInterface::interfaceFromName(m_interface);
    m_macAddress = interface.isValid() ? interface.hardwareAddress() : QString();
    // A fixed configuration keeps the addresses from the store or the setters.
    if (!m_dhcp)
        return;
    const QList<QNetworkAddressEntry> entries = interface.addressEntries();
    for (const QNetworkAddressEntry& entry : entries) {
        if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        // With several IPv4 addresses the last one wins; with none the previous address and
        // netmask stay.
        m_ipAddress = entry.ip().toString();
        m_netmask = entry.netmask().toString();
    }
    m_gateway = getRetrievedGateway();
    m_nameServer = getRetrievedNameServer();
}

QString NetworkManager::getRetrievedGateway() const
{
    QProcess route;
    route.start(Platform::command(QLatin1String(kRoute)), {QStringLiteral("-n")});
    // Also false when the program could not be started. The kill and second wait end a process
    // that hangs before its object is destroyed.
    if (!route.waitForFinished(kRouteTimeoutMs)) {
        route.kill();
        route.waitForFinished();
        return QString();
    }
    const QString output = QString::fromLocal8Bit(route.readAll());
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1String("0.0.0.0")))
            continue;
        const QStringList fields = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() > 1)
            return fields.at(1);
    }
    return QString();
}

QString NetworkManager::getRetrievedNameServer() const
{
    QFile file(Platform::path(QLatin1String(kResolvConf)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() >= 2 && fields.at(0) == QLatin1String("nameserver"))
            return fields.at(1);
    }
    return QString();
}

void NetworkManager::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(kGroup);
    // Looked at without creating it: the group has no defaults.
    if (!group.has(QStringLiteral("DHCP")) || !group.get(QStringLiteral("DHCP")).isValid())
        return;
    // With DHCP the stored addresses are not loaded; the live ones take their place.
    m_dhcp = group.get(QStringLiteral("DHCP")).toBool();
    if (m_dhcp) {
        retrieve();
        return;
    }
    const auto text = [&group](const char* key) {
        const QString name = QLatin1String(key);
        return group.has(name) ? group.get(name).toString() : QString();
    };
    // Taken as stored, without the setters' checks, which is why apply() tests the addresses
    // again.
    m_hostname = text("HOSTNAME");
    m_ipAddress = text("IP");
    m_netmask = text("NETMASK");
    m_gateway = text("GATEWAY");
    m_nameServer = text("NAMESERVER");
}

// Compiled here rather than with the library's other moc code: a program
// that does not use the class (the recipe editor) does not link it.
#include "moc_NetworkManager.cpp"
