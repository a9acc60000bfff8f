// Wi-Fi against a UDP peer on 127.0.0.1 playing the Wi-Fi daemon, with a
// stand-in "systemctl" and the settle time driven by hand: the list request
// at every initialisation, the daemon's replies, switching the unit, the
// reset, the connect request and the access-point model.

#include "CommandRecorder.h"
#include "StateWait.h"
#include "ManualTimer.h"
#include "SettingsRig.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "settings/WifiAccessPointsModel.h"
#include "settings/WifiManager.h"
#include "settings/WifiViewController.h"

#include <QAbstractItemModelTester>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>

namespace {

// Plays the daemon: records every datagram and answers from its own port.
class DaemonPeer : public QObject
{
public:
    // Port 0 lets the system choose a free port, so test runs side by side don't collide; port()
    // tells the manager which one it became.
    DaemonPeer()
    {
        socket.bind(QHostAddress(QHostAddress::LocalHost), 0);
        connect(&socket, &QUdpSocket::readyRead, this, [this] {
            // Reads until the socket is empty: several datagrams can wait behind one readyRead,
            // and Qt doesn't repeat the signal for those left unread.
            while (socket.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = socket.receiveDatagram();
                // The manager's port is learned from what it sends. send() therefore has no target
                // until a first datagram has arrived; start() and listen() both wait for one.
                managerPort = quint16(datagram.senderPort());
                received << datagram.data();
            }
        });
    }

    quint16 port() const { return socket.localPort(); }
    void send(const QByteArray& datagram) { socket.writeDatagram(datagram, QHostAddress::LocalHost, managerPort); }

    QUdpSocket socket;
    quint16 managerPort = 0;
    QList<QByteArray> received;
};

// The recorder is built with the full path but files output, holds and calls under this bare name.
const QString systemctl = QStringLiteral("systemctl");

} // namespace

class TestWifi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initAsksForTheListEachTime();
    void replies_data();
    void replies();
    void onlyTheDaemonIsHeard();
    void activation_data();
    void activation();
    void unitTasksRunOneAfterAnother();
    void silentUnitQueryLeavesTheUnitAlone();
    void reset_data();
    void reset();
    void connectRequest_data();
    void connectRequest();
    void settingIsCreatedOff();
    void modelFollowsTheList();

private:
    // The manager as the program holds it, initialised once (the list
    // request and the first unit task done and settled).
    void start(bool enabled, const QByteArray& unitState = "disabled");
    // Only the socket, for the replies: no unit task.
    void listen();
    // Waits for the unit task to finish: the settle time then runs.
    bool unitTaskDone() { return QTest::qWaitFor([this] { return settle->isActive(); }, 5000); }
    // Sends the datagrams, then a sentinel the manager answers with a list
    // signal, and waits for that.
    bool deliver(const QList<QByteArray>& datagrams);
    QStringList messages() const
    {
        QStringList texts;
        for (const QByteArray& datagram : qAsConst(peer->received))
            texts << QString::fromUtf8(datagram);
        return texts;
    }

    std::unique_ptr<SettingsRig> rig;
    std::unique_ptr<CommandRecorder> commands;
    std::unique_ptr<DaemonPeer> peer;
    // Plain pointers, set anew by init() for every test and data row and not deleted by this
    // class: the timer is handed to the manager, the manager to the rig.
    ManualTimer* settle = nullptr;
    WifiManager* wifi = nullptr;
    // Every signal with the state it shows: "A:<ssid>/<strength>" for the
    // active access point, "L:<ssid>,<ssid>" for the list, "E:<0|1>".
    QStringList log;
};

void TestWifi::init()
{
    rig = std::make_unique<SettingsRig>();
    commands = std::make_unique<CommandRecorder>(QStringList{QStringLiteral("/bin/systemctl")});
    QVERIFY(commands->isValid());
    peer = std::make_unique<DaemonPeer>();
    settle = new ManualTimer;
    wifi = rig->add(new WifiManager(nullptr, settle));
    // The peer's port is known only at run time, so it has to be passed on before the manager
    // opens its socket.
    wifi->setDaemon(QHostAddress::LocalHost, peer->port());
    log.clear();
    // The slots read the manager's state when the signal arrives. The log thus also proves that
    // the new state is already set when its signal goes out.
    connect(wifi, &WifiManager::activeAccessPointChanged, this, [this] {
        log << QStringLiteral("A:%1/%2").arg(wifi->getActiveAccessPoint()).arg(wifi->getActiveSignalStrength());
    });
    connect(wifi, &WifiManager::accessPointListChanged, this, [this] {
        QStringList names;
        for (const WifiManager::AccessPoint& point : wifi->getAccessPoints())
            names << point.ssidName;
        log << QStringLiteral("L:") + names.join(QLatin1Char(','));
    });
    connect(wifi, &WifiManager::enabledChanged, this, [this](bool on) { log << QStringLiteral("E:%1").arg(on); });
}

