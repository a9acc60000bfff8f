// The Ethernet settings: the interface file written under a test root, the
// prefix length, the setters' checks, the live values read back (from "lo",
// a stand-in "route" and a "resolv.conf"), and the page controller.

#include "CommandRecorder.h"
#include "SettingsRig.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "settings/NetworkManager.h"
#include "settings/NetworkManagerViewController.h"

#include <QHostInfo>
#include <QNetworkInterface>

namespace {

// This is the path as the board sees it. The tests pass it to the rig's helpers, and rig.board()
// gives the place where the file really lies, so it must not be opened directly.
const QString ethernetFile = QStringLiteral("/etc/systemd/network/20-eth.network");

} // namespace

// The class has no fields, so nothing carries over from one test to the next. Tests that need a
// store or a board build their own SettingsRig on the stack. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestNetwork : public QObject
{
    Q_OBJECT

private slots:
    void applyWritesTheFile_data();
    void applyWritesTheFile();
    void incompleteFixedAddressKeepsTheFile();
    void prefixLength_data();
    void prefixLength();
    void settersRefuseWhatIsNoAddress_data();
    void settersRefuseWhatIsNoAddress();
    void netmaskOnesFromTheLeft_data();
    void netmaskOnesFromTheLeft();
    void reconfigure_data();
    void reconfigure();
    void gatewayFromRoute_data();
    void gatewayFromRoute();
    void nameServerFromResolvConf_data();
    void nameServerFromResolvConf();
    void retrieveReadsTheInterface();
    void controllerRetrievesOnlyWithDhcp();
    void pageConfirmationStoresThenApplies();
    void validator_data();
    void validator();
};

void TestNetwork::applyWritesTheFile_data()
{
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("dhcp") << true << QByteArray("[Match]\nName=eth0\n\n[Network]\nDHCP=yes\n");
    QTest::newRow("fixed") << false
                           << QByteArray("[Match]\nName=eth0\n\n[Network]\nAddress=192.168.1.20/20\n"
                                         "Gateway=192.168.1.1\nDNS=192.168.1.2\n");
}

void TestNetwork::applyWritesTheFile()
{
    QFETCH(bool, dhcp);
    QFETCH(QByteArray, expected);

    SettingsRig rig;
    auto* network = rig.add(new NetworkManager);
    QVERIFY(rig.writeBoard(ethernetFile, "old\n"));
    // The fixed values are set in the DHCP row too. That shows the interface file leaves them out
    // with DHCP on, while the store still keeps them for a later switch back.
    network->setDHCP(dhcp);
    network->setHostname(QStringLiteral("oven-7"));
    QVERIFY(network->setIPAddress(QStringLiteral("192.168.1.20")));
    QVERIFY(network->setNetmask(QStringLiteral("255.255.240.0")));
    QVERIFY(network->setGateway(QStringLiteral("192.168.1.1")));
    QVERIFY(network->setNameServer(QStringLiteral("192.168.1.2")));
    // Nothing reaches the system or the disk before apply().
    QCOMPARE(rig.readBoard(ethernetFile), QByteArray("old\n"));
    // The setters change only what is held in memory. An empty stored group here means that
    // apply() is also the step that saves the settings.
    QVERIFY(rig.stored(QStringLiteral("network")).isEmpty());

    QVERIFY(network->apply());
    QCOMPARE(rig.readBoard(ethernetFile), expected);
    // A successful apply must leave no ".tmp" file beside the interface file.
    QVERIFY(!QFileInfo::exists(rig.board(ethernetFile) + QStringLiteral(".tmp")));
    // The whole group is compared, with its keys in alphabetical order and not in the order of the
    // setter calls. A key added to the group therefore has to be added here as well.
    QCOMPARE(rig.stored(QStringLiteral("network")),
             QByteArray("DHCP=") + (dhcp ? "true" : "false")
                 + "\nGATEWAY=192.168.1.1\nHOSTNAME=oven-7\nIP=192.168.1.20\nNAMESERVER=192.168.1.2\nNETMASK=255.255.240.0\n");
}

