// What "cmake --install" lays out: every program of the system in its place,
// and the installed update service starting against an empty board root.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "TestRegistry.h"

// Runs the real install step into a temporary stage folder, checks the staged tree, then launches
// the service straight from that tree. The stage must outlive the service process, since the
// executable being run lies inside it. A second temporary folder serves as the board root, so the
// log that the test polls comes from this run alone. Each step needs the one before it: a failed
// install ends the test before a program is looked for.
class InstallTest : public QObject
{
    Q_OBJECT
private slots:
    void installsEveryProgram();
};

void InstallTest::installsEveryProgram()
{
    QTemporaryDir stage;
    QVERIFY(stage.isValid());
    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // CMake puts DESTDIR in front of every absolute install path, so /usr/bin/Kavrel lands in
    // <stage>/usr/bin/Kavrel and the /opt programs are caught too, although they lie outside the
    // prefix.
    environment.insert(QStringLiteral("DESTDIR"), stage.path());
    install.setProcessEnvironment(environment);
    // With both channels merged, readAll() below shows CMake's error output as well when the
    // install fails.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(KAVREL_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(KAVREL_BINARY_DIR), QStringLiteral("--prefix"), QStringLiteral("/usr")});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());

    for (const QString& program : {QStringLiteral("/usr/bin/Kavrel"), QStringLiteral("/usr/bin/Kiveta"),
                                   QStringLiteral("/usr/bin/plenvarium4"), QStringLiteral("/usr/bin/hestovar"),
                                   QStringLiteral("/usr/bin/pellaton"), QStringLiteral("/usr/bin/quimbrel"),
                                   QStringLiteral("/opt/drovane/bin/drovane")}) {
        const QFileInfo installed(stage.path() + program);
        QVERIFY2(installed.isFile() && installed.isExecutable(), qPrintable(program));
    }
    for (const QString& policy : {QStringLiteral("org.vastrel.drovane.conf"), QStringLiteral("org.vastrel.hestovar.conf")})
        QVERIFY2(QFile::exists(stage.path() + QStringLiteral("/usr/share/dbus-1/system.d/") + policy), qPrintable(policy));

    // The installed service on a board root with nothing in it, and no bus.
    QTemporaryDir root;
    QTemporaryDir bin;
    QVERIFY(root.isValid() && bin.isValid());
    QProcess service;
    QProcessEnvironment serviceEnvironment = QProcessEnvironment::systemEnvironment();
    serviceEnvironment.insert(QStringLiteral("KAVREL_PLATFORM_ROOT"), root.path());
    serviceEnvironment.insert(QStringLiteral("KAVREL_PLATFORM_BIN"), bin.path());
    // This socket path lies in the fresh root, where nothing listens, so the service cannot reach
    // the bus of the machine running the test.
    serviceEnvironment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + root.filePath(QStringLiteral("no-bus")));
    service.setProcessEnvironment(serviceEnvironment);
    service.start(stage.path() + QStringLiteral("/opt/drovane/bin/drovane"), QStringList());
    QVERIFY(service.waitForStarted());
    const QString log = root.path() + QStringLiteral("/opt/drovane/bin/drovane.log");
    // A log that doesn't exist yet reads as empty, which lets the polling begin before the service
    // has created it.
    const auto logText = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // No kernel command line: the controller says so, and the service runs on.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("Failed to start firmware update manager. Undef boot dev."), 20000);
    QCOMPARE(service.state(), QProcess::Running);
    service.terminate();
    QVERIFY(service.waitForFinished(5000));
    // Read after the process has ended, so late messages on standard error count as well.
    QCOMPARE(service.readAllStandardError(), QByteArray());
}

KAVREL_TEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
