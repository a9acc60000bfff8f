// The update service on a private system bus that loads the shipped policy:
// its interface as clients see it, the callers it accepts, and a firmware
// update followed by dbus-monitor from the stick to the reboot.

#include "DrovaneBed.h"
#include "StateWait.h"
#include "FirmwareInterfaceAdaptor.h"
#include "LogCapture.h"
#include "ManualClock.h"
#include "PrivateBus.h"
#include "TestRegistry.h"
#include "Watchdog.h"
#include "drovane/QDrovane.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDir>
#include <QXmlStreamReader>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <unistd.h>

namespace {

const QString service = QStringLiteral("org.vastrel.drovane");
const QString objectPath = QStringLiteral("/instance");
const QString interface = QStringLiteral("org.vastrel.drovane.FirmwareInterface");

class SignalLog : public QObject
{
    Q_OBJECT
public:
    QStringList received;
public slots:
    void record(const QDBusMessage& message)
    {
        QStringList arguments;
        for (const QVariant& argument : message.arguments())
            arguments << argument.toString();
        received << message.member() + QLatin1Char(' ') + arguments.join(QLatin1Char(','));
    }
};

} // namespace

class DBusInterfaceTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void interfaceAsIntrospected();
    void answers();
    void forceUpdateTellsFirmwareFromPackage();
    void pathIsNeverShellText();
    void otherCallersAreRefused();
    void policyRefusesOthers();
    void firmwareUpdateSeenOnTheBus();
    void busAnswersWhateverAStickHolds_data();
    void busAnswersWhateverAStickHolds();
    void burstOfForceUpdatesAnswersInTime_data();
    void burstOfForceUpdatesAnswersInTime();

private:
    QDBusMessage call(const QString& method, const QVariantList& arguments = {});
    void startService(const UpdateTimings& timings = UpdateTimings());

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<DrovaneBed> m_bed;
    ManualClock m_clock;
    std::unique_ptr<QDrovane> m_drovane;
    QDBusConnection m_service{QString()};
    QDBusConnection m_client{QString()};
    int m_connections = 0;
};

void DBusInterfaceTest::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(m_bus->isValid(), qPrintable(m_bus->error()));
}

void DBusInterfaceTest::init()
{
    m_bed = std::make_unique<DrovaneBed>();
    QVERIFY2(m_bed->isValid(), qPrintable(m_bed->error()));
}

void DBusInterfaceTest::startService(const UpdateTimings& timings)
{
    m_drovane = std::make_unique<QDrovane>(nullptr, timings, m_clock);
    new FirmwareInterfaceAdaptor(m_drovane.get());
    const QString suffix = QString::number(++m_connections);
    m_service = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("service") + suffix);
    QVERIFY(m_service.isConnected());
    QVERIFY(m_service.registerObject(objectPath, m_drovane.get(), QDBusConnection::ExportAdaptors));
    QVERIFY(m_service.registerService(service));
    m_client = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("client") + suffix);
    QVERIFY(m_client.isConnected());
}

void DBusInterfaceTest::cleanup()
{
    if (m_service.isConnected()) {
        m_service.unregisterService(service);
        m_service.unregisterObject(objectPath);
    }
    QDBusConnection::disconnectFromBus(m_service.name());
    QDBusConnection::disconnectFromBus(m_client.name());
    m_drovane.reset();
    m_clock.onRead = nullptr;
    m_bed.reset();
}

QDBusMessage DBusInterfaceTest::call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, objectPath, interface, method);
    message.setArguments(arguments);
    // The service answers from this thread: wait with the event loop running.
    return m_client.call(message, QDBus::BlockWithGui, 10000);
}

