// The HACCP recorder: the log file of a start, every record with its signal
// copy, the data timer with the count of running programs, the interval
// setting, and the records reaching the file from the logger's own thread,
// whatever the application's background thread is busy with and however
// slowly the disk writes, with word back once they are there.

#include "FolderEvents.h"
#include "StateWait.h"
#include "RecorderRig.h"
#include "TestRegistry.h"

#include "core/AsyncTask.h"
#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/SettingsFromFilesystem.h"

#include <QScopeGuard>
#include <QSemaphore>

#include <atomic>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A recorder as the program has it: adopted by a model of an application
// with its background thread, started (the start record), its sync timer
// fired by hand. The rig's own recorder stays silent.
struct RunningRecorder
{
    RunningRecorder()
    {
        rig.haccp.getImpl()->disconnect();
        QDir(rig.work.path()).mkpath(QStringLiteral("log"));
        app->setModel(model);
        haccp = new HaccpManager(&rig.oven, &rig.individual, nullptr, &rig.parallel, &rig.cooking, nullptr,
                                 &rig.cleaning, &rig.errors, &rig.shutdown, nullptr, new ManualTimer,
                                 &RecorderRig::now, syncTimer);
        model->addManager(haccp);
    }

    QString file() const { return haccp->getImpl()->getLogFile(); }
    QByteArray written() const { return rig.work.read(file()); }

    RecorderRig rig;
    SettingsFromFilesystem settings { rig.work.filePath(QStringLiteral("settings")) };
    std::unique_ptr<BaseApplication> app = std::make_unique<BaseApplication>(&settings);
    BaseDomainModel* model = new BaseDomainModel;
    ManualTimer* syncTimer = new ManualTimer;
    HaccpManager* haccp = nullptr;
};

// A long job on a thread (a large cookbook copied from a slow stick, say):
// it runs until released, at the latest when this goes.
class HeldJob
{
public:
    explicit HeldJob(QThread* thread)
    {
        // Shared: the job may still be leaving its wait when this is gone.
        auto* task = new AsyncTask([state = m_state] {
            state->started.release();
            state->release.acquire();
        });
        task->start(thread);
    }
    ~HeldJob() { release(); }

