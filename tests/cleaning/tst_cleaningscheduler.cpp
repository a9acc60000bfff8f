// The weekly cleaning reminders, walked through with a hand-driven clock and
// wake-up timer: reminders from the start time at the program's interval,
// the final warning at the force time, held back while the oven is busy,
// skipped while an automatic cleaning runs, and the start of the due program
// when the user accepts: over the real cleaning manager, nothing reaches the
// board until the food is out and the door closed.

#include "CleaningRig.h"
#include "FakeCleaningManager.h"
#include "ManualTimer.h"
#include "TestRegistry.h"

#include "cleaning/CleaningViewController.h"
#include "cleaning/UserCleaningProfileScheduler.h"
#include "core/BaseDomainModel.h"
#include "core/NotificationManager.h"
#include "core/OvenSound.h"
#include "core/SoundPlayerDummy.h"
#include "core/TaskNotification.h"

#include <memory>

namespace {

// Monday, 4 March 2024.
const QDate monday(2024, 3, 4);

// One program of a test's list. Rows fill it by position in braces, so the order of the fields
// matters: a row that wants another active has to spell out id first.
struct Program
{
    QString name;
    // Day flags of UserCleaningProfile, combined with "|" for several days.
    int days;
    QTime start;
    QTime force;
    // Minutes between two reminders; 0 is a case of its own, see week_data().
    int interval;
    int id = 4;
    bool active = true;
};

// One reminder as the user sees it: when, and at which dialog level.
QString reminder(const QDateTime& at, int level)
{
    return at.toString(QStringLiteral("ddd hh:mm:ss")) + QStringLiteral(" L") + QString::number(level);
}

} // namespace

// QFETCH can only carry a QList<Program> when Program is known to the meta-type system. This has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Program)

class TestCleaningScheduler : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so no
    // schedule, clock or log carries over from one row to the next.
    void init();
    void cleanup();

    void week_data();
    void week();
    void busyHoldsRemindersBack();
    void runningAutomaticCleaningSkipsTheOpenWindow();
    void newWeekStartsAgain();
    void acceptingStartsTheDueProgram();
    void acceptedStartWaitsForTheFoodOut_data();
    void acceptedStartWaitsForTheFoodOut();
    void listChangeRebuildsTheSchedule();
    void initOnce();

private:
    // The reminders (level 1 and above) and messages until the given moment.
    QStringList walkUntil(const QDateTime& end, QStringList* messages = nullptr);
    void build(const QList<Program>& programs, const QDateTime& start);
    // The second pass delivers what may still be queued after the first, so that a test sees the
    // result of a signal and not a half-way state.
    void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    // The scheduler's clock. It reads this field through a lambda, so time stands still until a
    // test or walkUntil() sets it.
    QDateTime now;
    std::unique_ptr<BaseDomainModel> model;
    std::unique_ptr<FakeCleaningManager> manager;
    std::unique_ptr<NotificationManager> notifications;
    std::unique_ptr<OvenSound> sound;
    // Belongs to the model once addManager() has it, so it must be set to null, not deleted, when
    // the model goes.
    UserCleaningProfileScheduler* scheduler = nullptr;
    // The scheduler's wake-up timer, kept here so that a test can read the armed interval and fire
    // it by hand.
    ManualTimer* timer = nullptr;
    // The level of each event, 0 included; shown below leaves level 0 out.
    QList<int> levels;
    QStringList infos;
    QStringList shown;
};

void TestCleaningScheduler::init()
{
    model = std::make_unique<BaseDomainModel>();
    manager = std::make_unique<FakeCleaningManager>();
    // 4 is the default id of a Program, 13 the one acceptingStartsTheDueProgram() uses.
    manager->durations.insert(4, 3000);
    manager->durations.insert(13, 3000);
    sound = std::make_unique<OvenSound>(new SoundPlayerDummy(model.get()), nullptr);
    // This timer is the notification manager's own. No pointer to it is kept, so no test fires it;
    // the walks only drive the scheduler's.
    notifications = std::make_unique<NotificationManager>(sound.get(), new ManualTimer, nullptr);
    levels.clear();
    infos.clear();
    shown.clear();
    // The stamp is taken from the clock when the signal arrives. It is the armed moment because
    // walkUntil() moves the clock before it fires the timer and settles before the next step.
    connect(notifications.get(), &NotificationManager::cleaningProfileEvent, this, [this](int level) {
        levels << level;
        if (level > 0)
            shown << reminder(now, level);
    });
    connect(notifications.get(), &NotificationManager::cleaningProfileInfo, this,
            [this](const QString& name, const QString& time) { infos << name + QLatin1Char(' ') + time; });
}