void DBusInterfaceTest::interfaceAsIntrospected()
{
    startService();
    const QDBusMessage reply = m_client.call(
        QDBusMessage::createMethodCall(service, objectPath, QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                       QStringLiteral("Introspect")),
        QDBus::BlockWithGui, 10000);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QStringList members;
    QXmlStreamReader xml(reply.arguments().value(0).toString());
    bool inInterface = false;
    QString member;
    QStringList arguments;
    while (!xml.atEnd()) {
        xml.readNext();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.isStartElement() && xml.name() == QLatin1String("interface")) {
            inInterface = attributes.value(QLatin1String("name")) == interface;
        } else if (inInterface && xml.isStartElement()
                   && (xml.name() == QLatin1String("method") || xml.name() == QLatin1String("signal"))) {
            member = xml.name().toString() + QLatin1Char(' ') + attributes.value(QLatin1String("name")).toString();
            arguments.clear();
        } else if (inInterface && xml.isStartElement() && xml.name() == QLatin1String("arg")) {
            const QString direction = attributes.hasAttribute(QLatin1String("direction"))
                                          ? attributes.value(QLatin1String("direction")).toString()
                                          : QStringLiteral("out");
            arguments << direction + QLatin1Char(':') + attributes.value(QLatin1String("type")).toString()
                             + QLatin1Char(':') + attributes.value(QLatin1String("name")).toString();
        } else if (inInterface && xml.isEndElement()
                   && (xml.name() == QLatin1String("method") || xml.name() == QLatin1String("signal"))) {
            members << member + QLatin1Char(' ') + arguments.join(QLatin1Char(','));
        } else if (xml.isEndElement() && xml.name() == QLatin1String("interface")) {
            inInterface = false;
        }
    }
    const QStringList expected{
        "method resumeFirmwareUpdate out:b:", "method suspendFirmwareUpdate out:b:", "method rejectFirmwareUpdate out:b:",
        "method forceFirmwareUpdate out:b:,in:s:filename", "method resumePackageUpdate out:b:",
        "method suspendPackageUpdate out:b:", "method rejectPackageUpdate out:b:",
        "method forcePackageUpdate out:b:,in:s:filename", "method getCurrentPartition out:s:",
        "method getCurrentBootDev out:s:", "method forceUpdate out:b:,in:s:filename", "method getCurrentSWversion out:s:",
        "method getAltSWversion out:s:", "method switchToAltFirmware out:b:", "method getSwVersion out:s:",
        "signal newFirmwareAvailable out:s:version", "signal forcedFirmwareChecked out:b:result",
        "signal firmwareUpdateState out:s:state", "signal firmwareCheckResults out:b:valid,out:s:result",
        "signal newPackageAvailable out:s:name,out:s:version", "signal forcedPackageChecked out:s:name,out:b:result",
        "signal packageUpdateState out:s:name,out:s:state", "signal packageCheckResults out:b:valid,out:s:result"};
    QCOMPARE(members, expected);
}

void DBusInterfaceTest::answers()
{
    startService();
    QCOMPARE(call(QStringLiteral("getSwVersion")).arguments().value(0).toString(), QStringLiteral("1.5"));
    QCOMPARE(call(QStringLiteral("getCurrentBootDev")).arguments().value(0).toString(), QStringLiteral("eMMC"));
    QCOMPARE(call(QStringLiteral("getCurrentPartition")).arguments().value(0).toString(), QStringLiteral("A"));
    QCOMPARE(call(QStringLiteral("getCurrentSWversion")).arguments().value(0).toString(), QStringLiteral("1.0"));
    QCOMPARE(call(QStringLiteral("getAltSWversion")).arguments().value(0).toString(), QStringLiteral("0.9"));
    for (const QString& method : {QStringLiteral("resumeFirmwareUpdate"), QStringLiteral("suspendFirmwareUpdate"),
                                  QStringLiteral("rejectFirmwareUpdate"), QStringLiteral("resumePackageUpdate"),
                                  QStringLiteral("suspendPackageUpdate"), QStringLiteral("rejectPackageUpdate")})
        QCOMPARE(call(method).arguments().value(0).toBool(), false);
}

