// The boot after a power loss during a cleaning, for real: the program,
// assembled as main() assembles it, in a process of its own against the fake
// board, started on whatever lies in the place of the cleaning's record, its
// programs and the recently used mode. A record that names a run this oven
// can resume brings the cleaning screen, the resuming dialog until the step
// reaches the board, and that step. Anything else (a step past the program,
// a program not installed, text, a FIFO, a huge file) lets the boot
// complete at once: no dialog, no cleaning screen, and the board gets only
// the stop record of a boot that resumes nothing.
//
// The same executable plays the program when KAVREL_CLN_PROGRAM is set: the
// test asks it over its standard input ("status") and reads one answer line
// from its standard output.

#include "CameraLink.h"
#include "StateWait.h"
#include "DrivenProgram.h"
#include "FakeBoard.h"
#include "HostileFiles.h"
#include "ProfileFiles.h"
#include "ProgramCommands.h"
#include "TestShard.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Program.h"
#include "app/Q9StandardEdition.h"
#include "cleaning/CleaningManagerImplementation.h"
#include "core/BaseView.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/Timer.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QtTest>

using namespace ProfileFiles;

namespace {

constexpr const char* ProgramVariable = "KAVREL_CLN_PROGRAM";
constexpr int StepRecord = 39;
constexpr quint16 StopProcess = 2;

// ----------------------------------------------------------- the program

QQuickItem* findItem(QQuickItem* under, const QString& name)
{
    if (!under)
        return nullptr;
    const auto children = under->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Remembers whether the resuming dialog was ever open: a resume may be over
// before the test asks.
class DialogWatch : public QObject
{
    Q_OBJECT
public:
    explicit DialogWatch(QQuickItem* dialog, QObject* parent)
        : QObject(parent)
        , m_dialog(dialog)
    {
        if (dialog)
            QQmlProperty(dialog, QStringLiteral("opened")).connectNotifySignal(this, SLOT(changed()));
        changed();
    }
    bool isOpen() const { return m_dialog && m_dialog->property("opened").toBool(); }
    bool wasShown() const { return m_shown; }

public slots:
    void changed() { m_shown = m_shown || isOpen(); }

private:
    QQuickItem* m_dialog;
    bool m_shown = false;
};

class Driver : public QObject
{
public:
    explicit Driver(Q9Application& application)
        : QObject(&application)
        , m_application(application)
        , m_commands([this](const QStringList& words) { return answer(words.value(0)); })
        , m_dialog(new DialogWatch(
              findItem(application.getView()->rootObject(), QStringLiteral("resumingDialog")), this))
    {
    }

private:
    template <class T>
    T* manager() const
    {
        for (BaseManager* candidate : m_application.getModel()->getManagerList()) {
            if (T* found = qobject_cast<T*>(candidate))
                return found;
        }
        return nullptr;
    }

    QString answer(const QString& command)
    {
        if (command != QLatin1String("status"))
            return command;
        auto* model = qobject_cast<Q9Model*>(m_application.getModel());
        auto* cleaning = manager<CleaningManagerImplementation>();
        // A resume still to come runs from one of the manager's timers.
        bool waiting = false;
        for (Timer* timer : cleaning->findChildren<Timer*>())
            waiting = waiting || timer->isActive();
        return QStringLiteral("status booted=%1 screen=%2 dialog=%3 shown=%4 running=%5 state=%6 waiting=%7")
            .arg(model->isBooted() ? 1 : 0)
            .arg(manager<Q9ScreenSwitcher>()->getScreen())
            .arg(m_dialog->isOpen() ? 1 : 0)
            .arg(m_dialog->wasShown() ? 1 : 0)
            .arg(cleaning->isRunning() ? 1 : 0)
            .arg(cleaning->getCleaningState())
            .arg(waiting ? 1 : 0);
    }

    Q9Application& m_application;
    ProgramCommands m_commands;
    DialogWatch* m_dialog;
};

int programMain(int argc, char** argv)
{
    Q9StandardEdition edition;
    return runQ9Program(argc, argv, edition, [](Q9Application& application) { new Driver(application); });
}

// ---------------------------------------------------------------- the test

class Program : public DrivenProgram
{
public:
    using DrivenProgram::DrivenProgram;

    bool start()
    {
        QProcessEnvironment env;
        env.insert(QString::fromLatin1(ProgramVariable), QStringLiteral("1"));
        return DrivenProgram::start(env, {QStringLiteral("-s")});
    }

    bool waitBooted()
    {
        return QTest::qWaitFor([this] { return status(QStringLiteral("booted")) == QLatin1String("1"); }, 20000);
    }
};

// "regular, level 1" on the fake oven: four steps, restore points at 0 and 2.
QByteArray regularLevel1()
{
    QList<ProfileStep> steps;
    for (int i = 0; i < 4; ++i) {
        ProfileStep s;
        s.duration = 100 * (i + 1);
        s.restorePoint = i % 2 == 0;
        steps << s;
    }
    return program(steps, 30);
}

} // namespace

class TestCleaningPower : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void nothingToResume_data();
    void nothingToResume();
    void resumable();

private:
    QString path(const QString& name) const { return m_folder->filePath(name); }
    QVector<QVector<quint16>> stepRecords();
    // A working folder as the panel leaves it: its board, its programs.
    bool prepareFolder();