// Where the Part would write "Address=/0", the previous file stays: also for
// values read from a store edited by hand.
void TestNetwork::incompleteFixedAddressKeepsTheFile()
{
    SettingsRig rig;
    QVERIFY(rig.work.write(QStringLiteral("settings/network"),
                           "DHCP=false\nIP=10.0.0.5\nNETMASK=255.255.255\nGATEWAY=\nNAMESERVER=\n"));
    // load() must come before reconfigure(), which takes its values from the loaded settings and
    // not from the file.
    rig.settings->load();
    auto* network = rig.add(new NetworkManager);
    // The three-part netmask can get in only this way, since setNetmask() refuses it.
    // reconfigure() takes it unchanged, so apply() has to check again. By prefixLength() it counts
    // as 0.
    network->reconfigure(*rig.settings);
    QCOMPARE(network->getNetmask(), QStringLiteral("255.255.255"));
    QVERIFY(rig.writeBoard(ethernetFile, "kept\n"));

    StderrCapture errors;
    QVERIFY(!network->apply());
    QCOMPARE(rig.readBoard(ethernetFile), QByteArray("kept\n"));
    QVERIFY(errors.text().contains("Ethernet file is kept"));

    // Nothing set at all: the same.
    auto* empty = rig.add(new NetworkManager);
    QVERIFY(!empty->apply());
    QCOMPARE(rig.readBoard(ethernetFile), QByteArray("kept\n"));

    // Gateway and name server may stay empty.
    QVERIFY(network->setNetmask(QStringLiteral("255.255.255.0")));
    QVERIFY(network->apply());
    QCOMPARE(rig.readBoard(ethernetFile),
             QByteArray("[Match]\nName=eth0\n\n[Network]\nAddress=10.0.0.5/24\nGateway=\nDNS=\n"));
}

void TestNetwork::prefixLength_data()
{
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<int>("prefix");
    QTest::newRow("255.255.255.0") << "255.255.255.0" << 24;
    QTest::newRow("255.255.240.0") << "255.255.240.0" << 20;
    // A netmask that does not have four parts gives 0 as a whole; the 24 bits of its three parts
    // are not counted.
    QTest::newRow("three parts") << "255.255.255" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("bits need not be contiguous") << "255.255.0.255" << 24;
    // The part "x" counts as 0 and the others still count: 8 + 0 + 8 + 0 = 16.
    QTest::newRow("no number reads 0") << "255.x.255.0" << 16;
    // 256 is 1 0000 0000 in binary, so its low 8 bits are all zero and only the first part counts:
    // 8 + 0 + 0 + 0 = 8.
    QTest::newRow("low 8 bits only") << "255.256.0.0" << 8;
}

void TestNetwork::prefixLength()
{
    QFETCH(QString, netmask);
    QFETCH(int, prefix);
    QCOMPARE(NetworkManager::prefixLength(netmask), prefix);
}

void TestNetwork::settersRefuseWhatIsNoAddress_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("address");  // taken by setIPAddress
    QTest::addColumn<bool>("netmask");  // taken by setNetmask
    QTest::addColumn<bool>("optional"); // taken by setGateway and setNameServer

    // This is a good address but no netmask: 10 is 00001010 in binary, so its ones do not start
    // from the left.
    QTest::newRow("whole") << "10.0.0.255" << true << false << true;
    // setIPAddress() and the two optional setters check only the form of an address, so a netmask
    // passes there as well.
    QTest::newRow("a netmask") << "255.255.255.0" << true << true << true;
    // An empty text clears the gateway or the name server, but the address and the netmask cannot
    // be cleared through their setters.
    QTest::newRow("empty") << "" << false << false << true;
    QTest::newRow("partial") << "192.168" << false << false << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false << false << false;
    QTest::newRow("above 255") << "256.1.1.1" << false << false << false;
    // The values end up in files of one key per line. If this text were taken, its second half
    // would become a DNS line of its own.
    QTest::newRow("line feed") << "10.0.0.1\nDNS=1.1.1.1" << false << false << false;
    QTest::newRow("carriage return") << "10.0.0.1\r" << false << false << false;
    QTest::newRow("blank") << "10.0.0.1 10.0.0.2" << false << false << false;
    QTest::newRow("leading blank") << " 10.0.0.1" << false << false << false;
    // A leading zero is ambiguous, as inet_aton() reads 010 as octal, which is 8 and not 10.
    QTest::newRow("leading zero") << "10.0.0.010" << false << false << false;
    QTest::newRow("a name") << "router.local" << false << false << false;
}