void TestCleaningScheduler::cleanup()
{
    // The scheduler was given plain pointers to the manager and the notifications, so it has to go
    // before either of them. The notifications go before the sound they were built on for the same
    // reason.
    model.reset(); // takes the scheduler
    scheduler = nullptr;
    notifications.reset();
    sound.reset();
    manager.reset();
}

// Fills the list first and creates the scheduler after it, so init() finds the complete list with
// the clock already at the start. Events signalled while it settles end up in levels, infos and
// shown before the test's first check.
void TestCleaningScheduler::build(const QList<Program>& programs, const QDateTime& start)
{
    now = start;
    UserCleaningProfileManager* list = manager->getUserCleaningProfileManager();
    for (const Program& p : programs) {
        UserCleaningProfile profile;
        profile.setName(p.name);
        profile.setAlarmDays(p.days);
        profile.setAlarmTime(p.start);
        profile.setForceTime(p.force);
        profile.setAlarmInterval(p.interval);
        profile.setCleaningProfileId(p.id);
        // Comes back as the second number of the fake's "loadProfile 13 1".
        profile.setOptions(1);
        profile.setActive(p.active);
        list->addProfile(profile);
    }
    timer = new ManualTimer;
    scheduler = new UserCleaningProfileScheduler(manager.get(), notifications.get(), [this] { return now; }, timer);
    model->addManager(scheduler);
    scheduler->init();
    settle();
}

// Plays the scheduler forward without real waiting and returns the reminders of this walk alone.
// Afterwards the clock stands at the last moment fired, not at the given end, and the timer stays
// armed, so a second call goes on where the first one stopped.
QStringList TestCleaningScheduler::walkUntil(const QDateTime& end, QStringList* messages)
{
    QStringList texts;
    QMetaObject::Connection c = connect(notifications.get(), &NotificationManager::messageNotificationRequested, this,
                                        [&texts](const QString& text, int type) {
                                            texts << text + QLatin1Char('/') + QString::number(type);
                                        });
    // Drops what build() or an earlier walk has logged.
    shown.clear();
    // Each step: the clock runs to the armed moment, the timer fires.
    for (int guard = 0; guard < 10000; ++guard) {
        // A timer left unarmed means nothing more is planned. The guard in the loop ends a walk
        // whose timer keeps rearming without getting anywhere.
        if (!timer->isActive())
            break;
        // The interval is in milliseconds: at 05:00 with 3600000 armed, the next moment is 06:00.
        const QDateTime next = now.addMSecs(timer->interval());
        // A moment exactly at the end still fires, so a walk until 06:00 includes the 06:00
        // reminder. A later one stays armed and the clock is not moved.
        if (next > end)
            break;
        // Must come before fire(): the scheduler and the log both read the clock while the timer's
        // signal is handled.
        now = next;
        timer->fire();
        settle();
    }
    // The lambda holds a reference to the local list, while the connection's context, the test
    // object, outlives this call. Left connected, the next message would write into a dead list.
    disconnect(c);
    if (messages)
        *messages = texts;
    return shown;
}