    TestShard m_shard;
    FakeBoard m_board;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestCleaningPower::initTestCase()
{
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());
}

void TestCleaningPower::cleanupTestCase()
{
    QVERIFY(m_board.stop());
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard).
void TestCleaningPower::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
    QVERIFY(m_board.powerUp());
    QVERIFY(prepareFolder());
}

bool TestCleaningPower::prepareFolder()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QDir work(m_folder->path());
    if (!m_folder->isValid() || !work.mkpath(QStringLiteral("settings")) || !work.mkpath(QStringLiteral("ws")))
        return false;
    QFile system(path(QStringLiteral("settings/system")));
    if (!system.open(QIODevice::WriteOnly) || system.write("demoModeIp=" + m_board.host().toUtf8() + "\n") <= 0)
        return false;
    const QString programs = path(QStringLiteral("cleaningProfiles"));
    return write(QStringLiteral("e2l11011.mld"), regularLevel1(), programs)
        && write(QStringLiteral("fe1011.cln"), program({ProfileStep()}, 60), programs);
}

QVector<QVector<quint16>> TestCleaningPower::stepRecords()
{
    QVector<QVector<quint16>> records;
    for (const FakeBoard::Write& w : m_board.writesTo(StepRecord))
        records << w.values;
    return records;
}

void TestCleaningPower::nothingToResume_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind");

    const QString record = QStringLiteral("ws/cln");
    QTest::newRow("step 200 of a program of 4") << record << QByteArray("4\n0\n200\n{job}\n") << "text";
    // After a profile update, or another oven model set on the settings page.
    QTest::newRow("program not installed") << record << QByteArray("5\n0\n0\n{job}\n") << "text";
    QTest::newRow("record of text") << record << QByteArray("hello world") << "text";
    QTest::newRow("record a FIFO") << record << QByteArray() << "fifo";
    QTest::newRow("record of 3 GB") << record << QByteArray() << "sparse";
    QTest::newRow("recently used mode a FIFO") << "ws/mode" << QByteArray() << "fifo";
    QTest::newRow("forced rinse a FIFO") << "cleaningProfiles/fe1011.cln" << QByteArray() << "fifo";
}

void TestCleaningPower::nothingToResume()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);

    if (kind == QLatin1String("fifo"))
        QVERIFY(HostileFiles::makeFifo(path(file)));
    else if (kind == QLatin1String("sparse"))
        QVERIFY(HostileFiles::makeSparse(path(file), qint64(3) << 30));
    else
        QVERIFY(write(QFileInfo(file).fileName(), content, path(QFileInfo(file).path())));

    Program program(m_folder->path());
    QVERIFY(program.start());
    QVERIFY(program.waitBooted());
    QCOMPARE(program.status(QStringLiteral("shown")), QStringLiteral("0"));
    QCOMPARE(program.status(QStringLiteral("screen")), QString::number(Q9ScreenSwitcher::Main));
    QCOMPARE(program.status(QStringLiteral("running")), QStringLiteral("0"));
    QCOMPARE(program.status(QStringLiteral("waiting")), QStringLiteral("0"));
    // The stop record, and no step of a cleaning.
    QTRY_VERIFY_WITH_TIMEOUT(!stepRecords().isEmpty(), StateWaitMs);
    for (const QVector<quint16>& record : stepRecords())
        QCOMPARE(record.value(0), StopProcess);
    QCOMPARE(program.status(QStringLiteral("shown")), QStringLiteral("0"));
}

// A record this oven can resume: the cleaning screen with the resuming
// dialog, which closes when the step of the restore point is sent.
void TestCleaningPower::resumable()
{
    QVERIFY(write(QStringLiteral("cln"), "4\n0\n2\n{job}\n", path(QStringLiteral("ws"))));
    Program program(m_folder->path());
    QVERIFY(program.start());
    QVERIFY(program.waitBooted());
    QCOMPARE(program.status(QStringLiteral("screen")), QString::number(Q9ScreenSwitcher::Cleaning));
    QCOMPARE(program.status(QStringLiteral("shown")), QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(program.status(QStringLiteral("running")), QStringLiteral("1"), StateWaitMs);
    QCOMPARE(program.status(QStringLiteral("dialog")), QStringLiteral("0"));
    QCOMPARE(program.status(QStringLiteral("waiting")), QStringLiteral("0"));
    QTRY_VERIFY_WITH_TIMEOUT(!stepRecords().isEmpty(), StateWaitMs);
    const SibAdapter::CleaningProcess step = record(regularLevel1().mid(2 + 2 * 100, 100));
    QCOMPARE(stepRecords().constLast(), QVector<quint16>(step.data(), step.data() + step.size()));
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(ProgramVariable))
        return programMain(argc, argv);
    QCoreApplication app(argc, argv);
    TestCleaningPower test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cleaningpower.moc"