void TestWifi::cleanup()
{
    rig.reset();
    peer.reset();
    commands.reset();
}

void TestWifi::start(bool enabled, const QByteArray& unitState)
{
    // The stored setting and the unit's state must be in place before the model is configured and
    // started, since both steer what the start does.
    rig->settings->get(QStringLiteral("wifi.enabled")).setValue(enabled);
    commands->setOutput(systemctl, unitState);
    rig->model->reconfigure(*rig->settings);
    rig->model->start();
    QVERIFY(unitTaskDone());
    QVERIFY(settle->fire());
    // An enabled start leads to three datagrams, a disabled one to the list request alone. Waiting
    // for the exact number keeps a late one from slipping into the test after the clear.
    QTRY_COMPARE_WITH_TIMEOUT(peer->received.size(), enabled ? 3 : 1, StateWaitMs);
    peer->received.clear();
    // Deletes the recorder's file of calls, so callLines() begins empty for the test.
    QFile::remove(commands->path() + QStringLiteral("/systemctl.calls"));
    log.clear();
}

void TestWifi::listen()
{
    // The request from refresh() is what tells the peer the manager's port; without it the peer
    // could not send replies.
    wifi->initSocket();
    wifi->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(peer->received.size(), 1, StateWaitMs);
    peer->received.clear();
}

// An empty "CFSSID" is used as the sentinel because it logs "L:" whatever came before. The
// datagrams travel between the same two sockets on the loopback, so the sentinel is read after
// them and its signal means that they have been handled. It also leaves the list empty.
bool TestWifi::deliver(const QList<QByteArray>& datagrams)
{
    for (const QByteArray& datagram : datagrams)
        peer->send(datagram);
    // The wait asks for an entry beyond this count, so an "L:" already in the log doesn't end it.
    const int before = log.size();
    peer->send("CFSSID");
    return QTest::qWaitFor([&] { return log.size() > before && log.constLast() == QLatin1String("L:"); }, 5000);
}

void TestWifi::initAsksForTheListEachTime()
{
    start(false);
    QCOMPARE(wifi->getAccessPoints().size(), 0);
    // A second initialisation, after start() has cleared its own traces: it asks for the list
    // again, signals the empty list and runs another unit task.
    wifi->init();
    QTRY_COMPARE_WITH_TIMEOUT(messages(), QStringList{QStringLiteral("GETSSIDS")}, StateWaitMs);
    QCOMPARE(log, QStringList{QStringLiteral("L:")});
    QVERIFY(unitTaskDone());
    QVERIFY(settle->fire());
    // Off: nothing follows the unit task.
    QTest::qWait(50);
    QCOMPARE(messages(), QStringList{QStringLiteral("GETSSIDS")});

    // Asks again at once, without a unit task or settle time.
    wifi->refresh();
    QTRY_COMPARE_WITH_TIMEOUT(messages().size(), 2, StateWaitMs);
    QCOMPARE(messages().constLast(), QStringLiteral("GETSSIDS"));
}