    bool waitStarted() { return m_state->started.tryAcquire(1, 10000); }
    void release()
    {
        if (!m_state->released.exchange(true))
            m_state->release.release();
    }

private:
    struct State
    {
        QSemaphore started;
        QSemaphore release;
        std::atomic<bool> released {false};
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The reading end of a FIFO: a log file that takes as long to write as the
// test likes, since the writer's open waits for a reader.
class FifoReader
{
public:
    explicit FifoReader(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~FifoReader()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    // What the pipe holds at most, and holds now unread.
    int capacity() const { return ::fcntl(m_fd, F_GETPIPE_SZ); }
    int available() const
    {
        int n = -1;
        return ::ioctl(m_fd, FIONREAD, &n) == 0 ? n : -1;
    }
    // Everything written so far.
    QByteArray read()
    {
        char buffer[4096];
        ssize_t n;
        while (m_fd >= 0 && (n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            m_data.append(buffer, int(n));
        return m_data;
    }

private:
    int m_fd;
    QByteArray m_data;
};

} // namespace

class TestHaccpRecorder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void logFileOfStart_data();
    void logFileOfStart();
    void records_data();
    void records();
    void endsOnlyRunsOnRecord_data();
    void endsOnlyRunsOnRecord();
    void dataTimer_data();
    void dataTimer();
    void timerTickWritesTemperaturesAlone();
    void interval_data();
    void interval();
    void newIntervalAtNextStart();
    void recordsReachFileFromBackgroundThread();
    void recordsOnDiskSoonAfterTheirEvent();
    void recordsOnDiskBesideHeldBackgroundJob();
    void slowDiskBatchesRecordsIntoNextWrite();
    void endWritesEveryRecordAndStopsThread_data();
    void endWritesEveryRecordAndStopsThread();
    void syncHandedOverTellsOnceWritten();
    void syncHandedOverTellsWhenLogCannotBeWritten();
};

void TestHaccpRecorder::initTestCase()
{
    qRegisterMetaType<Error>("Error");
}

void TestHaccpRecorder::logFileOfStart_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty folder") << QStringList() << QStringLiteral("log/00000001.log");
    QTest::newRow("highest number, any case; other names ignored")
        << QStringList {QStringLiteral("00000003.log"), QStringLiteral("00000010.LOG"), QStringLiteral("abc.log"),
                        QStringLiteral("00000020.dat"), QStringLiteral("errorLog.dat")}
        << QStringLiteral("log/00000011.log");
    QTest::newRow("nine digits after the last eight-digit name")
        << QStringList {QStringLiteral("99999999.log")} << QStringLiteral("log/100000000.log");
    QTest::newRow("only names that are no number") << QStringList {QStringLiteral("abc.log"), QStringLiteral("x.Log")}
                                                   << QStringLiteral("log/00000001.log");
    QTest::newRow("an export file in the folder")
        << QStringList {QStringLiteral("00000002.log"), QStringLiteral("20190307-080509.HACCPEXPORT.dat")}
        << QStringLiteral("log/00000003.log");
}

void TestHaccpRecorder::logFileOfStart()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    TestWorkDir work;
    QVERIFY(QDir(work.path()).mkpath(QStringLiteral("log")));
    for (const QString& name : files)
        QVERIFY(work.write(QStringLiteral("log/") + name, "!;1;2019.3.7;08.05.09;404;0\r\n"));
    QCOMPARE(HaccpManager::Impl::getLogFileName(), expected);
}

void TestHaccpRecorder::records_data()
{
    QTest::addColumn<QString>("manualRecipe"); // "id|name|steps"; empty: the rig's
    QTest::addColumn<QString>("profileName");  // empty: the rig's
    QTest::addColumn<QStringList>("setup");    // events whose records are not checked
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("lines");   // handed to the logger, in order
    QTest::addColumn<QStringList>("emitted"); // "event: copy"

    const QString none;
    const QStringList nothing;
    const QString temps1 = QStringLiteral("#;2;%D;18550;6420");
    const QString temps2 = QStringLiteral("cookingTemp: #;3;%D;185;64");

    const QList<QPair<QString, int>> ovenEvents {
        {QStringLiteral("door open"), 302},   {QStringLiteral("door close"), 303},
        {QStringLiteral("shutdown"), 402},    {QStringLiteral("flush start"), 500},
        {QStringLiteral("flush end"), 501},   {QStringLiteral("flush cancel"), 502}};
    for (const auto& event : ovenEvents) {
        const QString line = QStringLiteral("!;1;%D;%1;0").arg(event.second);
        QTest::newRow(qPrintable(event.first)) << none << none << nothing << QStringList {event.first}
                                               << QStringList {line, temps1}
                                               << QStringList {QStringLiteral("ovenEvent: ") + line, temps2};
    }

    // Errors and assertions go to the file only.
    QTest::newRow("error") << none << none << nothing << QStringList {QStringLiteral("error 17.1.2.3")}
                           << QStringList {QStringLiteral("E;1;%D;E17.1.2.3"), temps1} << QStringList {temps2};
    QTest::newRow("board assertion") << none << none << nothing << QStringList {QStringLiteral("assert sibmain 120")}
                                     << QStringList {QStringLiteral("E;1;%D;SIB assert: sibmain:120"), temps1}
                                     << QStringList {temps2};

    const QString cleanStart = QStringLiteral("&;1;%D;START;0;0;0;3;0;0;0;0;cleaningProfile_5_3.xml;0;{job}");
    QTest::newRow("cleaning start") << none << none << nothing << QStringList {QStringLiteral("clean start")}
                                    << QStringList {cleanStart, temps1}
                                    << QStringList {QStringLiteral("cleaningStart: ") + cleanStart, temps2};
    // An end after the start's record and its temperatures.
    const QStringList cleaning {QStringLiteral("clean start")};
    const QString temps5 = QStringLiteral("#;5;%D;18550;6420");
    const QString temps6Copy = QStringLiteral("cookingTemp: #;6;%D;185;64");
    const QString cleanEnd = QStringLiteral("&;4;%D;END;0;1;0;cleaningProfile_5_3.xml;{job};0");
    QTest::newRow("cleaning end") << none << none << cleaning << QStringList {QStringLiteral("clean end")}
                                  << QStringList {cleanEnd, temps5}
                                  << QStringList {QStringLiteral("cleaningEnd: ") + cleanEnd, temps6Copy};
    const QString cleanCancel = QStringLiteral("&;4;%D;CANCEL;cleaningProfile_5_3.xml;0");
    QTest::newRow("cleaning cancel") << none << none << cleaning << QStringList {QStringLiteral("clean cancel")}
                                     << QStringList {cleanCancel, temps5}
                                     << QStringList {QStringLiteral("cleaningCancel: ") + cleanCancel, temps6Copy};
    const QString brokenName = QStringLiteral("&;4;%D;CANCEL;profile  one;0");
    QTest::newRow("line breaks in a profile name")
        << none << QStringLiteral("profile\r\none") << cleaning << QStringList {QStringLiteral("clean cancel")}
        << QStringList {brokenName, temps5} << QStringList {QStringLiteral("cleaningCancel: ") + brokenName, temps6Copy};

    // Manual cooking: two copies of the start, the copy in whole degrees.
    const QString temps3 = QStringLiteral("#;3;%D;18550;6420");
    const QString temps4 = QStringLiteral("cookingTemp: #;4;%D;185;64");
    QTest::newRow("manual start")
        << none << none << nothing << QStringList {QStringLiteral("cook start")}
        << QStringList {QStringLiteral("&;1;%D;START;0;0;r-1;1;10000;0;180;0;Roast;0;%J;0"), temps3}
        << QStringList {QStringLiteral("cookingStart: &;2;%D;START;0;0;r-1;1;100;0;180;0;Roast;0;%J;0"), temps4};
    QTest::newRow("manual start without id and name")
        << QStringLiteral("||convection 18550 ctc 6420") << none << nothing << QStringList {QStringLiteral("cook start")}
        << QStringList {QStringLiteral("&;1;%D;START;0;0;0;3;18550;6420;0;0;IndividualCooking;0;%J;0"), temps3}
        << QStringList {QStringLiteral("cookingStart: &;2;%D;START;0;0;0;3;185;64;0;0;IndividualCooking;0;%J;0"),
                        temps4};
    QTest::newRow("manual start of a recipe without steps")
        << QStringLiteral("r-2|Empty|") << none << nothing << QStringList {QStringLiteral("cook start")}
        << QStringList {QStringLiteral("&;1;%D;START;0;0;r-2;0;0;0;0;0;Empty;0;%J;0"), temps3}
        << QStringList {QStringLiteral("cookingStart: &;2;%D;START;0;0;r-2;0;0;0;0;0;Empty;0;%J;0"), temps4};
    QTest::newRow("manual start of a batch recipe with a line break in its name")
        << QStringLiteral("r-3|Rolls\nfresh [1,3]|steam 10000 60") << none << nothing
        << QStringList {QStringLiteral("cook start")}
        << QStringList {QStringLiteral("&;1;%D;START;0;0;r-3;1;10000;0;60;0;Rolls fresh [1,3];0;%J;1/3"), temps3}
        << QStringList {QStringLiteral("cookingStart: &;2;%D;START;0;0;r-3;1;100;0;60;0;Rolls fresh [1,3];0;%J;1/3"),
                        temps4};
    const QString temps6 = QStringLiteral("#;6;%D;18550;6420");
    const QString temps7 = QStringLiteral("cookingTemp: #;7;%D;185;64");
    QTest::newRow("manual end") << none << none << QStringList {QStringLiteral("cook start")}
                                << QStringList {QStringLiteral("cook end")}
                                << QStringList {QStringLiteral("&;5;%D;END;0;0;r-1;Roast;%J;0"), temps6}
                                << QStringList {QStringLiteral("cookingEnd: &;5;%D;END;0;0;r-1;Roast;%J;0"), temps7};
    QTest::newRow("manual cancel") << none << none << QStringList {QStringLiteral("cook start")}
                                   << QStringList {QStringLiteral("cook cancel")}
                                   << QStringList {QStringLiteral("&;5;%D;CANCEL;0"), temps6}
                                   << QStringList {QStringLiteral("cookingCancel: &;5;%D;CANCEL;0"), temps7};
    QTest::newRow("manual change") << none << none << nothing << QStringList {QStringLiteral("cook change")}
                                   << QStringList {QStringLiteral("?;1;%D;1;10000;0;60;1"), temps3}
                                   << QStringList {QStringLiteral("cookingParamChange: ?;2;%D;1;100;0;60;1"), temps4};

    // Multi-shelf cooking: recipe id and trays come with the signal.
    QTest::newRow("tray recipe start on trays 1, 3 and 5")
        << none << none << nothing << QStringList {QStringLiteral("tray start t-1 21")}
        << QStringList {QStringLiteral("&;1;%D;START;0;0;t-1;2;16000;6500;300;0;Pizza;1/3/5;0;-1"), temps3}
        << QStringList {QStringLiteral("cookingStart: &;2;%D;START;0;0;t-1;2;160;65;300;0;Pizza;1/3/5;0;-1"), temps4};
    QTest::newRow("tray recipe start without trays")
        << none << none << nothing << QStringList {QStringLiteral("tray start t-1 0")}
        << QStringList {QStringLiteral("&;1;%D;START;0;0;t-1;2;16000;6500;300;0;Pizza;;0;-1"), temps3}
        << QStringList {QStringLiteral("cookingStart: &;2;%D;START;0;0;t-1;2;160;65;300;0;Pizza;;0;-1"), temps4};
    QTest::newRow("tray recipe start of a recipe not in the cookbook")
        << none << none << nothing << QStringList {QStringLiteral("tray start gone 2")}
        << QStringList {QStringLiteral("&;1;%D;START;0;0;gone;0;0;0;0;0;IndividualCooking;2;0;-1"), temps3}
        << QStringList {QStringLiteral("cookingStart: &;2;%D;START;0;0;gone;0;0;0;0;0;IndividualCooking;2;0;-1"),
                        temps4};
    // Ends after the start's two copies and its temperatures.
    const QStringList pizza {QStringLiteral("tray start t-1 21")};
    QTest::newRow("tray recipe end") << none << none << pizza << QStringList {QStringLiteral("tray end t-1 21")}
                                     << QStringList {QStringLiteral("&;5;%D;END;0;0;t-1;Pizza;0;1/3/5"), temps6}
                                     << QStringList {QStringLiteral("cookingEnd: &;5;%D;END;0;0;t-1;Pizza;0;1/3/5"), temps7};
    QTest::newRow("tray recipe end, the highest tray")
        << none << none << QStringList {QStringLiteral("tray start gone -2147483648")}
        << QStringList {QStringLiteral("tray end gone -2147483648")}
        << QStringList {QStringLiteral("&;5;%D;END;0;0;gone;IndividualCooking;0;32"), temps6}
        << QStringList {QStringLiteral("cookingEnd: &;5;%D;END;0;0;gone;IndividualCooking;0;32"), temps7};
    QTest::newRow("tray cancel") << none << none << pizza << QStringList {QStringLiteral("tray cancel 2")}
                                 << QStringList {QStringLiteral("&;5;%D;CANCEL;3"), temps6}
                                 << QStringList {QStringLiteral("cookingCancel: &;5;%D;CANCEL;3"), temps7};
    for (const QString& event : {QStringLiteral("tray interrupted"), QStringLiteral("tray stopped")})
        QTest::newRow(qPrintable(event)) << none << none << pizza << QStringList {event}
                                         << QStringList {QStringLiteral("&;5;%D;CANCEL;0"), temps6}
                                         << QStringList {QStringLiteral("cookingCancel: &;5;%D;CANCEL;0"), temps7};

    // The next step: the first is in the start record.
    QTest::newRow("step change to index 0")
        << none << none << QStringList {QStringLiteral("cook start")} << QStringList {QStringLiteral("step 0")}
        << nothing << nothing;
    QTest::newRow("step change to index 2")
        << none << none << QStringList {QStringLiteral("cook start")} << QStringList {QStringLiteral("step 2")}
        << QStringList {QStringLiteral("*;5;%D;0;0;r-1;3;3;18000;6500;0;1"), QStringLiteral("#;7;%D;18550;6420")}
        << QStringList {QStringLiteral("cookingStepChange: *;6;%D;0;0;r-1;3;3;180;65;0;1"),
                        QStringLiteral("cookingTemp: #;8;%D;185;64")};
    // A cooking taken up after a power loss goes back to the step it was in:
    // that step's change is in the records of the start before. Its next
    // step is a change again.
    QTest::newRow("resume in step index 1")
        << none << none << nothing << QStringList {QStringLiteral("cook resume 1")}
        << QStringList {QStringLiteral("#;1;%D;18550;6420")}
        << QStringList {QStringLiteral("cookingTemp: #;2;%D;185;64")};
    QTest::newRow("step change after a resume")
        << none << none << QStringList {QStringLiteral("cook resume 1")} << QStringList {QStringLiteral("step 2")}
        << QStringList {QStringLiteral("*;3;%D;0;0;r-1;3;3;18000;6500;0;1"), QStringLiteral("#;5;%D;18550;6420")}
        << QStringList {QStringLiteral("cookingStepChange: *;4;%D;0;0;r-1;3;3;180;65;0;1"),
                        QStringLiteral("cookingTemp: #;6;%D;185;64")};
    // Shelves taken up after a power loss: their start and the change into
    // the step they stood in are in the records before the cut. What starts
    // or changes afterwards is recorded as ever, whatever the manager's
    // warm-start flag still says.
    QTest::newRow("shelves resumed in step index 1")
        << none << none << nothing << QStringList {QStringLiteral("shelves resume t-2 5 1")}
        << QStringList {QStringLiteral("#;1;%D;18550;6420")}
        << QStringList {QStringLiteral("cookingTemp: #;2;%D;185;64")};
    QTest::newRow("a shelf and a step after shelves resumed")
        << none << none << QStringList {QStringLiteral("shelves resume t-2 5 0")}
        << QStringList {QStringLiteral("tray start t-2 2"), QStringLiteral("step 1")}
        << QStringList {QStringLiteral("&;3;%D;START;0;0;t-2;3;18000;0;1320;0;Rolls;2;0;-1"),
                        QStringLiteral("#;5;%D;18550;6420"), QStringLiteral("*;7;%D;0;0;t-2;2;3;16000;0;900;1"),
                        QStringLiteral("#;9;%D;18550;6420")}
        << QStringList {QStringLiteral("cookingStart: &;4;%D;START;0;0;t-2;3;180;0;1320;0;Rolls;2;0;-1"),
                        QStringLiteral("cookingTemp: #;6;%D;185;64"),
                        QStringLiteral("cookingStepChange: *;8;%D;0;0;t-2;2;3;160;0;900;1"),
                        QStringLiteral("cookingTemp: #;10;%D;185;64")};
    // A cooking that had ended before the power went is taken up only to
    // end again: its end is in the records already.
    QTest::newRow("ended cooking taken up and ended again")
        << none << none << nothing << QStringList {QStringLiteral("cook resume ended"), QStringLiteral("cook end")}
        << nothing << nothing;
    QTest::newRow("ended cooking taken up with its shelf timers, ended again")
        << none << none << nothing
        << QStringList {QStringLiteral("cook resume extension"), QStringLiteral("cook end")} << nothing << nothing;
    QTest::newRow("step change past the recipe's end")
        << none << none << QStringList {QStringLiteral("cook start")} << QStringList {QStringLiteral("step 3")}
        << nothing << nothing;
    // Multi-shelf cooking runs a recipe of its own through the executor,
    // while manual cooking still holds the roast.
    QTest::newRow("step of the recipe the executor runs")
        << none << none << QStringList {QStringLiteral("run t-1")} << QStringList {QStringLiteral("step 1")}
        << QStringList {QStringLiteral("*;1;%D;0;0;t-1;2;3;18000;0;300;1"), temps3}
        << QStringList {QStringLiteral("cookingStepChange: *;2;%D;0;0;t-1;2;3;180;0;300;1"), temps4};
}

void TestHaccpRecorder::records()
{
    QFETCH(QString, manualRecipe);
    QFETCH(QString, profileName);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, events);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, emitted);

    RecorderRig rig;
    if (!manualRecipe.isEmpty())
        rig.setManualRecipe(manualRecipe);
    if (!profileName.isEmpty())
        rig.cleaning.profileName = profileName;
    for (const QString& event : qAsConst(setup))
        QVERIFY2(rig.play(event), qPrintable(event));
    rig.lines.clear();
    rig.emitted.clear();
    for (const QString& event : qAsConst(events))
        QVERIFY2(rig.play(event), qPrintable(event));

    const auto expand = [&rig](QStringList texts) {
        for (QString& text : texts)
            text.replace(QLatin1String("%D"), QLatin1String("2019.3.7;08.05.09")).replace(QLatin1String("%J"), rig.job);
        return texts;
    };
    QCOMPARE(rig.lines, expand(lines));
    QCOMPARE(rig.emitted, expand(emitted));
}