void TestNetwork::settersRefuseWhatIsNoAddress()
{
    QFETCH(QString, value);
    QFETCH(bool, address);
    QFETCH(bool, netmask);
    QFETCH(bool, optional);

    SettingsRig rig;
    auto* network = rig.add(new NetworkManager);
    // The fields start with valid values that differ from those of the rows. After a refusal the
    // getters must give these back, which tells a refusal that keeps the old value from one that
    // clears it.
    const QString before = QStringLiteral("172.16.0.1");
    const QString maskBefore = QStringLiteral("255.255.0.0");
    QVERIFY(network->setIPAddress(before));
    QVERIFY(network->setNetmask(maskBefore));
    QVERIFY(network->setGateway(before));
    QVERIFY(network->setNameServer(before));

    // The capture starts after the four accepted calls above, so it sees only the calls under
    // test. One message is expected per refusal: none for "a netmask", one for "whole"
    // (setNetmask), two for "empty", four for "partial".
    StderrCapture errors;
    QCOMPARE(network->setIPAddress(value), address);
    QCOMPARE(network->setNetmask(value), netmask);
    QCOMPARE(network->setGateway(value), optional);
    QCOMPARE(network->setNameServer(value), optional);
    QCOMPARE(network->getIPAddress(), address ? value : before);
    QCOMPARE(network->getNetmask(), netmask ? value : maskBefore);
    QCOMPARE(network->getGateway(), optional ? value : before);
    QCOMPARE(network->getNameServer(), optional ? value : before);
    // The settings follow a setter at once and must agree with the getters, so a refused value may
    // not reach them either.
    QCOMPARE(rig.settings->get(QStringLiteral("network.IP")).toString(), address ? value : before);
    QCOMPARE(rig.settings->get(QStringLiteral("network.NETMASK")).toString(), netmask ? value : maskBefore);
    QCOMPARE(rig.settings->get(QStringLiteral("network.GATEWAY")).toString(), optional ? value : before);
    // Each refusal says so.
    QCOMPARE(errors.text().count("refused"), (address ? 0 : 1) + (netmask ? 0 : 1) + (optional ? 0 : 2));
}

void TestNetwork::netmaskOnesFromTheLeft_data()
{
    QTest::addColumn<QString>("netmask");
    QTest::addColumn<int>("prefix"); // -1: refused

    QTest::newRow("255.255.255.0") << "255.255.255.0" << 24;
    QTest::newRow("255.255.240.0") << "255.255.240.0" << 20;
    QTest::newRow("one bit") << "128.0.0.0" << 1;
    // All 32 bits set is still ones from the left, with no zeros after them, so the /32 of a
    // single host is allowed.
    QTest::newRow("a single host") << "255.255.255.255" << 32;
    // Without any bit set the prefix would be 0, the same value prefixLength() gives for an
    // unusable netmask.
    QTest::newRow("no bit at all") << "0.0.0.0" << -1;
    QTest::newRow("a hole of a byte") << "255.0.255.0" << -1;
    QTest::newRow("last bit set after a hole") << "255.255.255.1" << -1;
    // prefixLength() gives 24 here, as it does for the valid 255.255.255.0. This netmask is
    // refused for the position of its bits, not for their number.
    QTest::newRow("last byte after a hole") << "255.255.0.255" << -1;
    QTest::newRow("ones from the right") << "0.255.255.255" << -1;
    // 253 is 11111101 in binary, so the zero stands between ones within a single byte. Checking
    // only for whole bytes after a gap would not find it.
    QTest::newRow("a hole inside a byte") << "255.255.253.0" << -1;
}