void DBusInterfaceTest::forceUpdateTellsFirmwareFromPackage()
{
    UpdateTimings timings;
    timings.stepPauseMs = 3600 * 1000;
    startService(timings);
    const QString client = m_bed->scratch(QStringLiteral("client"));
    QVERIFY(DrovaneBed::tarUp(m_bed->firmwareFolder(), client + QStringLiteral("/image.tar")));
    // tar tells a compressed archive by its content, as it does with a path.
    QCOMPARE(QProcess::execute(QStringLiteral("gzip"), {QStringLiteral("-k"), client + QStringLiteral("/image.tar")}), 0);
    const QString package = m_bed->packageFolder(QStringLiteral("pkg"), QStringLiteral("1"), QStringLiteral("true\n"),
                                                 QStringLiteral("true\n"));
    QVERIFY(DrovaneBed::tarUp(package, client + QStringLiteral("/package.tar")));

    LogCapture log;
    QCOMPARE(call(QStringLiteral("forceUpdate"), {client + QStringLiteral("/missing.tar")}).arguments().value(0).toBool(), false);
    QVERIFY(!log.matching(QStringLiteral("Can't find update file")).isEmpty());
    QCOMPARE(call(QStringLiteral("forceUpdate"), {client + QStringLiteral("/package.tar")}).arguments().value(0).toBool(), true);
    QVERIFY(m_drovane->packageUpdater().isBusy());
    QVERIFY(!m_drovane->firmwareUpdater().isBusy());
    // A package waits: firmware is refused now.
    QCOMPARE(call(QStringLiteral("forceUpdate"), {client + QStringLiteral("/image.tar")}).arguments().value(0).toBool(), false);
    QCOMPARE(call(QStringLiteral("forceUpdate"), {client + QStringLiteral("/image.tar.gz")}).arguments().value(0).toBool(), false);
    QCOMPARE(log.matching(QStringLiteral("Force firmware update")).size(), 2);
    QVERIFY(!log.matching(QStringLiteral("Force package update")).isEmpty());
}