void TestHaccpRecorder::endsOnlyRunsOnRecord_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("records"); // the event of each start, end and cancel, with its last field

    const auto row = [](const char* name, const QString& events, const QString& records) {
        QTest::newRow(name) << events.split(QLatin1Char(','), Qt::SkipEmptyParts)
                            << records.split(QLatin1Char(','), Qt::SkipEmptyParts);
    };
    // Quick start: the cook stops the shelves and confirms, then leaves,
    // which stops them again.
    row("shelves stopped, then quick start left",
        "shelf t-2 0,shelves start,shelves stop,shelves stop", "cookingStart,cookingCancel 0");
    row("quick start left with no shelf started", "shelf t-2 1,shelves stop", "");
    // The last shelf's cancel ends the cooking as well.
    row("every shelf cancelled on its own",
        "shelf t-2 0,shelf t-2 2,shelves start,shelf cancel 2,shelf cancel 0",
        "cookingStart,cookingCancel 3,cookingCancel 1");
    row("shelves interrupted twice", "tray start t-1 5,tray interrupted,tray interrupted",
        "cookingStart,cookingCancel 0");
    row("a shelf cancelled after its end", "tray start t-1 5,tray end t-1 1,tray cancel 0,tray stopped",
        "cookingStart,cookingEnd 1,cookingCancel 0");
    row("a shelf cancelled that never started", "tray start t-1 1,tray cancel 3", "cookingStart");
    row("an end names the shelves its recipe started", "tray start t-1 1,tray start t-2 4,tray end t-1 5",
        "cookingStart,cookingStart,cookingEnd 1");
    row("an end of another recipe's shelf", "tray start t-1 1,tray end t-2 1", "cookingStart");
    row("an end told twice", "tray start t-1 1,tray end t-1 1,tray end t-1 1", "cookingStart,cookingEnd 1");
    row("shelves taken up after a power loss, stopped", "shelves resume t-2 5 1,tray stopped",
        "cookingCancel 0");
    row("shelves taken up after a power loss, one cancelled", "shelves resume t-2 5 1,tray cancel 2",
        "cookingCancel 3");

    // Manual cooking.
    row("a preheat stopped before its cooking", "cook preheat,cook cancel", "");
    row("a cancel told twice", "cook start,cook cancel,cook cancel,cook end", "cookingStart,cookingCancel 0");
    row("an end after a cancel", "cook start,cook cancel,cook end", "cookingStart,cookingCancel 0");
    row("cooking taken up after a power loss, cancelled", "cook resume 1,cook cancel", "cookingCancel 0");
    row("an end after an error", "cook start,error 17.1.2.3,cook end", "cookingStart,cookingEnd 0");

    // Cleaning.
    row("a cleaning cancel with none started", "clean cancel,clean end", "");
    row("a cleaning ended twice", "clean start,clean cancel,clean end", "cleaningStart,cleaningCancel 0");
    row("a cleaning taken up after a power loss", "clean resume,clean end", "cleaningEnd 0");
    // Each kind ends only its own.
    row("a cleaning ends no cooking", "cook start,clean end,clean cancel", "cookingStart");
    row("shelves stopped while manual cooking runs", "cook start,tray stopped,cook end",
        "cookingStart,cookingEnd 0");
}

