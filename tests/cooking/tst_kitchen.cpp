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

} // namespace

class TestKitchen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void schedules();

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
        // A fresh working folder's state for every schedule.
        for (const QString& folder : { QStringLiteral("ws"), QStringLiteral("log"), QStringLiteral("userCleaningProfiles") })
            QDir(folder).removeRecursively();
        QDir().mkpath(QStringLiteral("log"));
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

KAVREL_TEST_GUILESS_MAIN(TestKitchen)
#include "tst_kitchen.moc"