void DBusInterfaceTest::pathIsNeverShellText()
{
    UpdateTimings timings;
    timings.stepPauseMs = 5;
    startService(timings);
    const QString client = m_bed->scratch(QStringLiteral("client"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(client);
    const QString path = client + QStringLiteral("/x$(touch${IFS}PWNED).tar");
    QVERIFY(DrovaneBed::tarUp(m_bed->firmwareFolder(), path, {QStringLiteral("version.txt")}));
    QCOMPARE(call(QStringLiteral("forceUpdate"), {path}).arguments().value(0).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!m_drovane->packageUpdater().isBusy(), StateWaitMs);
    QVERIFY(!QFile::exists(client + QStringLiteral("/PWNED")));
    QVERIFY(!QFile::exists(QStringLiteral("PWNED")));
    QVERIFY(!QFile::exists(m_bed->root() + QStringLiteral("/PWNED")));
    QDir::setCurrent(previous);
}

void DBusInterfaceTest::otherCallersAreRefused()
{
    startService();
    m_drovane->setAllowedCallerUid(4242);
    for (const QString& method : {QStringLiteral("getSwVersion"), QStringLiteral("switchToAltFirmware"),
                                  QStringLiteral("resumeFirmwareUpdate")}) {
        const QDBusMessage reply = call(method);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    }
    const QDBusMessage reply = call(QStringLiteral("forceUpdate"), {QStringLiteral("/etc/hostname")});
    QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    QVERIFY(!m_drovane->packageUpdater().isBusy());
    QVERIFY(m_bed->calls(QStringLiteral("reboot")).isEmpty());
    m_drovane->setAllowedCallerUid(0);
    QCOMPARE(call(QStringLiteral("getSwVersion")).arguments().value(0).toString(), QStringLiteral("1.5"));
}

void DBusInterfaceTest::policyRefusesOthers()
{
    if (getuid() != 0)
        QSKIP("needs root to call as another user");
    startService();
    QProcess client;
    client.start(QStringLiteral("setpriv"),
                 {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                  QStringLiteral("dbus-send"), QStringLiteral("--bus=") + m_bus->address(), QStringLiteral("--print-reply"),
                  QStringLiteral("--dest=") + service, objectPath, interface + QStringLiteral(".getSwVersion")});
    QVERIFY(client.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, StateWaitMs);
    const QString error = QString::fromUtf8(client.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("AccessDenied")), qPrintable(error));
}

void DBusInterfaceTest::firmwareUpdateSeenOnTheBus()
{
    UpdateTimings timings;
    timings.stepPauseMs = 5;
    timings.scanIntervalMs = 3600 * 1000;
    startService(timings);
    QProcess monitor;
    monitor.start(QStringLiteral("dbus-monitor"),
                  {QStringLiteral("--address"), m_bus->address(),
                   QStringLiteral("type='signal',interface='%1'").arg(interface)});
    QVERIFY(monitor.waitForStarted());
    QByteArray seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen += monitor.readAllStandardOutput()).contains("NameAcquired")
                             || seen.contains("member="),
                             StateWaitMs);

    SignalLog signalLog;
    for (const QString& name : {QStringLiteral("firmwareCheckResults"), QStringLiteral("newFirmwareAvailable"),
                                QStringLiteral("firmwareUpdateState")})
        QVERIFY(m_client.connect(QString(), objectPath, interface, name, &signalLog, SLOT(record(QDBusMessage))));
    QVERIFY(DrovaneBed::tarUp(m_bed->firmwareFolder(QStringLiteral("2.0")), m_bed->firmwareOnStick(QStringLiteral("sda1"))));
    m_drovane->run();
    QTRY_VERIFY_WITH_TIMEOUT(signalLog.received.contains(QStringLiteral("newFirmwareAvailable 2.0")), 20000);
    m_clock.advance(10001);
    QTRY_VERIFY_WITH_TIMEOUT(signalLog.received.contains(QStringLiteral("firmwareUpdateState Switching To New Firmware")), 20000);
    // The switch is made again at every step until the system goes down; this one stays up.
    QTRY_VERIFY_WITH_TIMEOUT(!m_bed->calls(QStringLiteral("reboot")).isEmpty(), StateWaitMs);

    QTRY_VERIFY_WITH_TIMEOUT((seen += monitor.readAllStandardOutput()).contains("Switching To New Firmware"),
                             StateWaitMs);
    monitor.terminate();
    monitor.waitForFinished(3000);
    const QString text = QString::fromUtf8(seen);
    int at = 0;
    for (const QString& expected :
         {QStringLiteral("member=firmwareCheckResults"), QStringLiteral("string \"Success\""),
          QStringLiteral("member=newFirmwareAvailable"), QStringLiteral("string \"2.0\""),
          QStringLiteral("string \"Kernel Update Started\""), QStringLiteral("string \"RootFs Update Started\""),
          QStringLiteral("string \"RootFs Update "), QStringLiteral("string \"Switching To New Firmware\"")}) {
        const int found = text.indexOf(expected, at);
        QVERIFY2(found >= 0, qPrintable(expected + QStringLiteral(" not after position ") + QString::number(at) + QLatin1Char('\n') + text));
        at = found + 1;
    }
    QCOMPARE(m_bed->env(QStringLiteral("mmcpart")), QStringLiteral("2"));
    QCOMPARE(m_bed->env(QStringLiteral("upgrade_available")), QStringLiteral("1"));
    QCOMPARE(m_bed->env(QStringLiteral("bootcount")), QStringLiteral("0"));
    QFile version(m_bed->mountPoint(6) + QStringLiteral("/etc/version"));
    QVERIFY(version.open(QIODevice::ReadOnly));
    QCOMPARE(version.readAll(), QByteArray("2.0\n"));
}

void DBusInterfaceTest::busAnswersWhateverAStickHolds_data()
{
    QTest::addColumn<QString>("work");
    // A few kilobytes that expand to 16 GiB, handed to forceUpdate.
    QTest::newRow("forceUpdate of a bzip2 bomb") << "bomb";
    // An 8 GiB archive on a stick (sparse), within the data partition: hashed beside the bus.
    QTest::newRow("scan of a large archive") << "scan";
    // A reboot command that never ends, ended at its time limit.
    QTest::newRow("switchToAltFirmware, reboot hangs") << "reboot";
}