// A netmask is ones from the left, then zeros; any other is refused like an
// address that is none, on the page (Save waits), at the setter and at
// apply, which keeps the previous file and says it failed.
void TestNetwork::netmaskOnesFromTheLeft()
{
    QFETCH(QString, netmask);
    QFETCH(int, prefix);
    const bool valid = prefix >= 0;

    SettingsRig rig;
    auto* network = rig.add(new NetworkManager);
    NetworkManagerViewController controller(network);
    QCOMPARE(controller.isNetmask(netmask), valid);
    QVERIFY(rig.writeBoard(ethernetFile, "kept\n"));
    const QString before = QStringLiteral("255.0.0.0");
    QVERIFY(network->setNetmask(before));
    QSignalSpy finished(&controller, &NetworkManagerViewController::applyFinished);

    StderrCapture errors;
    // The page's order on Save.
    emit controller.useDHCPChanged(false);
    emit controller.ipAddressChanged(QStringLiteral("10.0.0.5"));
    emit controller.netmaskChanged(netmask);
    emit controller.gatewayChanged(QStringLiteral("10.0.0.1"));
    emit controller.nameserverChanged(QString());
    emit controller.applyClicked();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), valid);
    if (valid) {
        QCOMPARE(network->getNetmask(), netmask);
        QCOMPARE(rig.readBoard(ethernetFile),
                 QByteArray("[Match]\nName=eth0\n\n[Network]\nAddress=10.0.0.5/") + QByteArray::number(prefix)
                     + "\nGateway=10.0.0.1\nDNS=\n");
        // What follows concerns only the refused rows: the old value stays in the manager, in the
        // settings and on the disk.
        return;
    }
    QCOMPARE(network->getNetmask(), before);
    QCOMPARE(rig.settings->get(QStringLiteral("network.NETMASK")).toString(), before);
    QCOMPARE(rig.readBoard(ethernetFile), QByteArray("kept\n"));
    QVERIFY(errors.text().contains("refused"));

    // The same netmask from a store edited by hand: apply keeps the file.
    QVERIFY(rig.work.write(QStringLiteral("settings/network"),
                           "DHCP=false\nIP=10.0.0.5\nNETMASK=" + netmask.toLatin1() + "\nGATEWAY=\nNAMESERVER=\n"));
    rig.settings->load();
    auto* edited = rig.add(new NetworkManager);
    edited->reconfigure(*rig.settings);
    QCOMPARE(edited->getNetmask(), netmask);
    QVERIFY(!edited->apply());
    QCOMPARE(rig.readBoard(ethernetFile), QByteArray("kept\n"));
}

void TestNetwork::reconfigure_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("hostname");
    QTest::addColumn<QString>("ip");

    QTest::newRow("no group") << QByteArray() << false << "" << "";
    // The DHCP key decides whether the group counts at all. Without it the host name and address
    // beside it are ignored, and the manager keeps its empty values.
    QTest::newRow("no DHCP key reads nothing") << QByteArray("HOSTNAME=oven\nIP=10.0.0.5\n") << false << "" << "";
    QTest::newRow("fixed reads the store")
        << QByteArray("DHCP=false\nHOSTNAME=oven\nIP=10.0.0.5\nNETMASK=255.0.0.0\n") << false << "oven" << "10.0.0.5";
}

// Without DHCP the values are the store's; the interface is not looked at.
void TestNetwork::reconfigure()
{
    QFETCH(QByteArray, group);
    QFETCH(bool, dhcp);
    QFETCH(QString, hostname);
    QFETCH(QString, ip);

    SettingsRig rig;
    // The "no group" row writes no file at all, so load() runs without one.
    if (!group.isEmpty())
        QVERIFY(rig.work.write(QStringLiteral("settings/network"), group));
    rig.settings->load();
    auto* network = rig.add(new NetworkManager);
    network->setInterfaceName(QStringLiteral("lo"));
    network->reconfigure(*rig.settings);
    QCOMPARE(network->getDHCP(), dhcp);
    QCOMPARE(network->getHostname(), hostname);
    QCOMPARE(network->getIPAddress(), ip);
    // The MAC address comes from the interface and not from the store, so an empty one shows that
    // "lo" was not read.
    QCOMPARE(network->getMACAddress(), QString());
    // The group gets no defaults.
    QCOMPARE(rig.settings->isDirty(), false);
}

void TestNetwork::gatewayFromRoute_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("gateway");

    QTest::newRow("default route")
        << QByteArray("Kernel IP routing table\n"
                      "Destination     Gateway         Genmask         Flags Metric Ref    Use Iface\n"
                      "0.0.0.0         192.168.1.1     0.0.0.0         UG    0      0        0 eth0\n"
                      "192.168.1.0     0.0.0.0         255.255.255.0   U     0      0        0 eth0\n")
        << "192.168.1.1";
    QTest::newRow("indented") << QByteArray("  0.0.0.0   10.0.0.1  0.0.0.0 UG\n") << "10.0.0.1";
    QTest::newRow("no default route")
        << QByteArray("Destination     Gateway         Genmask\n192.168.1.0     0.0.0.0         255.255.255.0\n")
        << "";
    // The line matches the default route but ends after its first column, so there is no second
    // one to take and the result is empty.
    QTest::newRow("default line without a gateway") << QByteArray("0.0.0.0\n") << "";
    QTest::newRow("nothing") << QByteArray() << "";
}

