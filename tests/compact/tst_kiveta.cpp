// The compact edition's program, Kiveta, beside the main program, Kavrel: the
// command line's geometry, and both programs assembled as their main()s
// assemble them, each in a process of its own against the fake board (Kiveta
// also against the fake board's cleaning gateway): the compact-oven flag
// whatever the board holds, the gateway's version for the screens, and a
// forced rinse owed at a power loss that is taken up again at the next start,
// and one the gateway does not take, which ends the wait and says so.
//
// The same executable plays the program when KAVREL_KIVETA_PROGRAM is set
// ("kiveta" or "kavrel"): the test asks it over its standard input ("status",
// "close", "confirm DIALOG", "shot FILE") and reads one answer line each from
// its standard output. With KAVREL_TOLK_SCREENSHOTS set to a folder, the
// refused resume is pictured there.

#include "CameraLink.h"
#include "StateWait.h"
#include "DrivenProgram.h"
#include "ProgramCommands.h"
#include "FakeBoard.h"
#include "TestShard.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "app/Q9Program.h"
#include "app/Q9StandardEdition.h"
#include "cleaning/CleaningManager.h"
#include "cleaning/CleaningViewController.h"
#include "compact/TolkEdition.h"
#include "core/BaseView.h"
#include "core/Q9ScreenSwitcher.h"
#include "ovenconfig/OvenConfigManager.h"
#include "sib/SibAdapter.h"

#include "QmlTestSupport.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

namespace {

constexpr const char* ProgramVariable = "KAVREL_KIVETA_PROGRAM";
constexpr const char* GatewayVariable = "KAVREL_TOLK_GATEWAY";
constexpr int OperatingMode = 17;
// Word 33 of the oven configuration; bit 11 marks a compact oven.
constexpr int ConfigurationWord33 = 360 + 33;
constexpr quint16 FakeWord33 = (1 << 0) | (1 << 2) | (1 << 4) | (1 << 6);
constexpr quint16 CompactBit = 1 << 11;
// The gateway's forced rinse, as the fake runs it.
constexpr int ForcedRinseSeconds = 600;

// ----------------------------------------------------------- the program

// Answers the test's questions from inside the running program.
class Driver : public QObject
{
public:
    explicit Driver(Q9Application& application)
        : QObject(&application)
        , m_application(application)
        , m_commands([this](const QStringList& words) { return answer(words.join(QLatin1Char(' '))); })
    {
    }

private:
    QObject* context(const QString& name) const
    {
        return qvariant_cast<QObject*>(m_application.getView()->rootContext()->contextProperty(name));
    }

    template <class T>
    T* manager() const
    {
        for (BaseManager* candidate : m_application.getModel()->getManagerList()) {
            if (T* found = qobject_cast<T*>(candidate))
                return found;
        }
        return nullptr;
    }

    // Whether the dialog of that name is open (0 or 1; - when there is none).
    QString opened(const QString& dialog) const
    {
        QQuickItem* root = m_application.getView()->rootObject();
        QQuickItem* found = root ? QmlTestSupport::findItem(root, dialog) : nullptr;
        return found ? QString::number(found->property("opened").toBool() ? 1 : 0) : QStringLiteral("-");
    }

    // Touches the dialog's accept button, as the cook does once it shows.
    void confirm(const QString& dialog)
    {
        BaseView* view = m_application.getView();
        QQuickItem* found = QmlTestSupport::findItem(view->rootObject(), dialog);
        if (!found || !QmlTestSupport::waitForDialogs(view->rootObject()))
            return;
        if (QQuickItem* button = QmlTestSupport::findVisibleItem(found, QStringLiteral("acceptButton")))
            QmlTestSupport::tap(view, button);
    }

    QString answer(const QString& command)
    {
        if (command == QLatin1String("status"))
            return status();
        if (command == QLatin1String("close"))
            emit qobject_cast<CleaningViewController*>(context(QStringLiteral("cleaningViewController")))
                ->finishedConfirmedClicked();
        if (command.startsWith(QLatin1String("confirm ")))
            confirm(command.section(QLatin1Char(' '), 1));
        if (command.startsWith(QLatin1String("shot "))) {
            // The panel as it shows, once its dialogs have faded in or out.
            BaseView* view = m_application.getView();
            QmlTestSupport::waitForDialogs(view->rootObject());
            if (!QmlTestSupport::renderFrame(view).save(command.section(QLatin1Char(' '), 1)))
                return QStringLiteral("shot failed");
        }
        return command;
    }