void TestCleaningScheduler::week_data()
{
    QTest::addColumn<QList<Program>>("programs");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("messages");

    QStringList mondayAndFriday;
    QStringList messages;
    for (const char* day : {"Mon", "Fri"}) {
        // Stops at 06:50, because at 07:00 the final warning takes the reminder's place. Each day
        // thus gives six reminders and one warning, 14 lines for the two days.
        for (int m = 0; m < 60; m += 10) {
            mondayAndFriday << QStringLiteral("%1 06:%2:00 L2").arg(QLatin1String(day)).arg(m, 2, 10, QLatin1Char('0'));
            // The part after the slash is the message type that walkUntil() appends.
            messages << QStringLiteral("Time for a cleaning/3");
        }
        mondayAndFriday << QStringLiteral("%1 07:00:00 L3").arg(QLatin1String(day));
        messages << QStringLiteral("This is your final warning/3");
    }
    const int monAndFri = UserCleaningProfile::Monday | UserCleaningProfile::Friday;
    QTest::newRow("Monday and Friday 06:00-07:00 every 10 min")
        << QList<Program>{{"Kitchen", monAndFri, QTime(6, 0), QTime(7, 0), 10}} << mondayAndFriday << messages;

    // Minutes that are no longer an int as seconds: no reminder fits
    // before the force time.
    QTest::newRow("interval of 40000000 min: the first reminder, then the final warning")
        << QList<Program>{{"Kitchen", UserCleaningProfile::Tuesday, QTime(6, 0), QTime(7, 0), 40000000}}
        << QStringList{"Tue 06:00:00 L2", "Tue 07:00:00 L3"}
        << QStringList{"Time for a cleaning/3", "This is your final warning/3"};
    QTest::newRow("interval 0: only the final warning")
        << QList<Program>{{"Kitchen", UserCleaningProfile::Tuesday, QTime(6, 0), QTime(7, 0), 0}}
        << QStringList{"Tue 07:00:00 L3"} << QStringList{"This is your final warning/3"};
    // With both times at 09:00 there is no room for a reminder before the force time.
    QTest::newRow("start not before force: only the final warning")
        << QList<Program>{{"Kitchen", UserCleaningProfile::Sunday, QTime(9, 0), QTime(9, 0), 10}}
        << QStringList{"Sun 09:00:00 L3"} << QStringList{"This is your final warning/3"};
    // Under this name two minutes come out as 40 s: reminders at 0, 40 and 80 s, and the moment at
    // 120 s is already the force time, 10:02.
    QTest::newRow("demo, interval 2: every 40 s")
        << QList<Program>{{"demo", UserCleaningProfile::Wednesday, QTime(10, 0), QTime(10, 2), 2}}
        << QStringList{"Wed 10:00:00 L2", "Wed 10:00:40 L2", "Wed 10:01:20 L2", "Wed 10:02:00 L3"}
        << QStringList{"Time for a cleaning/3", "Time for a cleaning/3", "Time for a cleaning/3",
                       "This is your final warning/3"};
    // The capital letter makes the difference: the name is compared with its case, so this program
    // keeps its full two minutes.
    QTest::newRow("not demo, interval 2: every 2 min")
        << QList<Program>{{"Demo", UserCleaningProfile::Wednesday, QTime(10, 0), QTime(10, 4), 2}}
        << QStringList{"Wed 10:00:00 L2", "Wed 10:02:00 L2", "Wed 10:04:00 L3"}
        << QStringList{"Time for a cleaning/3", "Time for a cleaning/3", "This is your final warning/3"};
    // Only the second program's times show up. The first one's 08:10 reminder and its 08:20
    // warning never appear.
    QTest::newRow("two programs at the same moment: the later one")
        << QList<Program>{{"First", UserCleaningProfile::Thursday, QTime(8, 0), QTime(8, 20), 10},
                          {"Second", UserCleaningProfile::Thursday, QTime(8, 0), QTime(8, 30), 15}}
        << QStringList{"Thu 08:00:00 L2", "Thu 08:15:00 L2", "Thu 08:30:00 L3"}
        << QStringList{"Time for a cleaning/3", "Time for a cleaning/3", "This is your final warning/3"};
    QTest::newRow("inactive program: nothing")
        << QList<Program>{{"Off", UserCleaningProfile::AllDays, QTime(8, 0), QTime(8, 20), 10, 4, false}}
        << QStringList{} << QStringList{};
    // The window closed at 02:00 and the walk starts at 05:00. The program's next Monday lies
    // beyond the end of the walk.
    QTest::newRow("already past this week: nothing")
        << QList<Program>{{"Early", UserCleaningProfile::Monday, QTime(1, 0), QTime(2, 0), 10}} << QStringList{}
        << QStringList{};
}

void TestCleaningScheduler::week()
{
    QFETCH(QList<Program>, programs);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);

    build(programs, QDateTime(monday, QTime(5, 0)));
    QStringList texts;
    // Sunday 23:59 is one minute short of the next week, so no day of the schedule can come up
    // twice.
    QCOMPARE(walkUntil(QDateTime(monday.addDays(6), QTime(23, 59)), &texts), expected);
    QCOMPARE(texts, messages);
}

