// The standard oven's cleaning run: steps sent to the board byte by byte,
// the board's states followed, user interactions, cancels and the forced
// rinse, the boiler flush, errors, and the warm-start file that resumes a
// run after a power loss.

#include "BothLists.h"
#include "CleaningHaccp.h"
#include "CleaningRig.h"
#include "HostileFiles.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "cleaning/CleaningViewController.h"
#include "cleaning/UserCleaningProfileManager.h"
#include "errors/RecordsNotTaken.h"
#include "oven/OvenUse.h"
#include "sib/BoardModel.h"

#include <QElapsedTimer>

using namespace ProfileFiles;

namespace {

// The automatic program "regular, level 1" (type 4): five steps, detergent
// in step 1, care agent in step 3, restore points at 0, 2 and 4.
QList<ProfileStep> regularLevel1()
{
    ProfileStep s0;
    s0.duration = 100;
    s0.restorePoint = true;
    ProfileStep s1;
    s1.duration = 200;
    s1.detergent = 1;
    ProfileStep s2;
    s2.duration = 300;
    s2.restorePoint = true;
    ProfileStep s3;
    s3.duration = 400;
    s3.care = 1;
    ProfileStep s4;
    s4.duration = 1000;
    s4.restorePoint = true;
    return {s0, s1, s2, s3, s4};
}

ProfileStep ofType(int type, int duration = 60)
{
    ProfileStep s;
    s.type = type;
    s.duration = duration;
    return s;
}

void writeProgramSet()
{
    QVERIFY(write(QStringLiteral("e2l11011.mld"), program(regularLevel1(), 10)));
    ProfileStep rinse;
    rinse.duration = 120;
    ProfileStep rinse2;
    rinse2.duration = 180;
    QVERIFY(write(QStringLiteral("fe1011.cln"), program({rinse, rinse2}, 50)));
    // Water flush: a single step.
    QVERIFY(write(QStringLiteral("we1011.cln"), program({ofType(0, 600)}, 60)));
    // Semi-automatic: asks for detergent and care agent between runs.
    ProfileStep dosing = ofType(0, 200);
    dosing.detergent = 1;
    QVERIFY(write(QStringLiteral("me1011.cln"),
                  program({ofType(0, 100), ofType(7, 1), dosing, ofType(8, 1), ofType(0, 300)}, 70)));
    // Multi-dosage special: the other requests and a step of a type the
    // panel does not know.
    QVERIFY(write(QStringLiteral("ce1011.mld"),
                  program({ofType(5, 1), ofType(0, 100), ofType(6, 1), ofType(99, 1), ofType(0, 100)}, 80)));
    ProfileStep addon;
    addon.duration = 500;
    QVERIFY(write(QStringLiteral("se1011.cln"), program({addon}, 90)));
    addon.duration = 700;
    QVERIFY(write(QStringLiteral("de1011.cln"), program({addon}, 95)));
}

// The bytes of step index (0-based) of a program file.
QByteArray stepBytes(const QString& name, int index)
{
    QFile file(QStringLiteral("cleaningProfiles/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll().mid(2 + 100 * index, 100);
}

// Each start and cancel of a run, as "started NAME" and "canceled NAME"
// with the program loaded at that moment, while listener lives.
void hearRuns(CleaningManager* manager, QObject* listener, QStringList* heard)
{
    QObject::connect(manager, &CleaningManager::cleaningStarted, listener,
                     [=] { *heard << QStringLiteral("started ") + manager->getCurrentProfileName(); });
    QObject::connect(manager, &CleaningManager::cleaningCanceled, listener,
                     [=] { *heard << QStringLiteral("canceled ") + manager->getCurrentProfileName(); });
}

} // namespace

class TestCleaningManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { recordHaccp = false; }
    void runSendsStepsByteForByte();
    void lastStepMarks_data();
    void lastStepMarks();
    void interactions_data();
    void interactions();
    void refillErrorsFilteredWhileRunning();
    void cancel_data();
    void cancel();
    void boilerFlush_data();
    void boilerFlush();
    void loadingDuringRunRefused();
    void unknownStepTypeSkipped();
    void forcedRinseDuration();
    void warmstartFile();
    void needsToContinue_data();
    void needsToContinue();
    void resume_data();
    void resume();
    void noWarmstartSendsStop();
    void resumeLeavesAStartedRunAlone();
    void userProgramsKeepLoadedProfile();
    void unreadableRecords_data();
    void unreadableRecords();
    void fifoInPlaceOfAFile_data();
    void fifoInPlaceOfAFile();
    void noBoilerFlushWithoutRun_data();
    void noBoilerFlushWithoutRun();
    void resumedRunCoolsDownSafely();
    void programOfUnknownStepsNotStarted();
    void startAfterForcedRinseConfirmedByDoor();
    void nothingWhileACookingHoldsTheOven_data();
    void nothingWhileACookingHoldsTheOven();
    void holdsTheOvenUntilTheEndIsConfirmed_data();
    void holdsTheOvenUntilTheEndIsConfirmed();
    void canceledEndsOnAnIdleRead_data();
    void canceledEndsOnAnIdleRead();
    void lostCancelGoesAgain_data();
    void lostCancelGoesAgain();
    void recordTakenLeavesTheCookingsError();
    void stopGoesAgainUntilShown_data();
    void stopGoesAgainUntilShown();
    void cancelCountedOnItsWriteGoesAgain_data();
    void cancelCountedOnItsWriteGoesAgain();
    void cancelShownByAnIdleOfAnotherRecordGoesAgain();
    void cancelCountedOnItsWriteEndsOnlyOnAnIdleRead();
    void runRecordNotShownGoesAgain_data();
    void runRecordNotShownGoesAgain();
    void newRunOverTheLateRunBeforeGoesUntilShown_data();
    void newRunOverTheLateRunBeforeGoesUntilShown();
    void runRecordCountsOnlyByItsState_data();
    void runRecordCountsOnlyByItsState();
    void stepAfterAnEarlyConfirmIsNotShownByTheRequest();
    void idleBoardEndsTheRun_data();
    void idleBoardEndsTheRun();
    void owedRinseSurvives_data();
    void owedRinseSurvives();
    void resetTellsWhetherTheBoardShowedTheRun_data();
    void resetTellsWhetherTheBoardShowedTheRun();
    void stopTooLateIsRefused();
    void recordInItsOwnStateGetsOneTryPerWindow_data();
    void recordInItsOwnStateGetsOneTryPerWindow();
    void owedRinseTheBoardNeverRuns_data();
    void owedRinseTheBoardNeverRuns();
    void eachRunToldOnce_data();
    void eachRunToldOnce();
    void requestShownByItsWaitOverAStepWrittenAgain_data();
    void requestShownByItsWaitOverAStepWrittenAgain();
    void stepToldFromTheCancelledRunsByItsTime_data();
    void stepToldFromTheCancelledRunsByItsTime();
    void rinseCountedOnItsWriteGoesAgainOnceTheStepBeforeEnds();
    void programTheBoardRefusedGoesOnOverAReset_data();
    void programTheBoardRefusedGoesOnOverAReset();
    void programStartedAgainOverAResetGoesOn_data();
    void programStartedAgainOverAResetGoesOn();
    void stepWrittenAgainKeepsTheBoardsTime_data();
    void stepWrittenAgainKeepsTheBoardsTime();

private:
    std::unique_ptr<CleaningRig> rig;
    // With recordHaccp set, every rig made gets a HACCP recorder.
    bool recordHaccp = false;
    std::unique_ptr<CleaningHaccp> haccp;
    // The records sent up to the event "mark".
    int marked = 0;
    void makeRig(bool boiler = true, bool safeCooldown = false)
    {
        haccp.reset();
        rig.reset();
        rig = std::make_unique<CleaningRig>(boiler, safeCooldown);
        writeProgramSet();
        rig->configure();
        if (recordHaccp)
            haccp = std::make_unique<CleaningHaccp>(rig->oven.get(), rig->manager.get(), rig->errors.get());
    }
    void start(int type, int options = 0)
    {
        rig->manager->loadProfile(CleaningProfile::Type(type), CleaningProfile::Options(options));
        rig->manager->startCleaning();
    }
    void play(const QStringList& events);
};

void TestCleaningManager::play(const QStringList& events)
{
    for (const QString& event : events) {
        const QStringList p = event.split(QLatin1Char(':'));
        const QString& what = p.first();
        if (what == QLatin1String("start"))
            start(p.value(1).toInt(), p.value(2).toInt());
        else if (what == QLatin1String("board"))
            rig->link.board(p.value(1).toInt(), p.value(2, QStringLiteral("5000")).toInt());
        else if (what == QLatin1String("open"))
            rig->link.door(true);
        else if (what == QLatin1String("close"))
            rig->link.door(false);
        else if (what == QLatin1String("error"))
            rig->errors->createError(p.value(1).toInt(), 0, 0, 0);
        else if (what == QLatin1String("confirm"))
            rig->manager->userInteractionDone();
        else if (what == QLatin1String("doortimer"))
            rig->doorTimer->fire();
        else if (what == QLatin1String("cancel"))
            rig->manager->cancelCleaning();
        else if (what == QLatin1String("service"))
            rig->manager->cancelCleaningByService();
        else if (what == QLatin1String("stop"))
            rig->manager->stopCleaning();
        else if (what == QLatin1String("nowarmstart"))
            rig->manager->noWarmstart();
        else if (what == QLatin1String("failedread"))
            rig->link.statusRead = false;
        else if (what == QLatin1String("goodread"))
            rig->link.statusRead = true;
        else if (what == QLatin1String("wait")) // ms
            rig->nowMs += p.value(1).toInt();
        else if (what == QLatin1String("reads")) // state, ms: a read each half second
            rig->boardFor(p.value(1).toInt(), p.value(2).toInt(), p.value(3, QStringLiteral("5000")).toInt());
        else if (what == QLatin1String("reset")) { // the board resets: its flag says so, and it reads idle
            rig->link.reportReset();
            rig->link.board(0, 0);
        } else if (what == QLatin1String("lose")) // the next n cleaning writes fail
            rig->link.failCleaningWrites = p.value(1).toInt();
        else if (what == QLatin1String("refuse")) // failed writes are refused, and the board says so
            rig->link.failuresRefused = true;
        else if (what == QLatin1String("hold")) // the results of the writes from now on are told late
            rig->link.holdResults();
        else if (what == QLatin1String("tell"))
            rig->link.tellResults();
        else if (what == QLatin1String("mark"))
            marked = rig->link.records.size();
        else if (what == QLatin1String("powerloss")) { // the panel starts again with what it saved, and resumes
            const QByteArray saved = rig->warmstart();
            makeRig();
            if (!saved.isEmpty())
                QVERIFY(rig->work.write(QStringLiteral("ws/cln"), saved));
            if (rig->manager->needsToContinueCleaning()) {
                rig->manager->resumeCleaningAfterPoweroff();
                QVERIFY(rig->resumeTimer->fire());
            }
        }
        else
            QFAIL(qPrintable(QStringLiteral("unknown event ") + event));
    }
}

void TestCleaningManager::runSendsStepsByteForByte()
{
    makeRig();
    QSignalSpy started(rig->manager.get(), &CleaningManager::cleaningStarted);
    QSignalSpy finished(rig->manager.get(), &CleaningManager::cleaningFinished);
    QSignalSpy confirmed(rig->manager.get(), &CleaningManager::cleaningFinishConfirmed);
    QSignalSpy steps(rig->manager.get(), &CleaningManager::stepIndexChanged);

    start(4);
    QCOMPARE(started.size(), 1);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Running));
    QCOMPARE(rig->manager->getCurrentProfileName(), QStringLiteral("e2l11011.mld"));
    QCOMPARE(rig->manager->getTotalCleaningDuration(), 2000);
    const QByteArray job = rig->manager->getCurrentJobId();
    QVERIFY(job.startsWith('{') && job.endsWith('}'));
    QCOMPARE(rig->warmstart(), "4\n0\n0\n" + job + "\n");

    for (int i = 0; i < 5; ++i) {
        QCOMPARE(rig->link.records.size(), i + 1);
        QCOMPARE(rig->link.records.last(), record(stepBytes(QStringLiteral("e2l11011.mld"), i)));
        rig->link.board(1, 50);
        rig->link.board(i == 4 ? 5 : 3, 0);
        // Step 1 doses: from its start the file says a rinse is owed.
        if (i == 0)
            QCOMPARE(rig->warmstart(), "4\n0\n0\n" + job + "\n1\n");
        if (i == 2) // a restore point: the file follows
            QCOMPARE(rig->warmstart(), "4\n0\n2\n" + job + "\n1\n");
    }
    QCOMPARE(rig->link.records.size(), 5);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Finished));
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln")));
    QCOMPARE(steps.last().first().toInt(), 4);

    // Closing the door confirms: the stop record goes to the board.
    rig->link.door(true);
    rig->link.door(false);
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(rig->link.records.last(), SibAdapter::CleaningProcess::createStopCleaning());
    QCOMPARE(rig->link.records.last().word(0), 2);
    QCOMPARE(rig->link.records.last().word(40), 3000);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(rig->manager->getCurrentJobId().isEmpty());
}

void TestCleaningManager::lastStepMarks_data()
{
    QTest::addColumn<QList<int>>("lastIndexes");
    QTest::addColumn<int>("sentLast");

    // Steps numbered 1..n; the first step's last-step byte as written.
    QTest::newRow("only step, marked last: unchanged") << QList<int>{1} << 1;
    QTest::newRow("first marked last of three: raised") << QList<int>{1, 3, 3} << 3;
    QTest::newRow("first marked 4 of 4 but more follow") << QList<int>{4, 4} << 5;
    QTest::newRow("not marked last") << QList<int>{2, 2} << 2;
}

void TestCleaningManager::lastStepMarks()
{
    QFETCH(QList<int>, lastIndexes);
    QFETCH(int, sentLast);
    makeRig();
    QList<ProfileStep> steps;
    for (int last : lastIndexes) {
        ProfileStep s;
        s.last = last;
        steps << s;
    }
    QList<QByteArray> bytes;
    for (int i = 0; i < steps.size(); ++i) {
        steps[i].index = i == 0 ? lastIndexes.first() : i + 1;
        if (i == 0 && lastIndexes.first() != 1 && lastIndexes.first() != 4)
            steps[i].index = 1;
        bytes << step(steps[i]);
    }
    QVERIFY(write(QStringLiteral("e1l11011.mld"), file(bytes)));
    start(0);
    QCOMPARE(rig->link.records.size(), 1);
    QCOMPARE(rig->link.records.first().word(1) >> 8, sentLast);
    // Everything else is the file's.
    QByteArray expected = bytes.first();
    expected[3] = char(sentLast);
    QCOMPARE(rig->link.records.first(), record(expected));
}