    // The version goes last: it may hold blanks.
    QString status() const
    {
        BaseView* view = m_application.getView();
        auto* model = qobject_cast<Q9Model*>(m_application.getModel());
        const QList<BaseManager*> managers = model->getManagerList();
        CleaningManager* cleaning = manager<CleaningManager>();
        QObject* tolk = context(QStringLiteral("tolkViewController"));
        // Where the engine finds the size theme: the overlay's in Kiveta.
        QQmlAbstractUrlInterceptor* overlay = view->engine()->urlInterceptor();
        const QUrl sizes(QStringLiteral("qrc:/Sizes.qml"));
        return QStringLiteral("status booted=%1 screen=%2 size=%3x%4 tolk=%5 cleaner=%6 last=%7 controllers=%8 "
                              "cleaning=%9 warmstart=%10 sizes=%11 resuming=%12 startfailed=%13 sm=%14")
            .arg(model->isBooted() ? 1 : 0)
            .arg(manager<Q9ScreenSwitcher>()->getScreen())
            .arg(view->width())
            .arg(view->height())
            .arg(manager<OvenConfigManager>()->getOvenConfig().isTolk() ? 1 : 0)
            .arg(QString::fromLatin1(cleaning->metaObject()->className()),
                 QString::fromLatin1(managers.constLast()->metaObject()->className()))
            .arg(view->getViewControllers().size())
            .arg(cleaning->getCleaningState())
            .arg(view->rootContext()->contextProperty(QStringLiteral("warmstartDetected")).toBool() ? 1 : 0)
            .arg((overlay ? overlay->intercept(sizes, QQmlAbstractUrlInterceptor::QmlFile) : sizes).toString())
            .arg(opened(QStringLiteral("resumingDialog")), opened(QStringLiteral("startFailedDialog")))
            .arg(tolk ? QStringLiteral("\"%1\"").arg(tolk->property("smVersion").toString()) : QStringLiteral("-"));
    }

    Q9Application& m_application;
    ProgramCommands m_commands;
};

// As the program's main() runs it.
int programMain(int argc, char** argv)
{
    std::unique_ptr<Q9Edition> edition;
    if (qgetenv(ProgramVariable) == "kiveta")
        edition = std::make_unique<TolkEdition>();
    else
        edition = std::make_unique<Q9StandardEdition>();
    return runQ9Program(argc, argv, *edition, [](Q9Application& application) { new Driver(application); });
}

// ---------------------------------------------------------------- the test

// The program in its own process, in a working folder that outlives it.
class Program : public DrivenProgram
{
public:
    using DrivenProgram::DrivenProgram;

    // A gateway endpoint given replaces the fake board's.
    bool start(const QByteArray& which, const QStringList& arguments, const QString& gateway = QString())
    {
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(ProgramVariable), QString::fromLatin1(which));
        if (!gateway.isEmpty())
            env.insert(QString::fromLatin1(GatewayVariable), gateway);
        return DrivenProgram::start(env, arguments);
    }

    // One value of the status line; the gateway's version runs to its end.
    QString status(const QString& key) { return DrivenProgram::status(key, QStringLiteral("sm")); }

    bool waitBooted()
    {
        return QTest::qWaitFor([this] { return status(QStringLiteral("booted")) == QLatin1String("1"); }, BootWaitMs);
    }
};

} // namespace

class TestKiveta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void geometry_data();
    void geometry();
    void kavrelClearsTheCompactFlag();
    void kivetaAssembly();
    void forcedRinseSurvivesPowerLoss();
    void refusedResumeEndsTheWait_data();
    void refusedResumeEndsTheWait();

private:
    QString marker() const { return m_folder.filePath(QStringLiteral("ws/cln")); }
    // What the panel sent the gateway, one message a line.
    QStringList gatewayReceived();
    QVector<quint16> lastOperatingMode();

    TestShard m_shard;
    FakeBoard m_board;
    QTemporaryDir m_folder;
    QString m_gateway;
};

void TestKiveta::initTestCase()
{
    // The gateway on the board's own address: never the gateway's fixed one.
    QVERIFY2(m_board.startAsProgramBoard({QStringLiteral("--manual-clock")}, &m_gateway),
             qPrintable(m_board.errorString()));
    // The programs inherit where their links are.
    cameralink::bindAt(m_board.host());
    qputenv(GatewayVariable, m_gateway.toUtf8());

    QVERIFY(m_folder.isValid());
    QDir work(m_folder.path());
    QVERIFY(work.mkpath(QStringLiteral("settings")));
    QFile system(work.filePath(QStringLiteral("settings/system")));
    QVERIFY(system.open(QIODevice::WriteOnly));
    system.write("demoModeIp=" + m_board.host().toUtf8() + "\n");
}

void TestKiveta::cleanupTestCase()
{
    QVERIFY(m_board.stop());
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard), so that no run boots the programs
// more than twice.
void TestKiveta::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
}

QStringList TestKiveta::gatewayReceived()
{
    QStringList lines;
    if (!m_board.command(QStringLiteral("gateway received"), &lines))
        return {QStringLiteral("<no answer>")};
    return lines;
}