// While a task is running, the schedule keeps its times but each event comes at level 1, even the
// one at the force time, which would otherwise be level 3.
void TestCleaningScheduler::busyHoldsRemindersBack()
{
    build({{"Kitchen", UserCleaningProfile::Monday, QTime(6, 0), QTime(6, 20), 10}}, QDateTime(monday, QTime(5, 0)));
    TaskNotification* tasks = model->getTaskNotification();
    const int task = tasks->registerTask();
    tasks->startTask(task);
    QVERIFY(scheduler->isBusy());
    QCOMPARE(walkUntil(QDateTime(monday, QTime(8, 0))),
             (QStringList{"Mon 06:00:00 L1", "Mon 06:10:00 L1", "Mon 06:20:00 L1"}));
}

void TestCleaningScheduler::runningAutomaticCleaningSkipsTheOpenWindow()
{
    const int monAndTue = UserCleaningProfile::Monday | UserCleaningProfile::Tuesday;
    build({{"Kitchen", monAndTue, QTime(6, 0), QTime(7, 0), 30}}, QDateTime(monday, QTime(6, 15)));
    // The Monday window was open at the start.
    QCOMPARE(scheduler->getDueEntry(), 0);
    // The time given with the name is the force time, not the start.
    QCOMPARE(infos.last(), QStringLiteral("Kitchen 07:00"));

    // An automatic cleaning starts: the open window is skipped (level 0), the
    // Tuesday entry is armed instead.
    manager->loadProfile(CleaningProfile::Type(4), CleaningProfile::NoOptions);
    // The fake only records, so the test sends the manager's signals itself. The profile has to be
    // loaded first, since its type decides whether the run counts as automatic.
    emit manager->cleaningStarted();
    QVERIFY(scheduler->isScheduledCleaningRunning());
    // Only the level that next() produces is to be compared below.
    levels.clear();
    emit scheduler->next();
    settle();
    QCOMPARE(levels, QList<int>{0});
    // Monday's 06:30 reminder and 07:00 warning are gone. Tuesday's comes at its usual level
    // although the cleaning still counts as running: only the window open at the time is skipped.
    QCOMPARE(walkUntil(QDateTime(monday.addDays(1), QTime(6, 0))), QStringList{"Tue 06:00:00 L2"});

    // Finishing alone keeps the flag; the confirmation clears it.
    emit manager->cleaningFinished();
    QVERIFY(scheduler->isScheduledCleaningRunning());
    emit manager->cleaningFinishConfirmed();
    QVERIFY(!scheduler->isScheduledCleaningRunning());

    // A special program is no automatic cleaning.
    manager->loadProfile(CleaningProfile::SpecialMultiDosage, CleaningProfile::NoOptions);
    emit manager->cleaningStarted();
    QVERIFY(!scheduler->isScheduledCleaningRunning());
}

void TestCleaningScheduler::newWeekStartsAgain()
{
    build({{"Kitchen", UserCleaningProfile::Monday, QTime(6, 0), QTime(6, 10), 10}},
          QDateTime(monday, QTime(12, 0)));
    // Past for this week: the keeper waits for the next one.
    QCOMPARE(timer->interval(), int(QDateTime(monday, QTime(12, 0)).secsTo(QDateTime(monday.addDays(7), QTime(0, 0)))
                                    * 1000));
    // The walk first passes Monday 00:00, where the new week is set up without any reminder of its
    // own.
    QCOMPARE(walkUntil(QDateTime(monday.addDays(7), QTime(23, 0))),
             (QStringList{"Mon 06:00:00 L2", "Mon 06:10:00 L3"}));
    // The reminder strings carry only the name of the day, so the date has to show that this was
    // the following Monday.
    QCOMPARE(now.date(), monday.addDays(7));
    QCOMPARE(scheduler->getTimeKeeper()->getWeekStart(), QDateTime(monday.addDays(7), QTime(0, 0)));
}