void TestCleaningManager::interactions_data()
{
    QTest::addColumn<bool>("safeCooldown");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("cleaning");
    QTest::addColumn<int>("notification");
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<QString>("stderrText");

    const QStringList semi = {"start:15", "board:1", "board:3"}; // now at the add-flasks request
    QTest::newRow("add request (semi-automatic): add detergent") << false << semi << 6 << 4 << QList<int>{0, 7} << "";
    QTest::newRow("board waits: door timer runs, nothing else")
        << false << (semi + QStringList{"board:2"}) << 6 << 4 << QList<int>{0, 7} << "";
    QTest::newRow("confirmed on screen: next step")
        << false << (semi + QStringList{"board:2", "confirm"}) << 1 << 0 << QList<int>{0, 7, 0} << "";
    QTest::newRow("door opened during the request: cleared, not advanced")
        << false << (semi + QStringList{"board:2", "open", "close"}) << 6 << 0 << QList<int>{0, 7} << "";
    QTest::newRow("door open 30 s: close the door; closing confirms")
        << false << (QStringList{"open"} + semi + QStringList{"board:2", "doortimer"}) << 6 << 1 << QList<int>{0, 7}
        << "";
    QTest::newRow("closing the door confirms the request")
        << false << (QStringList{"open"} + semi + QStringList{"board:2", "doortimer", "close"}) << 1 << 0
        << QList<int>{0, 7, 0} << "";
    QTest::newRow("door timer with the door closed: nothing")
        << false << (semi + QStringList{"board:2", "doortimer"}) << 6 << 4 << QList<int>{0, 7} << "";
    QTest::newRow("care request (semi-automatic): add care agent")
        << false << (semi + QStringList{"board:2", "confirm", "board:1", "board:3"}) << 6 << 5
        << QList<int>{0, 7, 0, 8} << "";
    QTest::newRow("special: add detergent, add rinse")
        << false << QStringList{"start:13"} << 6 << 4 << QList<int>{7} << "";
    QTest::newRow("special care request")
        << false << QStringList{"start:13", "board:2", "confirm", "board:1", "board:3"} << 6 << 5
        << QList<int>{7, 0, 8} << "";
    QTest::newRow("board waits on an ordinary step: close the door")
        << false << QStringList{"start:4", "board:1", "board:2"} << 1 << 1 << QList<int>{0} << "";
    QTest::newRow("water missing")
        << false << QStringList{"start:4", "board:1", "error:1"} << 6 << 8 << QList<int>{0} << "";
    QTest::newRow("water refilled: the step again")
        << false << QStringList{"start:4", "board:1", "error:1", "confirm"} << 1 << 0 << QList<int>{0, 0} << "";
    QTest::newRow("detergent refilled: step and prime")
        << false << QStringList{"start:4", "board:1", "error:58", "confirm"} << 1 << 0 << QList<int>{0, 0, 3} << "";
    QTest::newRow("prime done: the step again, not the next")
        << false << QStringList{"start:4", "board:1", "error:58", "confirm", "board:1", "board:3"} << 1 << 0
        << QList<int>{0, 0, 3, 0} << "";
    QTest::newRow("care agent refilled")
        << false << QStringList{"start:4", "board:1", "error:59", "confirm"} << 1 << 0 << QList<int>{0, 0, 3} << "";
    QTest::newRow("detergent error while idle: ignored") << false << QStringList{"error:58"} << 0 << 0 << QList<int>{}
                                                         << "";
    QTest::newRow("other error: ignored") << false << QStringList{"start:4", "board:1", "error:17"} << 1 << 0
                                          << QList<int>{0} << "";
    QTest::newRow("board 4: open the door to cool")
        << false << QStringList{"start:4", "board:1", "board:4"} << 8 << 2 << QList<int>{0} << "";
    QTest::newRow("board 4, door opened: cooling")
        << false << QStringList{"start:4", "board:1", "board:4", "open"} << 8 << 0 << QList<int>{0} << "";
    QTest::newRow("board 4 with safe cool-down")
        << true << QStringList{"start:4", "board:1", "board:4"} << 8 << 14 << QList<int>{0} << "";
    QTest::newRow("board 6: problem") << false << QStringList{"start:4", "board:1", "board:6"} << 5 << 0
                                      << QList<int>{0} << "";
    QTest::newRow("board 7: problem") << false << QStringList{"start:4", "board:1", "board:7"} << 5 << 0
                                      << QList<int>{0} << "";
    QTest::newRow("board 9: unhandled") << false << QStringList{"start:4", "board:1", "board:9"} << 1 << 0
                                        << QList<int>{0} << "UNHANDLED CLNS: 9\n";
    QTest::newRow("same board state twice: once")
        << false << QStringList{"start:4", "board:1", "board:3", "board:3:10"} << 1 << 0 << QList<int>{0, 0} << "";
}

void TestCleaningManager::interactions()
{
    QFETCH(bool, safeCooldown);
    QFETCH(QStringList, events);
    QFETCH(int, cleaning);
    QFETCH(int, notification);
    QFETCH(QList<int>, words);
    QFETCH(QString, stderrText);

    makeRig(true, safeCooldown);
    StderrCapture err;
    play(events);
    QCOMPARE(rig->manager->getCleaningState(), cleaning);
    QCOMPARE(rig->manager->getNotificationState(), notification);
    QCOMPARE(rig->link.processWords(), words);
    if (!stderrText.isEmpty())
        QVERIFY2(err.text().contains(stderrText.toUtf8()), err.text().constData());
    if (events.contains(QStringLiteral("board:2")) && notification >= 4 && notification <= 7)
        QVERIFY(rig->doorTimer->isActive());
    if (cleaning == 5)
        QVERIFY(rig->manager->isCleaningProblem());
}

void TestCleaningManager::refillErrorsFilteredWhileRunning()
{
    makeRig();
    start(4);
    QSignalSpy detected(rig->errors.get(), &ErrorHandler::errorDetected);
    // Reported by the board: announced, kept out of the error list.
    rig->link.statusCycle(SibAdapter::ErrorInfo(SibAdapter::ErrorInfo::Status(2), 58, 0, 0, 0));
    QCOMPARE(detected.size(), 1);
    QCOMPARE(rig->errors->getNumOfErrors(), 0);
    QCOMPARE(rig->manager->getNotificationState(), int(CleaningManager::NeedsDetergent));
    rig->manager->stopCleaning();
    rig->link.statusCycle(SibAdapter::ErrorInfo(SibAdapter::ErrorInfo::Status(2), 59, 0, 0, 0));
    QCOMPARE(rig->errors->getNumOfErrors(), 1);
}

void TestCleaningManager::cancel_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("cleaning");
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stoppable");
    QTest::addColumn<int>("canceled");
    QTest::addColumn<bool>("warmstartKept");
    // Starts and cancels as the records see them: each with the program
    // loaded at that moment.
    QTest::addColumn<QStringList>("told");

    const QString started = QStringLiteral("started e2l11011.mld");
    const QString canceled = QStringLiteral("canceled e2l11011.mld");
    const QString rinse = QStringLiteral("started fe1011.cln");
    QTest::newRow("before dosing: cancel record 14")
        << QStringList{"start:4", "board:1", "cancel"} << 7 << QList<int>{0, 14} << 4 << true << 1 << false
        << QStringList{started, canceled};
    QTest::newRow("before dosing: idle once the board is")
        << QStringList{"start:4", "board:1", "cancel", "board:0"} << 0 << QList<int>{0, 14} << 4 << true << 1
        << false << QStringList{started, canceled};
    // The cancelled program is told before the rinse that replaces it.
    QTest::newRow("after dosing: the forced rinse at once")
        << QStringList{"start:4", "board:1", "board:3", "cancel"} << 1 << QList<int>{0, 0, 0} << 17 << false << 1
        << true << QStringList{started, canceled, rinse};
    // Refused: the rinse goes on, and nothing is told cancelled.
    QTest::newRow("forced rinse cannot be stopped")
        << QStringList{"start:4", "board:1", "board:3", "cancel", "cancel"} << 1 << QList<int>{0, 0, 0} << 17 << false
        << 1 << true << QStringList{started, canceled, rinse};
    // Until it starts, "ws/cln" holds the rinse: a power loss resumes it.
    QTest::newRow("after dosing with a problem: rinse once the board is idle")
        << QStringList{"start:4", "board:1", "board:3", "board:6", "cancel"} << 7 << QList<int>{0, 0} << 4 << true << 1
        << true << QStringList{started, canceled};
    QTest::newRow("problem, then idle: the forced rinse")
        << QStringList{"start:4", "board:1", "board:3", "board:6", "cancel", "board:0"} << 1 << QList<int>{0, 0, 0}
        << 17 << false << 1 << true << QStringList{started, canceled, rinse};
    QTest::newRow("service cancel: record 13, no rinse")
        << QStringList{"start:4", "board:1", "board:3", "service"} << 7 << QList<int>{0, 0, 13} << 4 << true << 1
        << false << QStringList{started, canceled};
    QTest::newRow("not running: nothing") << QStringList{"cancel"} << 0 << QList<int>{} << 0 << true << 0 << false
                                          << QStringList();
}

void TestCleaningManager::cancel()
{
    QFETCH(QStringList, events);
    QFETCH(int, cleaning);
    QFETCH(QList<int>, words);
    QFETCH(int, type);
    QFETCH(bool, stoppable);
    QFETCH(int, canceled);
    QFETCH(bool, warmstartKept);
    QFETCH(QStringList, told);

    makeRig();
    QSignalSpy cancels(rig->manager.get(), &CleaningManager::cleaningCanceled);
    QStringList heard;
    // Listens as long as this row runs.
    QObject listener;
    CleaningManager* manager = rig->manager.get();
    hearRuns(manager, &listener, &heard);
    play(events);
    QCOMPARE(heard, told);
    QCOMPARE(rig->manager->getCleaningState(), cleaning);
    QCOMPARE(rig->link.processWords(), words);
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), type);
    QCOMPARE(rig->manager->isStoppable(), stoppable);
    QCOMPARE(cancels.size(), canceled);
    QCOMPARE(rig->work.exists(QStringLiteral("ws/cln")), warmstartKept);
    // Kept for a rinse that has not started yet: the rinse from its start.
    if (warmstartKept && type != 17)
        QVERIFY2(rig->warmstart().startsWith("17\n0\n0\n{") && rig->warmstart().endsWith("}\n1\n"),
                 rig->warmstart().constData());
    if (type == 17) {
        // The rinse runs its own steps, marked with its mode.
        QCOMPARE(rig->link.records.last().word(43), 17);
        QVERIFY(rig->manager->isForcedRinsing());
        QCOMPARE(rig->manager->getNotificationState(), int(CleaningManager::ForcedRinsePending));
        QVERIFY(rig->warmstart().startsWith("17\n0\n0\n"));
    }
}

void TestCleaningManager::boilerFlush_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("boiler");
    QTest::addColumn<QList<int>>("remaining");
    QTest::addColumn<int>("flushAt"); // the status that flushes; -1 none

    const QList<int> down = {1000, 950, 899, 500, 10};
    QTest::newRow("automatic: below 900 s, once") << 0 << 0 << true << down << 2;
    // The add-on's time counts towards the remaining time and the threshold.
    QTest::newRow("with steam disinfection: 900 + 500") << 0 << 1 << true << QList<int>{1000, 901, 899, 10} << 2;
    QTest::newRow("with drying: 900 + 700") << 0 << 2 << true << QList<int>{1000, 901, 899, 10} << 2;
    QTest::newRow("no boiler") << 0 << 0 << false << down << -1;
    for (int type : {12, 13, 14, 15, 17})
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type << 0 << true << down << -1;
}

void TestCleaningManager::boilerFlush()
{
    QFETCH(int, type);
    QFETCH(int, options);
    QFETCH(bool, boiler);
    QFETCH(QList<int>, remaining);
    QFETCH(int, flushAt);

    makeRig(boiler);
    // One step of 1000 s for every type.
    const QStringList names = {"e1l11011.mld", "we1011.cln", "ce1011.mld", "ce1011.sld", "me1011.cln", "fe1011.cln"};
    for (const QString& name : names)
        QVERIFY(write(name, program({ofType(0, 1000)})));
    start(type, options);
    QVERIFY(rig->manager->isRunning());
    for (int i = 0; i < remaining.size(); ++i) {
        rig->link.board(1, remaining.at(i));
        QCOMPARE(rig->link.count(QStringLiteral("sendBoilerFlush")), i >= flushAt && flushAt >= 0 ? 1 : 0);
    }
    if (flushAt >= 0)
        QCOMPARE(rig->link.callsTo(QStringLiteral("sendBoilerFlush")), QStringList{QStringLiteral("sendBoilerFlush 12")});
}

void TestCleaningManager::loadingDuringRunRefused()
{
    makeRig();
    start(4);
    StderrCapture err;
    QSignalSpy total(rig->manager.get(), &CleaningManager::totalTimeChanged);
    rig->manager->loadProfile(CleaningProfile::WaterFlush, CleaningProfile::NoOptions);
    rig->manager->startCleaning();
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 4);
    QCOMPARE(total.size(), 0);
    QCOMPARE(rig->link.records.size(), 1);
    QVERIFY(!err.text().isEmpty());
    // After the run, loading works again.
    rig->manager->stopCleaning();
    rig->manager->loadProfile(CleaningProfile::WaterFlush, CleaningProfile::NoOptions);
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 12);
}

void TestCleaningManager::unknownStepTypeSkipped()
{
    makeRig();
    StderrCapture err;
    play({"start:13", "confirm", "board:1", "board:3", "confirm"});
    // ProfileStep 3 has type 99: skipped, the last step runs.
    QCOMPARE(rig->manager->getCurrentStepIndex(), 4);
    QCOMPARE(rig->link.processWords(), (QList<int>{7, 0, 8, 0}));
    QCOMPARE(rig->link.records.last(), record(stepBytes(QStringLiteral("ce1011.mld"), 4)));
    QVERIFY2(err.text().contains("unknown process type 99"), err.text().constData());
}

void TestCleaningManager::forcedRinseDuration()
{
    rig.reset();
    rig = std::make_unique<CleaningRig>();
    QSignalSpy config(rig->manager.get(), &CleaningManager::configChanged);
    rig->configure();
    // No forced-rinse file: none on this oven.
    QVERIFY(!rig->manager->isForcedRinsingAvailable());
    QVERIFY(config.size() >= 1);
    writeProgramSet();
    rig->configure();
    QCOMPARE(rig->manager->getForcedRinseDuration(), 300);
    QVERIFY(rig->manager->isForcedRinsingAvailable());

    // Stoppable while more than the rinse is left.
    start(4);
    rig->link.board(1, 100);
    QVERIFY(rig->manager->isStoppable());
    for (int i = 0; i < 4; ++i) {
        rig->link.board(3, 0);
        rig->link.board(1, 1000);
    }
    rig->link.board(1, 300);
    QVERIFY(!rig->manager->isStoppable());
}

void TestCleaningManager::warmstartFile()
{
    makeRig();
    // A user program without add-ons carries options -1: stored as 0.
    start(4, -1);
    QVERIFY(rig->warmstart().startsWith("4\n0\n0\n{"));
    QVERIFY(rig->warmstart().endsWith("}\n"));
    rig->manager->stopCleaning();
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln")));

    start(4, 3);
    QVERIFY(rig->warmstart().startsWith("4\n3\n0\n"));
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln.tmp")));
    rig->manager->cancelCleaningByService();
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln")));
}

void TestCleaningManager::needsToContinue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("reported");

    QTest::newRow("none") << QByteArray() << true << false << false;
    QTest::newRow("valid") << QByteArray("4\n0\n2\n{job}\n") << true << true << false;
    QTest::newRow("spaces around numbers") << QByteArray(" 4 \n 0\n2 \n{job}\n") << true << true << false;
    QTest::newRow("type 18") << QByteArray("18\n0\n0\n{job}\n") << true << false << true;
    QTest::newRow("options 4") << QByteArray("4\n4\n0\n{job}\n") << true << false << true;
    QTest::newRow("options -1") << QByteArray("4\n-1\n0\n{job}\n") << true << false << true;
    QTest::newRow("restore point 256") << QByteArray("4\n0\n256\n{job}\n") << false << false << true;
    QTest::newRow("restore point past the program") << QByteArray("4\n0\n5\n{job}\n") << true << false << true;
    // Which program the record names is known only with the oven's
    // configuration: before it, nothing is promised.
    QTest::newRow("configuration not known yet") << QByteArray("4\n0\n2\n{job}\n") << false << false << false;
    QTest::newRow("program missing") << QByteArray("3\n0\n0\n{job}\n") << true << false << true;
}

void TestCleaningManager::needsToContinue()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, configured);
    QFETCH(bool, expected);
    QFETCH(bool, reported);

    rig.reset();
    rig = std::make_unique<CleaningRig>();
    writeProgramSet();
    if (configured)
        rig->configure();
    if (!content.isEmpty())
        QVERIFY(rig->work.write(QStringLiteral("ws/cln"), content));
    StderrCapture err;
    QCOMPARE(rig->manager->needsToContinueCleaning(), expected);
    QCOMPARE(!err.text().isEmpty(), reported);
    // Whatever it holds, the file stays.
    QCOMPARE(rig->work.exists(QStringLiteral("ws/cln")), !content.isEmpty());
}