// Long work never holds the bus: a call made meanwhile is answered at once,
// well under a second, and the call that started the work gets its answer
// within its limit.
void DBusInterfaceTest::busAnswersWhateverAStickHolds()
{
    QFETCH(QString, work);
    Watchdog watchdog(60000, "the bus beside long work");
    UpdateTimings timings;
    timings.scanIntervalMs = 3600 * 1000;
    timings.rebootLimitMs = 1000;
    QDBusMessage request;
    if (work == QLatin1String("bomb")) {
        const QString path = m_bed->scratch(QStringLiteral("client")) + QStringLiteral("/bomb.tar");
        QVERIFY(DrovaneBed::writeBzip2Bomb(path, qint64(16) << 30));
        request = QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("forceUpdate"));
        request.setArguments({path});
    } else if (work == QLatin1String("scan")) {
        QFile partition(m_bed->device(4));
        QVERIFY(partition.resize(qint64(16) << 30));
        QFile archive(m_bed->firmwareOnStick(QStringLiteral("sda1")));
        QVERIFY(archive.open(QIODevice::WriteOnly) && archive.resize(qint64(8) << 30));
    } else {
        m_bed->setFlag(QStringLiteral("reboot.hang"), true);
        request = QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("switchToAltFirmware"));
    }
    startService(timings);
    // The bomb's listing stays under way until the other call is answered;
    // then each look at the clock takes a second, up to its time limit.
    if (work == QLatin1String("bomb"))
        m_clock.moveAfterHold(1000, 3000);
    QDBusPendingCall pending = QDBusPendingCall::fromCompletedCall(QDBusMessage());
    if (work == QLatin1String("scan"))
        QTimer::singleShot(0, m_drovane.get(), &QDrovane::run);
    else
        pending = m_client.asyncCall(request, 20000);

    QElapsedTimer elapsed;
    elapsed.start();
    const QDBusMessage reply = m_client.call(
        QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("getSwVersion")), QDBus::BlockWithGui,
        20000);
    const qint64 answeredAfterMs = elapsed.elapsed();
    m_clock.release();
    QVERIFY2(answeredAfterMs < 500, qPrintable(QString::number(answeredAfterMs)));
    QCOMPARE(reply.arguments().value(0).toString(), QStringLiteral("1.5"));
    if (work == QLatin1String("scan"))
        return;
    QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), StateWaitMs);
    m_clock.onRead = nullptr;
    QCOMPARE(pending.reply().type(), QDBusMessage::ReplyMessage);
    if (work == QLatin1String("bomb")) {
        // A listing ended at its limit is one tar could not read: a package,
        // as the package updater will tell.
        QCOMPARE(pending.reply().arguments().value(0).toBool(), true);
        QVERIFY(!m_drovane->firmwareUpdater().isBusy());
    } else {
        QCOMPARE(pending.reply().arguments().value(0).toBool(), false);
        QCOMPARE(m_bed->calls(QStringLiteral("reboot")).size(), 1);
        QCOMPARE(m_bed->env(QStringLiteral("mmcpart")), QStringLiteral("1"));
        QCOMPARE(m_bed->env(QStringLiteral("upgrade_available")), QStringLiteral("0"));
    }
}

void DBusInterfaceTest::burstOfForceUpdatesAnswersInTime_data()
{
    QTest::addColumn<QString>("file");
    // A few kilobytes that expand to 16 GiB: real tar lists it until stopped.
    QTest::newRow("bzip2 bombs") << "bomb";
    QTest::newRow("listings that never end") << "hangs";
    // Listings held where they look at the clock, as a tar that does not
    // die at once would hold them: the answers cannot come from them.
    QTest::newRow("listings held up") << "held";
}