void TestCleaningScheduler::acceptingStartsTheDueProgram()
{
    build({{"Kitchen", UserCleaningProfile::Monday, QTime(6, 0), QTime(7, 0), 10, 13}},
          QDateTime(monday, QTime(5, 0)));
    QSignalSpy requested(manager.get(), &CleaningManager::startRequested);
    // Accepted before any window opened: nothing starts.
    emit notifications->startScheduledCleaning();
    QVERIFY(!manager->calls.contains(QStringLiteral("startCleaning")));
    QCOMPARE(requested.size(), 0);

    // Firing the 06:00 moment opens the window, and entry 0 becomes the due one.
    walkUntil(QDateTime(monday, QTime(6, 0)));
    QCOMPARE(scheduler->getDueEntry(), 0);
    // Accepted after the window closed: the entry whose window was open last.
    walkUntil(QDateTime(monday, QTime(9, 0)));
    // Leaves only the calls made by the acceptance to be compared.
    manager->calls.clear();
    emit notifications->startScheduledCleaning();
    settle();
    // Loaded, and its start asked of the screen's preparation.
    QCOMPARE(manager->calls, (QStringList{"loadProfile 13 1"}));
    QCOMPARE(requested.size(), 1);
}

// The dialog's Start, at a reminder or at the final warning, over the real
// cleaning manager: the due program is loaded, but no step reaches the board
// before the screen has had the food taken out and the door closed; while a
// cleaning runs, it changes nothing; a program that does not run on this
// oven is not asked for, and the screen hears why.
void TestCleaningScheduler::acceptedStartWaitsForTheFoodOut_data()
{
    QTest::addColumn<QTime>("acceptedAt");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("program");

    QTest::newRow("reminder") << QTime(6, 10) << int(UserCleaningProfileScheduler::Reminder) << false << 4;
    QTest::newRow("final warning") << QTime(7, 0) << int(UserCleaningProfileScheduler::FinalWarning) << false << 4;
    QTest::newRow("while a cleaning runs") << QTime(6, 0) << int(UserCleaningProfileScheduler::Reminder) << true << 4;
    QTest::newRow("program not installed") << QTime(6, 0) << int(UserCleaningProfileScheduler::Reminder) << false
                                           << int(CleaningProfile::SpecialMultiDosage);
}

void TestCleaningScheduler::acceptedStartWaitsForTheFoodOut()
{
    QFETCH(QTime, acceptedAt);
    QFETCH(int, level);
    QFETCH(bool, running);
    QFETCH(int, program);
    // Program 4 has its file written below; the other id in the rows has none.
    const bool installed = program == 4;

    CleaningRig rig;
    ProfileFiles::ProfileStep run;
    run.duration = 600;
    QVERIFY(ProfileFiles::write(QStringLiteral("e2l11011.mld"), ProfileFiles::program({run, run}, 10)));
    QVERIFY(ProfileFiles::write(QStringLiteral("we1011.cln"), ProfileFiles::program({run}, 60)));
    // Both program files are written before this call.
    rig.configure();
    CleaningManagerImplementation* cleaning = rig.manager.get();
    UserCleaningProfile kitchen;
    kitchen.setName(QStringLiteral("Kitchen"));
    kitchen.setAlarmDays(UserCleaningProfile::Monday);
    kitchen.setAlarmTime(QTime(6, 0));
    kitchen.setForceTime(QTime(7, 0));
    kitchen.setAlarmInterval(10);
    kitchen.setCleaningProfileId(program);
    kitchen.setOptions(0);
    kitchen.setActive(true);
    cleaning->getUserCleaningProfileManager()->addProfile(kitchen);
    // This run starts before the scheduler exists and sends records of its own, hence the count
    // taken after it.
    if (running) {
        cleaning->loadProfile(CleaningProfile::WaterFlush, CleaningProfile::NoOptions);
        cleaning->startCleaning();
        QVERIFY(cleaning->isRunning());
    }
    const int recordsBefore = rig.link.records.size();

    now = QDateTime(monday, QTime(5, 0));
    timer = new ManualTimer;
    scheduler = new UserCleaningProfileScheduler(cleaning, notifications.get(), [this] { return now; }, timer);
    model->addManager(scheduler);
    scheduler->init();
    settle();
    walkUntil(QDateTime(monday, acceptedAt));
    // Holds for the running row too: the water flush does not keep the reminder from coming.
    QVERIFY(levels.contains(level));

    // The dialog's Start: the screen is asked to prepare the start.
    CleaningViewController screen(cleaning);
    // The screen and the spy have to exist before the Start, or the request and the failure would
    // go unheard.
    QSignalSpy failed(&screen, &CleaningViewController::cleaningStartFailed);
    notifications->startCleaning();
    settle();
    QCOMPARE(rig.link.records.size(), recordsBefore);
    QCOMPARE(cleaning->isRunning(), running);
    // A running program stays loaded. Otherwise the due one is loaded, even when it is not
    // installed and its start is then refused.
    QCOMPARE(int(cleaning->getCurrentProfile()->getType()), running ? int(CleaningProfile::WaterFlush) : program);
    QCOMPARE(screen.isStartRequested(), !running && installed);
    QCOMPARE(failed.size(), installed ? 0 : 1);
    // Reminders go on being armed.
    QVERIFY(timer->isActive());
    if (!running && installed) {
        QCOMPARE(cleaning->getCleaningState(), int(CleaningManager::Idle));
        // The food out, the door closed: the screen's Start runs the program.
        emit screen.startRequestTaken();
        QVERIFY(!screen.isStartRequested());
        emit screen.startClicked();
        QCOMPARE(rig.link.records.size(), 1);
        // The first step's 100 bytes follow two leading bytes in the program's data, so mid(2,
        // 100) cuts out step 0.
        QCOMPARE(rig.link.records.first(), ProfileFiles::record(ProfileFiles::program({run, run}, 10).mid(2, 100)));
    }
    // The scheduler works on the rig's manager, and the rig dies at the end of this function,
    // before cleanup() runs. The model therefore has to take the scheduler down here.
    model.reset();
    scheduler = nullptr;
}

