// The service as a process of its own (with shortened times): start
// commands, the moment it goes on the bus, a second instance, no bus at all,
// and who may own its name.

#include "BusClient.h"
#include "CommandRecorder.h"
#include "PrivateSystemBus.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>

#include <csignal>
#include <unistd.h>

namespace {

const QString serviceName = QStringLiteral("org.vastrel.hestovar");
// Passed to the child as its pause and used again as the lower bound of a measured time, so both
// sides must come from this one constant.
constexpr int pauseMs = 300;
// A wait for the service ends as soon as it is done; this long only on a
// machine so busy that the service takes many seconds to start.
constexpr int slowMachineMs = 30000;

// The lists hold arguments without the program name. The serial one begins with "stty" because the
// program started is busybox, which takes the tool to run as its first argument.
const QStringList audioCall{"--start"};
const QStringList mixerCall{"set", "Speaker", "unmute"};
const QStringList serialCall{"stty", "-F", "/dev/ttymxc0", "speed", "115200", "rs485", "rs485rtsonsend"};

// One run of the service with its board root and recording stand-ins.
class Service
{
public:
    // Returns once the process has started, long before it is on the bus; a test has to wait for
    // that itself.
    Service(const QString& boardRoot, const QString& commandDir, int commandLimitMs = 10000,
            const QString& busAddress = QString(), BusClient::Caller caller = BusClient::Caller::Self)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KAVREL_PLATFORM_ROOT"), boardRoot);
        environment.insert(QStringLiteral("KAVREL_PLATFORM_BIN"), commandDir);
        environment.insert(QStringLiteral("HESTOVAR_TESTBED_LIMIT_MS"), QString::number(commandLimitMs));
        environment.insert(QStringLiteral("HESTOVAR_TESTBED_PAUSE_MS"), QString::number(pauseMs));
        environment.insert(QStringLiteral("HESTOVAR_TESTBED_SAMPLING_MS"), QStringLiteral("50"));
        // The testbed allows uid 0 if this is not set, so the tests' own uid is passed to let them
        // call the service when they do not run as root.
        environment.insert(QStringLiteral("HESTOVAR_TESTBED_ALLOWED_UID"), QString::number(::getuid()));
        // Without an address the child keeps the one inherited from this process's environment.
        if (!busAddress.isEmpty())
            environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress);
        m_process.setProcessEnvironment(environment);
        QStringList command{QStringLiteral(HESTOVAR_TESTBED)};
        // The wrapper changes the first element of the list, so this has to happen before the
        // program name is taken from it.
        if (caller == BusClient::Caller::Nobody)
            command = BusClient::asNobody(command);
        // takeFirst() removes the program from the same list that start() receives by reference,
        // so what remains are the arguments.
        m_process.start(command.takeFirst(), command);
        m_process.waitForStarted(slowMachineMs);
    }
    ~Service()
    {
        // The service runs its event loop until it is ended from outside. The wait lets the
        // process disappear before the next test starts another one.
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    qint64 pid() const { return m_process.processId(); }
    QStringList log()
    {
        // Reading empties the process's buffer, so the text is collected in m_log and each call
        // returns the whole log since the start. The last entry may be half a line if the child is
        // still writing.
        m_log += QString::fromUtf8(m_process.readAllStandardError());
        return m_log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    ChildProcess m_process;
    QString m_log;
};

} // namespace

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.isValid());
        // A connection of its own, so questions about the name's owner do not go through the
        // service.
        m_observer = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("observer"));
        QVERIFY(m_observer.isConnected());
    }
    void cleanupTestCase() { QDBusConnection::disconnectFromBus(QStringLiteral("observer")); }

    void init()
    {
        m_board = std::make_unique<TestWorkDir>(false);
        // Filled with "auto", so that "on" can only be there later if the program wrote it.
        for (const char* device : {"2184000.usb", "2184200.usb"})
            m_board->write(QStringLiteral("sys/bus/platform/drivers/imx_usb/%1/power/control").arg(device), "auto\n");
        // Plain empty files here, so a write stays in them and can be read back after the fact.
        m_board->write(QStringLiteral("sys/bus/platform/drivers/imx_usb/bind"), QByteArray());
        m_board->write(QStringLiteral("sys/bus/platform/drivers/imx_usb/unbind"), QByteArray());
        m_board->write(QStringLiteral("sys/class/thermal/thermal_zone0/temp"), "45000\n");
        m_board->write(QStringLiteral("sys/class/hwmon/hwmon0/temp1_input"), "35000\n");
        m_commands = std::make_unique<CommandRecorder>(
            QStringList{QStringLiteral("pulseaudio"), QStringLiteral("amixer"), QStringLiteral("busybox")});
        QVERIFY(m_commands->isValid());
        for (const char* command : {"pulseaudio", "amixer", "busybox"})
            m_commands->shareLog(QLatin1String(command), QStringLiteral("start"));
    }
    void cleanup()
    {
        m_commands.reset();
        m_board.reset();
    }

    void preparesTheBoardThenGoesOnTheBus()
    {
        Service service(m_board->path(), m_commands->path());
        // The program goes on the bus as its last step before the event loop, so by then the start
        // commands are over and their calls can be compared at once.
        QTRY_VERIFY_WITH_TIMEOUT(isOnTheBus(), slowMachineMs);
        QCOMPARE(arguments(), (QList<QStringList>{audioCall, mixerCall, serialCall}));
        for (const char* device : {"2184000.usb", "2184200.usb"})
            QCOMPARE(m_board->read(QStringLiteral("sys/bus/platform/drivers/imx_usb/%1/power/control").arg(device)),
                     QByteArray("on"));
        // A normal start writes nothing to standard error.
        QCOMPARE(service.log(), QStringList());
    }

    // Not on the bus while a start command runs, nor before the audio server
    // has had its pause.
    void waitsForEachStartCommand_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("callsWhileHeld");
        QTest::addColumn<int>("atLeastMsAfterRelease");
        // The audio server is the first command, so one call is recorded while it hangs, and the
        // 300 ms pause still follows its release.
        QTest::newRow("pulseaudio") << "pulseaudio" << 1 << pauseMs;
        // The serial set-up is the third and last command: all three calls are recorded, and no
        // pause follows.
        QTest::newRow("busybox") << "busybox" << 3 << 0;
    }
    void waitsForEachStartCommand()
    {
        QFETCH(QString, held);
        QFETCH(int, callsWhileHeld);
        QFETCH(int, atLeastMsAfterRelease);
        m_commands->setHold(held, true);
        Service service(m_board->path(), m_commands->path());
        QTRY_COMPARE_WITH_TIMEOUT(arguments().size(), callsWhileHeld, slowMachineMs);
        // Gives a program that does not wait the time to start its next command or take its name;
        // the checks after it would otherwise pass too early.
        QTest::qWait(150);
        QCOMPARE(arguments().size(), callsWhileHeld);
        QVERIFY(!isOnTheBus());

        QElapsedTimer released;
        // Started before the release, so the measured time can come out longer than the real pause
        // but never shorter.
        released.start();
        m_commands->setHold(held, false);
        QTRY_VERIFY_WITH_TIMEOUT(isOnTheBus(), slowMachineMs);
        // Only a lower bound, since a busy machine may add any delay.
        QVERIFY2(released.elapsed() >= atLeastMsAfterRelease, qPrintable(QString::number(released.elapsed())));
        QCOMPARE(arguments(), (QList<QStringList>{audioCall, mixerCall, serialCall}));
    }

    // A command that hangs is killed at its limit; the RS-485 set-up after it
    // still runs, and the service goes on the bus.
    void aHangingCommandDoesNotStopTheOthers()
    {
        m_commands->setHold(QStringLiteral("amixer"), true);
        // Long enough for a stand-in to start on a busy machine.
        Service service(m_board->path(), m_commands->path(), 1500);
        QTRY_VERIFY_WITH_TIMEOUT(isOnTheBus(), slowMachineMs);
        QCOMPARE(arguments(), (QList<QStringList>{audioCall, mixerCall, serialCall}));
        // Index 1 is the mixer, the second call in the shared log after the audio server.
        const qint64 mixer = m_commands->calls(QStringLiteral("start")).at(1).pid;
        // Signal 0 sends nothing and only asks whether the process exists; the result is non-zero
        // once it is gone. A killed process can linger for a moment, hence the polling.
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(mixer), 0) != 0, slowMachineMs);
        // Written before the service went on the bus, but its standard error
        // reaches this process on a channel of its own, read by the event loop.
        QTRY_COMPARE_WITH_TIMEOUT(service.log(),
                                  QStringList{"Start command did not finish in time and was killed: \"amixer\""},
                                  slowMachineMs);
    }

    void aSecondInstanceKeepsRunning()
    {
        Service first(m_board->path(), m_commands->path());
        QTRY_VERIFY_WITH_TIMEOUT(isOnTheBus(), slowMachineMs);
        Service second(m_board->path(), m_commands->path());
        // The name is refused once for each of the four objects the service registers, which gives
        // four lines.
        QTRY_COMPARE_WITH_TIMEOUT(second.log().filter(QStringLiteral("Failed to register service:")).size(), 4,
                                  slowMachineMs);
        // Two sampling intervals of 50 ms, time enough for a failing instance to exit or to log
        // more.
        QTest::qWait(100);
        QVERIFY(second.isRunning());
        QCOMPARE(second.log().size(), 4);
        // The name must still belong to the first process; the second may not take it over.
        QCOMPARE(m_observer.interface()->servicePid(serviceName).value(), uint(first.pid()));
    }

    // Without a bus the overheat protection still works.
    void keepsSamplingWithoutABus()
    {
        // Written before the start, so that the very first sample is above the limit of 70000.
        m_board->write(QStringLiteral("sys/class/thermal/thermal_zone0/temp"), "80000\n");
        // The address names a socket that does not exist in the board folder. The limit of 10000
        // is the default, repeated only because the address comes after it.
        Service service(m_board->path(), m_commands->path(), 10000,
                        QStringLiteral("unix:path=") + m_board->filePath(QStringLiteral("no-bus")));
        QTRY_VERIFY_WITH_TIMEOUT(service.log().contains(QStringLiteral("USB ports switched off")), slowMachineMs);
        // The objects are registered before the event loop runs and samples are taken inside it,
        // so once the USB warning is there the four registration failures are in the log too.
        const QStringList log = service.log();
        QCOMPARE(log.filter(QStringLiteral("Failed to register object, path :")).size(), 4);
        // The total of four could also come from one path failing repeatedly; this ties one
        // failure to each path.
        for (const char* path : {"/powermanager", "/sensormanager", "/backlightmanager", "/cpuinfomanager"})
            QCOMPARE(log.filter(QStringLiteral("Failed to register object, path : \"%1\"").arg(path)).size(), 1);
        QVERIFY(log.contains(QStringLiteral("CPU overheat alarm  true")));
        // Every write replaces the content of a plain file, so only the second controller's name
        // is left after both were written.
        QCOMPARE(m_board->read(QStringLiteral("sys/bus/platform/drivers/imx_usb/unbind")), QByteArray("2184200.usb"));
        QVERIFY(service.isRunning());
    }

    // The shipped policy lets root alone own the name.
    void onlyRootMayOwnTheName()
    {
        // Only root can start a process under another user, so the test is skipped for everyone
        // else.
        if (!PrivateSystemBus::runsAsRoot())
            QSKIP("needs root to play an unprivileged service");
        Service service(m_board->path(), m_commands->path(), 10000, QString(), BusClient::Caller::Nobody);
        QTRY_COMPARE_WITH_TIMEOUT(service.log().filter(QStringLiteral("Failed to register service:")).size(), 4,
                                  slowMachineMs);
        // The kind of error matters: it shows the bus's policy refusing the name, while a name
        // already taken would fail differently.
        QVERIFY(service.log().filter(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied")).size() == 4);
        QVERIFY(service.isRunning());
        QVERIFY(!isOnTheBus());
    }

    // A system daemon without the user-interface framework.
    void linksQtCoreAndQtDBusOnly()
    {
        // The dynamic section lists the libraries the program itself asks for, not those that its
        // libraries pull in.
        QProcess readelf;
        readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(HESTOVAR_PROGRAM)});
        QVERIFY(readelf.waitForFinished(10000));
        QStringList qt;
        // From "(NEEDED) Shared library: [libQt5Core.so.5]" it captures "libQt5Core.so.5";
        // libraries that do not begin with libQt are passed over.
        const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[(libQt[^\\]]*)\\]"));
        for (const QString& line : QString::fromUtf8(readelf.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = needed.match(line);
            if (match.hasMatch())
                qt << match.captured(1);
        }
        // The entries come in link order, which is of no interest here; sorting makes the exact
        // comparison possible.
        qt.sort();
        QCOMPARE(qt, (QStringList{"libQt5Core.so.5", "libQt5DBus.so.5"}));
    }

    // The system bus reads the policy from its folder of service policies.
    void installsTheProgramAndItsPolicy()
    {
        const TestWorkDir prefix(false);
        QProcess install;
        // Both output channels go into one, so the failure message below shows whatever cmake
        // printed.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral("cmake"), {QStringLiteral("--install"), qEnvironmentVariable("KAVREL_BINARY_DIR"),
                                                QStringLiteral("--component"), QStringLiteral("hestovar"),
                                                QStringLiteral("--prefix"), prefix.path()});
        QVERIFY(install.waitForFinished(60000));
        // Checked before the files, so a failed install shows its own output and not just a
        // missing program.
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
        QVERIFY(QFileInfo(prefix.filePath(QStringLiteral("bin/hestovar"))).isExecutable());
        QFile policy(QStringLiteral(HESTOVAR_SOURCE_DIR "/org.vastrel.hestovar.conf"));
        QVERIFY(policy.open(QIODevice::ReadOnly));
        // The installed policy must equal the source file byte for byte.
        QCOMPARE(prefix.read(QStringLiteral("share/dbus-1/system.d/org.vastrel.hestovar.conf")), policy.readAll());
    }

private:
    // Asks the bus daemon who is registered, so the answer does not depend on the service handling
    // calls.
    bool isOnTheBus() const { return m_observer.interface()->isServiceRegistered(serviceName).value(); }
    QList<QStringList> arguments() const
    {
        QList<QStringList> result;
        for (const CommandRecorder::Call& call : m_commands->calls(QStringLiteral("start")))
            result << call.arguments;
        return result;
    }

    PrivateSystemBus m_bus;
    // QDBusConnection has no default constructor, so it begins as a named but unconnected object
    // until initTestCase() assigns the real connection.
    QDBusConnection m_observer{QStringLiteral("observer")};
    std::unique_ptr<TestWorkDir> m_board;
    std::unique_ptr<CommandRecorder> m_commands;
};

KAVREL_TEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
#include "ChildProcess.h"