// More forceUpdate calls at once than listings run side by side. The limit is
// on the service's clock, which stands still until the test moves it: every
// call is answered once the clock passes its arrival plus the limit, the ones
// whose listing had not even started too, and not before; each answer goes on
// as a listing cut by its limit (a forced package); and a stick scan
// meanwhile does not wait behind the listings.
void DBusInterfaceTest::burstOfForceUpdatesAnswersInTime()
{
    QFETCH(QString, file);
    Watchdog watchdog(60000, "a burst of forceUpdate calls");
    const int calls = 24;
    const QString path = m_bed->scratch(QStringLiteral("client")) + QStringLiteral("/update.tar");
    if (file == QLatin1String("bomb")) {
        QVERIFY(DrovaneBed::writeBzip2Bomb(path, qint64(16) << 30));
    } else {
        // What the file holds does not matter: its listing never ends, after
        // the stand-in noted the priority it runs at.
        QFile archive(path);
        QVERIFY(archive.open(QIODevice::WriteOnly) && archive.write("never listed") > 0);
        QVERIFY(m_bed->standIn(QStringLiteral("tar"), "#!/bin/sh\nnice >> \"${0%/*}/tar.niceness\"\nexec sleep 60\n"));
    }
    QFile stickPackage(m_bed->packageFolderOnStick(QStringLiteral("sda1")) + QStringLiteral("stick.tar"));
    QVERIFY(stickPackage.open(QIODevice::WriteOnly));
    stickPackage.write("package content");
    stickPackage.close();
    // Of the threads that look at the clock, the listings' alone are held.
    const auto held = std::make_shared<std::atomic<bool>>(file == QLatin1String("held"));
    const QThread* mainThread = thread();
    m_clock.onRead = [held, mainThread] {
        QDeadlineTimer bound(20000);
        while (*held && QThread::currentThread() != mainThread && !bound.hasExpired())
            QThread::msleep(5);
    };
    const auto releaseHeld = qScopeGuard([held] { *held = false; });
    UpdateTimings timings;
    // Also how often the service looks whether a deadline has passed.
    timings.archiveListLimitMs = 500;
    timings.scanIntervalMs = 3600 * 1000;
    // The package worker steps once and then waits: what is handed over stays queued.
    timings.stepPauseMs = 3600 * 1000;
    startService(timings);
    LogCapture log;

    QVector<QDBusMessage> replies(calls);
    int answered = 0;
    QObject receiver; // goes before what its slots write to
    for (int i = 0; i < calls; ++i) {
        QDBusMessage request = QDBusMessage::createMethodCall(service, objectPath, interface, QStringLiteral("forceUpdate"));
        request.setArguments({path});
        auto* watcher = new QDBusPendingCallWatcher(m_client.asyncCall(request, 30000), &receiver);
        connect(watcher, &QDBusPendingCallWatcher::finished, &receiver, [&, i](QDBusPendingCallWatcher* finished) {
            replies[i] = finished->reply();
            ++answered;
        });
    }
    // Calls on one connection arrive in order: every forceUpdate above has.
    QCOMPARE(call(QStringLiteral("getSwVersion")).arguments().value(0).toString(), QStringLiteral("1.5"));
    m_drovane->run();
    QTRY_VERIFY_WITH_TIMEOUT(!m_drovane->scanInProgress(), StateWaitMs);
    QCOMPARE(log.matching(QStringLiteral("New package found")).size(), 1);
    // Before its limit, on the service's clock, no call is answered.
    QCOMPARE(answered, 0);
    if (file == QLatin1String("hangs")) {
        // However many listings run, they leave the processor to the service.
        QFile niceness(m_bed->binDir() + QStringLiteral("/tar.niceness"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(niceness.fileName()).size() > 0, StateWaitMs);
        QVERIFY(niceness.open(QIODevice::ReadOnly));
        for (const QByteArray& line : niceness.readAll().split('\n')) {
            if (!line.isEmpty())
                QCOMPARE(line, QByteArray("19"));
        }
    }

    m_clock.advance(timings.archiveListLimitMs + 1);
    QTRY_COMPARE_WITH_TIMEOUT(answered, calls, StateWaitMs);
    for (int i = 0; i < calls; ++i) {
        QCOMPARE(replies.at(i).type(), QDBusMessage::ReplyMessage);
        QVERIFY2(replies.at(i).arguments().value(0).toBool(), qPrintable(QString::number(i)));
    }
    QCOMPARE(log.matching(QStringLiteral("Listing of the update file stopped at its time limit")).size(), calls);
    // Every forced package queued behind the stick's, one of which the worker's
    // first step may have taken up.
    const QPackageUpdate& packages = m_drovane->packageUpdater();
    QCOMPARE(packages.queuedCount() + (packages.currentState() == QPackageUpdate::Idle ? 0 : 1), calls + 1);
}

KAVREL_TEST_GUILESS_MAIN(DBusInterfaceTest)
#include "tst_dbusinterface.moc"