QVector<quint16> TestKiveta::lastOperatingMode()
{
    const QVector<FakeBoard::Write> writes = m_board.writesTo(OperatingMode);
    return writes.isEmpty() ? QVector<quint16>() : writes.constLast().values;
}

void TestKiveta::geometry_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QSize>("size");

    QTest::newRow("Kiveta without a size") << true << QStringList{"-s"} << QSize(800, 480);
    QTest::newRow("Kiveta -w 480") << true << QStringList{"-w", "480"} << QSize(480, 480);
    QTest::newRow("Kiveta --height=600") << true << QStringList{"--height=600"} << QSize(800, 600);
    QTest::newRow("Kiveta both") << true << QStringList{"-w", "1024", "-h", "600", "-r"} << QSize(1024, 600);
    QTest::newRow("Kiveta bad width keeps its own") << true << QStringList{"-w", "wide"} << QSize(800, 480);
    QTest::newRow("Kavrel without a size") << false << QStringList{"-s"} << QSize(480, 800);
    QTest::newRow("Kavrel -w 800 -h 480") << false << QStringList{"-w", "800", "-h", "480"} << QSize(800, 480);
}

void TestKiveta::geometry()
{
    QFETCH(bool, compact);
    QFETCH(QStringList, args);
    QFETCH(QSize, size);
    args.prepend(compact ? QStringLiteral("Kiveta") : QStringLiteral("Kavrel"));
    const std::unique_ptr<Q9Edition> edition =
        compact ? std::unique_ptr<Q9Edition>(new TolkEdition) : std::unique_ptr<Q9Edition>(new Q9StandardEdition);
    const Q9Options options = parseQ9Options(args, edition->defaultSize());
    QCOMPARE(QSize(options.getWidth(), options.getHeight()), size);
    QCOMPARE(edition->isCompact(), compact);
}

// The board's configuration says compact; the main program is no compact
// oven, and has neither the gateway nor its controller.
void TestKiveta::kavrelClearsTheCompactFlag()
{
    QVERIFY(m_board.setRegister(ConfigurationWord33, FakeWord33 | CompactBit));
    Program program(m_folder.path());
    QVERIFY(program.start("kavrel", {QStringLiteral("-s")}));
    QVERIFY(program.waitBooted());
    QCOMPARE(program.status(QStringLiteral("tolk")), QStringLiteral("0"));
    QCOMPARE(program.status(QStringLiteral("size")), QStringLiteral("480x800"));
    QCOMPARE(program.status(QStringLiteral("cleaner")), QStringLiteral("CleaningManagerImplementation"));
    QCOMPARE(program.status(QStringLiteral("controllers")), QStringLiteral("28"));
    QCOMPARE(program.status(QStringLiteral("sm")), QStringLiteral("-"));
    QCOMPARE(program.status(QStringLiteral("sizes")), QStringLiteral("qrc:/Sizes.qml"));
    program.kill();
    QVERIFY(m_board.setRegister(ConfigurationWord33, FakeWord33));
}

// The board's configuration says standard; Kiveta is a compact oven on a
// landscape panel, cleans through the gateway (the last manager, so it
// connects once the oven is configured), loads its screens through the
// overlay and shows the gateway's version once the gateway has sent it.
void TestKiveta::kivetaAssembly()
{
    QVERIFY(m_board.setRegister(ConfigurationWord33, FakeWord33));
    Program program(m_folder.path());
    QVERIFY(program.start("kiveta", {QStringLiteral("-s")}));
    QVERIFY(program.waitBooted());
    QCOMPARE(program.status(QStringLiteral("tolk")), QStringLiteral("1"));
    QCOMPARE(program.status(QStringLiteral("size")), QStringLiteral("800x480"));
    QCOMPARE(program.status(QStringLiteral("cleaner")), QStringLiteral("TolkCleaningManager"));
    QCOMPARE(program.status(QStringLiteral("last")), QStringLiteral("TolkGatewayManager"));
    QCOMPARE(program.status(QStringLiteral("controllers")), QStringLiteral("29"));
    QCOMPARE(program.status(QStringLiteral("warmstart")), QStringLiteral("0"));
    QCOMPARE(program.status(QStringLiteral("screen")), QString::number(Q9ScreenSwitcher::Main));
    QTRY_COMPARE_WITH_TIMEOUT(lastOperatingMode(), QVector<quint16>({3}), StateWaitMs);
    QCOMPARE(program.status(QStringLiteral("sizes")), QStringLiteral("qrc:/qmlTolk/Sizes.qml"));

    QCOMPARE(program.status(QStringLiteral("sm")), QStringLiteral("\"\""));
    // The link connects in its init(): a version sent before may be lost, so
    // the gateway says it again until the program shows it.
    const QString shown = QStringLiteral("\"SM 4.2.1 (b17)\"");
    QVERIFY(QTest::qWaitFor([&] {
        return m_board.command(QStringLiteral("gateway version SM 4.2.1 (b17)"))
            && QTest::qWaitFor([&] { return program.status(QStringLiteral("sm")) == shown; }, 1000);
    }, StateWaitMs));
    // Nothing was started: the gateway got nothing.
    QCOMPARE(gatewayReceived(), QStringList());
}

