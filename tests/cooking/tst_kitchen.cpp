// The simulated kitchen: seeded random schedules of a cook and a faulty
// board over the real cooking managers (the executor, manual cooking with
// shelf timers and their extension, multi-shelf cooking behind both quick
// starts with their preheat and holding step) and the board's cleaning,
// all on one clock. After every event the watch checks the soundness rules
// (KitchenWatch); a schedule that breaks one fails with its seed and the
// events up to the break.
//
// KAVREL_KITCHEN_SEED=n replays seed n and prints its events.
// KAVREL_KITCHEN_RUNS=n runs seeds 1..n (KAVREL_KITCHEN_FIRST moves the
// first); CTest's shards (KAVREL_TEST_SHARD "k/n") share them out.

#include "Kitchen.h"
#include "ProfileFiles.h"
#include "TestRegistry.h"
#include "TestShard.h"
#include "TestWorkDir.h"

#include "cleaning/CleaningProfileSerializer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// The seeds CI runs on every build, shared among the shards.
constexpr int CiSeeds = 8;
// How many failing seeds a long run reports in full before it only counts.
constexpr int FailuresShown = 30;

// What the program writes on standard error during one schedule: kept
// aside, shown only for a schedule that fails.
class QuietStderr
{
public:
    QuietStderr()
    {
        if (!m_file.open())
            return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~QuietStderr() { restore(); }
    QByteArray restore()
    {
        if (m_saved < 0)
            return {};
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
        QFile reader(m_file.fileName());
        return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// The cleaning programs of the kitchen's oven, short so that a rinse runs
// to its end within a schedule. Each program's steps carry patterns of
// their own, ten numbers per program (KitchenWatch tells them apart).
bool writeCleaningPrograms()
{
    using ProfileFiles::ProfileStep;
    const auto step = [](int type, int duration, int detergent = 0, int care = 0, bool restore = false) {
        ProfileStep s;
        s.type = type;
        s.duration = duration;
        s.detergent = detergent;
        s.care = care;
        s.restorePoint = restore;
        return s;
    };
    SibAdapter::OvenConfig config;
    const QVector<quint16> image = FakeOven::powerOnImage();
    for (int i = 0; i < int(config.size()); ++i)
        config.setWord(i, image[360 + i]);
    const auto name = [&config](int type) {
        return CleaningProfileSerializer::getProfileFileName(CleaningProfile::Type(type), config);
    };
    return ProfileFiles::write(name(4), ProfileFiles::program({ step(0, 8), step(0, 15, 1), step(0, 10, 0, 0, true),
                                                                step(0, 8, 0, 1), step(0, 12, 0, 0, true) },
                                                              10))
        && ProfileFiles::write(name(17), ProfileFiles::program({ step(0, 10), step(0, 12) }, 50))
        && ProfileFiles::write(name(12), ProfileFiles::program({ step(0, 20) }, 60))
        && ProfileFiles::write(name(15), ProfileFiles::program({ step(0, 6), step(7, 1), step(0, 12, 1), step(8, 1),
                                                                 step(0, 10) },
                                                               70));
}

// A fresh working folder's state for every schedule.
void freshWorkingFolders()
{
    for (const QString& folder : { QStringLiteral("ws"), QStringLiteral("log"), QStringLiteral("userCleaningProfiles") })
        QDir(folder).removeRecursively();
    QDir().mkpath(QStringLiteral("log"));
}

QString eventsUpToFirstViolation(const QStringList& events)
{
    QStringList shown;
    for (const QString& event : events) {
        shown << event;
        if (event.contains(QLatin1String("VIOLATION")))
            break;
    }
    return shown.join(QLatin1Char('\n'));
}

// The kitchen's parts, moved by hand: a schedule written out step by step,
// to show how the watch judges one case.
class ScriptedKitchen
{
public:
    ScriptedKitchen()
        : m_board(m_timers.nowPointer()), m_panel(m_board, m_timers, m_clock)
        , m_watch(m_panel, m_board, m_timers.nowPointer(), [this](const QString& line) {
            events << QStringLiteral("%1 %2").arg(double(m_timers.now()) / 1000.0, 8, 'f', 2).arg(line);
        })
    {
    }

    KitchenBoard& board() { return m_board; }
    KitchenPanel& panel() { return m_panel; }
    const KitchenWatch& watch() const { return m_watch; }

    void boot(int chamber)
    {
        m_board.oven().set(KitchenBoard::Chamber, { quint16(BoardPicture::KelvinOffset + chamber) });
        m_panel.boot();
        stepsWithReads(1500);
        m_panel.configured();
        stepsWithReads(500);
    }
    // The kitchen's clock moves on by ms; the panel reads the board's status
    // every 200 ms and hears of it at once.
    void stepsWithReads(qint64 ms)
    {
        for (const qint64 end = m_timers.now() + ms; m_timers.now() < end;)
            step(m_timers.now() % 200 == 150 ? 1 : 0);
    }
    // One step of the clock, in which the panel hears of `reads` status
    // cycles read now.
    void step(int reads)
    {
        m_timers.setNow(m_timers.now() + 50);
        m_clock.advanceMsecs(50);
        m_board.tick();
        for (int i = 0; i < reads; ++i)
            m_panel.link.readStatus(m_timers.now());
        m_panel.link.deliverDue();
        m_timers.fireDue();
        QCoreApplication::processEvents();
        m_panel.link.deliverDue();
        m_watch.afterEvent();
    }
    // A touch of the cook, an event of its own.
    void touch(const QString& what, const std::function<void()>& action)
    {
        m_watch.afterEvent();
        m_watch.cookActs(what);
        action();
        m_watch.cookDone();
        m_watch.afterEvent();
    }

    QStringList events;

private:
    // Gone in reverse order: the watch first, the panel before the board.
    KitchenTimers m_timers;
    ManualCookingClock m_clock;
    KitchenBoard m_board;
    KitchenPanel m_panel;
    KitchenWatch m_watch;
};

} // namespace

class TestKitchen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void schedules();
    void holdStoppedAtTheDoorReadWithAResetAfterAFailedRead();

private:
    std::unique_ptr<TestWorkDir> m_work;
};

void TestKitchen::initTestCase()
{
    m_work = std::make_unique<TestWorkDir>(true);
    QVERIFY2(writeCleaningPrograms(), "the cleaning programs could not be written");
}

// Every schedule holds the rules, from its first event to its last.
void TestKitchen::schedules()
{
    const QByteArray replay = qgetenv("KAVREL_KITCHEN_SEED");
    QList<quint64> seeds;
    if (!replay.isEmpty()) {
        seeds << replay.toULongLong();
    } else {
        bool ok = false;
        int runs = qEnvironmentVariableIntValue("KAVREL_KITCHEN_RUNS", &ok);
        if (!ok || runs <= 0)
            runs = CiSeeds;
        const quint64 first = qEnvironmentVariableIsSet("KAVREL_KITCHEN_FIRST")
            ? qgetenv("KAVREL_KITCHEN_FIRST").toULongLong()
            : 1;
        const TestShard shard;
        QVERIFY2(shard.error().isEmpty(), qPrintable(shard.error()));
        for (int i = 0; i < runs; ++i) {
            if (shard.takesRow(i))
                seeds << first + quint64(i);
        }
    }

    QElapsedTimer elapsed;
    elapsed.start();
    QStringList failures;
    int failed = 0;
    for (quint64 seed : seeds) {
        freshWorkingFolders();
        QStringList broken;
        QStringList events;
        QByteArray programOutput;
        {
            QuietStderr quiet;
            auto kitchen = std::make_unique<Kitchen>(seed);
            kitchen->run();
            broken = kitchen->violations();
            events = kitchen->events();
            kitchen.reset();
            programOutput = quiet.restore();
        }
        if (!replay.isEmpty())
            std::printf("what the program wrote on standard error:\n%s\n", programOutput.constData());
        if (!replay.isEmpty())
            std::printf("%s\n", qPrintable(events.join(QLatin1Char('\n'))));
        if (broken.isEmpty())
            continue;
        ++failed;
        std::printf("seed %llu breaks: %s\n", static_cast<unsigned long long>(seed), qPrintable(broken.first()));
        if (failed <= FailuresShown) {
            failures << QStringLiteral("seed %1: %2").arg(seed).arg(broken.first());
            if (broken.size() > 1)
                std::printf("  and: %s\n", qPrintable(broken.mid(1).join(QStringLiteral("\n  and: "))));
            if (failed == 1 && replay.isEmpty()) {
                std::printf("events of seed %llu up to the first break:\n%s\n", static_cast<unsigned long long>(seed),
                            qPrintable(eventsUpToFirstViolation(events)));
                std::printf("replay: KAVREL_KITCHEN_SEED=%llu\n", static_cast<unsigned long long>(seed));
            }
            std::fflush(stdout);
        }
    }
    qInfo("%d schedules in %lld ms, %d broke the rules", int(seeds.size()), elapsed.elapsed(), failed);
    QVERIFY2(failed == 0, qPrintable(QStringLiteral("%1 of %2 schedules broke the rules:\n%3")
                                         .arg(failed)
                                         .arg(seeds.size())
                                         .arg(failures.join(QLatin1Char('\n')))));
}

// The automated page heats up; the cook opens and closes the door, and the
// page, the oven hot enough, holds it ready: the board refuses the stop of
// the preheat and the holding step, and goes on with the preheat. The cook
// opens the door to load and the board resets. The panel hears, in one go,
// a status cycle whose read failed, then one that tells the reset and the
// open door: the page stops the hold at the door. The reset ended nothing
// of a hold the board never had, and the failed read showed nothing: the
// stop is the page's answer to the cook's door, no end without the cook's
// word, and the page tells no reason.
void TestKitchen::holdStoppedAtTheDoorReadWithAResetAfterAFailedRead()
{
    freshWorkingFolders();
    ScriptedKitchen kitchen;
    kitchen.boot(10000);
    KitchenPanel& panel = kitchen.panel();
    KitchenBoard& board = kitchen.board();
    kitchen.touch(QStringLiteral("goes to automated quick start"), [&] {
        panel.oven.setOperatingMode(SibAdapter::OperatingMode::Cooking);
        emit panel.automated->screenEntered();
    });
    kitchen.stepsWithReads(4000);
    board.oven().set(KitchenBoard::Chamber, { quint16(BoardPicture::KelvinOffset + 19000) });
    kitchen.stepsWithReads(1000);
    kitchen.touch(QStringLiteral("opens the door"), [&] { board.setDoorOpen(true); });
    kitchen.stepsWithReads(1000);
    kitchen.touch(QStringLiteral("closes the door"), [&] {
        board.refuseWrites(10);
        board.setDoorOpen(false);
    });
    kitchen.stepsWithReads(300);
    QVERIFY2(panel.automated->activeStates().contains(QStringLiteral("ReadyAndWaiting")),
             qPrintable(panel.automated->activeStates().join(QLatin1Char(','))));
    board.heal();
    kitchen.touch(QStringLiteral("opens the door"), [&] { board.setDoorOpen(true); });
    kitchen.step(0);
    board.reset();
    kitchen.step(0);
    board.failReads(KitchenBoard::ReadFaults::Next, 1, 0);
    kitchen.step(2);
    kitchen.stepsWithReads(1000);
    const QString events = kitchen.events.mid(qMax(0, kitchen.events.size() - 12)).join(QLatin1Char('\n'));
    QVERIFY2(panel.automated->activeStates().contains(QStringLiteral("Loading")) && panel.cooking.currentRun() == 0
                 && panel.automated->property("endedUnaskedMessage").toString().isEmpty(),
             qPrintable(events));
    QVERIFY2(kitchen.watch().violations().isEmpty(), qPrintable(kitchen.watch().violations().join(QLatin1Char('\n'))));
}

KAVREL_TEST_GUILESS_MAIN(TestKitchen)
#include "tst_kitchen.moc"