void TestHaccpRecorder::endsOnlyRunsOnRecord()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, records);

    RecorderRig rig;
    for (const QString& event : qAsConst(events))
        QVERIFY2(rig.play(event), qPrintable(event));
    QStringList written;
    for (const QString& copy : qAsConst(rig.emitted)) {
        const QString event = copy.section(QLatin1String(": "), 0, 0);
        if (event == QLatin1String("cookingStart") || event == QLatin1String("cleaningStart"))
            written << event;
        else if (event.endsWith(QLatin1String("End")) || event.endsWith(QLatin1String("Cancel")))
            written << event + QLatin1Char(' ') + copy.section(QLatin1Char(';'), -1);
    }
    QCOMPARE(written.join(QLatin1Char(',')), records.join(QLatin1Char(',')));
}

void TestHaccpRecorder::dataTimer_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("running");
    QTest::addColumn<bool>("timerActive");
    QTest::addColumn<int>("timerStarts");

    const auto row = [](const char* name, const QString& events, int running, bool active, int starts = 1) {
        QTest::newRow(name) << events.split(QLatin1Char(','), Qt::SkipEmptyParts) << running << active << starts;
    };
    row("nothing runs", QString(), 0, false);
    row("manual start", QStringLiteral("cook start"), 1, true);
    row("two manual starts", QStringLiteral("cook start,cook again"), 2, true);
    row("two starts, one end", QStringLiteral("cook start,cook again,cook end"), 1, true);
    row("start and end", QStringLiteral("cook start,cook end"), 0, false);
    row("start and cancel", QStringLiteral("cook start,cook cancel"), 0, false);
    row("an end without a start", QStringLiteral("cook end"), 0, false);
    row("tray recipe on three trays", QStringLiteral("tray start t-1 21"), 3, true);
    row("tray recipe start and end", QStringLiteral("tray start t-1 21,tray end t-1 21"), 0, false);
    row("one of three trays cancelled", QStringLiteral("tray start t-1 21,tray cancel 2"), 2, true);
    row("every tray cancelled", QStringLiteral("tray start t-1 5,tray cancel 0,tray cancel 2"), 0, false);
    row("tray recipe without trays", QStringLiteral("tray start t-1 0"), 0, true);
    row("tray recipe without trays, then an end", QStringLiteral("tray start t-1 0,tray end t-1 0"), 0, false);
    row("tray cooking interrupted", QStringLiteral("tray start t-1 21,cook again,tray interrupted"), 0, false);
    row("tray cooking stopped", QStringLiteral("tray start t-1 21,tray stopped"), 0, false);
    row("error while cooking", QStringLiteral("cook start,cook again,error 17.1.2.3"), 0, false);
    row("end after an error", QStringLiteral("cook start,error 17.1.2.3,cook end"), 0, false);
    row("start after an error", QStringLiteral("cook start,error 17.1.2.3,cook again"), 1, true, 2);
    row("board assertion while cooking", QStringLiteral("tray start t-1 3,assert sibmain 120"), 0, false);
    row("silent cloud agent while cooking", QStringLiteral("cook start,error 40.99.1.0"), 1, true);
    row("shelves resumed on two trays", QStringLiteral("shelves resume t-2 5 1"), 2, true);
    row("resumed shelves end", QStringLiteral("shelves resume t-2 5 1,tray end t-2 5"), 0, false);
    row("manual cooking resumed", QStringLiteral("cook resume 1"), 1, true);
    row("ended cooking taken up", QStringLiteral("cook resume ended"), 0, false);
    row("ended cooking taken up with its shelf timers", QStringLiteral("cook resume extension"), 0, false);
    row("cleaning starts nothing", QStringLiteral("clean start"), 0, false);
    row("cleaning stops nothing", QStringLiteral("cook start,clean start,clean cancel,clean end"), 1, true);
    row("oven events change nothing", QStringLiteral("cook start,door open,door close,shutdown,flush start"), 1, true);
}