void TestCleaningManager::resume_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("forcedRinseNeeded");
    QTest::addColumn<QString>("file");

    QTest::newRow("before the first dosing") << QByteArray("4\n0\n0\n{job}\n") << 0 << false << "e2l11011.mld";
    QTest::newRow("at the dosing step") << QByteArray("4\n0\n1\n{job}\n") << 1 << true << "e2l11011.mld";
    QTest::newRow("after dosing") << QByteArray("4\n0\n2\n{job}\n") << 2 << true << "e2l11011.mld";
    QTest::newRow("a program that never doses") << QByteArray("12\n0\n0\n{job}\n") << 0 << false << "we1011.cln";
    // Owed until it has run to its end.
    QTest::newRow("the forced rinse") << QByteArray("17\n0\n1\n{job}\n") << 1 << true << "fe1011.cln";
    // Dosed after the restore point, before the power loss.
    QTest::newRow("before the first dosing, a rinse owed")
        << QByteArray("4\n0\n0\n{job}\n1\n") << 0 << true << "e2l11011.mld";
}

void TestCleaningManager::resume()
{
    QFETCH(QByteArray, content);
    QFETCH(int, step);
    QFETCH(bool, forcedRinseNeeded);
    QFETCH(QString, file);

    makeRig();
    QVERIFY(rig->work.write(QStringLiteral("ws/cln"), content));
    QVERIFY(rig->manager->needsToContinueCleaning());
    QSignalSpy started(rig->manager.get(), &CleaningManager::cleaningStarted);
    QSignalSpy warmstarted(rig->manager.get(), &CleaningManager::cleaningWarmstarted);
    rig->manager->resumeCleaningAfterPoweroff();
    QVERIFY(rig->resumeTimer->isActive());
    QCOMPARE(rig->resumeTimer->interval(), 3000);
    QVERIFY(rig->link.records.isEmpty());

    QVERIFY(rig->resumeTimer->fire());
    QCOMPARE(started.size(), 1);
    QCOMPARE(warmstarted.size(), 1);
    QCOMPARE(rig->manager->getCurrentStepIndex(), step);
    QCOMPARE(rig->manager->getCurrentJobId(), QByteArray("{job}"));
    QCOMPARE(rig->manager->isForcedRinseNeeded(), forcedRinseNeeded);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Running));
    QCOMPARE(rig->link.records.size(), 1);
    QByteArray expected = stepBytes(file, step);
    if (file == QLatin1String("fe1011.cln"))
        expected[86] = char(17);
    QCOMPARE(rig->link.records.first(), record(expected));
    if (file == QLatin1String("fe1011.cln")) {
        QVERIFY(rig->manager->isForcedRinsing());
        QVERIFY(!rig->manager->isStoppable());
        QCOMPARE(rig->manager->getNotificationState(), int(CleaningManager::ForcedRinsePending));
    }
}

void TestCleaningManager::noWarmstartSendsStop()
{
    makeRig();
    QVERIFY(rig->work.write(QStringLiteral("ws/cln"), "18\n0\n0\n{job}\n"));
    rig->manager->resumeCleaningAfterPoweroff();
    StderrCapture err;
    QVERIFY(rig->resumeTimer->fire());
    // Out of range: nothing resumes, the file stays.
    QVERIFY(rig->link.records.isEmpty());
    QVERIFY(rig->work.exists(QStringLiteral("ws/cln")));
    rig->manager->noWarmstart();
    QCOMPARE(rig->link.records, QList<SibAdapter::CleaningProcess>{SibAdapter::CleaningProcess::createStopCleaning()});
}

// Started on the screen before the resume delay ran out: that run stays.
void TestCleaningManager::resumeLeavesAStartedRunAlone()
{
    makeRig();
    QVERIFY(rig->work.write(QStringLiteral("ws/cln"), "4\n0\n2\n{job}\n"));
    rig->manager->resumeCleaningAfterPoweroff();
    start(12);
    StderrCapture err;
    QVERIFY(rig->resumeTimer->fire());
    QCOMPARE(rig->link.records.size(), 1);
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 12);
    QVERIFY(rig->manager->getCurrentJobId() != QByteArray("{job}"));
    QVERIFY(!err.text().isEmpty());
}

// A program's duration is found aside: the selection on screen stays loaded.
void TestCleaningManager::userProgramsKeepLoadedProfile()
{
    makeRig();
    rig->manager->loadProfile(CleaningProfile::WaterFlush, CleaningProfile::NoOptions);
    UserCleaningProfile program;
    program.setName(QStringLiteral("Evening"));
    program.setCleaningProfileId(4);
    program.setOptions(1);
    rig->manager->getUserCleaningProfileManager()->addProfile(program);
    QCOMPARE(rig->manager->getUserCleaningProfileManager()->getProfile(0).getDuration(), 2500);
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 12);
    QCOMPARE(rig->manager->getProfileDuration(CleaningProfile::Type(4), CleaningProfile::SteamDisinfectionAndDrying),
             3200);
}

// What "ws/cln" holds after a cut or by hand, when it is no record: the
// program of type 0 is on the oven, so a record read as zeros would resume
// it. Nothing resumes, nothing reaches the board, the file stays, the panel
// says why, and reading never takes long.
void TestCleaningManager::unreadableRecords_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("special");

    QTest::newRow("text") << QByteArray("hello world") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("line ends only") << QByteArray("\n\n\n\n") << QString();
    QTest::newRow("number with text after it") << QByteArray("0x\n0\n0\n{job}\n") << QString();
    QTest::newRow("type past 32 bits") << QByteArray("4294967296\n0\n0\n{job}\n") << QString();
    QTest::newRow("restore point missing") << QByteArray("0\n0\n") << QString();
    QTest::newRow("50 MB of 0") << QByteArray() << "zeros";
    QTest::newRow("3 GB sparse") << QByteArray() << "sparse";
}

void TestCleaningManager::unreadableRecords()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, special);

    makeRig();
    QVERIFY(write(QStringLiteral("e1l11011.mld"), program({ofType(0, 600)}, 20)));
    const QString path = rig->work.filePath(QStringLiteral("ws/cln"));
    if (special == QLatin1String("zeros"))
        QVERIFY(HostileFiles::makeFilled(path, '0', 50 << 20));
    else if (special == QLatin1String("sparse"))
        QVERIFY(HostileFiles::makeSparse(path, qint64(3) << 30));
    else
        QVERIFY(rig->work.write(QStringLiteral("ws/cln"), content));

    StderrCapture err;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!rig->manager->needsToContinueCleaning());
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(err.text().contains("ws/cln"), err.text().constData());
    // Asked to resume all the same: nothing goes to the board.
    rig->manager->resumeCleaningAfterPoweroff();
    QVERIFY(rig->resumeTimer->fire());
    QVERIFY(rig->link.records.isEmpty());
    QVERIFY(!rig->manager->isRunning());
    QVERIFY(QFileInfo::exists(path));
}

// A FIFO where the panel reads a file would block it for good: the record
// at the boot, the forced rinse when the configuration arrives, a program
// when it is chosen. None is waited on; the FIFO is said to be no file.
void TestCleaningManager::fifoInPlaceOfAFile_data()
{
    QTest::addColumn<QString>("fifo");
    QTest::addColumn<QString>("action");

    QTest::newRow("the record") << "ws/cln" << "boot";
    QTest::newRow("the forced rinse") << "cleaningProfiles/fe1011.cln" << "configure";
    QTest::newRow("a program chosen") << "cleaningProfiles/e2l11011.mld" << "choose";
}

void TestCleaningManager::fifoInPlaceOfAFile()
{
    QFETCH(QString, fifo);
    QFETCH(QString, action);

    rig.reset();
    rig = std::make_unique<CleaningRig>();
    writeProgramSet();
    if (action != QLatin1String("configure"))
        rig->configure();
    QVERIFY(rig->work.write(QStringLiteral("ws/cln"), "4\n0\n0\n{job}\n"));
    QVERIFY(HostileFiles::makeFifo(rig->work.filePath(fifo)));

    StderrCapture err;
    FifoGuard guard(rig->work.filePath(fifo));
    QVERIFY(guard.isHeld());
    if (action == QLatin1String("boot")) {
        QVERIFY(!rig->manager->needsToContinueCleaning());
    } else if (action == QLatin1String("configure")) {
        rig->configure();
        QVERIFY(!rig->manager->isForcedRinsingAvailable());
    } else {
        rig->manager->loadProfile(CleaningProfile::Type(4), CleaningProfile::NoOptions);
        QVERIFY(rig->manager->getCurrentProfile()->isEmpty());
        QCOMPARE(rig->manager->getTotalCleaningDuration(), 0);
    }
    QVERIFY2(!guard.release(), "the FIFO was waited on");
    QVERIFY2(err.text().contains("not a regular file"), err.text().constData());
}

// The boiler flush belongs to a run: a program chosen but not started, or
// the steps left of a run that ended, flush nothing when the board reports.
void TestCleaningManager::noBoilerFlushWithoutRun_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("flushes");

    // Type 0: one step of 600 s, below the 900 s before the end at once.
    QTest::newRow("chosen, not started") << QStringList{"load:0", "board:0:0", "board:1:0"} << 0;
    QTest::newRow("chosen and started") << QStringList{"start:0", "board:1:500"} << 1;
    QStringList run = {"start:4"};
    for (int i = 0; i < 5; ++i)
        run << "board:1:50" << (i == 4 ? "board:5:0" : "board:3:0");
    run << "open" << "close";
    // Once in the run; none after it, when the same program is chosen again.
    QTest::newRow("after a run, chosen again") << (run + QStringList{"load:4", "board:0:0", "board:1:0"}) << 1;
}

void TestCleaningManager::noBoilerFlushWithoutRun()
{
    QFETCH(QStringList, events);
    QFETCH(int, flushes);

    makeRig();
    QVERIFY(write(QStringLiteral("e1l11011.mld"), program({ofType(0, 600)}, 20)));
    for (const QString& event : events) {
        const QStringList p = event.split(QLatin1Char(':'));
        if (p.first() == QLatin1String("load"))
            rig->manager->loadProfile(CleaningProfile::Type(p.value(1).toInt()), CleaningProfile::NoOptions);
        else
            play({event});
    }
    QCOMPARE(rig->link.count(QStringLiteral("sendBoilerFlush")), flushes);
}

// The oven cools down with its door closed, after a resume as after a start.
void TestCleaningManager::resumedRunCoolsDownSafely()
{
    makeRig(true, true);
    QVERIFY(rig->work.write(QStringLiteral("ws/cln"), "4\n0\n2\n{job}\n"));
    QVERIFY(rig->manager->needsToContinueCleaning());
    rig->manager->resumeCleaningAfterPoweroff();
    QVERIFY(rig->resumeTimer->fire());
    QVERIFY(rig->manager->isRunning());
    play({"board:1", "board:4"});
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::DoorInteraction));
    QCOMPARE(rig->manager->getNotificationState(), int(CleaningManager::SafeCooldown));
}

// Every step of a type the board does not know: nothing would run, so the
// program has no running time, like one that is not installed, is not
// started, and a record of it is not resumed. A user program of it lasts
// nothing either.
void TestCleaningManager::programOfUnknownStepsNotStarted()
{
    makeRig();
    QVERIFY(write(QStringLiteral("ce1011.sld"), program({ofType(99, 60), ofType(42, 120)}, 30)));
    QSignalSpy started(rig->manager.get(), &CleaningManager::cleaningStarted);
    QSignalSpy finished(rig->manager.get(), &CleaningManager::cleaningFinished);
    QSignalSpy total(rig->manager.get(), &CleaningManager::totalTimeChanged);
    StderrCapture err;
    start(14);
    QCOMPARE(rig->manager->getTotalCleaningDuration(), 0);
    QCOMPARE(total.size(), 1);
    QCOMPARE(total.first().first().toInt(), 0);
    QVERIFY(rig->link.records.isEmpty());
    QCOMPARE(started.size(), 0);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!rig->manager->isRunning());
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln")));
    QVERIFY2(err.text().contains("ce1011.sld"), err.text().constData());

    QVERIFY(rig->work.write(QStringLiteral("ws/cln"), "14\n0\n0\n{job}\n"));
    QVERIFY(!rig->manager->needsToContinueCleaning());
    rig->manager->resumeCleaningAfterPoweroff();
    QVERIFY(rig->resumeTimer->fire());
    QVERIFY(rig->link.records.isEmpty());
    QCOMPARE(finished.size(), 0);

    UserCleaningProfile saved;
    saved.setCleaningProfileId(14);
    saved.setOptions(0);
    rig->manager->getUserCleaningProfileManager()->addProfile(saved);
    QCOMPARE(rig->manager->getUserCleaningProfileManager()->getProfiles().constLast().getDuration(), 0);
    // A step the board knows among them: the program runs, that step's time
    // counted.
    QVERIFY(write(QStringLiteral("ce1011.sld"), program({ofType(99, 60), ofType(0, 120)}, 30)));
    rig->manager->loadProfile(CleaningProfile::Type(14), CleaningProfile::NoOptions);
    QCOMPARE(rig->manager->getTotalCleaningDuration(), 120);
}

// A cancel after dosing runs the forced rinse; its end is confirmed by
// closing the door. The screen then shows the program chosen on it, and
// Start runs that program, not the rinse again.
void TestCleaningManager::startAfterForcedRinseConfirmedByDoor()
{
    makeRig();
    CleaningViewController screen(rig->manager.get());
    emit screen.soilingLevelSelected(1);
    emit screen.detergentLevelSelected(2);
    emit screen.startClicked();
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 4);
    play({"board:1", "board:3"});
    emit screen.cancelClicked();
    QVERIFY(rig->manager->isForcedRinsing());
    play({"board:1", "board:5", "open", "close"});
    QCOMPARE(screen.getUiState(), QStringLiteral("normal"));
    QVERIFY(!screen.isForcedRinsing());

    rig->link.records.clear();
    emit screen.startClicked();
    QCOMPARE(rig->link.records.size(), 1);
    QCOMPARE(rig->link.records.first(), record(stepBytes(QStringLiteral("e2l11011.mld"), 0)));
    QVERIFY(!rig->manager->isForcedRinsing());
}

KAVREL_TEST_GUILESS_MAIN(TestCleaningManager)
void TestCleaningManager::nothingWhileACookingHoldsTheOven_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("start") << "start";
    QTest::newRow("start asked for by the reminder") << "request";
    QTest::newRow("resume after a power loss") << "resume";
}

// While a cooking has the oven, no cleaning step reaches the board by any way
// in: the refusal is told once, and nothing of a run begins.
void TestCleaningManager::nothingWhileACookingHoldsTheOven()
{
    QFETCH(QString, way);
    makeRig();
    bool cooking = true;
    OvenUse use;
    use.setHolds(OvenUse::Cooking, [&cooking] { return cooking; });
    rig->manager->setOvenUse(&use);
    QSignalSpy refused(&use, &OvenUse::refused);
    QSignalSpy started(rig->manager.get(), &CleaningManager::cleaningStarted);
    QSignalSpy requested(rig->manager.get(), &CleaningManager::startRequested);

    rig->manager->loadProfile(CleaningProfile::Type(4), CleaningProfile::Options(0));
    if (way == QLatin1String("resume")) {
        QVERIFY(rig->work.write(QStringLiteral("ws/cln"), "4\n0\n2\n{job}\n"));
        rig->manager->resumeCleaningAfterPoweroff();
        rig->resumeTimer->fire();
    } else if (way == QLatin1String("request")) {
        rig->manager->requestStart();
    } else {
        rig->manager->startCleaning();
    }
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.at(0).at(0).value<OvenUse::Process>(), OvenUse::Cleaning);
    QCOMPARE(rig->link.records.size(), 0);
    QCOMPARE(started.count(), 0);
    QCOMPARE(requested.count(), 0);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!rig->manager->isRunning());
    QVERIFY(!rig->manager->holdsOven());

    // The cooking over, the cleaning starts.
    cooking = false;
    start(4);
    QCOMPARE(rig->link.records.size(), 1);
    QCOMPARE(refused.count(), 1);
}