// In a list reply "|" separates the entries and "&" the six fields of each: SSID, visible,
// associated, a further flag, strength, WPA. The second flag decides what becomes active:
// "Kitchen&T&F&T&3&T" is merely listed, "Kitchen&T&T&T&3&T" also logs "A:Kitchen/3".
void TestWifi::replies_data()
{
    QTest::addColumn<QList<QByteArray>>("datagrams");
    QTest::addColumn<QStringList>("expected");

    using L = QList<QByteArray>;
    const QString end = QStringLiteral("L:"); // the sentinel's list
    QTest::newRow("empty list") << L{"CFSSID"} << QStringList{end, end};
    QTest::newRow("list")
        << L{"CFSSID|Kitchen&T&F&T&3&T|Guests&T&F&F&1&F"} << QStringList{"L:Kitchen,Guests", end};
    QTest::newRow("not visible is not listed") << L{"CFSSID|Kitchen&F&F&T&3&T|Guests&T&F&F&1&F"}
                                               << QStringList{"L:Guests", end};
    // Three fields instead of six: the entry is dropped and the rest of the reply still counts.
    QTest::newRow("short entry skipped") << L{"CFSSID|Kitchen&T&T|Guests&T&F&F&1&F"} << QStringList{"L:Guests", end};
    QTest::newRow("associated becomes active before the list")
        << L{"CFSSID|Kitchen&T&T&T&3&T"} << QStringList{"A:Kitchen/3", "L:Kitchen", end};
    // Each associated entry is signalled as it is read, the list once at the end. Office comes
    // last and stays active with strength 2.
    QTest::newRow("last associated stays active")
        << L{"CFSSID|Kitchen&T&T&T&3&T|Office&T&T&T&2&F"}
        << QStringList{"A:Kitchen/3", "A:Office/2", "L:Kitchen,Office", end};
    QTest::newRow("strength that is no number") << L{"CFSSID|Kitchen&T&T&T&x&T"}
                                                << QStringList{"A:Kitchen/0", "L:Kitchen", end};
    QTest::newRow("status connected") << L{"CONSTAT|conn|Kitchen|3"} << QStringList{"A:Kitchen/3", end};
    // An empty SSID means no active access point, so the strength 3 sent with it is dropped and 0
    // is shown.
    QTest::newRow("status with an empty SSID") << L{"CONSTAT|conn||3"} << QStringList{"A:/0", end};
    // "#down" in place of an SSID ends the connection; the strength beside it is not used.
    QTest::newRow("status down") << L{"CONSTAT|conn|Kitchen|3", "CONSTAT|conn|#down|x"}
                                 << QStringList{"A:Kitchen/3", "A:/0", end};
    QTest::newRow("status too short") << L{"CONSTAT|conn|Kitchen"} << QStringList{end};
    // A status other than "conn" clears the active access point, but signals it only if there was
    // one: the next row sends the same status with none active and logs nothing but the sentinel.
    QTest::newRow("other status clears") << L{"CONSTAT|conn|Kitchen|3", "CONSTAT|disc"}
                                         << QStringList{"A:Kitchen/3", "A:/0", end};
    QTest::newRow("other status, none active") << L{"CONSTAT|disc"} << QStringList{end};
    QTest::newRow("status without fields") << L{"CONSTAT"} << QStringList{end};
    // The length of 32 is needed to keep the bytes behind the zero; without it QByteArray would
    // stop there and the row would test an ordinary reply. The manager must take Kitchen with 3
    // and ignore the rest.
    QTest::newRow("read up to a zero byte") << L{QByteArray("CONSTAT|conn|Kitchen|3\0|Office|4", 32)}
                                            << QStringList{"A:Kitchen/3", end};
    // The literal is split because "c" is a hex digit: written in one piece, "\xbcche" would be
    // read as one longer escape.
    QTest::newRow("UTF-8") << L{"CONSTAT|conn|K\xc3\xbc" "che|2"} << QStringList{QStringLiteral("A:K\u00fcche/2"), end};
    QTest::newRow("error reply") << L{"CONERROR|whatever"} << QStringList{end};
    QTest::newRow("unknown reply") << L{"HELLO|1|2"} << QStringList{end};
}

void TestWifi::replies()
{
    QFETCH(QList<QByteArray>, datagrams);
    QFETCH(QStringList, expected);
    // The socket alone is opened, so no unit task or initialisation adds signals to the compared
    // log.
    listen();
    QVERIFY(deliver(datagrams));
    QCOMPARE(log, expected);
}

void TestWifi::onlyTheDaemonIsHeard()
{
    listen();
    // The stranger sends from the daemon's address but from another port, so the manager has to
    // check the port as well as the address.
    QUdpSocket stranger;
    QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
    stranger.writeDatagram("CONSTAT|conn|Intruder|4", QHostAddress::LocalHost, peer->managerPort);
    // No datagrams, just the sentinel. The stranger's was sent earlier, so if it were accepted its
    // "A:" entry would stand in the log before "L:".
    QVERIFY(deliver({}));
    QCOMPARE(log, QStringList{QStringLiteral("L:")});
    QCOMPARE(wifi->getActiveAccessPoint(), QString());
}