void TestHaccpRecorder::dataTimer()
{
    QFETCH(QStringList, events);
    QFETCH(int, running);
    QFETCH(bool, timerActive);
    QFETCH(int, timerStarts);

    RecorderRig rig;
    for (const QString& event : qAsConst(events))
        QVERIFY2(rig.play(event), qPrintable(event));
    QCOMPARE(rig.haccp.getImpl()->getRunningPrograms(), running);
    QCOMPARE(rig.dataTimer->isActive(), timerActive);
    if (timerActive) {
        QCOMPARE(rig.dataTimer->interval(), 10000);
        QVERIFY(!rig.dataTimer->isSingleShot());
        // A start while it runs does not restart it.
        QCOMPARE(rig.dataTimer->startCount(), timerStarts);
    }
}

void TestHaccpRecorder::timerTickWritesTemperaturesAlone()
{
    RecorderRig rig;
    QVERIFY(rig.play(QStringLiteral("cook start")));
    rig.lines.clear();
    rig.emitted.clear();
    rig.temperatures(-1250, 7399);
    QVERIFY(rig.play(QStringLiteral("tick")));
    QCOMPARE(rig.lines, QStringList {QStringLiteral("#;5;2019.3.7;08.05.09;-1250;7399")});
    // Whole degrees, truncated toward zero.
    QCOMPARE(rig.emitted, QStringList {QStringLiteral("cookingTemp: #;6;2019.3.7;08.05.09;-12;73")});

    QVERIFY(rig.play(QStringLiteral("cook end")));
    rig.lines.clear();
    QVERIFY(!rig.play(QStringLiteral("tick")));
    QVERIFY(rig.lines.isEmpty());
}