void TestCleaningManager::holdsTheOvenUntilTheEndIsConfirmed_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("holds");

    QTest::newRow("nothing started") << QStringList{} << false;
    QTest::newRow("running") << QStringList{"start:4", "board:1"} << true;
    QTest::newRow("waiting for the door") << QStringList{"start:4", "board:1", "open"} << true;
    QTest::newRow("finished, not confirmed")
        << QStringList{"start:4", "board:1", "board:3:0", "board:1", "board:3:0", "board:1", "board:3:0",
                       "board:1", "board:3:0", "board:1", "board:5:0"}
        << true;
    QTest::newRow("finished and confirmed, the board not idle yet")
        << QStringList{"start:4", "board:1", "board:3:0", "board:1", "board:3:0", "board:1", "board:3:0",
                       "board:1", "board:3:0", "board:1", "board:5:0", "open", "close"}
        << true;
    QTest::newRow("finished and confirmed, the board idle")
        << QStringList{"start:4", "board:1", "board:3:0", "board:1", "board:3:0", "board:1", "board:3:0",
                       "board:1", "board:3:0", "board:1", "board:5:0", "open", "close", "board:0"}
        << false;
    QTest::newRow("cancelled, the board not idle yet") << QStringList{"start:4", "board:1", "cancel"} << true;
    QTest::newRow("cancelled, the board idle") << QStringList{"start:4", "board:1", "cancel", "board:0"} << false;
    // Whatever the panel holds, a cleaning the board reports keeps every
    // cooking record off it; at boot, before any status, the board is idle.
    QTest::newRow("stopped, the board still cleaning") << QStringList{"start:4", "board:1", "stop"} << true;
    // The run's record taken late, after the stop: the board shows it.
    QTest::newRow("stopped, then the board cleaning") << QStringList{"start:4", "board:0", "stop", "board:1"} << true;
    QTest::newRow("stopped, the board idle") << QStringList{"start:4", "board:1", "stop", "board:0"} << false;
    QTest::newRow("nothing started, the board cleaning") << QStringList{"board:1"} << true;
    QTest::newRow("nothing started, the board with a problem") << QStringList{"board:6"} << true;
}

// A cancelled cleaning waits for the board to show it idle. A board that
// reads idle already (reset while cleaning, a first record it never took, a
// cancel before any read showed the run) cannot show the cancel: a read
// after it ends the wait once its write went through, a repeated status of
// a failed read never does. A cancel the board has not shown when its window
// of good reads ends goes again.
void TestCleaningManager::canceledEndsOnAnIdleRead_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("cancels"); // cancel records written

    QTest::newRow("reset while cleaning") << QStringList{"start:4", "board:1", "board:0:0", "cancel", "board:0:0"}
                                          << int(CleaningManager::Idle) << 1;
    QTest::newRow("the first record never taken") << QStringList{"start:4", "board:0:0", "cancel", "board:0:0"}
                                                  << int(CleaningManager::Idle) << 1;
    QTest::newRow("cancelled before any read") << QStringList{"start:4", "cancel", "board:0:0"}
                                               << int(CleaningManager::Idle) << 1;
    QTest::newRow("a failed read repeats the idle board")
        << QStringList{"start:4", "board:1", "board:0:0", "cancel", "failedread", "board:0:0"}
        << int(CleaningManager::Canceled) << 1;
    QTest::newRow("then a good read") << QStringList{"start:4", "board:1", "board:0:0", "cancel", "failedread",
                                                     "board:0:0", "goodread", "board:0:0"}
                                      << int(CleaningManager::Idle) << 1;
    QTest::newRow("the board still cleaning") << QStringList{"start:4", "board:1", "cancel", "board:1"}
                                              << int(CleaningManager::Canceled) << 1;
    // The idle board's own write result decides: lost, the cancel goes again
    // once its window of good reads has passed.
    QTest::newRow("reset while cleaning, the cancel's write lost")
        << QStringList{"start:4", "board:1", "board:0:0", "lose:1", "cancel", "reads:0:2999"}
        << int(CleaningManager::Canceled) << 1;
    QTest::newRow("reset while cleaning, the cancel's write lost for a window")
        << QStringList{"start:4", "board:1", "board:0:0", "lose:1", "cancel", "reads:0:3000"}
        << int(CleaningManager::Canceled) << 2;
    QTest::newRow("reset while cleaning, the cancel's write lost, then taken")
        << QStringList{"start:4", "board:1", "board:0:0", "lose:1", "cancel", "reads:0:3000", "board:0:0"}
        << int(CleaningManager::Idle) << 2;
    QTest::newRow("the board still cleaning, just short of the window")
        << QStringList{"start:4", "board:1", "cancel", "reads:1:2999"} << int(CleaningManager::Canceled) << 1;
    QTest::newRow("the board still cleaning for a window: the cancel again")
        << QStringList{"start:4", "board:1", "cancel", "reads:1:3000"} << int(CleaningManager::Canceled) << 2;
    QTest::newRow("an outage counts a second at most")
        << QStringList{"start:4", "board:1", "cancel", "reads:1:1500", "failedread", "reads:1:5000", "goodread",
                       "reads:1:400"}
        << int(CleaningManager::Canceled) << 1;
    QTest::newRow("every other read failed: the cancel again after a window")
        << QStringList{"start:4", "board:1", "cancel", "reads:1:500", "failedread", "reads:1:500", "goodread",
                       "reads:1:500", "failedread", "reads:1:500", "goodread", "reads:1:500", "failedread",
                       "reads:1:500", "goodread", "reads:1:500"}
        << int(CleaningManager::Canceled) << 2;
    QTest::newRow("an outage, then the window full")
        << QStringList{"start:4", "board:1", "cancel", "reads:1:1500", "failedread", "reads:1:5000", "goodread",
                       "board:1", "wait:500", "board:1"}
        << int(CleaningManager::Canceled) << 2;
    QTest::newRow("idle once the cancel went again")
        << QStringList{"start:4", "board:1", "cancel", "reads:1:3000", "board:0"} << int(CleaningManager::Idle) << 2;
}

void TestCleaningManager::canceledEndsOnAnIdleRead()
{
    QFETCH(QStringList, events);
    QFETCH(int, state);
    QFETCH(int, cancels);
    makeRig();
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    play(events);
    QCOMPARE(rig->manager->getCleaningState(), state);
    QCOMPARE(rig->manager->holdsOven(), state != int(CleaningManager::Idle));
    QCOMPARE(canceled.count(), 1);
    // Nothing but the cancel went out after the run's first record.
    QCOMPARE(rig->link.processWords(1), QVector<int>(cancels, 14).toList());
}

// The cook's cancel lost on its way, or the board slow to show it: while the
// board ends the cancelled run's step, no record of that run goes out; the
// cancel goes again, once a window, until the board shows the cleaning
// stopped, however many tries that takes. After the third try unseen the
// cook sees "Communication lost". Until the board is idle the run keeps its
// page (cancelled) and the oven; once it is, the error goes, the oven is
// free, and the board's states move nothing after it.
void TestCleaningManager::lostCancelGoesAgain_data()
{
    QTest::addColumn<int>("lost");    // cancel writes that fail
    QTest::addColumn<int>("unseen");  // cancel writes that go through, of which the board shows nothing
    QTest::addColumn<bool>("raised"); // the cook is told on the way

    QTest::newRow("taken") << 0 << 0 << false;
    QTest::newRow("lost once") << 1 << 0 << false;
    QTest::newRow("lost twice") << 2 << 0 << false;
    QTest::newRow("never shown") << 0 << 6 << true;
    QTest::newRow("lost every time") << 6 << 0 << true;
    QTest::newRow("lost three times, then unseen twice") << 3 << 2 << true;
}

void TestCleaningManager::lostCancelGoesAgain()
{
    QFETCH(int, lost);
    QFETCH(int, unseen);
    QFETCH(bool, raised);

    makeRig();
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    start(4);
    rig->link.board(1, 100);
    rig->link.failCleaningWrites = lost;
    rig->manager->cancelCleaning();
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Canceled));
    const int tries = lost + unseen + 1;
    QList<qint64> writtenAt{rig->nowMs};
    bool told = false;
    // Half a second in, the board ends the step it ran; it is idle from the
    // read after a cancel reached it.
    for (int i = 0; i < 60 && rig->manager->getCleaningState() == CleaningManager::Canceled; ++i) {
        rig->nowMs += 500;
        const int written = rig->link.records.size() - 1;
        rig->link.board(written >= tries ? 0 : 3, 0);
        if (rig->link.records.size() - 1 > written)
            writtenAt << rig->nowMs;
        if (rig->manager->getCleaningState() != CleaningManager::Canceled)
            break;
        QVERIFY(rig->manager->holdsOven());
        // Told once the third try went unseen, not before.
        if (RecordsNotTaken::isRaised(rig->errors.get())) {
            QVERIFY2(writtenAt.size() > 3, qPrintable(QString::number(writtenAt.size())));
            told = true;
        }
        // The page says so once the cancel went again.
        QCOMPARE(rig->manager->isEndUnseen(), writtenAt.size() > 1);
        // Stop tapped again meanwhile: the cancel under way goes on, nothing
        // new goes out.
        if (i == 1) {
            QSignalSpy pending(rig->manager.get(), &CleaningManager::cancelPending);
            const int records = rig->link.records.size();
            rig->manager->cancelCleaning();
            QCOMPARE(pending.count(), 1);
            QCOMPARE(rig->link.records.size(), records);
            QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Canceled));
        }
    }
    QCOMPARE(rig->link.processWords(1), QVector<int>(tries, 14).toList());
    // One try a window: each a window of good reads after the one before.
    for (int i = 1; i < writtenAt.size(); ++i)
        QCOMPARE(writtenAt.at(i) - writtenAt.at(i - 1), RecordWindow::WindowMs);
    QCOMPARE(told, raised);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    QCOMPARE(canceled.count(), 1);
    QVERIFY(!rig->manager->isRunning());
    QVERIFY(!rig->manager->holdsOven());

    // The board's states after it move nothing of the run; a cleaning it
    // reports with no run of the panel's has not taken the cancel, which
    // goes again a window later, and the oven is kept until the board shows
    // it idle.
    play({"board:1", "board:3:0", "wait:5000", "board:1", "board:2"});
    QCOMPARE(rig->link.processWords(1), QVector<int>(tries + 1, 14).toList());
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(rig->manager->holdsOven());
    rig->boardFor(0, 5000);
    QVERIFY(!rig->manager->holdsOven());
    QCOMPARE(rig->link.processWords(1), QVector<int>(tries + 1, 14).toList());
    QCOMPARE(canceled.count(), 1);
}

// The panel's stop (the cook confirmed the end, a boot resumes nothing, a
// record of the run was never shown) goes again, once a window, until the
// board shows the cleaning stopped; after the third try unseen the cook sees
// "Communication lost". Until the board is idle no cooking meets a cleaning
// on the board: the oven stays held. Then the error goes and the oven is
// free.
void TestCleaningManager::stopGoesAgainUntilShown_data()
{
    QTest::addColumn<QStringList>("events"); // up to the stop's first write
    QTest::addColumn<int>("stays");          // the board's state until a stop reaches it
    QTest::addColumn<int>("lost");           // stop writes that fail
    QTest::addColumn<int>("unseen");         // stop writes the board shows nothing of
    QTest::addColumn<bool>("raised");

    // Type 0: two plain steps, no detergent.
    const QStringList finished = {"start:0", "board:1", "board:3", "board:1", "board:5:0", "open"};
    QTest::newRow("the confirmed end, shown at once") << (finished + QStringList{"close"}) << 5 << 0 << 0 << false;
    QTest::newRow("the confirmed end, lost three times")
        << (finished + QStringList{"lose:3", "close"}) << 5 << 3 << 0 << true;
    QTest::newRow("the confirmed end, unseen for five windows")
        << (finished + QStringList{"close"}) << 5 << 0 << 5 << true;
    QTest::newRow("a boot that resumes nothing, the board cleaning")
        << QStringList{"board:1:100", "lose:4", "nowarmstart"} << 1 << 4 << 0 << true;
    // Step 1's record is never shown: each try goes once the one before is
    // a lag old, the third 12 s after the first write, and a lag after that
    // try the run is given up (the cook is told then).
    QTest::newRow("a record of the run never shown, then the stop lost twice")
        << QStringList{"start:0", "board:1", "board:3", "reads:3:17500", "lose:2", "wait:500", "board:3:0"} << 3 << 2
        << 0 << false;
    QTest::newRow("a record of the run never shown, then the stop unseen four times")
        << QStringList{"start:0", "board:1", "board:3", "reads:3:17500", "wait:500", "board:3:0"} << 3 << 0 << 4
        << false;
}

void TestCleaningManager::stopGoesAgainUntilShown()
{
    QFETCH(QStringList, events);
    QFETCH(int, stays);
    QFETCH(int, lost);
    QFETCH(int, unseen);
    QFETCH(bool, raised);

    makeRig();
    QVERIFY(write(QStringLiteral("e1l11011.mld"), program({ofType(0, 100), ofType(0, 200)}, 20)));
    play(events);
    QCOMPARE(rig->link.records.last(), SibAdapter::CleaningProcess::createStopCleaning());
    const int from = rig->link.records.size() - 1;
    // The give-up's error, told before the stop went out.
    const bool toldBefore = RecordsNotTaken::isRaised(rig->errors.get());
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    const int tries = lost + unseen + 1;
    QList<qint64> writtenAt{rig->nowMs};
    bool told = false;
    for (int i = 0; i < 60; ++i) {
        rig->nowMs += 500;
        const int written = rig->link.records.size() - from;
        rig->link.board(written >= tries ? 0 : stays, 0);
        if (rig->link.records.size() - from > written)
            writtenAt << rig->nowMs;
        if (written >= tries)
            break;
        QVERIFY(rig->manager->holdsOven());
        QCOMPARE(rig->manager->isEndUnseen(), writtenAt.size() > 1);
        if (!toldBefore && RecordsNotTaken::isRaised(rig->errors.get())) {
            QVERIFY2(writtenAt.size() > 3, qPrintable(QString::number(writtenAt.size())));
            told = true;
        }
    }
    QCOMPARE(rig->link.processWords(from), QVector<int>(tries, 2).toList());
    for (int i = 1; i < writtenAt.size(); ++i)
        QCOMPARE(writtenAt.at(i) - writtenAt.at(i - 1), RecordWindow::WindowMs);
    QCOMPARE(told, raised);
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!rig->manager->holdsOven());
    QVERIFY(!rig->manager->isEndUnseen());
    // Nothing more goes out.
    rig->boardFor(0, 10000);
    QCOMPARE(rig->link.records.size() - from, tries);
}

// A record of the run (a step, an add request, a prime) the board has not
// shown when its window ends goes again (a step no sooner than its last
// write is a lag old). Never shown, the run ends: the run is cancelled
// once, the cook sees the error, and the board gets a stop, again once a
// window until it shows it; the panel holds nothing of the run,
// and once the board is idle the oven is free. (With detergent in, the rinse
// follows: see owedRinseSurvives.)
void TestCleaningManager::newRunOverTheLateRunBeforeGoesUntilShown_data()
{
    QTest::addColumn<int>("takes"); // the try of the new run's step the board takes; 0: none
    QTest::addColumn<QList<int>>("words");

    QTest::newRow("taken at its second try") << 2 << QList<int>{0, 0};
    QTest::newRow("never taken") << 0 << QList<int>{0, 0, 0, 2};
}