// Each row starts with Wi-Fi on or off, gives the unit's answer to is-enabled and selects a state.
// The expected datagrams are split at the settle time: those sent at once and those that follow
// when the timer fires.
void TestWifi::activation_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("unitState");
    QTest::addColumn<bool>("activate");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("sentAtOnce");
    QTest::addColumn<QStringList>("sentAfterSettle");
    QTest::addColumn<QString>("stored");

    const QString isEnabled = QStringLiteral("is-enabled wifidaemon");
    // The answer is given with a line feed here and without one in other rows; both forms must be
    // understood. The unit reports disabled, so it is enabled, and the connection is brought up
    // only after the settle time.
    QTest::newRow("on") << false << QByteArray("disabled\n") << true
                        << QStringList{isEnabled, "enable wifidaemon --now"} << QStringList{"GETSSIDS"}
                        << QStringList{"GETSSIDS", "CONSSID #up"} << "enabled=true\n";
    // The unit's answer already matches, so the query stays the only systemctl call, yet the
    // settle time and the connection still follow.
    QTest::newRow("on, unit enabled already") << false << QByteArray("enabled") << true << QStringList{isEnabled}
                                              << QStringList{"GETSSIDS"} << QStringList{"GETSSIDS", "CONSSID #up"}
                                              << "enabled=true\n";
    // Switching off sends "#down" right away, before the list request, and leaves nothing to do
    // after the settle time.
    QTest::newRow("off") << true << QByteArray("enabled\n") << false
                         << QStringList{isEnabled, "disable wifidaemon --now"}
                         << QStringList{"CONSSID #down", "GETSSIDS"} << QStringList{} << "enabled=false\n";
    // Only "disabled" counts as off already; for another answer such as "masked" the disable call
    // is made.
    QTest::newRow("off, unit in another state") << true << QByteArray("masked") << false
                                                << QStringList{isEnabled, "disable wifidaemon --now"}
                                                << QStringList{"CONSSID #down", "GETSSIDS"} << QStringList{}
                                                << "enabled=false\n";
    // Selecting the current state does nothing: no unit query, no datagram, no settle time. The
    // stored value stays as it was.
    QTest::newRow("on while on") << true << QByteArray("enabled") << true << QStringList{} << QStringList{}
                                 << QStringList{} << "enabled=true\n";
    QTest::newRow("off while off") << false << QByteArray("disabled") << false << QStringList{} << QStringList{}
                                   << QStringList{} << "enabled=false\n";
}

void TestWifi::activation()
{
    QFETCH(bool, on);
    QFETCH(QByteArray, unitState);
    QFETCH(bool, activate);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, sentAtOnce);
    QFETCH(QStringList, sentAfterSettle);
    QFETCH(QString, stored);

    start(on);
    WifiViewController controller(wifi);
    QSignalSpy enabledChanged(&controller, &WifiViewController::wifiEnabledChanged);
    commands->setOutput(systemctl, unitState);
    emit controller.activationSelected(activate);

    const bool acts = activate != on;
    QCOMPARE(enabledChanged.count(), acts ? 1 : 0);
    QCOMPARE(controller.isEnabled(), activate);
    // The choice is stored at once and doesn't wait for the unit task, which has not been awaited
    // at this point.
    QCOMPARE(QString::fromUtf8(rig->stored(QStringLiteral("wifi"))), stored);
    if (acts)
        QVERIFY(unitTaskDone());
    // Compared before the timer fires, so a datagram sent too early shows up here.
    QTRY_COMPARE_WITH_TIMEOUT(messages(), sentAtOnce, StateWaitMs);
    QCOMPARE(commands->callLines(systemctl), calls);
    if (!acts) {
        QVERIFY(!settle->isActive());
        return;
    }
    QCOMPARE(settle->interval(), 5000);
    QVERIFY(settle->fire());
    QTRY_COMPARE_WITH_TIMEOUT(messages(), sentAtOnce + sentAfterSettle, StateWaitMs);
    // Gives an unexpected further datagram time to arrive before the list is compared a second
    // time.
    QTest::qWait(50);
    QCOMPARE(messages(), sentAtOnce + sentAfterSettle);
}

// The second switch waits for the first one's settle time: the daemon is
// never switched while it is still coming up.
void TestWifi::unitTasksRunOneAfterAnother()
{
    start(false);
    commands->setOutput(systemctl, "");
    // Both calls are made before the event loop runs again, so the second request meets an
    // unfinished first task.
    wifi->enableWifi();
    wifi->disableWifi();
    QVERIFY(unitTaskDone());
    // Long enough for the second task to start by mistake: the calls must still be those of the
    // first, because its settle time has not been fired.
    QTest::qWait(100);
    QCOMPARE(commands->callLines(systemctl),
             QStringList({"is-enabled wifidaemon", "enable wifidaemon --now"}));
    QVERIFY(settle->fire());
    QVERIFY(unitTaskDone());
    QCOMPARE(commands->callLines(systemctl),
             QStringList({"is-enabled wifidaemon", "enable wifidaemon --now", "is-enabled wifidaemon",
                          "disable wifidaemon --now"}));
    QVERIFY(settle->fire());
    // Off by then: neither settle time brought the connection up.
    QTest::qWait(50);
    // The datagrams of both switches went out when they were called; only the unit tasks queue up.
    // When the first settle time ends Wi-Fi is already off, so no "#up" is sent.
    QCOMPARE(messages(), QStringList({"GETSSIDS", "CONSSID #down", "GETSSIDS"}));
}