void TestHaccpRecorder::interval_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: no setting
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<QVariant>("storedAfter");
    QTest::newRow("missing: 10 s, stored") << QVariant() << 10000 << QVariant(10);
    QTest::newRow("30 s") << QVariant(30) << 30000 << QVariant(30);
    QTest::newRow("lowest") << QVariant(10) << 10000 << QVariant(10);
    QTest::newRow("highest") << QVariant(240) << 240000 << QVariant(240);
    QTest::newRow("0 would spin") << QVariant(0) << 10000 << QVariant(0);
    QTest::newRow("negative") << QVariant(-5) << 10000 << QVariant(-5);
    QTest::newRow("above the range") << QVariant(3600) << 240000 << QVariant(3600);
    QTest::newRow("no number") << QVariant(QStringLiteral("often")) << 10000 << QVariant(QStringLiteral("often"));
}

void TestHaccpRecorder::interval()
{
    QFETCH(QVariant, stored);
    QFETCH(int, intervalMs);
    QFETCH(QVariant, storedAfter);

    RecorderRig rig;
    SettingsFromFilesystem settings(rig.work.filePath(QStringLiteral("settings")));
    if (stored.isValid())
        settings.get(QStringLiteral("logging.logDataInterval")).setValue(stored);
    rig.haccp.reconfigure(settings);
    QCOMPARE(settings.get(QStringLiteral("logging.logDataInterval")).getValue(), storedAfter);
    QVERIFY(rig.play(QStringLiteral("cook start")));
    QCOMPARE(rig.dataTimer->interval(), intervalMs);

    if (!stored.isValid()) {
        // Written with the next save, as the model does after reconfigure.
        QVERIFY(settings.save());
        SettingsFromFilesystem reread(rig.work.filePath(QStringLiteral("settings")));
        QCOMPARE(reread.get(QStringLiteral("logging.logDataInterval")).toInt(), 10);
    }
}

void TestHaccpRecorder::newIntervalAtNextStart()
{
    RecorderRig rig;
    SettingsFromFilesystem settings(rig.work.filePath(QStringLiteral("settings")));
    rig.haccp.reconfigure(settings);
    QVERIFY(rig.play(QStringLiteral("cook start")));
    settings.get(QStringLiteral("logging.logDataInterval")).setValue(60);
    rig.haccp.reconfigure(settings);
    QCOMPARE(rig.dataTimer->interval(), 10000);
    QVERIFY(rig.play(QStringLiteral("cook again")));
    QCOMPARE(rig.dataTimer->interval(), 10000);
    QVERIFY(rig.play(QStringLiteral("cook end")));
    QVERIFY(rig.play(QStringLiteral("cook end")));
    QVERIFY(rig.play(QStringLiteral("cook again")));
    QCOMPARE(rig.dataTimer->interval(), 60000);
}

void TestHaccpRecorder::recordsReachFileFromBackgroundThread()
{
    RecorderRig rig;
    // The rig's own recorder would write into the same file.
    rig.haccp.getImpl()->disconnect();
    // The program makes the folder at its start.
    QVERIFY(QDir(rig.work.path()).mkpath(QStringLiteral("log")));
    // Adopted by a model, so that init() finds the background thread.
    SettingsFromFilesystem settings(rig.work.filePath(QStringLiteral("settings")));
    BaseApplication app(&settings);
    auto* model = new BaseDomainModel;
    app.setModel(model);
    auto* haccp = new HaccpManager(&rig.oven, &rig.individual, nullptr, &rig.parallel, &rig.cooking, nullptr,
                                   &rig.cleaning, &rig.errors, &rig.shutdown, nullptr, new ManualTimer,
                                   &RecorderRig::now, new ManualTimer);
    QCOMPARE(haccp->getImpl()->getLogFile(), QStringLiteral("log/00000001.log"));
    // A record before init: the door's first report during the boot.
    emit rig.oven.doorClosed();
    model->addManager(haccp);
    model->start();
    QCOMPARE(haccp->getImpl()->getRecordNumber(), 5);

    // Nothing reaches the file before a sync; the shutdown record asks
    // for one, as the board cuts the power soon after.
    QTest::qWait(50);
    QVERIFY(!rig.work.exists(QStringLiteral("log/00000001.log")));
    rig.shutdown.request();
    const QByteArray expected = "!;1;2019.3.7;08.05.09;303;0\r\n"
                                "#;2;2019.3.7;08.05.09;18550;6420\r\n"
                                "!;4;2019.3.7;08.05.09;404;0\r\n"
                                "!;5;2019.3.7;08.05.09;402;0\r\n"
                                "#;6;2019.3.7;08.05.09;18550;6420\r\n";
    QTRY_COMPARE_WITH_TIMEOUT(rig.work.read(QStringLiteral("log/00000001.log")), expected, StateWaitMs);
}