// The cook cancels a run before the board has shown its step, and the
// board then shows that step late. The cook starts a new program over it:
// its step, written while the board cleans, counts on its write, and the
// board ignores it. The idle read that follows is the panel's own cancel
// shown, not the board ending the new run: its step goes again, each try
// once the one before is a lag old, and after its last try the cook is told
// why the run ended.
// (Kitchen seed 59576.)
void TestCleaningManager::newRunOverTheLateRunBeforeGoesUntilShown()
{
    QFETCH(int, takes);
    QFETCH(QList<int>, words);

    makeRig();
    start(4);
    rig->manager->cancelCleaning();
    rig->boardFor(0, 500);
    rig->boardFor(1, 500);
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    QSignalSpy interrupted(rig->manager.get(), &CleaningManager::cleaningInterrupted);
    const int from = rig->link.records.size();
    start(4);
    bool told = false;
    for (int i = 0; i < 40; ++i) {
        rig->nowMs += 500;
        const bool through = takes > 0 && rig->link.records.size() - from >= takes;
        rig->link.board(through ? 1 : 0, 5000);
        told = told || RecordsNotTaken::isRaised(rig->errors.get());
    }
    const bool running = takes > 0;
    KAVREL_COMPARE_LISTS(rig->link.processWords(from).mid(0, words.size()), words);
    QCOMPARE(rig->manager->isRunning(), running);
    QCOMPARE(told, !running);
    QCOMPARE(canceled.count(), running ? 0 : 1);
    QCOMPARE(interrupted.count(), running ? 0 : 1);
}

void TestCleaningManager::runRecordNotShownGoesAgain_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("from");  // the first record of the row's
    QTest::addColumn<int>("lost");  // the writes from it on that fail
    QTest::addColumn<int>("stays"); // the board's state until one reaches it
    QTest::addColumn<int>("shows"); // then; -1: never
    QTest::addColumn<QList<int>>("words"); // up to the first stop; only stops follow it
    QTest::addColumn<bool>("running");

    // Type 0: two plain steps; type 14: a step, a care request, a step.
    QTest::newRow("the first step, lost once")
        << QStringList{"lose:1", "start:4"} << 0 << 1 << 0 << 1 << QList<int>{0, 0} << true;
    QTest::newRow("the first step, never shown")
        << QStringList{"start:4"} << 0 << 0 << 0 << -1 << QList<int>{0, 0, 0, 2} << false;
    QTest::newRow("the next step, lost twice")
        << QStringList{"start:4", "board:1", "lose:2", "board:3"} << 1 << 2 << 3 << 1 << QList<int>{0, 0, 0} << true;
    QTest::newRow("the next step, never shown")
        << QStringList{"start:0", "board:1", "board:3"} << 1 << 0 << 3 << -1 << QList<int>{0, 0, 0, 2} << false;
    QTest::newRow("an add request, lost once")
        << QStringList{"start:15", "board:1", "lose:1", "board:3"} << 1 << 1 << 3 << 2 << QList<int>{7, 7} << true;
    QTest::newRow("an add request, never shown")
        << QStringList{"start:14", "board:1", "board:3"} << 1 << 0 << 3 << -1 << QList<int>{8, 8, 8, 2} << false;
    // Written while the board runs (after the step it goes with): its own
    // write result decides.
    QTest::newRow("a prime, taken")
        << QStringList{"start:4", "board:1", "error:58", "confirm"} << 1 << 0 << 1 << 1 << QList<int>{0, 3} << true;
    QTest::newRow("a prime, lost every time")
        << QStringList{"start:4", "board:1", "error:58", "lose:4", "confirm"} << 1 << 4 << 1 << -1
        << QList<int>{0, 3, 3, 3, 2} << false;
}

void TestCleaningManager::runRecordNotShownGoesAgain()
{
    QFETCH(QStringList, events);
    QFETCH(int, from);
    QFETCH(int, lost);
    QFETCH(int, stays);
    QFETCH(int, shows);
    QFETCH(QList<int>, words);
    QFETCH(bool, running);

    makeRig();
    QVERIFY(write(QStringLiteral("e1l11011.mld"), program({ofType(0, 100), ofType(0, 200)}, 20)));
    QVERIFY(write(QStringLiteral("ce1011.sld"), program({ofType(0, 100), ofType(6, 1), ofType(0, 100)}, 30)));
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    QSignalSpy interrupted(rig->manager.get(), &CleaningManager::cleaningInterrupted);
    play(events);
    bool told = false;
    for (int i = 0; i < 36; ++i) {
        rig->nowMs += 500;
        const bool through = rig->link.records.size() - from > lost;
        rig->link.board(through && shows >= 0 ? shows : stays, 5000);
        told = told || RecordsNotTaken::isRaised(rig->errors.get());
    }
    const QList<int> sent = rig->link.processWords(from);
    QCOMPARE(sent.mid(0, words.size()), words);
    if (running)
        QCOMPARE(sent.size(), words.size());
    for (int word : sent.mid(words.size()))
        QCOMPARE(word, 2);
    QCOMPARE(rig->manager->isRunning(), running);
    QCOMPARE(told, !running);
    QCOMPARE(canceled.count(), running ? 0 : 1);
    QCOMPARE(interrupted.count(), running ? 0 : 1);
    if (running)
        return;
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QCOMPARE(rig->manager->getNotificationState(), int(CleaningManager::None));
    QVERIFY(!rig->manager->isForcedRinseNeeded());
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln")));
    // The board's states after it send nothing of the run; a board idle
    // shows the stop and frees the oven, and the error goes.
    play({"board:1", "board:3:0", "board:5:0"});
    QCOMPARE(rig->link.processWords(from), sent);
    QVERIFY(rig->manager->holdsOven());
    rig->link.board(0, 0);
    QVERIFY(!rig->manager->holdsOven());
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    rig->boardFor(0, 10000);
    QCOMPARE(rig->link.processWords(from), sent);
}

// A record of the run whose write failed counts as shown only by the state
// it leads to. A door or cooling, a problem or a wait for the door that
// passes by in its window belongs to the step before: back at "step done"
// the panel does not move on, shows the cook the step it sent, and sends it
// again at the window's end (a step once its write is a lag old as well);
// the program's steps then run in their order.
// Where the write went through, the board may show the step taken by any of
// them.
void TestCleaningManager::runRecordCountsOnlyByItsState_data()
{
    QTest::addColumn<int>("type");    // the program
    QTest::addColumn<bool>("lost");   // the write of step 1's record fails
    QTest::addColumn<int>("passing"); // the board's state for a second after it
    QTest::addColumn<int>("then");    // and then
    QTest::addColumn<int>("cleaning"); // what the cook sees then
    QTest::addColumn<int>("notification");

    const int running = CleaningManager::Running;
    const int waiting = CleaningManager::WaitingForUser;
    QTest::newRow("a step lost, cooling passes by") << 4 << true << 4 << 3 << running << 0;
    QTest::newRow("a step lost, a problem passes by") << 4 << true << 6 << 3 << running << 0;
    QTest::newRow("a step lost, the other problem passes by") << 4 << true << 7 << 3 << running << 0;
    QTest::newRow("a step lost, a wait for the door passes by") << 4 << true << 2 << 3 << running << 0;
    // Semi-automatic: step 1 asks for detergent.
    QTest::newRow("an add request lost, cooling passes by") << 15 << true << 4 << 3 << waiting << 4;
    QTest::newRow("an add request lost, a problem passes by") << 15 << true << 6 << 3 << waiting << 4;
    QTest::newRow("a step taken, cooling first") << 4 << false << 4 << 1 << running << 0;
}

void TestCleaningManager::runRecordCountsOnlyByItsState()
{
    QFETCH(int, type);
    QFETCH(bool, lost);
    QFETCH(int, passing);
    QFETCH(int, then);
    QFETCH(int, cleaning);
    QFETCH(int, notification);

    makeRig();
    const QString file = type == 15 ? QStringLiteral("me1011.cln") : QStringLiteral("e2l11011.mld");
    // Step 1's record goes out as the board shows step 0 done.
    play({QStringLiteral("start:%1").arg(type), "board:1", QStringLiteral("lose:%1").arg(lost ? 1 : 0), "board:3"});
    QCOMPARE(rig->link.records.size(), 2);
    const SibAdapter::CleaningProcess sent = rig->link.records.last();
    const QString passes = QStringLiteral("reads:%1:1000").arg(passing);
    play({"wait:500", passes, "wait:500", QStringLiteral("reads:%1:500").arg(then)});
    QCOMPARE(rig->manager->getCurrentStepIndex(), 1);
    QCOMPARE(rig->link.records.size(), 2);
    QCOMPARE(rig->manager->getCleaningState(), cleaning);
    QCOMPARE(rig->manager->getNotificationState(), notification);

    // The window ends (a step's once its write is a lag old): a record the
    // board never had goes again.
    play({QStringLiteral("reads:%1:%2").arg(then).arg(type == 15 ? 1500 : BoardModel::MaxLagMs - 2500)});
    QCOMPARE(rig->manager->getCurrentStepIndex(), 1);
    QCOMPARE(rig->link.records.size(), lost ? 3 : 2);
    QCOMPARE(rig->link.records.last(), sent);

    // Shown, it runs; the next step follows in its turn.
    play({type == 15 ? "board:2" : "board:1", type == 15 ? "confirm" : "board:3:0"});
    QCOMPARE(rig->manager->getCurrentStepIndex(), 2);
    QCOMPARE(rig->link.records.last(), record(stepBytes(file, 2)));
    QCOMPARE(rig->link.records.size(), lost ? 4 : 3);
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
}

// The cook confirms an add request before the board shows its wait for the
// user, so the next step goes out while the request is still on its way. The
// wait the board then shows is the request's, not that step taken: the step
// goes again once its write is a lag old, and once the board runs it the
// program goes on in its order. (Kitchen seed 3728.)
void TestCleaningManager::stepAfterAnEarlyConfirmIsNotShownByTheRequest()
{
    makeRig();
    const QString file = QStringLiteral("me1011.cln");
    // Step 0 done: the add request goes out; the cook confirms at once.
    play({"start:15", "board:1", "board:3", "confirm"});
    QCOMPARE(rig->manager->getCurrentStepIndex(), 2);
    const SibAdapter::CleaningProcess dosing = record(stepBytes(file, 2));
    QCOMPARE(rig->link.records.last(), dosing);
    const int from = rig->link.records.size();
    play({QStringLiteral("reads:2:%1").arg(BoardModel::MaxLagMs + 1000)});
    QVERIFY2(rig->link.records.size() == from + 1,
             qPrintable(QStringLiteral("%1 records after the step").arg(rig->link.records.size() - from)));
    QCOMPARE(rig->link.records.last(), dosing);
    QCOMPARE(rig->manager->getCurrentStepIndex(), 2);
    // Shown, it runs; the care request follows in its turn.
    play({"board:1", "board:3:0"});
    QCOMPARE(rig->manager->getCurrentStepIndex(), 3);
    QCOMPARE(rig->manager->getNotificationState(), 5);
    QCOMPARE(rig->link.records.size(), from + 2);
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
}

// A run the board shows no more (the board was reset, or ended it on its
// own): once the board has read idle for a window of good reads with no
// record of the run waiting, the run ends. Nothing but a reset ends a run
// the board showed so, its flag still standing from the reset before: the
// cook is told so, as of a reset its flag tells. The cancel is told once;
// where detergent is in, the forced rinse runs as after a cancel, and a
// rinse the board stopped runs again from its start. Otherwise the oven is
// free and the cook told it was interrupted.
void TestCleaningManager::idleBoardEndsTheRun_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("interrupted");
    QTest::addColumn<bool>("rinse"); // a forced rinse runs now
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QStringList>("why"); // the reasons of the ends without the cook, in order

    const QString plain = QStringLiteral("e1l11011.mld");
    const QString dosing = QStringLiteral("e2l11011.mld");
    const QString rinse = QStringLiteral("fe1011.cln");
    const QStringList none;
    const QStringList reset = {"reset"};
    // Type 0: two plain steps, no detergent; the second is the last.
    const QStringList lastStep = {"start:0", "board:1", "board:3", "board:1"};
    const QStringList plainRun = {"started " + plain};
    QTest::newRow("the last step, idle for a window")
        << (lastStep + QStringList{"reads:0:3000"}) << true << false << (plainRun + QStringList{"canceled " + plain})
        << reset;
    QTest::newRow("the last step, one read short of the window")
        << (lastStep + QStringList{"reads:0:2999"}) << false << false << plainRun << none;
    QTest::newRow("an outage in between counts a second at most")
        << (lastStep + QStringList{"reads:0:1000", "failedread", "reads:0:5000", "goodread", "reads:0:900"}) << false
        << false << plainRun << none;
    QTest::newRow("failed reads in between, then the window full")
        << (lastStep + QStringList{"reads:0:1000", "failedread", "reads:0:5000", "goodread", "reads:0:1000"}) << true
        << false << (plainRun + QStringList{"canceled " + plain}) << reset;
    QTest::newRow("running again within the window")
        << (lastStep + QStringList{"reads:0:2500", "board:1", "reads:0:2500"}) << false << false << plainRun << none;
    // The record waits for its own window, not this one.
    QTest::newRow("a record waiting to be shown")
        << QStringList{"start:0", "board:1", "board:3", "reads:0:3000"} << false << false << plainRun << none;
    // The board stops the step until the refill is confirmed.
    QTest::newRow("the cook refilling water")
        << QStringList{"start:0", "board:1", "error:1", "reads:0:5000"} << false << false << plainRun << none;
    QTest::newRow("finished, not confirmed")
        << (lastStep + QStringList{"board:5", "reads:0:5000"}) << false << false << plainRun << none;

    const QStringList dosed = {"start:4", "board:1", "board:3", "board:1"};
    const QStringList dosedRun = {"started " + dosing, "canceled " + dosing, "started " + rinse};
    QTest::newRow("after detergent: the forced rinse")
        << (dosed + QStringList{"reads:0:3000"}) << false << true << dosedRun << reset;
    const QStringList rinseAgain = {"canceled " + rinse, "started " + rinse};
    // A reset the board's flag tells ends the run at once, whatever the
    // window.
    QTest::newRow("the forced rinse that followed, the board reset")
        << (dosed + QStringList{"reads:0:3000", "board:1", "reset", "reads:0:500"}) << false << true
        << (dosedRun + rinseAgain) << QStringList{"reset", "given up"};
    // The rinse written right before the reset may have come after it: the
    // board's reads decide, a lag at most.
    QTest::newRow("the forced rinse after a cancel, the board reset")
        << (dosed + QStringList{"cancel", "reset", "reads:0:6500"}) << false << true << (dosedRun + rinseAgain)
        << QStringList{"given up"};
    QTest::newRow("the last step, the board reset") << (lastStep + QStringList{"reset", "reads:0:500"}) << true << false
                                                    << (plainRun + QStringList{"canceled " + plain}) << reset;
}

void TestCleaningManager::idleBoardEndsTheRun()
{
    QFETCH(QStringList, events);
    QFETCH(bool, interrupted);
    QFETCH(bool, rinse);
    QFETCH(QStringList, told);
    QFETCH(QStringList, why);

    makeRig();
    QVERIFY(write(QStringLiteral("e1l11011.mld"), program({ofType(0, 100), ofType(0, 200)}, 20)));
    CleaningManager* manager = rig->manager.get();
    QStringList heard;
    QObject listener;
    hearRuns(manager, &listener, &heard);
    QSignalSpy interruptions(manager, &CleaningManager::cleaningInterrupted);
    QStringList whys;
    QObject::connect(manager, &CleaningManager::cleaningEndedUnasked, &listener,
                     [&whys](bool boardReset) { whys << (boardReset ? "reset" : "given up"); });
    play(events);
    QCOMPARE(heard, told);
    QCOMPARE(whys, why);
    QCOMPARE(interruptions.count(), interrupted ? 1 : 0);
    QCOMPARE(rig->manager->isRunning(), !interrupted);
    QCOMPARE(rig->manager->isForcedRinsing(), rinse);
    if (rinse) {
        QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), int(CleaningProfile::ForcedRinse));
        QCOMPARE(rig->link.records.last().word(43), 17);
        QVERIFY(!rig->manager->isStoppable());
    }
    if (!interrupted)
        return;
    // Nothing of the run holds the panel or the oven.
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QCOMPARE(rig->manager->getNotificationState(), int(CleaningManager::None));
    QVERIFY(!rig->manager->holdsOven());
    QVERIFY(!rig->manager->isForcedRinseNeeded());
    QVERIFY(rig->manager->isStoppable());
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln")));
    const int records = rig->link.records.size();
    rig->boardFor(0, 10000);
    QCOMPARE(rig->link.records.size(), records);
    QCOMPARE(heard, told);
}

