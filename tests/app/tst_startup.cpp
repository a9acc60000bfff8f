// Start-up of the real binary in an empty working folder: the folders it
// creates and the settings update it applies before anything else runs, and
// a camera link that cannot be opened. And the way tests run it: on ports
// nobody else holds, and never outliving the test that started it.

#include "CameraLink.h"
#include "StateWait.h"
#include "ChildProcess.h"
#include "FakeBoard.h"
#include "KavrelProcess.h"

#include "core/nncc/nncc.h"

#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <csignal>
#include <cstdio>

namespace {

// Set when this executable plays a test that started the program.
constexpr const char* ParentVariable = "KAVREL_STARTUP_PARENT";

// Starts `Kavrel -s` as whole-program tests do, says "<pid> <working
// folder>" and waits to be killed.
int playParent(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    KavrelProcess kavrel;
    if (!kavrel.isValid()
        || !kavrel.writeSettings(QStringLiteral("system"), "demoModeIp=" + FakeBoard::loopbackHost().toUtf8() + "\n")
        || !kavrel.start({QStringLiteral("-s")}))
        return 1;
    std::printf("%lld %s\n", kavrel.processId(), qPrintable(kavrel.workPath()));
    std::fflush(stdout);
    // Until the test closes the line or kills this process.
    while (std::getchar() != EOF) {
    }
    return 0;
}

// Running, not a zombie waiting for its parent to collect it.
bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    const char state = end >= 0 && end + 2 < text.size() ? text.at(end + 2) : 'X';
    return state != 'Z' && state != 'X';
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void createsFoldersAndAppliesUpdate();
    void cameraLinkTaken();
    void fixedCameraPortHeldElsewhere();
    void programEndsWithTheTest();

private:
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

void TestStartup::createsFoldersAndAppliesUpdate()
{
    QTemporaryDir dir;
    QDir work(dir.path());
    QVERIFY(work.mkpath("upd/settings"));
    QVERIFY(work.mkpath("settings"));
    {
        // An existing group whose values the update overrides in part.
        QFile existing(work.filePath("settings/display"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("brightness=40\nAlarm=on\n");
    }
    {
        QFile update(work.filePath("upd/settings/display"));
        QVERIFY(update.open(QIODevice::WriteOnly));
        update.write("  brightness = 85 \nbroken line\ncontrast=a=b\nzoom=\n");
    }

    ChildProcess kavrel;
    kavrel.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    cameralink::addTo(env, FakeBoard::loopbackHost());
    kavrel.setProcessEnvironment(env);
    kavrel.start(QString::fromLocal8Bit(qgetenv("KAVREL_BIN")), QStringList());
    QVERIFY(kavrel.waitForStarted(5000));

    QTRY_VERIFY_WITH_TIMEOUT(!work.exists("upd/settings"), StateWaitMs);
    QVERIFY(work.exists("log"));
    QCOMPARE(readFile(work.filePath("settings/display")), QByteArray("Alarm=on\nbrightness=85\ncontrast=a=b\nzoom=\n"));
    QCOMPARE(kavrel.state(), QProcess::Running);

    kavrel.kill();
    kavrel.waitForFinished(5000);
}

// Another program holds the camera link's address: the program says so and
// ends with status 1 instead of aborting.
void TestStartup::cameraLinkTaken()
{
    const QString address = cameralink::endpoint(FakeBoard::loopbackHost());
    nncc::pair_socket holder;
    holder.bind(address.toStdString());

    QTemporaryDir dir;
    ChildProcess kavrel;
    kavrel.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert(QString::fromLatin1(cameralink::Variable), address);
    env.insert(QString::fromLatin1(cameralink::CloudHostVariable), FakeBoard::loopbackHost());
    kavrel.setProcessEnvironment(env);
    kavrel.start(QString::fromLocal8Bit(qgetenv("KAVREL_BIN")), {QStringLiteral("-s")});
    QVERIFY(kavrel.waitForFinished(20000));
    QCOMPARE(kavrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(kavrel.exitCode(), 1);
    const QByteArray errors = kavrel.readAllStandardError();
    QVERIFY2(errors.contains("camera link: cannot bind " + address.toUtf8() + ": Address already in use"), errors.constData());
}

// A demo on this machine holds the camera link's fixed port on every
// address: a program of a test still starts and boots.
void TestStartup::fixedCameraPortHeldElsewhere()
{
    QTcpServer demo;
    if (!demo.listen(QHostAddress::AnyIPv4, 45680)) {
        // Some program holds it on an address of its own: it cannot be held
        // on every address beside that.
        QVERIFY2(demo.serverError() == QAbstractSocket::AddressInUseError, qPrintable(demo.errorString()));
        QSKIP("port 45680 is held on some address already");
    }

    FakeBoard board;
    QVERIFY2(board.startAsProgramBoard(), qPrintable(board.errorString()));
    KavrelProcess kavrel;
    QVERIFY(kavrel.isValid());
    QVERIFY(kavrel.writeSettings(QStringLiteral("system"), "demoModeIp=" + board.host().toUtf8() + "\n"));
    QVERIFY(kavrel.start({QStringLiteral("-s")}));
    QTRY_VERIFY_WITH_TIMEOUT(BootTraffic(board.writes()).complete() || !kavrel.isRunning(), 30000);
    QVERIFY2(kavrel.isRunning(), kavrel.standardError().constData());
    QVERIFY(board.stop());
}

// CTest kills a test at its time limit with SIGKILL: the program the test
// started ends with it instead of running on.
void TestStartup::programEndsWithTheTest()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QProcess test;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(ParentVariable), QStringLiteral("1"));
    // What the killed test cannot clean up lands in a folder of ours.
    env.insert(QStringLiteral("TMPDIR"), temporary.path());
    test.setProcessEnvironment(env);
    test.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    test.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(test.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(test.canReadLine() || test.state() != QProcess::Running, 20000);
    const QStringList said = QString::fromLocal8Bit(test.readLine()).trimmed().split(QLatin1Char(' '));
    QCOMPARE(said.size(), 2);
    const qint64 pid = said.at(0).toLongLong();
    QVERIFY(pid > 0);
    // Up and running: its log folder is made at the start.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(said.at(1) + QStringLiteral("/log")) || !alive(pid), 20000);
    QVERIFY(alive(pid));

    ::kill(pid_t(test.processId()), SIGKILL);
    QVERIFY(test.waitForFinished(5000));
    const bool ended = QTest::qWaitFor([pid] { return !alive(pid); }, 10000);
    if (!ended)
        ::kill(pid_t(pid), SIGKILL);
    QVERIFY2(ended, "the program outlived the test that started it");
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ParentVariable))
        return playParent(argc, argv);
    QCoreApplication app(argc, argv);
    TestStartup test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