// A power cut loses no food-safety record older than the sync timer's two
// seconds at most: the first record of a batch starts the timer once, and
// when it fires everything handed over is in the file (read at once, as
// after a kill).
void TestHaccpRecorder::recordsOnDiskSoonAfterTheirEvent()
{
    RecorderRig rig;
    rig.haccp.getImpl()->disconnect();
    QVERIFY(QDir(rig.work.path()).mkpath(QStringLiteral("log")));
    SettingsFromFilesystem settings(rig.work.filePath(QStringLiteral("settings")));
    BaseApplication app(&settings);
    auto* model = new BaseDomainModel;
    app.setModel(model);
    auto* syncTimer = new ManualTimer;
    auto* haccp = new HaccpManager(&rig.oven, &rig.individual, nullptr, &rig.parallel, &rig.cooking, nullptr,
                                   &rig.cleaning, &rig.errors, &rig.shutdown, nullptr, new ManualTimer,
                                   &RecorderRig::now, syncTimer);
    const QString file = haccp->getImpl()->getLogFile();
    model->addManager(haccp);
    model->start(); // the start record

    QVERIFY(syncTimer->isActive());
    QVERIFY(syncTimer->isSingleShot());
    QVERIFY(syncTimer->interval() > 0 && syncTimer->interval() <= 2000);
    QVERIFY(syncTimer->fire());
    QTRY_COMPARE_WITH_TIMEOUT(rig.work.read(file), QByteArray("!;1;2019.3.7;08.05.09;404;0\r\n"), StateWaitMs);
    QVERIFY(!syncTimer->isActive());

    // Ten door cycles and an error: one batch, one start of the timer.
    for (int i = 0; i < 10; ++i) {
        QVERIFY(rig.play(QStringLiteral("door open")));
        QVERIFY(rig.play(QStringLiteral("door close")));
    }
    QVERIFY(rig.play(QStringLiteral("error 5.1.0.0")));
    QCOMPARE(syncTimer->startCount(), 2);
    QVERIFY(syncTimer->fire());
    QTRY_COMPARE_WITH_TIMEOUT(rig.work.read(file).count("\r\n"), 1 + 2 * 20 + 2, StateWaitMs);
    const QList<QByteArray> lines = rig.work.read(file).split('\n');
    QCOMPARE(lines.at(41), QByteArray("E;62;2019.3.7;08.05.09;E5.1.0.0\r"));
    QCOMPARE(lines.at(42), QByteArray("#;63;2019.3.7;08.05.09;18550;6420\r"));
}

// The background thread is busy for as long as it takes (a cookbook from a
// slow stick, a cloud request stored): a record is on the disk at the sync
// after its event all the same.
void TestHaccpRecorder::recordsOnDiskBesideHeldBackgroundJob()
{
    RunningRecorder recorder;
    HeldJob job(recorder.app->getBackgroundThread());
    QVERIFY(job.waitStarted());
    recorder.model->start();
    QVERIFY(recorder.rig.play(QStringLiteral("door open")));
    QVERIFY(recorder.syncTimer->fire());
    QTRY_COMPARE_WITH_TIMEOUT(recorder.written(), QByteArray("!;1;2019.3.7;08.05.09;404;0\r\n"
                                                             "!;2;2019.3.7;08.05.09;302;0\r\n"
                                                             "#;3;2019.3.7;08.05.09;18550;6420\r\n"),
                              StateWaitMs);
    // The shutdown record too, while the job still runs.
    QVERIFY(recorder.rig.play(QStringLiteral("shutdown")));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.written().endsWith("!;5;2019.3.7;08.05.09;402;0\r\n"
                                                         "#;6;2019.3.7;08.05.09;18550;6420\r\n"),
                             StateWaitMs);
}

// While one write is under way on a slow disk, the records that come meanwhile,
// each batch with its own sync, all go out with the next write: the delay
// stays one write and one batch, it does not grow with every batch queued.
void TestHaccpRecorder::slowDiskBatchesRecordsIntoNextWrite()
{
    // Outlives the recorder: a write under way always finds its reader.
    std::optional<FifoReader> disk;
    RunningRecorder recorder;
    const QString name = QFileInfo(recorder.file()).fileName();
    QCOMPARE(::mkfifo(QFile::encodeName(recorder.file()).constData(), 0600), 0);
    FolderEvents events(recorder.rig.work.filePath(QStringLiteral("log")));
    QVERIFY(events.isValid());

    recorder.model->start();
    bool played = recorder.syncTimer->fire(); // this write waits for the disk
    for (int i = 0; i < 5; ++i) {
        played = recorder.rig.play(QStringLiteral("door open")) && played;
        played = recorder.rig.play(QStringLiteral("door close")) && played;
        played = recorder.syncTimer->fire() && played;
    }
    disk.emplace(recorder.file());
    QVERIFY(played);
    QVERIFY(disk->isOpen());
    QTRY_COMPARE_WITH_TIMEOUT(disk->read().count("\r\n"), 1 + 5 * 4, StateWaitMs);
    QVERIFY(disk->read().startsWith("!;1;2019.3.7;08.05.09;404;0\r\n!;2;2019.3.7;08.05.09;302;0\r\n"));
    QVERIFY(disk->read().endsWith("!;29;2019.3.7;08.05.09;303;0\r\n#;30;2019.3.7;08.05.09;18550;6420\r\n"));
    // Every request handled before the writes are counted: the recorder's
    // end waits for the logger's thread.
    delete recorder.haccp;
    QVERIFY2(events.writesClosed(name) <= 2, qPrintable(QString::number(events.writesClosed(name))));
}