// Detergent reached the cabinet: a rinse is owed until one has run to its
// end. A board reset during the rinse starts it again, as after a cancel;
// a power loss resumes it, also where the panel saved the run before its
// next restore point or waited for the board to show a cancel; a record of
// the dosing run that the board never shows leads to it too. Until the
// rinse has run to its end every cooking is refused and the rinse cannot be
// stopped; once its end is confirmed the oven is free.
void TestCleaningManager::owedRinseSurvives_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("powerLoss"); // the panel starts again with what it saved, and resumes
    QTest::addColumn<QStringList>("after");
    // Starts and cancels as the records see them: each with the program
    // loaded at that moment.
    QTest::addColumn<QStringList>("told");

    const QString dosing = QStringLiteral("e2l11011.mld");
    const QString rinse = QStringLiteral("fe1011.cln");
    const QStringList run = {"started " + dosing};
    const QStringList canceled = {"canceled " + dosing, "started " + rinse};
    const QStringList again = {"canceled " + rinse, "started " + rinse};
    // Step 1 doses, and runs.
    const QStringList dosed = {"start:4", "board:1", "board:3", "board:1"};

    QTest::newRow("a board reset during the rinse after a cancel")
        << (dosed + QStringList{"cancel", "board:1", "reset", "reads:0:500"}) << false << QStringList()
        << (run + canceled + again);
    QTest::newRow("a board reset during the rinse after a board reset")
        << (dosed + QStringList{"reset", "board:1", "reset", "reads:0:500"}) << false << QStringList()
        << (run + canceled + again);
    QTest::newRow("three board resets during the rinse")
        << (dosed + QStringList{"reset", "board:1", "reset", "board:1", "reset", "reads:0:500"}) << false
        << QStringList() << (run + canceled + again + again);
    // The board resets while the dosing step runs, unread yet: the rinse
    // that replaces the cancelled run goes while the panel still reads that
    // step running, and is refused. It goes again to a board read idle,
    // answered but not acted on: only the board's running shows it taken.
    // The rinse waits for that, never given up nor started again. (Kitchen
    // seed 38216.)
    QTest::newRow("the rinse refused at the cancel, then sent again and ignored")
        << (dosed + QStringList{"lose:1", "cancel", "reads:0:6500"}) << false << QStringList() << (run + canceled);
    QTest::newRow("a power loss during the rinse, then a board reset")
        << (dosed + QStringList{"cancel", "board:1"}) << true << QStringList{"board:1", "reset", "reads:0:500"}
        << (run + canceled + QStringList{"started " + rinse} + again);
    QTest::newRow("a power loss after the detergent, before the next restore point, then a cancel")
        << dosed << true << QStringList{"board:1", "cancel"} << (run + run + canceled);
    QTest::newRow("a power loss while a cancel waits for a board with a problem")
        << (dosed + QStringList{"board:6", "cancel"}) << true << QStringList() << (run + canceled);
    // Step 2's record is never shown: a lag after its third try, 18 s
    // after its first write (each try once the one before is a lag old).
    // The run is given up and stopped on the board; once the board shows
    // it stopped, the rinse runs.
    QTest::newRow("a record of the dosing run never shown")
        << (dosed + QStringList{"board:3", "reads:3:18000", "reads:0:1000"}) << false << QStringList()
        << (run + canceled);
}

void TestCleaningManager::owedRinseSurvives()
{
    QFETCH(QStringList, before);
    QFETCH(bool, powerLoss);
    QFETCH(QStringList, after);
    QFETCH(QStringList, told);

    bool cooking = false;
    OvenUse use;
    use.setHolds(OvenUse::Cooking, [&cooking] { return cooking; });
    QStringList heard;
    QObject listener;
    const auto listen = [&] {
        CleaningManager* manager = rig->manager.get();
        use.setHolds(OvenUse::Cleaning, [manager] { return manager->holdsOven(); });
        manager->setOvenUse(&use);
        connect(manager, &CleaningManager::cleaningStarted, &listener,
                [&heard, manager] { heard << QStringLiteral("started ") + manager->getCurrentProfileName(); });
        connect(manager, &CleaningManager::cleaningCanceled, &listener,
                [&heard, manager] { heard << QStringLiteral("canceled ") + manager->getCurrentProfileName(); });
    };
    makeRig();
    listen();
    play(before);
    if (powerLoss) {
        const QByteArray saved = rig->warmstart();
        makeRig();
        listen();
        if (!saved.isEmpty())
            QVERIFY(rig->work.write(QStringLiteral("ws/cln"), saved));
        if (rig->manager->needsToContinueCleaning()) {
            rig->manager->resumeCleaningAfterPoweroff();
            QVERIFY(rig->resumeTimer->fire());
        }
    }
    play(after);

    // The rinse runs, with its own steps, and cannot be stopped.
    QCOMPARE(heard, told);
    QVERIFY(rig->manager->isForcedRinsing());
    QVERIFY(rig->manager->isRunning());
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), int(CleaningProfile::ForcedRinse));
    QCOMPARE(rig->link.records.last().word(43), 17);
    QVERIFY(rig->warmstart().startsWith("17\n0\n"));
    QSignalSpy refused(rig->manager.get(), &CleaningManager::cancelRefused);
    rig->manager->cancelCleaning();
    QCOMPARE(refused.count(), 1);
    QVERIFY(!use.mayStart(OvenUse::Cooking));

    // The rinse runs to its end: nothing is owed any more.
    play({"board:1", "board:3:0", "board:1", "board:5:0"});
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Finished));
    QVERIFY(!rig->manager->isForcedRinseNeeded());
    QVERIFY(!use.mayStart(OvenUse::Cooking));
    play({"open", "close", "board:0:0"});
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(use.mayStart(OvenUse::Cooking));
    QVERIFY(!rig->work.exists(QStringLiteral("ws/cln")));
    QCOMPARE(heard, told);
}

// A board reset ends the run going on, and the cook learns why: the reset,
// where a read showed the board running a record of the run; else the
// board not taking the run's records, as far as the panel can tell. The
// rinse that follows a cancel with detergent in goes while the board still
// runs the dosing step, and no read tells one from the other: a reset then
// did not end a rinse the board was seen running. The rinse that goes again
// after the reset goes to a board the reset left idle: only a read of it
// running shows it taken, and the cook's error stays until then. (Kitchen
// seeds 7097 and 10762: told as the reset that ended it, the rinse had
// never run.)
void TestCleaningManager::resetTellsWhetherTheBoardShowedTheRun_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("shown");

    const QStringList dosed = {"start:4", "board:1", "board:3", "board:1"};
    QTest::newRow("a run read running") << QStringList{"start:4", "reads:1:1000"} << true;
    QTest::newRow("the rinse after a cancel, read running alone")
        << (dosed + QStringList{"cancel", "reads:3:1000", "reads:1:1000"}) << true;
    QTest::newRow("the rinse after a cancel, the dosing step read on")
        << (dosed + QStringList{"cancel", "reads:1:2000"}) << false;
    QTest::newRow("the rinse after a cancel, the dosing step read on a lag and more")
        << (dosed + QStringList{"cancel", "reads:1:7000"}) << false;
}

void TestCleaningManager::resetTellsWhetherTheBoardShowedTheRun()
{
    QFETCH(QStringList, events);
    QFETCH(bool, shown);
    makeRig();
    QSignalSpy unasked(rig->manager.get(), &CleaningManager::cleaningEndedUnasked);
    play(events);
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    play({"reset", "reads:0:500"});
    QCOMPARE(unasked.count(), 1);
    QCOMPARE(unasked.first().first().toBool(), shown);
    QCOMPARE(RecordsNotTaken::isRaised(rig->errors.get()), !shown);
}

// The cooking and the cleaning tell the cook alike when the board does not
// take their records: a cleaning record the board takes clears only what
// the cleaning raised. (Kitchen seed 47243: a cancel that went through at
// last cleared the error of a cooking given up at the same read.)
void TestCleaningManager::recordTakenLeavesTheCookingsError()
{
    makeRig();
    start(4);
    rig->link.board(1, 100);
    RecordsNotTaken::raise(rig->errors.get(), RecordsNotTaken::Cooking);
    rig->manager->cancelCleaning();
    for (int i = 0; i < 20 && rig->manager->getCleaningState() == CleaningManager::Canceled; ++i) {
        rig->nowMs += 500;
        rig->link.board(0, 0);
    }
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(RecordsNotTaken::isRaised(rig->errors.get()));
    RecordsNotTaken::clear(rig->errors.get(), RecordsNotTaken::Cooking);
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
}

void TestCleaningManager::cancelCountedOnItsWriteGoesAgain_data()
{
    QTest::addColumn<int>("state"); // what the board reads after the cancel
    QTest::addColumn<int>("takes"); // the try of the cancel the board takes

    QTest::newRow("taken late, after the run's step") << 1 << 1;
    QTest::newRow("ignored, the step runs on") << 1 << 2;
    QTest::newRow("ignored, the step ran out") << 5 << 2;
    QTest::newRow("ignored twice") << 1 << 3;
    QTest::newRow("ignored three times") << 1 << 4;
}

// The cook cancels before the board has shown the run's first step: the
// board reads idle at the cancel's write, so the cancel counts on its write
// and the panel lets go. Then the board shows the run's step after all (the
// cancel answered and ignored, or taken after the late step). A board that
// cleans with no run of the panel's has not taken the cancel: it goes again
// once a window until the board shows it idle, and the oven is held until
// then. The run is cancelled once. (Kitchen seed 875.)
void TestCleaningManager::cancelCountedOnItsWriteGoesAgain()
{
    QFETCH(int, state);
    QFETCH(int, takes);

    makeRig();
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    start(4);
    rig->manager->cancelCleaning();
    const int from = rig->link.records.size() - 1;
    KAVREL_COMPARE_LISTS(rig->link.processWords(from), QList<int>{14});
    rig->boardFor(0, 500);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!rig->manager->holdsOven());

    QList<qint64> writtenAt{rig->nowMs};
    for (int i = 0; i < 40; ++i) {
        rig->nowMs += 500;
        const int written = rig->link.records.size() - from;
        const bool cleans = i < 2 || written < takes;
        rig->link.board(cleans ? state : 0, 0);
        if (rig->link.records.size() - from > written)
            writtenAt << rig->nowMs;
        if (cleans)
            QVERIFY(rig->manager->holdsOven());
    }
    KAVREL_COMPARE_LISTS(rig->link.processWords(from), QVector<int>(takes, 14).toList());
    for (int i = 1; i < writtenAt.size(); ++i)
        QVERIFY2(writtenAt.at(i) - writtenAt.at(i - 1) >= RecordWindow::WindowMs,
                 qPrintable(QStringLiteral("cancel %1 went %2 ms after the one before")
                                .arg(i + 1)
                                .arg(writtenAt.at(i) - writtenAt.at(i - 1))));
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!rig->manager->holdsOven());
    QVERIFY(!rig->manager->isRunning());
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    QCOMPARE(canceled.count(), 1);
}

// The cook cancels while the board runs the run's step, and the cancel's
// write is refused. The board then reads idle (what a late stop of the run
// before, or the board itself, may show), which shows the cancel as far as
// a read can; then it cleans again on the run's step, taken late. A board
// that cleans on a record written before the cancel, with no run of the
// panel's, has not taken the cancel: it goes again once a window until the
// board shows it idle, and the oven is held until then. (Kitchen seed
// 348644: the board cleaned on, and the oven stayed held.)
void TestCleaningManager::cancelShownByAnIdleOfAnotherRecordGoesAgain()
{
    makeRig();
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    start(4);
    play({"reads:1:1000"});
    const int from = rig->link.records.size();
    rig->link.failCleaningWrites = 1;
    rig->manager->cancelCleaning();
    play({"reads:0:500", "reads:1:1000"});
    QVERIFY(rig->manager->holdsOven());
    const auto cancels = [&] { return rig->link.processWords(from).count(14); };
    for (int i = 0; i < 40; ++i) {
        rig->nowMs += 500;
        rig->link.board(cancels() < 2 ? 1 : 0, cancels() < 2 ? 5000 : 0);
    }
    KAVREL_COMPARE_LISTS(rig->link.processWords(from), (QList<int>{14, 14}));
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!rig->manager->holdsOven());
    QCOMPARE(canceled.count(), 1);
}

// The cook cancels before the board has shown the run's first step, which
// the board then takes late: the first read after the cancel shows it
// cleaning. That read does not show the cancel taken: the cleaning holds
// the oven until the board reads idle, so no new program starts over it.
// The run is cancelled once. (Kitchen seed 19621.)
void TestCleaningManager::cancelCountedOnItsWriteEndsOnlyOnAnIdleRead()
{
    makeRig();
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    start(4);
    rig->manager->cancelCleaning();
    rig->boardFor(1, 500);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Canceled));
    QVERIFY(rig->manager->holdsOven());
    rig->boardFor(0, 500);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!rig->manager->holdsOven());
    QCOMPARE(canceled.count(), 1);
}

// The cook asked "Stop the cleaning?" and answered after less was left than
// the rinse would take: the run goes on to its end, nothing is recorded as
// cancelled, and the screen hears of the refusal.
void TestCleaningManager::stopTooLateIsRefused()
{
    makeRig();
    CleaningViewController screen(rig->manager.get());
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    QSignalSpy refused(&screen, &CleaningViewController::stopRefused);
    start(4);
    for (int i = 0; i < 4; ++i)
        play({"board:1:100", "board:3:0"});
    rig->link.board(1, 900);
    QVERIFY(rig->manager->isStoppable());
    rig->link.board(1, 299);
    QVERIFY(!rig->manager->isStoppable());
    const int records = rig->link.records.size();

    emit screen.cancelClicked();
    QCOMPARE(canceled.count(), 0);
    QCOMPARE(refused.count(), 1);
    QVERIFY(rig->manager->isRunning());
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Running));
    QCOMPARE(rig->link.records.size(), records);
    QVERIFY(rig->work.exists(QStringLiteral("ws/cln")));
}

// A cleaning has the oven from its start until its end is confirmed.
void TestCleaningManager::holdsTheOvenUntilTheEndIsConfirmed()
{
    QFETCH(QStringList, events);
    QFETCH(bool, holds);
    makeRig();
    play(events);
    QCOMPARE(rig->manager->holdsOven(), holds);
}

// A record written while the board already shows the state it leads to (a
// prime while the board runs) counts on its own write. A write the board
// refuses goes again once its window has passed, not at the next read: a
// few refused writes in a row end nothing, and the run is given up only
// after the windows of all its tries.
void TestCleaningManager::recordInItsOwnStateGetsOneTryPerWindow_data()
{
    QTest::addColumn<int>("refusals"); // of the prime's writes

    QTest::newRow("refused twice") << 2;
    QTest::newRow("refused at every try") << 3;
}