// A forced rinse is owed ("ws/cln") when the power goes: Kiveta starts on
// the cleaning screen with the oven in cleaning mode and asks the gateway
// for the rinse; killed during it, the marker stays and the next start asks
// again. Once the rinse has finished, closing it removes the marker.
void TestKiveta::forcedRinseSurvivesPowerLoss()
{
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("ws")));
    {
        QFile owed(marker());
        QVERIFY(owed.open(QIODevice::WriteOnly));
        owed.write("1");
    }
    const int before = gatewayReceived().size();
    for (int run = 1; run <= 2; ++run) {
        QVERIFY(m_board.clearWrites());
        Program program(m_folder.path());
        QVERIFY(program.start("kiveta", {QStringLiteral("-s")}));
        QVERIFY(program.waitBooted());
        QCOMPARE(program.status(QStringLiteral("warmstart")), QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("screen")), QString::number(Q9ScreenSwitcher::Cleaning),
                                  StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(lastOperatingMode(), QVector<quint16>({1}), StateWaitMs);
        // One forced rinse (the single -3) asked for by each start.
        const QStringList rinses(QVector<QString>(run, QStringLiteral("1 -3")).toList());
        QTRY_COMPARE_WITH_TIMEOUT(gatewayReceived().mid(before), rinses, StateWaitMs);
        // The gateway reports the rinse running.
        QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("cleaning")), QStringLiteral("1"), StateWaitMs);
        QVERIFY(QFile::exists(marker()));
        if (run == 1) {
            program.kill();
            QVERIFY(QFile::exists(marker()));
            continue;
        }
        QVERIFY(m_board.command(QStringLiteral("advance %1").arg(ForcedRinseSeconds)));
        QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("cleaning")), QStringLiteral("2"), StateWaitMs);
        // Finished but not closed: still owed.
        QVERIFY(QFile::exists(marker()));
        QCOMPARE(program.ask(QStringLiteral("close")), QStringLiteral("close"));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(marker()), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(gatewayReceived().mid(before).constLast(), QStringLiteral("2"), StateWaitMs);
    }
}

// A forced rinse is owed, but no gateway answers: the resuming dialog does
// not stay over the panel, the failure shows and its OK closes it; the rinse
// stays owed for the next start.
void TestKiveta::refusedResumeEndsTheWait_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("upright") << QStringList{"-s"};
    QTest::newRow("turned") << QStringList{"-s", "-r"};
}

void TestKiveta::refusedResumeEndsTheWait()
{
    QFETCH(QStringList, arguments);
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("ws")));
    {
        QFile owed(marker());
        QVERIFY(owed.open(QIODevice::WriteOnly));
        owed.write("1");
    }
    const QVector<int> ports = FakeBoard::freePorts(1);
    QVERIFY(!ports.isEmpty());
    Program program(m_folder.path());
    QVERIFY(program.start("kiveta", arguments, QStringLiteral("tcp://127.0.0.1:%1").arg(ports.first())));
    QVERIFY(program.waitBooted());
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("screen")), QString::number(Q9ScreenSwitcher::Cleaning),
                              StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("startfailed")), QStringLiteral("1"), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("resuming")), QStringLiteral("0"), StateWaitMs);
    const QString shots = qEnvironmentVariable("KAVREL_TOLK_SCREENSHOTS");
    if (!shots.isEmpty()) {
        const QString file = QDir(shots).filePath(QStringLiteral("kiveta-resume-refused-%1.png")
                                                      .arg(QLatin1String(QTest::currentDataTag())));
        QCOMPARE(program.ask(QStringLiteral("shot ") + file), QStringLiteral("shot ") + file);
    }
    QCOMPARE(program.ask(QStringLiteral("confirm startFailedDialog")), QStringLiteral("confirm startFailedDialog"));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("startfailed")), QStringLiteral("0"), StateWaitMs);
    QCOMPARE(program.status(QStringLiteral("cleaning")), QStringLiteral("0"));
    QVERIFY(QFile::exists(marker()));
    program.kill();
    QVERIFY(QFile::remove(marker()));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ProgramVariable))
        return programMain(argc, argv);
    QCoreApplication app(argc, argv);
    TestKiveta test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kiveta.moc"