void TestWifi::silentUnitQueryLeavesTheUnitAlone()
{
    start(false);
    commands->setHold(systemctl, true);
    wifi->enableWifi();
    QVERIFY(unitTaskDone());
    commands->setHold(systemctl, false);
    QCOMPARE(commands->callLines(systemctl), QStringList{"is-enabled wifidaemon"});
    QVERIFY(settle->fire());
    // The unit was neither enabled nor disabled, but the settle time still ends with a list
    // request and the connection, as after an answered query.
    QTRY_COMPARE_WITH_TIMEOUT(messages(), QStringList({"GETSSIDS", "GETSSIDS", "CONSSID #up"}), StateWaitMs);
}

void TestWifi::reset_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("expectedSignals");

    // A reset while on is a switch off followed by a switch on, which gives two list requests and
    // the signals for both. The "#up" is missing because the datagrams are compared before the
    // settle time is fired.
    QTest::newRow("on") << true << QStringList{"CONSSID #down", "GETSSIDS", "GETSSIDS"}
                        << QStringList{"L:", "E:0", "L:", "E:1"};
    // Wi-Fi was off, so no "#down" is sent and it is not switched on again, but the off state is
    // still signalled.
    QTest::newRow("off") << false << QStringList{"GETSSIDS"} << QStringList{"L:", "E:0"};
}

void TestWifi::reset()
{
    QFETCH(bool, on);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, expectedSignals);

    start(on, on ? "enabled" : "disabled");
    // The file is written under the rig's own board directory, so the reset deletes this copy and
    // not one of the machine running the test.
    QVERIFY(rig->writeBoard(QStringLiteral("/etc/wpa_supplicant.conf"), "network={}\n"));
    WifiViewController controller(wifi);
    emit controller.resetSettingsRequested();
    QVERIFY(!QFileInfo::exists(rig->board(QStringLiteral("/etc/wpa_supplicant.conf"))));
    QCOMPARE(log, expectedSignals);
    QCOMPARE(wifi->isEnabled(), on);
    QTRY_COMPARE_WITH_TIMEOUT(messages(), sent, StateWaitMs);

    // The unit is switched off, then on again when Wi-Fi was on.
    QVERIFY(unitTaskDone());
    QVERIFY(settle->fire());
    if (on) {
        QVERIFY(unitTaskDone());
        QVERIFY(settle->fire());
    }
    // The stand-in answers with the state the unit had at the start.
    QStringList calls{"is-enabled wifidaemon"};
    if (on)
        calls << "disable wifidaemon --now" << "is-enabled wifidaemon";
    QCOMPARE(commands->callLines(systemctl), calls);

    // Without a file it changes nothing more.
    emit controller.resetSettingsRequested();
    QVERIFY(!QFileInfo::exists(rig->board(QStringLiteral("/etc/wpa_supplicant.conf"))));
}

// The request is "CONSSID ", the SSID, a bar and the password. The first bar ends the SSID, so an
// SSID with a bar is refused while a password may contain one: "a|b" is sent as it is. A zero or
// line feed is refused too, as it could end the text early or start another line.
void TestWifi::connectRequest_data()
{
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("sent"); // empty: refused

    QTest::newRow("plain") << "Kitchen" << "s3cret pass" << QByteArray("CONSSID Kitchen|s3cret pass");
    QTest::newRow("open network") << "Guests" << "" << QByteArray("CONSSID Guests|");
    QTest::newRow("UTF-8, byte for byte") << QStringLiteral("K\u00fcche \u5eda\u623f") << QStringLiteral("p\u00e4ss")
                                          << QByteArray("CONSSID K\xc3\xbc" "che \xe5\xbb\x9a\xe6\x88\xbf|p\xc3\xa4ss");
    QTest::newRow("password with a bar") << "Kitchen" << "a|b" << QByteArray("CONSSID Kitchen|a|b");
    QTest::newRow("SSID with a bar") << "Kit|chen" << "x" << QByteArray();
    QTest::newRow("SSID with a line feed") << "Kitchen\n" << "x" << QByteArray();
    // The length of 3 keeps the zero inside the string; without it the password would be just "a"
    // and be accepted.
    QTest::newRow("password with a zero") << "Kitchen" << QString::fromLatin1("a\0b", 3) << QByteArray();
    QTest::newRow("password with a line feed") << "Kitchen" << "a\nGETSSIDS" << QByteArray();
}