void TestCleaningManager::recordInItsOwnStateGetsOneTryPerWindow()
{
    QFETCH(int, refusals);

    makeRig();
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    play({"start:4", "board:1", "error:58"});
    const int from = rig->link.records.size();
    // The refill, confirmed while the board runs, sends the step and the
    // prime; the step's write fails, then the prime's.
    rig->link.failCleaningWrites = 1 + refusals;
    play({"confirm"});
    QCOMPARE(rig->link.processWords(from), (QList<int>{0, 3}));
    for (int window = 0; window < refusals; ++window) {
        // Three reads within the window: the prime waits for it.
        for (int read = 0; read < 3; ++read) {
            rig->nowMs += 100;
            rig->link.board(1, 5000);
        }
        QCOMPARE(rig->link.processWords(from).size(), 2 + window);
        QVERIFY(rig->manager->isRunning());
        QCOMPARE(canceled.count(), 0);
        QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
        rig->boardFor(1, RecordWindow::WindowMs, 5000);
    }
    // The last try's lag: a board that late would show it by then.
    rig->boardFor(1, BoardModel::MaxLagMs, 5000);
    const bool given = refusals >= RecordWindow::MaxTries;
    // Given up, the stop goes until shown.
    const QList<int> sent = rig->link.processWords(from);
    const QList<int> words = given ? QList<int>{0, 3, 3, 3, 2} : QList<int>{0, 3, 3, 3};
    QCOMPARE(sent.mid(0, words.size()), words);
    for (int word : sent.mid(words.size()))
        QCOMPARE(word, 2);
    QCOMPARE(rig->manager->isRunning(), !given);
    QCOMPARE(canceled.count(), given ? 1 : 0);
    QCOMPARE(RecordsNotTaken::isRaised(rig->errors.get()), given);
}

// The rinse that detergent left owed goes to a board that takes its records
// but never runs them. The rinse stays owed: its first step goes again, each
// try once the board would show the one before (a lag after it), for as
// long as that takes, and is never given up, so no
// stop goes out and nothing starts or cancels again. From the end of its
// third try the cook sees "Communication lost", raised once, until the board
// runs the rinse. HACCP and the cloud hear the rinse's start once, when it is
// first sent, and its end once the board has run it to its end.
void TestCleaningManager::owedRinseTheBoardNeverRuns_data()
{
    QTest::addColumn<QStringList>("events"); // up to the rinse's first write
    QTest::addColumn<QStringList>("told");   // the HACCP records by then

    const QString dosing = QStringLiteral("e2l11011.mld");
    const QString rinse = QStringLiteral("fe1011.cln");
    const QStringList replaced = {"START " + dosing, "CANCEL " + dosing, "START " + rinse};
    // Step 1 doses, and runs.
    const QStringList dosed = {"start:4", "board:1", "board:3", "board:1"};
    QTest::newRow("after a board reset") << (dosed + QStringList{"reads:0:3000"}) << replaced;
    // Step 2's record is never shown; the stop that follows is.
    QTest::newRow("after a record of the dosing run never shown")
        << (dosed + QStringList{"board:3", "reads:3:18000", "wait:500", "board:0:0"}) << replaced;
    QTest::newRow("after a cancel while the board reported a problem")
        << (dosed + QStringList{"board:6", "cancel", "wait:500", "board:0:0"}) << replaced;
    QTest::newRow("after a power loss") << (dosed + QStringList{"cancel", "powerloss"})
                                        << QStringList{"START " + rinse};
}

void TestCleaningManager::owedRinseTheBoardNeverRuns()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, told);

    recordHaccp = true;
    makeRig();
    play(events);
    const int from = rig->link.records.size() - 1;
    const SibAdapter::CleaningProcess first = rig->link.records.at(from);
    QCOMPARE(first.word(43), 17);
    QCOMPARE(first.word(0), 0);
    QVERIFY(rig->manager->isForcedRinsing());
    const QStringList toldAtFirst = haccp->kinds();
    KAVREL_COMPARE_LISTS(toldAtFirst, told);
    // Heard from here on: what the cloud hears, and every time the cook is
    // told the board does not take the records.
    CleaningManager* manager = rig->manager.get();
    QStringList heard;
    QObject listener;
    connect(manager, &CleaningManager::cleaningStarted, &listener, [&] { heard << "started"; });
    connect(manager, &CleaningManager::cleaningCanceled, &listener, [&] { heard << "canceled"; });
    connect(manager, &CleaningManager::cleaningFinished, &listener, [&] { heard << "finished"; });
    int raised = 0;
    connect(rig->errors.get(), &ErrorHandler::errorDetected, &listener, [&raised](const Error& error) {
        raised += error.getMainCode() == RecordsNotTaken::Codes[0] && error.getSubCode1() == RecordsNotTaken::Codes[1];
    });

    // A minute of the board reading idle, a read every half second.
    QList<qint64> writtenAt{rig->nowMs};
    for (int read = 0; read < 120; ++read) {
        rig->nowMs += 500;
        const int written = rig->link.records.size();
        rig->link.board(0, 0);
        if (rig->link.records.size() > written)
            writtenAt << rig->nowMs;
        QCOMPARE(RecordsNotTaken::isRaised(rig->errors.get()), writtenAt.size() > RecordWindow::MaxTries);
    }
    // Nothing but the rinse's first step, once a lag.
    QCOMPARE(rig->link.records.size() - from, writtenAt.size());
    for (int i = from; i < rig->link.records.size(); ++i)
        QCOMPARE(rig->link.records.at(i), first);
    for (int i = 1; i < writtenAt.size(); ++i)
        QCOMPARE(writtenAt.at(i) - writtenAt.at(i - 1), BoardModel::MaxLagMs);
    QCOMPARE(writtenAt.size(), 1 + 60000 / int(BoardModel::MaxLagMs));
    KAVREL_COMPARE_LISTS(heard, QStringList());
    QCOMPARE(raised, 1);
    const QStringList toldInTheMinute = haccp->kinds();
    KAVREL_COMPARE_LISTS(toldInTheMinute, told);
    // The rinse still runs as far as the panel is concerned, owed and not to
    // be stopped; the oven stays held.
    QVERIFY(rig->manager->isRunning());
    QVERIFY(rig->manager->isForcedRinseNeeded());
    QVERIFY(!rig->manager->isStoppable());
    QVERIFY(rig->manager->holdsOven());
    QVERIFY(rig->warmstart().startsWith("17\n0\n"));

    // The board runs it at last: the error goes, the rinse's second step
    // follows, and its end is told once.
    play({"board:1", "board:3:0"});
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    QCOMPARE(rig->link.records.size() - from, writtenAt.size() + 1);
    QCOMPARE(rig->link.records.last().word(43), 17);
    play({"board:1", "board:5:0", "board:5:0"});
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Finished));
    QVERIFY(!rig->manager->isForcedRinseNeeded());
    KAVREL_COMPARE_LISTS(heard, QStringList{"finished"});
    QCOMPARE(raised, 1);
    const QStringList runs = haccp->runs();
    const QStringList toldAtTheEnd = haccp->kinds();
    KAVREL_COMPARE_LISTS(toldAtTheEnd, told + QStringList{"END fe1011.cln"});
    // The end names the job its start named.
    QCOMPARE(runs.last().section(QLatin1Char(' '), 2), runs.at(runs.size() - 2).section(QLatin1Char(' '), 2));
}

// Every run is told once as it starts and once as it ends, finished or
// cancelled, to HACCP and the cloud alike: a board that shows the end twice,
// a service cancel of a run that has ended or of none, or a refill asked
// after the end tells nothing more. Nothing of a run that has ended reaches
// the board; a cancel may always go.
void TestCleaningManager::eachRunToldOnce_data()
{
    QTest::addColumn<QStringList>("events"); // the run's end after "mark"
    QTest::addColumn<QStringList>("told");   // HACCP's records
    QTest::addColumn<QList<int>>("words");   // the records sent from "mark" on

    const QString plain = QStringLiteral("e1l11011.mld");
    // Type 0: two plain steps, no detergent; step 1 is the last.
    const QStringList lastStep = {"start:0", "board:1", "board:3", "board:1"};
    const QStringList finished = {"START " + plain, "END " + plain};
    QTest::newRow("the last step shown done, then finished")
        << (lastStep + QStringList{"mark", "board:3:0", "board:5:0", "reads:5:5000"}) << finished << QList<int>();
    QTest::newRow("a refill asked after the finish, confirmed")
        << (lastStep + QStringList{"board:5:0", "mark", "error:58", "confirm", "reads:5:5000"}) << finished
        << QList<int>();
    // The refill confirmed on the last step: the step and the prime go
    // again, and both writes fail; the board ends the step meanwhile.
    QTest::newRow("a prime lost as the board finishes")
        << (lastStep + QStringList{"error:58", "lose:2", "confirm", "mark", "board:5:0", "reads:5:10000"}) << finished
        << QList<int>();
    QTest::newRow("a service cancel after the finish")
        << (lastStep + QStringList{"board:5:0", "mark", "service", "board:0:0"}) << finished << QList<int>{13};
    QTest::newRow("a service cancel after the cook's cancel")
        << QStringList{"start:0", "board:1", "mark", "cancel", "service", "board:0:0"}
        << QStringList{"START " + plain, "CANCEL " + plain} << QList<int>{14, 13};
    QTest::newRow("a service cancel with no cleaning")
        << QStringList{"mark", "service", "board:0:0"} << QStringList() << QList<int>{13};
}

void TestCleaningManager::eachRunToldOnce()
{
    QFETCH(QStringList, events);
    QFETCH(QStringList, told);
    QFETCH(QList<int>, words);

    recordHaccp = true;
    makeRig();
    QVERIFY(write(QStringLiteral("e1l11011.mld"), program({ofType(0, 100), ofType(0, 200)}, 20)));
    QSignalSpy started(rig->manager.get(), &CleaningManager::cleaningStarted);
    QSignalSpy finished(rig->manager.get(), &CleaningManager::cleaningFinished);
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    play(events);
    const QStringList written = haccp->kinds();
    KAVREL_COMPARE_LISTS(written, told);
    QCOMPARE(started.count() + finished.count() + canceled.count(), told.size());
    const QList<int> sent = rig->link.processWords(marked);
    KAVREL_COMPARE_LISTS(sent, words);
}

// A step goes again (its first write failed) and the board runs it; at its
// end the semi-automatic program asks for detergent, and every reply of the
// request is lost while the board waits for the user. That wait is what the
// request leads to and what passes by after the step's end: the step's
// later write may still reach the board, but a wait shows no new run of it.
// The request counts as shown: nothing is stopped, and the program goes on
// once the cook confirms. (Kitchen seeds 302524, 311693.)
void TestCleaningManager::requestShownByItsWaitOverAStepWrittenAgain_data()
{
    QTest::addColumn<int>("stepWrites");

    QTest::newRow("the step written once") << 1;
    QTest::newRow("the step written again") << 2;
}

void TestCleaningManager::requestShownByItsWaitOverAStepWrittenAgain()
{
    QFETCH(int, stepWrites);

    makeRig();
    play({QStringLiteral("lose:%1").arg(stepWrites - 1), "start:15"});
    if (stepWrites > 1)
        play({QStringLiteral("reads:0:%1").arg(BoardModel::MaxLagMs)});
    QCOMPARE(rig->link.records.size(), stepWrites);
    play({"board:1:100", "lose:9", "board:3:0"});
    QCOMPARE(rig->link.processWords(stepWrites), QList<int>{7});
    rig->boardFor(2, 20000);
    KAVREL_COMPARE_LISTS(rig->link.processWords(stepWrites), QList<int>{7});
    QVERIFY(rig->manager->isRunning());
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    play({"confirm"});
    QCOMPARE(rig->manager->getCurrentStepIndex(), 2);
    QCOMPARE(rig->link.records.last(), record(stepBytes(QStringLiteral("me1011.cln"), 2)));
}

// The cook cancels a program whose step the board has not shown (its write
// failed), and starts one again at once. Every reply of the new step's
// writes is lost while the board runs it: what tells it from the cancelled
// run's step, which may still come, is the time the board counts. Another
// program's step reads a time the cancelled one cannot; the same step reads
// its time begun again once it goes again. Shown so, the new run goes on,
// nothing stopped. (Kitchen seeds 79516, 56866.)
void TestCleaningManager::stepToldFromTheCancelledRunsByItsTime_data()
{
    QTest::addColumn<int>("type"); // the program started again
    QTest::addColumn<int>("seconds"); // its first step's time
    QTest::addColumn<int>("writes"); // its step's writes until shown

    QTest::newRow("another program") << 12 << 600 << 1;
    QTest::newRow("the same program") << 4 << 100 << 2;
}

void TestCleaningManager::stepToldFromTheCancelledRunsByItsTime()
{
    QFETCH(int, type);
    QFETCH(int, seconds);
    QFETCH(int, writes);

    makeRig();
    play({"lose:1", "start:4", "reads:0:500", "cancel", "reads:0:500"});
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    const int from = rig->link.records.size();
    play({"lose:9", QStringLiteral("start:%1").arg(type)});
    // The board takes every write of the step and counts its time from it.
    int taken = from;
    qint64 takenMs = rig->nowMs;
    for (int i = 0; i < 40; ++i) {
        rig->nowMs += 500;
        if (rig->link.records.size() > taken) {
            taken = rig->link.records.size();
            takenMs = rig->nowMs;
        }
        rig->link.board(1, int(seconds - (rig->nowMs - takenMs) / 1000));
    }
    KAVREL_COMPARE_LISTS(rig->link.processWords(from), QVector<int>(writes, 0).toList());
    QVERIFY(rig->manager->isRunning());
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    QCOMPARE(canceled.count(), 0);
}

// A cancel once detergent is in starts the forced rinse; its step goes out
// while the board still runs the cancelled step, so it counts on its write,
// which went through, but the board ignored it. The status reads fail for a
// lag and more, and the board then shows the cancelled step done: a state
// the rinse step cannot read. It has not reached the board: it goes again
// until the board runs it, and the rinse runs. (Kitchen seed 370272.)
void TestCleaningManager::rinseCountedOnItsWriteGoesAgainOnceTheStepBeforeEnds()
{
    makeRig();
    play({"start:4", "board:1:100", "board:3:0", "reads:1:500:200"});
    QVERIFY(rig->manager->isForcedRinseNeeded());
    play({"cancel"});
    QVERIFY(rig->manager->isForcedRinsing());
    // The rinse's first step: 120 s, in the rinse's mode.
    const SibAdapter::CleaningProcess rinse = rig->link.records.last();
    QCOMPARE(rinse.word(2), 120);
    QCOMPARE(rinse.word(43), 17);
    const int from = rig->link.records.size() - 1;
    play({"failedread", "reads:1:7000:199", "goodread"});
    QCOMPARE(rig->link.records.size(), from + 1);
    rig->boardFor(3, 7000);
    QVERIFY(rig->link.records.size() > from + 1);
    for (int i = from; i < rig->link.records.size(); ++i)
        QCOMPARE(rig->link.records.at(i), rinse);
    play({"board:1:120", "reads:1:5000:118"});
    QVERIFY(rig->manager->isRunning());
    QVERIFY(rig->manager->isForcedRinsing());
    QCOMPARE(rig->manager->getCurrentStepIndex(), 0);
    QVERIFY(rig->link.records.last() == rinse);
}

// A program starts (or the forced rinse replaces a cancelled dosing run);
// the board refuses its first record, and says so, before the status that
// says the board was reset or only after it. The board never had the
// program, so the reset ended nothing of it: the program goes on, its
// record going again one try a window until the board runs it, and is
// given up only once its last try is refused too. A rinse the board never
// had stays owed and goes on until the board runs it.
void TestCleaningManager::programTheBoardRefusedGoesOnOverAReset_data()
{
    QTest::addColumn<QStringList>("before"); // up to the run whose record the board refuses
    QTest::addColumn<QString>("starts"); // what writes that record
    QTest::addColumn<int>("refused"); // writes of the record the board refuses
    QTest::addColumn<bool>("toldLate"); // the refusal told after the reset's read

    QTest::newRow("the first step taken once the board is back") << QStringList() << "start:4" << 1 << false;
    QTest::newRow("every try refused") << QStringList() << "start:4" << int(RecordWindow::MaxTries) << false;
    QTest::newRow("the refusal told after the reset") << QStringList() << "start:4" << 1 << true;
    QTest::newRow("the forced rinse after a cancel")
        << QStringList{"start:4", "board:1", "board:3", "board:1"} << "cancel" << 1 << false;
}