void TestNetwork::gatewayFromRoute()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, gateway);

    SettingsRig rig;
    // The recorder stands in for /sbin/route and has to exist before the gateway is asked for.
    // setOutput() gives the text that the manager then parses.
    CommandRecorder commands({QStringLiteral("/sbin/route")});
    QVERIFY(commands.isValid());
    commands.setOutput(QStringLiteral("route"), table);
    NetworkManager network;
    QCOMPARE(network.getRetrievedGateway(), gateway);
    QCOMPARE(commands.callLines(QStringLiteral("route")), QStringList{QStringLiteral("-n")});
}

void TestNetwork::nameServerFromResolvConf_data()
{
    QTest::addColumn<QByteArray>("resolvConf");
    QTest::addColumn<QString>("nameServer");

    QTest::newRow("first wins") << QByteArray("nameserver 10.0.0.2\nnameserver 10.0.0.3\n") << "10.0.0.2";
    // Four lines, three of them skipped: a comment, another keyword, and a "nameserver" without a
    // value. The last one counts in spite of its indent and the extra blanks around the address.
    QTest::newRow("skips what is no name server")
        << QByteArray("# nameserver 1.1.1.1\nsearch kitchen.local\nnameserver\n  nameserver   10.0.0.9  \n")
        << "10.0.0.9";
    QTest::newRow("none") << QByteArray("search kitchen.local\n") << "";
}

void TestNetwork::nameServerFromResolvConf()
{
    QFETCH(QByteArray, resolvConf);
    QFETCH(QString, nameServer);

    SettingsRig rig;
    NetworkManager network;
    QCOMPARE(network.getRetrievedNameServer(), QString()); // no file
    QVERIFY(rig.writeBoard(QStringLiteral("/etc/resolv.conf"), resolvConf));
    // The same manager was asked before the file existed, so the answer is read from the file at
    // each call and not remembered.
    QCOMPARE(network.getRetrievedNameServer(), nameServer);
}

// With DHCP: host name, MAC address and the interface's IPv4 address, with
// gateway and name server from the system; none of it goes into the store.
void TestNetwork::retrieveReadsTheInterface()
{
    SettingsRig rig;
    CommandRecorder commands({QStringLiteral("/sbin/route")});
    commands.setOutput(QStringLiteral("route"), "0.0.0.0 10.1.1.1 0.0.0.0 UG 0 0 0 lo\n");
    QVERIFY(rig.writeBoard(QStringLiteral("/etc/resolv.conf"), "nameserver 10.1.1.2\n"));
    auto* network = rig.add(new NetworkManager);
    network->setInterfaceName(QStringLiteral("lo"));
    // The expected MAC address is taken from Qt itself, as it depends on the machine that runs the
    // test.
    const QNetworkInterface loopback = QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
    QVERIFY(loopback.isValid());

    // Without DHCP only host name and MAC address.
    network->retrieve();
    QCOMPARE(network->getHostname(), QHostInfo::localHostName());
    QCOMPARE(network->getMACAddress(), loopback.hardwareAddress());
    QCOMPARE(network->getIPAddress(), QString());
    // With DHCP off the routing table is not asked for, as the gateway then belongs to the user's
    // own settings.
    QVERIFY(commands.calls(QStringLiteral("route")).isEmpty());

    network->setDHCP(true);
    network->retrieve();
    QCOMPARE(network->getIPAddress(), QStringLiteral("127.0.0.1"));
    QCOMPARE(network->getNetmask(), QStringLiteral("255.0.0.0"));
    QCOMPARE(network->getGateway(), QStringLiteral("10.1.1.1"));
    QCOMPARE(network->getNameServer(), QStringLiteral("10.1.1.2"));
    // An invalid QVariant means the key is absent, not merely empty. Live values must not enter
    // the settings, or a later switch to a fixed address would start from a leased one.
    QVERIFY(!rig.settings->get(QStringLiteral("network.IP")).isValid());

    // A missing interface: no MAC address, the addresses stay.
    network->setInterfaceName(QStringLiteral("nosuch0"));
    network->retrieve();
    QCOMPARE(network->getMACAddress(), QString());
    QCOMPARE(network->getIPAddress(), QStringLiteral("127.0.0.1"));
}