void TestCleaningScheduler::listChangeRebuildsTheSchedule()
{
    build({}, QDateTime(monday, QTime(5, 0)));
    QVERIFY(scheduler->getEntries().isEmpty());
    QVERIFY(timer->isActive()); // the next week
    UserCleaningProfile profile;
    profile.setName(QStringLiteral("Late"));
    profile.setAlarmDays(UserCleaningProfile::Monday | UserCleaningProfile::Sunday);
    profile.setAlarmTime(QTime(20, 0));
    profile.setForceTime(QTime(21, 0));
    // No interval is set, so the reminders expected at the end, ten minutes apart, rest on the
    // default of a new profile.
    profile.setActive(true);
    manager->getUserCleaningProfileManager()->addProfile(profile);
    // A program whose times did not read back is left out.
    UserCleaningProfile broken = profile;
    // A default QTime is invalid. Days and force time stay good, so the start time alone keeps
    // this program out.
    broken.setAlarmTime(QTime());
    manager->getUserCleaningProfileManager()->addProfile(broken);
    manager->saveUserProfiles();
    settle();
    // One entry for each day of "Late", Monday and Sunday; the broken copy would have made it
    // four.
    QCOMPARE(scheduler->getEntries().size(), 2);
    QCOMPARE(infos.last(), QStringLiteral("Late 21:00"));
    QCOMPARE(walkUntil(QDateTime(monday, QTime(20, 25))), (QStringList{"Mon 20:00:00 L2", "Mon 20:10:00 L2", "Mon 20:20:00 L2"}));
}

void TestCleaningScheduler::initOnce()
{
    build({{"Kitchen", UserCleaningProfile::Monday, QTime(6, 0), QTime(7, 0), 10}}, QDateTime(monday, QTime(5, 0)));
    UserCleaningProfileTimeKeeper* keeper = scheduler->getTimeKeeper();
    // A second init() must not replace the time keeper, or the pointer taken above would no longer
    // be the one in use.
    scheduler->init();
    QCOMPARE(scheduler->getTimeKeeper(), keeper);
    QCOMPARE(keeper->getTimeScale(), 1);
    QCOMPARE(keeper->getWeekStart(), QDateTime(monday, QTime(0, 0)));
    // 05:00 is 18000 s after Monday's midnight, which is also the start of the week.
    QCOMPARE(keeper->getNowTimeSecs(true), 5 * 3600);
}

KAVREL_TEST_GUILESS_MAIN(TestCleaningScheduler)
#include "tst_cleaningscheduler.moc"