void TestCleaningManager::programTheBoardRefusedGoesOnOverAReset()
{
    QFETCH(QStringList, before);
    QFETCH(QString, starts);
    QFETCH(int, refused);
    QFETCH(bool, toldLate);

    makeRig();
    CleaningManagerImplementation* manager = rig->manager.get();
    play(before);
    const bool rinse = starts == QLatin1String("cancel");
    QStringList heard;
    QObject listener;
    hearRuns(manager, &listener, &heard);
    QSignalSpy unasked(manager, &CleaningManager::cleaningEndedUnasked);
    rig->link.failCleaningWrites = refused;
    play({"refuse"});
    if (toldLate)
        play({"hold"});
    play({starts});
    const int from = rig->link.records.size() - 1;
    const qint64 firstWrite = rig->nowMs;
    const SibAdapter::CleaningProcess record = rig->link.records.last();
    const QString program = manager->getCurrentProfileName();
    QCOMPARE(heard.last(), QStringLiteral("started ") + program);
    const QStringList told = heard;
    // (A refusal told late comes with the reset read next.)
    const int board = rinse ? 1 : 0;
    if (!toldLate)
        rig->boardFor(board, 400, 5000);
    play({"wait:200", "reset", "reads:0:200", "tell"});
    const auto writes = [&] { return int(rig->link.records.size()) - from; };
    QList<qint64> writtenAt{firstWrite};
    for (int t = 0; writes() <= refused && unasked.isEmpty() && t < RecordWindow::WindowMs * (RecordWindow::MaxTries + 1);
         t += 500) {
        const int written = writes();
        play({"wait:500", "board:0:0"});
        if (writes() > written)
            writtenAt << rig->nowMs;
    }
    for (int i = 1; i < writtenAt.size(); ++i)
        QVERIFY2(writtenAt.at(i) - writtenAt.at(i - 1) >= RecordWindow::WindowMs,
                 qPrintable(QStringLiteral("write %1 went %2 ms after the one before")
                                .arg(i + 1)
                                .arg(writtenAt.at(i) - writtenAt.at(i - 1))));
    // Only the record goes, once a window, and the stop of a give-up last.
    const SibAdapter::CleaningProcess stop = SibAdapter::CleaningProcess::createStopCleaning();
    for (int i = from; i < rig->link.records.size(); ++i)
        QVERIFY(rig->link.records.at(i) == record || (rig->link.records.at(i) == stop && i == rig->link.records.size() - 1));
    if (refused < RecordWindow::MaxTries) {
        QCOMPARE(writes(), refused + 1);
        QCOMPARE(unasked.count(), 0);
        // That write went through, but the board, idle, ignored it: only its
        // running shows the record, which goes again once that write is a
        // lag old.
        play({QStringLiteral("reads:0:%1").arg(BoardModel::MaxLagMs)});
        QCOMPARE(writes(), refused + 2);
        QCOMPARE(unasked.count(), 0);
        // The board runs it at last: the program goes on, its cook told
        // nothing more.
        play({"reads:1:2000"});
        QCOMPARE(writes(), refused + 2);
        QCOMPARE(heard, told);
        QVERIFY(manager->isRunning());
        QCOMPARE(manager->getCleaningState(), int(CleaningManager::Running));
        QCOMPARE(manager->isForcedRinsing(), rinse);
        QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
        if (rinse) {
            QVERIFY(manager->isForcedRinseNeeded());
            QVERIFY(rig->warmstart().startsWith("17\n0\n"));
        }
    } else {
        // Given up after its last try, not before: the cook told once, and
        // the board stopped.
        QCOMPARE(writes(), refused + 1);
        QVERIFY(rig->link.records.last() == stop);
        QCOMPARE(unasked.count(), 1);
        QCOMPARE(unasked.first().first().toBool(), false);
        QCOMPARE(heard, told + QStringList{"canceled " + program});
        QVERIFY(RecordsNotTaken::isRaised(rig->errors.get()));
        QVERIFY(!manager->isRunning());
    }
}

// A program starts, its first record's write taken by the board (its reply
// lost, or through), while the status reads fail; the board resets, and
// the reads from then on show it running that record. However long ago the
// record went, the board may have taken it after the reset: the reset's
// read tells, and the run goes on, its cook told nothing, nothing else of
// it going to the board; it moves on when the board ends the step. So too
// for the cook's program started again over the cancelled one, its first
// record word for word the cancelled run's: that run's record cannot be
// what the board runs, as the new program starts only once a good read has
// shown the board stopped, which leaves what was written before it behind
// the reset. And so too for the forced rinse that a cancel starts once
// detergent is in: it stays owed, and runs.
void TestCleaningManager::programStartedAgainOverAResetGoesOn_data()
{
    QTest::addColumn<QStringList>("before"); // up to what writes the record
    QTest::addColumn<QString>("starts"); // what writes it
    QTest::addColumn<bool>("lost"); // its write's reply lost
    QTest::addColumn<QStringList>("after"); // from it to the reset
    QTest::addColumn<bool>("resetAfter"); // the board resets after the record's write
    QTest::addColumn<int>("writes"); // of the record, until the board shows it
    QTest::addColumn<QStringList>("told"); // the runs told from what writes it on

    const QStringList again = {"start:4", "reads:1:1000:100", "cancel", "reads:0:1000"};
    const QStringList failing = {"failedread", "reads:0:7000", "goodread"};
    const QStringList started = {"started e2l11011.mld"};
    QTest::newRow("started again, the reset's read a moment after the write")
        << again << "start:4" << true << QStringList{"failedread", "reads:0:200", "goodread"} << true << 1 << started;
    QTest::newRow("started again, the reads failing a lag and more after the write")
        << again << "start:4" << true << failing << true << 1 << started;
    QTest::newRow("its write through, the reads failing a lag and more")
        << QStringList() << "start:4" << false << failing << true << 1 << started;
    QTest::newRow("the forced rinse after a cancel, the reads failing a lag and more")
        << QStringList{"start:4", "board:1", "board:3", "board:1:200"} << "cancel" << true
        << QStringList{"failedread", "reads:1:7000:200", "goodread"} << true << 1
        << QStringList{"canceled e2l11011.mld", "started fe1011.cln"};
    // The reads fail from before the first start until the reset, whose
    // read shows the cancel: the cancelled run's record, written since the
    // read before, may still come after the reset. The board runs a record
    // of that step, and only a write of the new run's that goes through
    // tells it the new run's.
    QTest::newRow("started again after the reset, the cancelled run's record kept")
        << QStringList{"reads:0:500", "failedread", "start:4", "reads:0:500", "cancel", "reads:0:500", "goodread",
                       "reset", "reads:0:500"}
        << "start:4" << true << QStringList() << false << 2 << started;
}

void TestCleaningManager::programStartedAgainOverAResetGoesOn()
{
    QFETCH(QStringList, before);
    QFETCH(QString, starts);
    QFETCH(bool, lost);
    QFETCH(QStringList, after);
    QFETCH(bool, resetAfter);
    QFETCH(int, writes);
    QFETCH(QStringList, told);

    const bool rinse = starts == QLatin1String("cancel");
    makeRig();
    CleaningManagerImplementation* manager = rig->manager.get();
    play(before);
    QStringList heard;
    QObject listener;
    hearRuns(manager, &listener, &heard);
    QSignalSpy unasked(manager, &CleaningManager::cleaningEndedUnasked);
    QSignalSpy interrupted(manager, &CleaningManager::cleaningInterrupted);
    const int from = rig->link.records.size();
    rig->link.failCleaningWrites = lost ? 1 : 0;
    play({starts});
    QCOMPARE(rig->link.records.size(), from + 1);
    const SibAdapter::CleaningProcess first = rig->link.records.last();
    if (!rinse)
        QCOMPARE(first, rig->link.records.first());
    play(after);
    if (resetAfter)
        rig->link.reportReset();
    // The board took the write after the reset and counts the step's time
    // from then; each write of it taken starts that time again.
    qint64 takenMs = rig->nowMs;
    int written = rig->link.records.size();
    QString seen;
    for (int t = 0; t < BoardModel::MaxLagMs + RecordWindow::WindowMs * RecordWindow::MaxTries * 2; t += 500) {
        if (rig->link.records.size() > written) {
            written = rig->link.records.size();
            takenMs = rig->nowMs;
        }
        const int left = int(first.word(2) - (rig->nowMs - takenMs) / 1000);
        seen += QStringLiteral(" %1:%2/%3").arg(rig->nowMs).arg(left).arg(rig->link.records.size() - from);
        rig->link.board(1, left);
        rig->nowMs += 500;
    }
    QVERIFY2(unasked.isEmpty() && interrupted.isEmpty(), qPrintable(seen));
    QCOMPARE(heard, told);
    QVERIFY2(!RecordsNotTaken::isRaised(rig->errors.get()), qPrintable(seen));
    QVERIFY(manager->isRunning());
    QCOMPARE(manager->getCleaningState(), int(CleaningManager::Running));
    QCOMPARE(manager->isForcedRinsing(), rinse);
    QCOMPARE(manager->isForcedRinseNeeded(), rinse);
    // Only the record went.
    QVERIFY2(rig->link.records.size() - from == writes, qPrintable(seen));
    for (int i = from; i < rig->link.records.size(); ++i)
        QVERIFY(rig->link.records.at(i) == first);
    // Its step done, the next goes.
    play({"board:3:0"});
    QCOMPARE(manager->getCurrentStepIndex(), 1);
    QCOMPARE(rig->link.records.size(), from + writes + 1);
    QCOMPARE(rig->link.records.last().word(2), rinse ? 180 : 200);
}

// A step's record that the board has not shown when its window ends may
// run there all the same: the board is late, or took a write whose reply
// was lost. The board here takes each write of the step a lag after it
// (save one it refused or ignored), and a write of the step taken while it
// runs that step starts the step's time anew. Another write goes only where
// the board would show an earlier one by now, had it taken it: it counts
// the step's time once, and the run goes on. A record whose every write
// the board refused, or a write it ignored, still goes again.
void TestCleaningManager::stepWrittenAgainKeepsTheBoardsTime_data()
{
    QTest::addColumn<QStringList>("before"); // up to the step's record
    QTest::addColumn<QString>("sends"); // what writes it
    QTest::addColumn<int>("stays"); // the board's state until it takes a write
    QTest::addColumn<int>("lagMs"); // it takes each write this late
    QTest::addColumn<QString>("first"); // its first write: "through", "lost" (its reply), "refused", "ignored"
    QTest::addColumn<bool>("everyOtherReadFails");
    QTest::addColumn<int>("writes"); // of the step, until the board shows it
    QTest::addColumn<int>("againByMs"); // the second write went by then after the first

    const QStringList next = {"start:4", "board:1:100"};
    QTest::newRow("the first step, the board late")
        << QStringList() << "start:4" << 0 << 4000 << "through" << false << 1 << 0;
    QTest::newRow("the first step, its reply lost, the board late")
        << QStringList() << "start:4" << 0 << 4000 << "lost" << false << 1 << 0;
    QTest::newRow("its reply lost, every other read failing")
        << QStringList() << "start:4" << 0 << 3500 << "lost" << true << 1 << 0;
    QTest::newRow("the board a whole lag late")
        << QStringList() << "start:4" << 0 << int(BoardModel::MaxLagMs) << "lost" << false << 1 << 0;
    QTest::newRow("the next step, the board late") << next << "board:3:0" << 3 << 4000 << "lost" << false << 1 << 0;
    QTest::newRow("the forced rinse, the board late")
        << QStringList() << "start:17" << 0 << 4000 << "lost" << false << 1 << 0;
    // The board never had the first write: the record goes again in its
    // window, or once the board would have shown it.
    QTest::newRow("its first write refused")
        << QStringList() << "start:4" << 0 << 0 << "refused" << false << 2 << int(RecordWindow::WindowMs);
    QTest::newRow("its first write's reply lost, the board never took it")
        << QStringList() << "start:4" << 0 << 0 << "ignored" << false << 2 << int(BoardModel::MaxLagMs + 500);
}

void TestCleaningManager::stepWrittenAgainKeepsTheBoardsTime()
{
    QFETCH(QStringList, before);
    QFETCH(QString, sends);
    QFETCH(int, stays);
    QFETCH(int, lagMs);
    QFETCH(QString, first);
    QFETCH(bool, everyOtherReadFails);
    QFETCH(int, writes);
    QFETCH(int, againByMs);

    makeRig();
    CleaningManagerImplementation* manager = rig->manager.get();
    play(before);
    QSignalSpy unasked(manager, &CleaningManager::cleaningEndedUnasked);
    QSignalSpy interrupted(manager, &CleaningManager::cleaningInterrupted);
    const int from = rig->link.records.size();
    rig->link.failuresRefused = first == QLatin1String("refused");
    rig->link.failCleaningWrites = first == QLatin1String("through") ? 0 : 1;
    play({sends});
    rig->link.failuresRefused = false;
    QCOMPARE(rig->link.records.size(), from + 1);
    const SibAdapter::CleaningProcess step = rig->link.records.last();
    QVERIFY(step.word(2) > 0);
    const int index = manager->getCurrentStepIndex();
    QList<qint64> writtenAt{rig->nowMs};
    // The board: the writes it has had, the step it runs, since when, and
    // how often a write of it taken started its time anew.
    int had = 0;
    qint64 runsSince = -1;
    int restarts = 0;
    QString seen;
    for (int tick = 1; tick <= 40; ++tick) {
        rig->nowMs += 500;
        for (; had < writtenAt.size() && writtenAt.at(had) + lagMs <= rig->nowMs; ++had) {
            if (had == 0 && first != QLatin1String("through") && first != QLatin1String("lost"))
                continue;
            if (runsSince >= 0)
                ++restarts;
            runsSince = writtenAt.at(had) + lagMs;
        }
        const bool running = runsSince >= 0;
        const int left = running ? int(step.word(2) - (rig->nowMs - runsSince) / 1000) : 0;
        rig->link.statusRead = !everyOtherReadFails || tick % 2 == 0;
        rig->link.board(running ? 1 : stays, left);
        rig->link.statusRead = true;
        seen += QStringLiteral(" %1:%2/%3").arg(rig->nowMs).arg(running ? left : -stays).arg(writtenAt.size());
        for (int i = from + writtenAt.size(); i < rig->link.records.size(); ++i)
            writtenAt << rig->nowMs;
    }
    QVERIFY2(restarts == 0,
             qPrintable(QStringLiteral("the board started the step anew %1 times:").arg(restarts) + seen));
    QVERIFY2(rig->link.records.size() - from == writes, qPrintable(seen));
    for (int i = from; i < rig->link.records.size(); ++i)
        QVERIFY(rig->link.records.at(i) == step);
    if (writes > 1)
        QVERIFY2(writtenAt.at(1) - writtenAt.at(0) <= againByMs, qPrintable(seen));
    QVERIFY(runsSince >= 0);
    QVERIFY(unasked.isEmpty() && interrupted.isEmpty());
    QVERIFY(!RecordsNotTaken::isRaised(rig->errors.get()));
    QVERIFY(manager->isRunning());
    QCOMPARE(manager->getCleaningState(), int(CleaningManager::Running));
    QCOMPARE(manager->getCurrentStepIndex(), index);
    // The step done on the board, the next goes.
    play({"board:3:0"});
    QCOMPARE(manager->getCurrentStepIndex(), index + 1);
    QCOMPARE(rig->link.records.size(), from + writes + 1);
}

#include "tst_cleaningmanager.moc"