void TestWifi::connectRequest()
{
    QFETCH(QString, ssid);
    QFETCH(QString, password);
    QFETCH(QByteArray, sent);

    listen();
    WifiViewController controller(wifi);
    // The capture must start before the request, because a refusal is reported on stderr while the
    // request is handled.
    StderrCapture errors;
    // Selecting an access point just remembers its SSID; the request goes out when the password
    // follows.
    emit controller.accessPointSelected(ssid);
    QCOMPARE(controller.getSelectedSsid(), ssid);
    emit controller.passwordSelected(password);
    // A refused request sends nothing that could be waited for. The marker arrives in both cases:
    // alone after a refusal, as the second datagram otherwise.
    wifi->refresh(); // a marker after the request
    QTRY_COMPARE_WITH_TIMEOUT(peer->received.size(), sent.isEmpty() ? 1 : 2, StateWaitMs);
    if (!sent.isEmpty())
        QCOMPARE(peer->received.at(0), sent);
    QCOMPARE(peer->received.constLast(), QByteArray("GETSSIDS"));
    QCOMPARE(errors.text().contains("refused"), sent.isEmpty());
}

void TestWifi::settingIsCreatedOff()
{
    // No value was set beforehand: configuring alone creates the setting as off and writes it to
    // the file, without starting the model.
    rig->model->reconfigure(*rig->settings);
    QCOMPARE(wifi->isEnabled(), false);
    QCOMPARE(rig->stored(QStringLiteral("wifi")), QByteArray("enabled=false\n"));
}

void TestWifi::modelFollowsTheList()
{
    start(false);
    WifiViewController controller(wifi);
    auto* model = controller.getApModel();
    // Checks the model's consistency at each change it signals and reports a violation as a
    // failure of this test.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QHash<int, QByteArray> roles = model->roleNames();
    // The role numbers start at Qt::UserRole, which is 256. Views use the names, so number and
    // name have to stay together.
    QCOMPARE(roles.value(256), QByteArray("id"));
    QCOMPARE(roles.value(257), QByteArray("ssidName"));
    QCOMPARE(roles.value(262), QByteArray("wpa"));

    QVERIFY(deliver({"CFSSID|Kitchen&T&T&T&3&T|Guests&T&F&F&1&F"}));
    QCOMPARE(model->rowCount(), 0); // the sentinel emptied it again
    // Sent without the sentinel this time, so the list stays filled for the checks below.
    peer->send("CFSSID|Kitchen&T&T&T&3&T|Guests&T&F&F&1&F");
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 2, StateWaitMs);
    const QModelIndex guests = model->index(1, 0);
    // Roles 257 to 262 follow the order of the fields in the reply: "Guests&T&F&F&1&F" gives
    // Guests, true, false, false, 1, false.
    QCOMPARE(model->data(guests, 257).toString(), QStringLiteral("Guests"));
    QCOMPARE(model->data(guests, 258).toBool(), true);
    QCOMPARE(model->data(guests, 259).toBool(), false);
    QCOMPARE(model->data(guests, 260).toBool(), false);
    QCOMPARE(model->data(guests, 261).toInt(), 1);
    QCOMPARE(model->data(guests, 262).toBool(), false);
    // The "id" role has a name but no value, and neither has a role outside the model's own, such
    // as DisplayRole.
    QVERIFY(!model->data(guests, 256).isValid());
    QVERIFY(!model->data(model->index(0, 0), Qt::DisplayRole).isValid());
    QCOMPARE(model->data(model->index(0, 0), 262).toBool(), true);
    QCOMPARE(controller.getActiveSsid(), QStringLiteral("Kitchen"));
    QCOMPARE(controller.getSignalStrength(), 3);

    // Switching off keeps the list.
    wifi->disableWifi();
    // Read directly after the call, before a reply could change the list: switching off alone
    // doesn't empty it.
    QCOMPARE(model->rowCount(), 2);
}

KAVREL_TEST_GUILESS_MAIN(TestWifi)
#include "tst_wifi.moc"