void TestNetwork::controllerRetrievesOnlyWithDhcp()
{
    SettingsRig rig;
    CommandRecorder commands({QStringLiteral("/sbin/route")});
    auto* network = rig.add(new NetworkManager);
    network->setInterfaceName(QStringLiteral("lo"));
    NetworkManagerViewController controller(network);
    QSignalSpy changed(&controller, &NetworkManagerViewController::changed);

    // With DHCP off the controller does not pass the call on at all. The manager's own retrieve()
    // would have read at least the host name and the MAC address, yet the latter stays empty
    // below.
    controller.retrieve();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(controller.getIPAddress(), QString());
    QCOMPARE(controller.getMACAddress(), QString());

    network->setDHCP(true);
    controller.retrieve();
    // One signal covers the whole reading, not one per value.
    QCOMPARE(changed.count(), 1);
    // The values are read through property(), by name, the way a QML page reaches them. Renaming a
    // property would thus fail here and not only on the page.
    QCOMPARE(controller.property("ipAddress").toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(controller.property("useDHCP").toBool(), true);
    QCOMPARE(commands.calls(QStringLiteral("route")).size(), 1);
}

// The page's order: DHCP flag, the values, then apply; every value is stored
// before the file is written, and the controller says how it went.
void TestNetwork::pageConfirmationStoresThenApplies()
{
    SettingsRig rig;
    // Only the folder is made. The first apply has to create the interface file, as there is no
    // previous one to replace.
    QVERIFY(QDir().mkpath(rig.board(QStringLiteral("/etc/systemd/network"))));
    auto* network = rig.add(new NetworkManager);
    NetworkManagerViewController controller(network);
    QSignalSpy finished(&controller, &NetworkManagerViewController::applyFinished);

    emit controller.useDHCPChanged(false);
    emit controller.ipAddressChanged(QStringLiteral("10.0.0.5"));
    emit controller.netmaskChanged(QStringLiteral("255.255.255.0"));
    emit controller.gatewayChanged(QStringLiteral("10.0.0.1"));
    emit controller.nameserverChanged(QString());
    emit controller.applyClicked();
    // No event loop runs in this test, so the whole chain from the click to applyFinished has to
    // complete within the emit.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(rig.readBoard(ethernetFile),
             QByteArray("[Match]\nName=eth0\n\n[Network]\nAddress=10.0.0.5/24\nGateway=10.0.0.1\nDNS=\n"));
    QVERIFY(rig.stored(QStringLiteral("network")).contains("IP=10.0.0.5\n"));

    // The folder cannot take the file: told as a failure.
    QVERIFY(QFile::remove(rig.board(ethernetFile)));
    // A plain file takes the place of the removed folder, so that creating a file below it fails
    // even for root, whom a read-only folder would not stop.
    QVERIFY(QDir(QFileInfo(rig.board(ethernetFile)).absolutePath()).removeRecursively());
    QVERIFY(rig.writeBoard(QStringLiteral("/etc/systemd/network"), "a file, not a folder"));
    // The manager still holds the values that worked above. Only the target has changed, so the
    // false result comes from the failed write.
    emit controller.applyClicked();
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toBool(), false);
}

void TestNetwork::validator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("complete");
    // A text may be accepted without being complete: the first lets the user go on typing, the
    // second tells that four parts are there.
    QTest::newRow("partly typed") << "192.168" << true << false;
    QTest::newRow("whole") << "10.0.0.255" << true << true;
    QTest::newRow("above 255") << "256.1.1.1" << false << false;
    QTest::newRow("five parts") << "1.2.3.4.5" << false << false;
    QTest::newRow("one number") << "7" << true << false;
}

void TestNetwork::validator()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(bool, complete);

    NetworkManager network;
    // The controller keeps working on the manager it is given, so the manager is declared first
    // and destroyed last.
    NetworkManagerViewController controller(&network);
    const QRegExp validator = controller.property("ipAddressValidator").toRegExp();
    // exactMatch() needs the whole text to match. "192.168" passes because the pattern itself
    // allows an unfinished address, not because a part of the text is enough.
    QCOMPARE(validator.exactMatch(text), accepted);
    QCOMPARE(controller.isCompleteAddress(text), complete);
}

// Q_OBJECT is used in a .cpp file here, so the moc output is included at the end, after the class
// it refers to. Without it the class's meta-object would be undefined at link time.
KAVREL_TEST_GUILESS_MAIN(TestNetwork)
#include "tst_network.moc"