void TestHaccpRecorder::endWritesEveryRecordAndStopsThread_data()
{
    QTest::addColumn<bool>("wholeApplication");
    QTest::newRow("the recorder goes") << false;
    QTest::newRow("the application ends") << true;
}

// Records handed over but not yet synced when the program ends are written,
// the logger's thread ends, and nothing waits for the background thread.
void TestHaccpRecorder::endWritesEveryRecordAndStopsThread()
{
    QFETCH(bool, wholeApplication);
    auto recorder = std::make_unique<RunningRecorder>();
    const QString file = recorder->file();
    auto job = std::make_unique<HeldJob>(recorder->app->getBackgroundThread());
    QVERIFY(job->waitStarted());
    recorder->model->start();
    QVERIFY(recorder->rig.play(QStringLiteral("door open")));
    QVERIFY(recorder->rig.play(QStringLiteral("error 5.1.0.0")));
    auto* loggerThread = recorder->haccp->getImpl()->findChild<QThread*>();
    QVERIFY(loggerThread);
    QVERIFY(loggerThread != recorder->app->getBackgroundThread());
    std::atomic<bool> ended {false};
    QObject::connect(loggerThread, &QThread::finished, [&ended] { ended = true; });

    const QByteArray expected = "!;1;2019.3.7;08.05.09;404;0\r\n"
                                "!;2;2019.3.7;08.05.09;302;0\r\n"
                                "#;3;2019.3.7;08.05.09;18550;6420\r\n"
                                "E;5;2019.3.7;08.05.09;E5.1.0.0\r\n"
                                "#;6;2019.3.7;08.05.09;18550;6420\r\n";
    if (!wholeApplication) {
        delete recorder->haccp;
        QVERIFY(ended);
        QCOMPARE(recorder->rig.work.read(file), expected);
        return;
    }
    job.reset(); // the application waits for its background thread
    recorder->app.reset();
    QVERIFY(ended);
    QCOMPARE(recorder->rig.work.read(file), expected);
}

// Whoever must know that the records are safe (the panel, before it tells
// the board it may cut the power) hears so only once the write that holds
// everything handed over before the request has returned, the shutdown
// record among them: not while that write still waits for the disk.
void TestHaccpRecorder::syncHandedOverTellsOnceWritten()
{
    std::optional<FifoReader> disk;
    RunningRecorder recorder;
    QCOMPARE(::mkfifo(QFile::encodeName(recorder.file()).constData(), 0600), 0);
    disk.emplace(recorder.file());
    QVERIFY(disk->isOpen());
    // Whatever happens, the write ends before the recorder waits for it.
    const auto drain = qScopeGuard([&disk] { disk->read(); });
    recorder.model->start();
    // Everything below reaches the logger's thread at once, as when it
    // comes while that thread is busy.
    auto* loggerThread = recorder.haccp->getImpl()->findChild<QThread*>();
    QVERIFY(loggerThread);
    HeldJob busy(loggerThread);
    QVERIFY(busy.waitStarted());
    // A record as long as the pipe holds: the batch's write waits for the
    // reader before its end.
    recorder.rig.cleaning.profileName = QString(disk->capacity(), QLatin1Char('p'));
    QVERIFY(recorder.rig.play(QStringLiteral("clean start")));
    QVERIFY(recorder.rig.play(QStringLiteral("shutdown")));
    int told = 0;
    bool synced = true;
    QByteArray whenTold;
    QThread* toldOn = nullptr;
    recorder.haccp->syncHandedOver([&](bool ok) {
        ++told;
        synced = ok;
        whenTold = disk->read();
        toldOn = QThread::currentThread();
    });
    busy.release();

    QTRY_COMPARE_WITH_TIMEOUT(disk->available(), disk->capacity(), StateWaitMs);
    QCoreApplication::processEvents();
    QCOMPARE(told, 0);
    QVERIFY(disk->read().size() >= disk->capacity()); // the rest fits: the write ends
    QTRY_COMPARE_WITH_TIMEOUT(told, 1, StateWaitMs);
    QCOMPARE(toldOn, QThread::currentThread());
    QVERIFY(whenTold.startsWith("!;1;2019.3.7;08.05.09;404;0\r\n&;2;2019.3.7;08.05.09;START;"));
    QVERIFY(whenTold.endsWith("#;3;2019.3.7;08.05.09;18550;6420\r\n"
                              "!;5;2019.3.7;08.05.09;402;0\r\n"
                              "#;6;2019.3.7;08.05.09;18550;6420\r\n"));
    QCOMPARE(whenTold.count("\r\n"), 5);
    // A FIFO takes no sync: the word is that the disk did not confirm.
    QVERIFY(!synced);
}

// A log that cannot be written is reported, and its records wait in memory
// for the next write that can.
void TestHaccpRecorder::syncHandedOverTellsWhenLogCannotBeWritten()
{
    RunningRecorder recorder;
    QVERIFY(QDir(recorder.rig.work.filePath(QStringLiteral("log"))).removeRecursively());
    recorder.model->start();
    std::optional<bool> synced;
    recorder.haccp->syncHandedOver([&synced](bool ok) { synced = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(synced.has_value(), StateWaitMs);
    QVERIFY(!*synced);

    QVERIFY(QDir(recorder.rig.work.path()).mkpath(QStringLiteral("log")));
    synced.reset();
    recorder.haccp->syncHandedOver([&synced](bool ok) { synced = ok; });
    QTRY_VERIFY_WITH_TIMEOUT(synced.has_value(), StateWaitMs);
    QVERIFY(*synced);
    QCOMPARE(recorder.written(), QByteArray("!;1;2019.3.7;08.05.09;404;0\r\n"));
}

KAVREL_TEST_GUILESS_MAIN(TestHaccpRecorder)
#include "tst_haccprecorder.moc"
