// The compact cleaning manager over a real gateway link: the start message
// chosen from the profile, the dosage settings, stop, cancel and the warm
// start marker, requests the gateway does not take or programs it does not
// run (and what the compact screens' controller makes of them), and the
// processing of status records into cleaning and interaction states,
// signals and errors.

#include "CleaningHaccp.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TolkRig.h"

#include "cleaning/CleaningViewController.h"
#include "cleaning/UserCleaningProfileManager.h"
#include "compact/TolkViewController.h"
#include "core/SettingsFromFilesystem.h"
#include "oven/OvenUse.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

using Steps = QList<QByteArray>;

// The path is relative, so it resolves against the process's working folder. The cases reach the
// file both through rig.work and by a plain QFile::remove(), and those agree only while the rig's
// folder is the current one.
const QString Marker = QStringLiteral("ws/cln");

} // namespace

// Each case builds its own TolkRig, opens a job, feeds it status records and compares what came
// out. rig.log gathers the manager's signals in order until a case clears it, while rig.sent()
// hands over the gateway messages since the last call and so empties the list. rig.start() leaves
// both empty. rig.feed() delivers records and lets the status timer fire; rig.deliver() leaves the
// timer waiting. Most comparisons cover the whole list, so an extra, lost or reordered signal
// fails a case.
class TestTolkCleaning : public QObject
{
    Q_OBJECT

private slots:
    // ----------------------------------------------------------- starting

    void startMessage_data()
    {
        // The name column is the profile name the manager derives from the type number, and the
        // message follows from its parts. After the leading 1 come the level, the dosage and a
        // shining flag. Without a settings file, detergent 1, 2 and 3 send dosages 2, 3 and 4, and
        // detergent 0 sends 0.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");

        // Traced: L2 gives 2, D1 gives the default dosage 2, and S2 gives the flag 1, hence "1 2 2
        // 1".
        QTest::newRow("36: level 2, detergent 1, shining 2") << 36 << "L2 D1 S2" << "1 2 2 1";
        QTest::newRow("19: level 1, nothing else") << 19 << "L1 D0 S0" << "1 1 0 0";
        // The flag is not the shining level itself: only 2 turns it on, so S1 and S0 send the same
        // message.
        QTest::newRow("20: shining 1 sends 0") << 20 << "L1 D0 S1" << "1 1 0 0";
        QTest::newRow("54: level 3, detergent 3, shining 2") << 54 << "L3 D3 S2" << "1 3 4 1";
        QTest::newRow("37: level 2, detergent 2") << 37 << "L2 D2 S0" << "1 2 3 0";
        // Types 56 to 58 all carry the name "L0 D0 S0", so the message must be chosen by type and
        // not by the name's parts. Express takes its 3 from a dosage setting of its own, although
        // its name says D0.
        QTest::newRow("express") << 58 << "L0 D0 S0" << "1 6 3 0";
        QTest::newRow("water flush") << 57 << "L0 D0 S0" << "1 7 0 0";
        // The forced rinse has a shorter message: the program number -3 stands alone, without
        // dosage or shining flag.
        QTest::newRow("forced rinse") << 56 << "L0 D0 S0" << "1 -3";
    }

    void startMessage()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, message);

        TolkRig rig;
        rig.manager->loadProfile(CleaningProfile::Type(type), CleaningProfile::NoOptions);
        QCOMPARE(rig.manager->getCurrentProfileName(), name);
        // Choosing a profile is passive: it neither signals nor talks to the gateway, so the
        // screens may load one while the cook is still browsing.
        QVERIFY(rig.log.isEmpty());
        QVERIFY(rig.sent().isEmpty());

        rig.manager->startCleaning();
        QCOMPARE(rig.sent(), QStringList({message}));
        // The states announced here are both 0. Sending the start does not make the program count
        // as running; state 1 comes only with a status record that says so.
        QCOMPARE(rig.log, QStringList({"cleaningStarted", "cleaningStateChanged(0)", "userInteractionStateChanged(0)"}));
        // The job id is a UUID in text form with braces: 32 hex digits, 4 hyphens and 2 braces
        // make 38 characters. An empty id means that no job is open, which other cases rely on.
        const QByteArray job = rig.manager->getCurrentJobId();
        QCOMPARE(job.size(), 38);
        QVERIFY(job.startsWith('{') && job.endsWith('}'));
        QVERIFY(rig.manager->isStatusAccepted());
        QCOMPARE(rig.manager->getCleaningState(), 0);

        // Every start opens a new job.
        rig.manager->startCleaning();
        // The second start comes without a stop in between. The id must still change, or records
        // of the two runs could not be told apart by it.
        QVERIFY(rig.manager->getCurrentJobId() != job);
    }

    void startOnALimitedOvenFlagsTheProblem()
    {
        // An oven limited by errors can still start a cleaning. The problem flag is raised before
        // cleaningStarted, so whoever reacts to the start already finds it set.
        TolkRig rig;
        // Limited before the cleaning screen was entered.
        rig.oven.setOperatingMode(SibAdapter::OperatingMode::MainScreen);
        // In the cleaning mode this call would put the manager straight into state 5, so the mode
        // is changed to the main screen first and back afterwards.
        rig.errors.limitOven();
        rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cleaning);
        rig.manager->loadProfile(CleaningProfile::Type(36), CleaningProfile::NoOptions);
        rig.manager->startCleaning();
        QCOMPARE(rig.log, QStringList({"isCleaningProblemChanged(true)", "cleaningStarted", "cleaningStateChanged(0)",
                                       "userInteractionStateChanged(0)"}));
    }

    void dosageSettings()
    {
        TolkRig rig;
        {
            // The first pass runs without a settings file. reconfigure() fills in the default
            // dosages and thereby marks the settings dirty, which is what makes the save write
            // them out.
            SettingsFromFilesystem settings(QStringLiteral("settings"));
            settings.load();
            rig.manager->reconfigure(settings);
            QVERIFY(settings.isDirty());
            QVERIFY(settings.save());
        }
        // The keys stand in alphabetical order, so dosageExpress precedes the levels. The values
        // are the ones the default start messages carry: 2, 3 and 4 for the levels and 3 for
        // express.
        QCOMPARE(rig.work.read(QStringLiteral("settings/cleaning")),
                 QByteArray("dosageExpress=3\ndosageLevel1=2\ndosageLevel2=3\ndosageLevel3=4\n"));

        QVERIFY(rig.work.write(QStringLiteral("settings/cleaning"),
                               "dosageLevel1=5\ndosageLevel2=6\ndosageLevel3=7\ndosageExpress=8\n"));
        SettingsFromFilesystem settings(QStringLiteral("settings"));
        settings.load();
        rig.manager->reconfigure(settings);
        // With all four keys present nothing is filled in, so the settings stay unchanged and need
        // no save. A reconfigure that always wrote its values back would fail here.
        QVERIFY(!settings.isDirty());
        QVERIFY(rig.log.isEmpty());
        // The third number of each message is the changed setting: type 22 sends 5 from
        // dosageLevel1, 37 sends 6, 54 sends 7 and express sends 8. Each differs from its default,
        // so a value left over from the first pass would show.
        const QStringList expected {"1 1 5 0", "1 2 6 0", "1 3 7 1", "1 6 8 0"};
        const int types[] = {22, 37, 54, 58};
        for (int i = 0; i < 4; ++i) {
            // The jobs follow one another without a stop. That is allowed, and because rig.sent()
            // empties its list, each round sees only its own start message.
            rig.manager->loadProfile(CleaningProfile::Type(types[i]), CleaningProfile::NoOptions);
            rig.manager->startCleaning();
            QCOMPARE(rig.sent(), QStringList({expected.at(i)}));
        }
    }

    void typeThatIsNotCompactIsRefused_data()
    {
        // The rows lie around the numbers that do run: 2 to 17 are below 19, the lowest type
        // started in these cases, 55 sits between 54 and 56, and 59 is one past express. A check
        // of only the outer limits would let 55 through.
        QTest::addColumn<int>("type");
        QTest::newRow("standard oven's eco 3") << 2;
        QTest::newRow("standard water flush (special 1, Tendrolix)") << 12;
        QTest::newRow("special 3, Tendrolix S") << 14;
        QTest::newRow("special 4, Semi Automatic") << 15;
        QTest::newRow("standard forced rinse") << 17;
        QTest::newRow("between the ranges") << 55;
        QTest::newRow("beyond express") << 59;
    }

    // Nothing is sent and no job opens; the start fails aloud, as one the
    // gateway did not get, so that the screens can tell the cook.
    void typeThatIsNotCompactIsRefused()
    {
        QFETCH(int, type);
        TolkRig rig;
        rig.manager->loadProfile(CleaningProfile::Type(type), CleaningProfile::NoOptions);
        // The capture must exist before the start, since the refusal is written to stderr during
        // that call.
        StderrCapture err;
        rig.manager->startCleaning();
        const QByteArray text = err.text();
        // One newline means one message: the refusal is reported once and not again by the code
        // that would have sent the request.
        QCOMPARE(text.count('\n'), 1);
        QVERIFY2(text.contains("no compact cleaning program"), text.constData());
        QCOMPARE(rig.log, QStringList({"cleaningStartFailed"}));
        QVERIFY(rig.sent().isEmpty());
        QVERIFY(rig.manager->getCurrentJobId().isEmpty());
        QVERIFY(!rig.manager->isStatusAccepted());
        // The record says "running". It is read but not followed, because the refused start left
        // no job open; with a job the state would now be 1.
        QVERIFY(rig.feed(statusRecord(0x01)));
        QCOMPARE(rig.manager->getCleaningState(), 0);
    }

    // The Special tab's programs, chosen and started as the cleaning screen's
    // controller does: the start either starts or fails aloud, never
    // neither. The compact cleaning runs none of them: refused, nothing sent,
    // and the compact screens' controller tells why.
    void specialTabStartIsNeverSilent_data()
    {
        // The Special tab counts its programs from 1, and the controller turns that into a profile
        // type by adding 11: 1 becomes 12, 3 becomes 14 and 4 becomes 15. All of them are types
        // the compact manager refuses.
        QTest::addColumn<int>("number");
        QTest::newRow("Tendrolix") << 1;
        QTest::newRow("Tendrolix S") << 3;
        QTest::newRow("Semi Automatic") << 4;
    }

    void specialTabStartIsNeverSilent()
    {
        QFETCH(int, number);
        TolkRig rig;
        // Both controllers listen to the same manager. The first passes the click on and reports
        // the failure; the second works out the reason from what the manager did.
        CleaningViewController controller(rig.manager.get());
        TolkViewController tolk(rig.gateway.get(), rig.manager.get());
        QSignalSpy failed(&controller, &CleaningViewController::cleaningStartFailed);
        QSignalSpy told(&tolk, SIGNAL(startFailureChanged()));
        emit controller.tabSelected(CleaningViewController::SpecialTab);
        emit controller.specialProfileSelected(number);
        QCOMPARE(int(rig.manager->getCurrentProfile()->getType()), 11 + number);
        StderrCapture err;
        emit controller.startClicked();
        // This first check accepts either outcome and exists for its message, which prints the log
        // when Start did neither. The stricter checks below then require the refusal.
        QVERIFY2(rig.log.contains(QStringLiteral("cleaningStarted")) || failed.count() == 1,
                 qPrintable(QStringLiteral("special program %1: Start did nothing the cook can see; log: %2")
                                .arg(number)
                                .arg(rig.log.join(QLatin1Char(' ')))));
        QCOMPARE(failed.count(), 1);
        QVERIFY(rig.sent().isEmpty());
        QVERIFY(rig.manager->getCurrentJobId().isEmpty());
        QCOMPARE(told.count(), 1);
        QCOMPARE(tolk.property("startNotRunHere").toBool(), true);
        // And the compact screens do not offer it.
        bool runs = true;
        // The result is preset to true, so a call that leaves it untouched fails the check below
        // instead of passing by accident.
        QVERIFY(QMetaObject::invokeMethod(&tolk, "runsSpecialProgram", Q_RETURN_ARG(bool, runs), Q_ARG(int, number)));
        QVERIFY(!runs);
    }

    // What the compact screens' controller offers and says: of the Special
    // tab's numbers none runs here, and only a refused program reads as
    // "not run here"; a start that did not reach the gateway does not, and a
    // start that went out clears it.
    void compactScreensFollowTheManager()
    {
        TolkRig rig;
        TolkViewController tolk(rig.gateway.get(), rig.manager.get());
        // The range goes beyond the tab's numbers on both sides, from -1 to 5, so a number the tab
        // does not know is answered with "no" as well.
        for (int number = -1; number <= 5; ++number) {
            bool runs = true;
            QVERIFY(QMetaObject::invokeMethod(&tolk, "runsSpecialProgram", Q_RETURN_ARG(bool, runs),
                                              Q_ARG(int, number)));
            QVERIFY2(!runs, qPrintable(QString::number(number)));
        }
        // Before any start the flag is off. The steps below then switch it on by a refusal, off by
        // a delivered start, on again by a refusal and off by an undelivered one.
        QCOMPARE(tolk.property("startNotRunHere").toBool(), false);
        StderrCapture err;
        rig.manager->loadProfile(CleaningProfile::SemiAutomatic, CleaningProfile::NoOptions);
        rig.manager->startCleaning();
        QCOMPARE(tolk.property("startNotRunHere").toBool(), true);
        rig.manager->loadProfile(CleaningProfile::Type(57), CleaningProfile::NoOptions);
        rig.manager->startCleaning();
        QCOMPARE(rig.sent(), QStringList({"1 7 0 0"}));
        QCOMPARE(tolk.property("startNotRunHere").toBool(), false);
        // The second refusal is needed for the last step: only with the flag on can the
        // undelivered start show that it clears the flag and does not merely leave it alone.
        rig.manager->loadProfile(CleaningProfile::SpecialSingleDosage, CleaningProfile::NoOptions);
        rig.manager->startCleaning();
        QCOMPARE(tolk.property("startNotRunHere").toBool(), true);
        // With the peer gone, type 58 is a program that runs here but whose request gets nowhere.
        // The manager signals the same cleaningStartFailed as for a refusal, so the controller
        // must tell the two apart by more than that signal.
        QVERIFY(rig.losePeer());
        rig.manager->loadProfile(CleaningProfile::Type(58), CleaningProfile::NoOptions);
        rig.manager->startCleaning();
        QVERIFY(rig.log.endsWith(QStringLiteral("cleaningStartFailed")));
        QCOMPARE(tolk.property("startNotRunHere").toBool(), false);

        // Without a cleaning manager nothing is offered.
        TolkViewController alone(rig.gateway.get());
        bool runs = true;
        QVERIFY(QMetaObject::invokeMethod(&alone, "runsSpecialProgram", Q_RETURN_ARG(bool, runs), Q_ARG(int, 3)));
        QVERIFY(!runs);
    }

    // A start the oven's use refuses (a cooking holds the oven) sends
    // nothing; the oven use's notice tells the cook (OvenUseNotices), and
    // no second message follows.
    void startWhileCookingIsToldByTheOvenUse()
    {
        TolkRig rig;
        OvenUse use;
        // The holder answers through a callback, here with a constant yes, so the oven counts as
        // taken for cooking whenever the manager asks.
        use.setHolds(OvenUse::Cooking, [] { return true; });
        rig.manager->setOvenUse(&use);
        QSignalSpy refused(&use, &OvenUse::refused);
        rig.manager->loadProfile(CleaningProfile::Type(36), CleaningProfile::NoOptions);
        rig.manager->startCleaning();
        QCOMPARE(refused.count(), 1);
        // The signal names the process that was turned away, which is the cleaning, and not the
        // cooking that holds the oven.
        QCOMPARE(refused.at(0).at(0).value<OvenUse::Process>(), OvenUse::Cleaning);
        QVERIFY(rig.sent().isEmpty());
        // The log holds not even cleaningStartFailed. That sets this refusal apart from an
        // undelivered start and keeps the cook from getting two messages for one press.
        QVERIFY(rig.log.isEmpty());
        QVERIFY(rig.manager->getCurrentJobId().isEmpty());
    }

    void undeliveredStartRollsBack()
    {
        // With false the rig has no gateway that takes requests, so the send fails and the start
        // must undo whatever it opened.
        TolkRig rig(false);
        rig.manager->loadProfile(CleaningProfile::Type(36), CleaningProfile::NoOptions);
        StderrCapture err;
        QElapsedTimer clock;
        clock.start();
        rig.manager->startCleaning();
        // The send may wait for the gateway, but it must give up in under 3 seconds, because
        // startCleaning() does not return until it has.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY2(err.text().contains("start request not delivered"), err.text().constData());
        QCOMPARE(rig.log, QStringList({"cleaningStartFailed"}));
        QVERIFY(rig.manager->getCurrentJobId().isEmpty());
        QVERIFY(!rig.manager->isStatusAccepted());
    }

    void undeliveredStopStillEndsTheJob_data()
    {
        // Both rows go through the same undelivered stop request and must end in the same state.
        // They differ only in cleaningCanceled, which belongs to the cancel.
        QTest::addColumn<bool>("cancel");
        QTest::newRow("close the finished program") << false;
        QTest::newRow("cancel") << true;
    }

    void undeliveredStopStillEndsTheJob()
    {
        QFETCH(bool, cancel);
        TolkRig rig;
        rig.start();
        // 0x11 makes the program finished and action bit 0x04 asks for the door to be closed. Both
        // states are then non-zero, so the return to 0 below is a real change.
        QVERIFY(rig.feed(statusRecord(0x11, 0, 0x04)));
        QCOMPARE(rig.manager->getCleaningState(), 2);
        QCOMPARE(rig.manager->getNotificationState(), 1);
        // The marker is written by hand, as if a rinse were owed. It must be gone afterwards
        // although the gateway never heard of the stop; otherwise the next start would take up a
        // rinse that has been closed.
        QVERIFY(rig.work.write(Marker, "1"));
        QVERIFY(rig.losePeer());
        StderrCapture err;
        rig.log.clear();
        if (cancel)
            rig.manager->cancelCleaning();
        else
            rig.manager->stopCleaning();
        QVERIFY2(err.text().contains("stop request not delivered"), err.text().constData());
        QCOMPARE(rig.manager->getCleaningState(), 0);
        QCOMPARE(rig.manager->getNotificationState(), 0);
        QVERIFY(rig.manager->getCurrentJobId().isEmpty());
        QVERIFY(!rig.manager->isStatusAccepted());
        QVERIFY(!rig.work.exists(Marker));
        QVERIFY(rig.log.contains(QStringLiteral("cleaningStateChanged(0)")));
        QCOMPARE(rig.log.contains(QStringLiteral("cleaningCanceled")), cancel);
    }

    // ------------------------------------------------- stop, cancel, done

    void stopWhileRunningEndsTheJobOnly()
    {
        TolkRig rig;
        rig.start();
        QVERIFY(rig.feed(statusRecord(0x01)));
        rig.log.clear();
        // Stopping a running program sends "2" and closes the job, but the state stays 1. The
        // current state is announced once more with the interaction reset, and there is no step to
        // idle as there is for a cancel or for closing a finished program.
        rig.manager->stopCleaning();
        QCOMPARE(rig.sent(), QStringList({"2"}));
        QCOMPARE(rig.log, QStringList({"cleaningStateChanged(1)", "userInteractionStateChanged(0)"}));
        QCOMPARE(rig.manager->getCleaningState(), 1);
        QVERIFY(rig.manager->getCurrentJobId().isEmpty());
        // The gateway's answer to the stop is not followed.
        QVERIFY(rig.feed(statusRecord(0x20)));
        // With an open job, 0x20 would have moved the state to 7 and sent a stop of its own.
        QCOMPARE(rig.manager->getCleaningState(), 1);
        QCOMPARE(rig.log.size(), 2);
    }

    // The HACCP log has one end for each program the log started, or that
    // a resume took up: a cancel with nothing running, or a stop in the
    // record that finished the program, adds none.
    void haccpEndsOnlyRunsOnRecord_data()
    {
        QTest::addColumn<QStringList>("steps"); // start, resume, cancel, feed STATUS (hex)
        QTest::addColumn<QStringList>("records");
        // 0x30 carries the finished bit 0x10 and the stopped bit 0x20. The finish is handled first
        // and writes END; the cancel signal that follows must not add a second end.
        QTest::newRow("finished and stopped in one record")
            << QStringList {"start", "feed 30"} << QStringList {"START", "END"};
        QTest::newRow("cancelled with nothing running") << QStringList {"cancel"} << QStringList();
        // The first cancel closes the run on record. The second finds no run and adds nothing,
        // although the manager is asked in the same way.
        QTest::newRow("cancelled, then cancelled again")
            << QStringList {"start", "feed 01", "cancel", "cancel"} << QStringList {"START", "CANCEL"};
        // The log has no START here, because the rinse began before the power loss. The resume
        // puts the run on record, the finished bit in 0x12 ends it, and the record after that adds
        // nothing.
        QTest::newRow("a rinse taken up after a power loss finishes")
            << QStringList {"resume", "feed 12", "feed 02"} << QStringList {"END"};
    }

    void haccpEndsOnlyRunsOnRecord()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, records);
        TolkRig rig;
        // The log has to exist before the first step, or it would not hear the start that it pairs
        // with an end.
        CleaningHaccp haccp(&rig.oven, rig.manager.get(), nullptr);
        for (const QString& step : qAsConst(steps)) {
            if (step == QLatin1String("start"))
                rig.start();
            else if (step == QLatin1String("resume"))
                rig.manager->resumeCleaningAfterPoweroff();
            else if (step == QLatin1String("cancel"))
                rig.manager->cancelCleaning();
            else
                QVERIFY2(rig.feed(statusRecord(step.section(QLatin1Char(' '), 1).toInt(nullptr, 16))), qPrintable(step));
        }
        // Only the first word of each entry counts here. The entries are compared as one joined
        // line, so a failure prints the whole sequence.
        QStringList kinds;
        for (const QString& kind : haccp.kinds())
            kinds << kind.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(kinds.join(QLatin1Char(' ')), records.join(QLatin1Char(' ')));
    }

    void closingAFinishedProgram()
    {
        TolkRig rig;
        rig.start();
        // 0x41 is the running bit 0x01 with the forced-rinse bit 0x40. The second bit writes the
        // marker and makes the program unstoppable.
        QVERIFY(rig.feed(statusRecord(0x41)));
        QVERIFY(rig.work.exists(Marker));
        // The rinse bit is gone from this record, yet the program is still not stoppable. A
        // falling bit withdraws nothing; only closing the program does.
        QVERIFY(rig.feed(statusRecord(0x11)));
        QVERIFY(!rig.manager->isStoppable());
        rig.log.clear();
        rig.manager->stopCleaning();
        QCOMPARE(rig.sent(), QStringList({"2"}));
        // The order matters to listeners: the finished state is announced again, then the rinse
        // and stoppable flags are withdrawn, and only then does the state become idle. At idle,
        // nothing still says that a rinse is owed.
        QCOMPARE(rig.log, QStringList({"cleaningStateChanged(2)", "userInteractionStateChanged(0)",
                                       "isForcedRinseNeededChanged(false)", "isStoppableChanged(true)",
                                       "cleaningStateChanged(0)", "userInteractionStateChanged(0)"}));
        QVERIFY(!rig.work.exists(Marker));
        QVERIFY(!rig.manager->needsToContinueCleaning());
    }

    void closingAResumedRinse_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::newRow("working oven") << false;
        QTest::newRow("limited oven") << true;
    }

    void closingAResumedRinse()
    {
        QFETCH(bool, limited);
        TolkRig rig;
        if (limited) {
            // Limited before the cleaning screen was entered.
            rig.oven.setOperatingMode(SibAdapter::OperatingMode::MainScreen);
            rig.errors.limitOven();
            rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cleaning);
        }
        // Resuming raises the problem flag whether or not the oven is limited. Only closing the
        // rinse shows the difference between the two rows.
        rig.manager->resumeCleaningAfterPoweroff();
        QVERIFY(rig.manager->isCleaningProblem());
        QVERIFY(rig.feed(statusRecord(0x12)));
        QCOMPARE(rig.manager->getCleaningState(), 2);
        // This call throws away the resume's own "1 -3", so that the next comparison sees the stop
        // alone.
        rig.sent();
        rig.manager->stopCleaning();
        QCOMPARE(rig.sent(), QStringList({"2"}));
        // Closing clears the problem only if no error still limits the oven, whereas the rinse,
        // the stoppable flag and the marker are settled in both rows.
        QCOMPARE(rig.manager->isCleaningProblem(), limited);
        QVERIFY(!rig.manager->isForcedRinseNeeded());
        QVERIFY(rig.manager->isStoppable());
        QVERIFY(!rig.manager->needsToContinueCleaning());
        QCOMPARE(rig.manager->getCleaningState(), 0);
    }

    void stopInTheBlockedStateSendsNothing()
    {
        TolkRig rig;
        // The rig is in the cleaning mode here, so the limiting error blocks the manager at once
        // in state 5, without any job.
        rig.errors.limitOven();
        QCOMPARE(rig.manager->getCleaningState(), 5);
        rig.log.clear();
        rig.manager->stopCleaning();
        rig.manager->cancelCleaningByService();
        // Neither a plain stop nor a service cancel may reach the gateway from state 5. The calls
        // still do their local part, as the interaction reset in the log shows.
        QVERIFY(rig.sent().isEmpty());
        QCOMPARE(rig.log.first(), QStringLiteral("userInteractionStateChanged(0)"));
    }

    void cancelOfAForcedRinseDoesNothing()
    {
        TolkRig rig;
        // Type 56 is the forced rinse. cancelCleaning() returns without a message, a signal or a
        // change to the job, so the rinse runs on and its records are still followed.
        rig.start(56);
        rig.manager->cancelCleaning();
        QVERIFY(rig.sent().isEmpty());
        QVERIFY(rig.log.isEmpty());
        QVERIFY(rig.manager->isStatusAccepted());
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("rinseNeeded");
        QTest::addColumn<QStringList>("log");
        // A cancel begins like a stop, with the running state and the interaction reset. It then
        // goes on to idle and ends with cleaningCanceled, so listeners already find the manager
        // idle when that signal comes.
        QTest::newRow("plain") << false
                               << QStringList({"cleaningStateChanged(1)", "userInteractionStateChanged(0)",
                                               "cleaningStateChanged(0)", "userInteractionStateChanged(0)",
                                               "cleaningCanceled"});
        // When the gateway has asked for a rinse, the problem flag is raised between idle and
        // cleaningCanceled. The rinse and stoppable flags do not appear, because the record raised
        // them before the log was cleared.
        QTest::newRow("gateway needs a rinse")
            << true
            << QStringList({"cleaningStateChanged(1)", "userInteractionStateChanged(0)", "cleaningStateChanged(0)",
                            "userInteractionStateChanged(0)", "isCleaningProblemChanged(true)", "cleaningCanceled"});
    }

    void cancel()
    {
        QFETCH(bool, rinseNeeded);
        QFETCH(QStringList, log);
        TolkRig rig;
        rig.start();
        // The rinse bit's own reaction (not stoppable, rinse needed) comes first.
        QVERIFY(rig.feed(statusRecord(rinseNeeded ? 0x41 : 0x01)));
        rig.log.clear();
        rig.manager->cancelCleaning();
        QCOMPARE(rig.sent(), QStringList({"2"}));
        QCOMPARE(rig.log, log);
        // A cancel does not settle the debt: a rinse the gateway asked for stays needed and the
        // oven stays unstoppable. Without that request both flags keep their resting values.
        QCOMPARE(rig.manager->isForcedRinseNeeded(), rinseNeeded);
        QCOMPARE(rig.manager->isStoppable(), !rinseNeeded);
    }

    void cancelByServiceAlwaysOwesARinse()
    {
        TolkRig rig;
        rig.start();
        QVERIFY(rig.feed(statusRecord(0x01)));
        rig.log.clear();
        rig.manager->cancelCleaningByService();
        QCOMPARE(rig.sent(), QStringList({"2"}));
        // The gateway did not ask for a rinse, since 0x01 lacks bit 0x40, yet the service cancel
        // imposes one. The three flags are raised before the state becomes idle, whereas the
        // cook's cancel raises the problem flag after it.
        QCOMPARE(rig.log, QStringList({"cleaningStateChanged(1)", "userInteractionStateChanged(0)",
                                       "isCleaningProblemChanged(true)", "isForcedRinseNeededChanged(true)",
                                       "isStoppableChanged(false)", "cleaningStateChanged(0)",
                                       "userInteractionStateChanged(0)", "cleaningCanceled"}));
    }

    void userInteractionDone_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("sent");
        // Needs from the record's second byte (water, detergent, care) are confirmed to the
        // gateway with "4". A door request comes from the third byte and is not confirmed by
        // message, and neither is an idle press.
        QTest::newRow("water") << statusRecord(1, 0x01) << QStringList({"4"});
        QTest::newRow("detergent") << statusRecord(1, 0x02) << QStringList({"4"});
        QTest::newRow("care") << statusRecord(1, 0x04) << QStringList({"4"});
        QTest::newRow("close the door") << statusRecord(1, 0, 0x04) << QStringList();
        QTest::newRow("nothing asked") << statusRecord(1) << QStringList();
    }

    void userInteractionDone()
    {
        QFETCH(QByteArray, record);
        QFETCH(QStringList, sent);
        TolkRig rig;
        rig.start();
        QVERIFY(rig.feed(record));
        const int state = rig.manager->getNotificationState();
        rig.log.clear();
        rig.manager->userInteractionDone();
        QCOMPARE(rig.sent(), sent);
        QVERIFY(rig.log.isEmpty());
        // Confirming changes nothing on the panel. The request stays shown until a later record no
        // longer contains it, so the gateway and not the button decides when it is settled.
        QCOMPARE(rig.manager->getNotificationState(), state);
    }

    // --------------------------------------------------------- warm start

    void markerDecidesTheWarmStart()
    {
        // Only the existence of the file counts: an empty marker and one with odd content both
        // mean that a rinse is owed.
        TolkRig rig;
        QVERIFY(!rig.manager->needsToContinueCleaning());
        QVERIFY(rig.work.write(Marker, QByteArray()));
        QVERIFY(rig.manager->needsToContinueCleaning());
        QVERIFY(rig.work.write(Marker, "anything"));
        QVERIFY(rig.manager->needsToContinueCleaning());
        QVERIFY(QFile::remove(Marker));
        QVERIFY(!rig.manager->needsToContinueCleaning());
    }

    void resumeAfterPowerLoss()
    {
        TolkRig rig;
        // Not even the folder exists yet, so the resume has to create it before it can write the
        // marker.
        QVERIFY(!rig.work.exists(QStringLiteral("ws")));
        rig.manager->loadProfile(CleaningProfile::Type(36), CleaningProfile::Drying);
        rig.manager->resumeCleaningAfterPoweroff();
        QCOMPARE(rig.sent(), QStringList({"1 -3"}));
        // The oven is locked and the rinse declared owed first, and cleaningWarmstarted comes
        // last. A listener to that signal finds all three flags already set.
        QCOMPARE(rig.log, QStringList({"isStoppableChanged(false)", "isForcedRinseNeededChanged(true)",
                                       "isCleaningProblemChanged(true)", "cleaningWarmstarted"}));
        QCOMPARE(rig.work.read(Marker), QByteArray("1"));
        // The marker goes through a temporary file beside it, and none may stay behind once the
        // marker is in place.
        QVERIFY(!rig.work.exists(Marker + ".tmp"));
        QCOMPARE(int(rig.manager->getCurrentProfile()->getType()), 56);
        // The resume swaps the type for 56 but keeps the options of the profile loaded before,
        // here Drying.
        QCOMPARE(int(rig.manager->getCurrentProfile()->getOptions()), int(CleaningProfile::Drying));
        QVERIFY(rig.manager->isStatusAccepted());
    }

    void undeliveredResumeStillOwesTheRinse()
    {
        TolkRig rig(false);
        StderrCapture err;
        rig.manager->resumeCleaningAfterPoweroff();
        QCOMPARE(rig.log, QStringList({"isStoppableChanged(false)", "isForcedRinseNeededChanged(true)",
                                       "isCleaningProblemChanged(true)", "cleaningStartFailed"}));
        // The marker is on disk even though the request failed. The rinse therefore stays owed and
        // the next start of the program tries again.
        QCOMPARE(rig.work.read(Marker), QByteArray("1"));
        QVERIFY(!rig.manager->isStatusAccepted());
    }

    void markerThatCannotBeWrittenIsReported()
    {
        TolkRig rig;
        // A file where the folder should be.
        QVERIFY(rig.work.write(QStringLiteral("ws"), "not a folder"));
        StderrCapture err;
        rig.manager->resumeCleaningAfterPoweroff();
        QVERIFY2(err.text().contains("ws/cln could not be written"), err.text().constData());
        // The failed write is reported but does not hold up the rinse: the request still goes out
        // and the resume counts as started.
        QVERIFY(rig.log.contains(QStringLiteral("cleaningWarmstarted")));
    }

    // -------------------------------------------------- status processing

    void processing_data()
    {
        QTest::addColumn<bool>("safeCooldown");
        // Main codes of errors that limit the oven.
        QTest::addColumn<QList<int>>("limiting");
        // One poll per entry; an entry of several records brings them in one poll.
        QTest::addColumn<Steps>("steps");
        // The state and interaction columns are the values left after the last step. The log holds
        // every signal since the start, so the steps between are checked there.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("interaction");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("sent");

        const QList<int> none;
        const QString running = QStringLiteral("cleaningStateChanged(1)");

        QTest::newRow("running") << false << none << Steps {statusRecord(0x01)} << 1 << 0 << QStringList {running}
                                 << QStringList();
        QTest::newRow("bit 2 runs too") << false << none << Steps {statusRecord(0x04)} << 1 << 0
                                        << QStringList {running} << QStringList();
        QTest::newRow("forced program runs") << false << none << Steps {statusRecord(0x02)} << 1 << 0
                                             << QStringList {running} << QStringList();
        // The state number, time left and total are announced before the running state. In the
        // second record only the time left differs, so it alone is signalled: the total stays at
        // 300 and the unchanged status byte is silent.
        QTest::newRow("time and state number")
            << false << none << Steps {statusRecord(0x01, 0, 0, 0, 0, 300, 7), statusRecord(0x01, 0, 0, 0, 0, 299, 7)}
            << 1 << 0
            << QStringList {"debugValueChanged(7)", "remainingTimeChanged(300)", "totalTimeChanged(300)", running,
                            "remainingTimeChanged(299)"}
            << QStringList();
        QTest::newRow("cleaning error bit changes nothing")
            << false << none << Steps {statusRecord(0x08)} << 0 << 0 << QStringList {"cleaningStateChanged(0)"}
            << QStringList();
        // A finish announces state 2 twice, on either side of cleaningFinished.
        QTest::newRow("0x01 then 0x11")
            << false << none << Steps {statusRecord(0x01), statusRecord(0x11)} << 2 << 0
            << QStringList {running, "cleaningStateChanged(2)", "cleaningFinished", "cleaningStateChanged(2)"}
            << QStringList();
        // The water request in the first record is overwritten before anything is processed, so it
        // leaves no trace in the log.
        QTest::newRow("two records in one poll: only the second counts")
            << false << none << Steps {statusRecord(0x01, 0x01) + statusRecord(0x01)} << 1 << 0
            << QStringList {running} << QStringList();
        QTest::newRow("water, then no need")
            << false << none << Steps {statusRecord(0x01, 0x01), statusRecord(0x01)} << 1 << 0
            << QStringList {"userInteractionStateChanged(8)", running, "userInteractionFinished",
                            "userInteractionStateChanged(0)"}
            << QStringList();
        // 0x05 is water 0x01 with care 0x04. One request can be shown at a time, and care (10)
        // wins over water (8).
        QTest::newRow("water and care: care shows")
            << false << none << Steps {statusRecord(0x01, 0x05)} << 1 << 10
            << QStringList {"userInteractionStateChanged(10)", running} << QStringList();
        QTest::newRow("detergent")
            << false << none << Steps {statusRecord(0x01, 0x02)} << 1 << 9
            << QStringList {"userInteractionStateChanged(9)", running} << QStringList();
        // A request that replaces another is not reported as finished; that signal is kept for the
        // moment when nothing is asked any more. When the water goes, the standing door request
        // returns and is announced twice.
        QTest::newRow("close door, water replaces it, then the door again")
            << false << none
            << Steps {statusRecord(0x01, 0, 0x04), statusRecord(0x01, 0x01, 0x04), statusRecord(0x01, 0, 0x04)} << 1
            << 1
            << QStringList {"userInteractionStateChanged(1)", running, "userInteractionStateChanged(8)",
                            "userInteractionStateChanged(1)", "userInteractionStateChanged(1)"}
            << QStringList();
        QTest::newRow("door closed: interaction over")
            << false << none << Steps {statusRecord(0x01, 0, 0x04), statusRecord(0x01)} << 1 << 0
            << QStringList {"userInteractionStateChanged(1)", running, "userInteractionFinished",
                            "userInteractionStateChanged(0)"}
            << QStringList();
        // The need byte is handled before the action byte, so 9 is announced briefly and 12 is
        // what remains.
        QTest::newRow("need and action in one record: the action shows")
            << false << none << Steps {statusRecord(0x01, 0x02, 0x02)} << 1 << 12
            << QStringList {"userInteractionStateChanged(9)", "userInteractionStateChanged(12)", running}
            << QStringList();
        QTest::newRow("too hot") << false << none << Steps {statusRecord(0x01, 0, 0x01)} << 1 << 2
                                 << QStringList {"userInteractionStateChanged(2)", running} << QStringList();
        // The same action bit 0x01 gives 14 instead of 2 once the oven's configuration has safe
        // cooldown.
        QTest::newRow("too hot with safe cooldown")
            << true << none << Steps {statusRecord(0x01, 0, 0x01)} << 1 << 14
            << QStringList {"userInteractionStateChanged(14)", running} << QStringList();
        QTest::newRow("cool down with the door open")
            << false << none << Steps {statusRecord(0x01, 0, 0x80)} << 1 << 2
            << QStringList {"userInteractionStateChanged(2)", running} << QStringList();
        // Action bits 0x08 and 0x40 both lead to state 1. The second is still announced, because
        // the byte changed even though the shown state did not.
        QTest::newRow("sound-off close and remove-food close")
            << false << none << Steps {statusRecord(0x01, 0, 0x08), statusRecord(0x01, 0, 0x40)} << 1 << 1
            << QStringList {"userInteractionStateChanged(1)", running, "userInteractionStateChanged(1)"}
            << QStringList();
        QTest::newRow("safety check opens the door")
            << false << none << Steps {statusRecord(0x01, 0, 0x10)} << 1 << 12
            << QStringList {"userInteractionStateChanged(12)", running} << QStringList();
        QTest::newRow("remove food") << false << none << Steps {statusRecord(0x01, 0, 0x20)} << 1 << 13
                                     << QStringList {"userInteractionStateChanged(13)", running} << QStringList();
        // The manager answers the operator's stop with "2" of its own, which closes the job. The
        // later 0x10 therefore no longer turns state 7 into finished.
        QTest::newRow("stopped by an operator; later records ignored")
            << false << none << Steps {statusRecord(0x01), statusRecord(0x20), statusRecord(0x10)} << 7 << 0
            << QStringList {running, "cleaningCanceled", "cleaningStateChanged(7)", "userInteractionStateChanged(0)",
                            "cleaningStateChanged(7)"}
            << QStringList {"2"};
        QTest::newRow("finished and stopped in one record")
            << false << none << Steps {statusRecord(0x30)} << 7 << 0
            << QStringList {"cleaningStateChanged(2)", "cleaningFinished", "cleaningCanceled",
                            "cleaningStateChanged(7)", "userInteractionStateChanged(0)", "cleaningStateChanged(7)"}
            << QStringList {"2"};
        // A fault raises its errors first and then cancels the program, leaving the state at 1 and
        // the problem flag set. The last record arrives with no job open, so the cleared error
        // byte changes nothing.
        QTest::newRow("error byte 0x20, then back to 0")
            << false << none << Steps {statusRecord(0x01), statusRecord(0x01, 0, 0, 0x20), statusRecord(0x01)} << 1
            << 0
            << QStringList {running, "createError 21.2.0.0", "createError 21.1.0.0", "cleaningCanceled", running,
                            "userInteractionStateChanged(0)", "isCleaningProblemChanged(true)"}
            << QStringList {"2"};
        // Any set error bit ends the program, even 0x80, for which no error is raised.
        QTest::newRow("fault without a predicate")
            << false << none << Steps {statusRecord(0x01, 0, 0, 0x80)} << 1 << 0
            << QStringList {running, "cleaningCanceled", running, "userInteractionStateChanged(0)",
                            "isCleaningProblemChanged(true)"}
            << QStringList {"2"};
        // Raising error 21.3 limits the oven while the fault is still being handled. That already
        // ends the job and sets state 5, and the fault's own cancel then follows. The gateway
        // still gets a single "2", although both paths end the program.
        QTest::newRow("fault that limits the oven")
            << false << QList<int> {21} << Steps {statusRecord(0x01, 0, 0, 0x01)} << 5 << 0
            << QStringList {running, "createError 21.3.0.0", running, "userInteractionStateChanged(0)",
                            "cleaningStateChanged(5)", "cleaningCanceled", "userInteractionStateChanged(0)",
                            "isCleaningProblemChanged(true)"}
            << QStringList {"2"};
        QTest::newRow("message code 3")
            << false << none << Steps {statusRecord(0x01, 0, 0, 0, 3)} << 1 << 0
            << QStringList {running, "extraMessageChanged(undef 3)"} << QStringList();
        // The status byte stays 0 throughout, so no cleaning state is announced; the message code
        // is followed on its own. Code 0 clears the text.
        QTest::newRow("please wait, no cleaner, none")
            << false << none
            << Steps {statusRecord(0, 0, 0, 0, 1), statusRecord(0, 0, 0, 0, 11), statusRecord(0, 0, 0, 0, 0)} << 0 << 0
            << QStringList {"extraMessageChanged(Please Wait)", "extraMessageChanged(No Cleaner)",
                            "extraMessageChanged()"}
            << QStringList();
        // The falling bit changes the status byte from 0x41 to 0x01, which repeats the running
        // state. The stoppable and rinse flags do not go back.
        QTest::newRow("forced-rinse bit rising, then falling")
            << false << none << Steps {statusRecord(0x41), statusRecord(0x01)} << 1 << 0
            << QStringList {running, "isStoppableChanged(false)", "isForcedRinseNeededChanged(true)", running}
            << QStringList();
    }

    void processing()
    {
        QFETCH(bool, safeCooldown);
        QFETCH(QList<int>, limiting);
        QFETCH(Steps, steps);
        QFETCH(int, state);
        QFETCH(int, interaction);
        QFETCH(QStringList, log);
        QFETCH(QStringList, sent);

        TolkRig rig;
        rig.oven.config.safeCooldown = safeCooldown;
        // The limiting codes must be known before the records arrive, since an error raised by a
        // record is judged at that moment.
        for (int code : limiting)
            rig.errors.limitingMainCodes.insert(code);
        rig.start();
        for (const QByteArray& records : steps)
            QVERIFY(rig.feed(records));
        QCOMPARE(rig.log, log);
        QCOMPARE(rig.sent(), sent);
        QCOMPARE(rig.manager->getCleaningState(), state);
        QCOMPARE(rig.manager->getNotificationState(), interaction);
    }

    // The gateway never tells a program's length: the longest time left of
    // the job stands for it, so the progress ring fills; a new job starts
    // from nothing.
    void totalIsTheLongestTimeLeftOfTheJob()
    {
        TolkRig rig;
        QCOMPARE(rig.manager->getTotalCleaningDuration(), 0);
        rig.start();
        QVERIFY(rig.feed(statusRecord(0x01, 0, 0, 0, 0, 1200)));
        QVERIFY(rig.feed(statusRecord(0x01, 0, 0, 0, 0, 900)));
        // 900 came after 1200, and the total keeps the larger value; following the latest time
        // would give 900.
        QCOMPARE(rig.manager->getTotalCleaningDuration(), 1200);
        rig.start();
        QCOMPARE(rig.manager->getTotalCleaningDuration(), 0);
        // 300 is less than the previous job's 1200, so it can become the total only because the
        // new start reset it.
        QVERIFY(rig.feed(statusRecord(0x01, 0, 0, 0, 0, 300)));
        QCOMPARE(rig.manager->getTotalCleaningDuration(), 300);
        QVERIFY(rig.log.contains(QStringLiteral("totalTimeChanged(300)")));
        // Over: no length is shown for what comes next.
        QVERIFY(rig.feed(statusRecord(0x11)));
        QCOMPARE(rig.manager->getTotalCleaningDuration(), 0);
        QVERIFY(rig.log.contains(QStringLiteral("totalTimeChanged(0)")));
    }

    void forcedRinseBitWritesTheMarker()
    {
        TolkRig rig;
        rig.start();
        QVERIFY(rig.feed(statusRecord(0x41)));
        QCOMPARE(rig.work.read(Marker), QByteArray("1"));
        QVERIFY(rig.manager->needsToContinueCleaning());
        // Removing the file by hand makes a second write visible: if the next record wrote the
        // marker again, it would be back.
        QVERIFY(QFile::remove(Marker));
        // Falling and staying: nothing written again.
        QVERIFY(rig.feed(statusRecord(0x01)));
        QVERIFY(!rig.work.exists(Marker));
    }

    void eachJobStartsFresh()
    {
        TolkRig rig;
        rig.start();
        QVERIFY(rig.feed(statusRecord(0x01, 0x01)));
        QCOMPARE(rig.manager->getNotificationState(), 8);
        rig.manager->stopCleaning();
        // A record that was still on its way when the job ended.
        QVERIFY(rig.deliver(statusRecord(0x01, 0x01, 0x04)));
        rig.start();
        QVERIFY(!rig.status->isActive());
        // The gateway waits for water again: shown again.
        QVERIFY(rig.feed(statusRecord(0x01, 0x01)));
        // The water request is announced again although the previous job showed the same one,
        // which proves that the comparison bytes were reset.
        QCOMPARE(rig.log, QStringList({"userInteractionStateChanged(8)", "cleaningStateChanged(1)"}));
        QCOMPARE(rig.manager->getNotificationState(), 8);
    }

    void burstIsProcessedOnceAfterTheLastRecord()
    {
        TolkRig rig;
        rig.start();
        // deliver() stops short of firing the timer, so the case can watch each record start it
        // anew. Processing waits until 100 ms have passed without another record.
        QVERIFY(rig.deliver(statusRecord(0x01)));
        QCOMPARE(rig.status->startCount(), 1);
        QVERIFY(rig.deliver(statusRecord(0x11)));
        QCOMPARE(rig.status->startCount(), 2);
        QCOMPARE(rig.status->interval(), 100);
        QVERIFY(rig.status->isSingleShot());
        QVERIFY(rig.log.isEmpty());
        QVERIFY(rig.status->fire());
        // State 1 from the first record is never announced: only the last record of the burst is
        // processed.
        QCOMPARE(rig.log, QStringList({"cleaningStateChanged(2)", "cleaningFinished", "cleaningStateChanged(2)"}));
    }

    // Records count while a job is open, on whatever screen the cook is: a
    // program that ends while the panel shows another screen ends finished,
    // and still holds the oven until its end is confirmed.
    void recordsNeedAJob()
    {
        TolkRig rig;
        // The record is read from the link, but without a job it does not start the status timer,
        // so nothing is processed later either.
        QVERIFY(rig.feed(statusRecord(0x01)));
        QVERIFY(!rig.status->isActive());
        QVERIFY(rig.log.isEmpty());
        rig.start();
        rig.oven.setOperatingMode(SibAdapter::OperatingMode::MainScreen);
        QVERIFY(rig.feed(statusRecord(0x01)));
        QCOMPARE(rig.log, QStringList({"cleaningStateChanged(1)"}));
        rig.log.clear();
        QVERIFY(rig.feed(statusRecord(0x11)));
        QCOMPARE(rig.log, QStringList({"cleaningStateChanged(2)", "cleaningFinished", "cleaningStateChanged(2)"}));
        QVERIFY(rig.manager->holdsOven());
        rig.oven.setOperatingMode(SibAdapter::OperatingMode::Cleaning);
        rig.manager->stopCleaning();
        QVERIFY(!rig.manager->holdsOven());
        // Confirming the end releases the oven and returns the manager to idle. Until then the
        // finished program keeps the hold, even from another screen.
        QCOMPARE(rig.manager->getCleaningState(), int(CleaningManager::Idle));
    }

    void malformedStatusMessages()
    {
        TolkRig rig;
        rig.start();
        StderrCapture err;
        nncc::message shortRecord = gateway::message(tolk::StatusReport);
        // Cut to 12 bytes, the record no longer has the size the manager expects. The second
        // message further down has no record part at all.
        shortRecord.add(gateway::bytes(statusRecord(0x01).left(12)));
        // Each read once it is there, however slowly it comes.
        rig.peer->send(shortRecord);
        // The poll reads only what has already arrived, so the case waits up to 2 seconds for the
        // message before firing it. Otherwise the poll could come too early and find nothing.
        QVERIFY(gateway::readable(*rig.gateway->getRPC(), 2000));
        QVERIFY(rig.poll->fire());
        rig.peer->send(gateway::message(tolk::StatusReport));
        QVERIFY(gateway::readable(*rig.gateway->getRPC(), 2000));
        QVERIFY(rig.poll->fire());
        QVERIFY2(err.text().contains("tolk rpc exception: size mismatch: sizeof(T) != sizeof(part)"),
                 err.text().constData());
        // Neither bad message started the status timer, so no half-read record is processed. The
        // link also keeps working, as the valid message below shows.
        QVERIFY(!rig.status->isActive());

        // Parts after the record are ignored.
        nncc::message longer = gateway::message(tolk::StatusReport);
        longer.add(gateway::bytes(statusRecord(0x01)));
        longer.add(std::string("more"));
        rig.peer->send(longer);
        QVERIFY(gateway::readable(*rig.gateway->getRPC(), 2000));
        QVERIFY(rig.poll->fire());
        QVERIFY(rig.status->fire());
        QCOMPARE(rig.log, QStringList({"cleaningStateChanged(1)"}));
    }

    void limits_data()
    {
        QTest::addColumn<bool>("cleaningMode");
        QTest::addColumn<bool>("job");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("not in the cleaning mode") << false << false << QStringList() << QStringList();
        // Entering and leaving the blocked state are the only signals: with no job there is
        // nothing to stop.
        QTest::newRow("errors, no job") << true << false << QStringList({"cleaningStateChanged(5)", "cleaningStateChanged(0)"})
                                        << QStringList();
        // The running job is closed first, with a stop to the gateway, and only then is state 5
        // entered. Clearing the errors leads to idle and does not bring the job back.
        QTest::newRow("errors during a job")
            << true << true
            << QStringList({"cleaningStateChanged(0)", "userInteractionStateChanged(0)", "cleaningStateChanged(5)",
                            "cleaningStateChanged(0)"})
            << QStringList({"2"});
    }

    void limits()
    {
        QFETCH(bool, cleaningMode);
        QFETCH(bool, job);
        QFETCH(QStringList, log);
        QFETCH(QStringList, sent);
        TolkRig rig;
        if (job)
            rig.start();
        // The mode changes before the oven is limited, because the limit is judged by the mode at
        // that moment. Outside the cleaning mode it leaves the manager's state alone.
        if (!cleaningMode)
            rig.oven.setOperatingMode(SibAdapter::OperatingMode::MainScreen);
        rig.errors.limitOven();
        rig.errors.clearAll();
        QCOMPARE(rig.log, log);
        QCOMPARE(rig.sent(), sent);
        QVERIFY(!rig.manager->isStatusAccepted());
        QCOMPARE(rig.manager->getCleaningState(), 0);
    }

    void faultErrors_data()
    {
        QTest::addColumn<int>("errorByte");
        QTest::addColumn<QStringList>("errors");
        QTest::newRow("convection") << 0x01 << QStringList({"createError 21.3.0.0"});
        QTest::newRow("dehumidification") << 0x08 << QStringList({"createError 16.0.0.0"});
        QTest::newRow("timeout") << 0x10 << QStringList({"createError 99.0.0.0"});
        QTest::newRow("fan") << 0x40 << QStringList({"createError 3.0.0.0"});
        QTest::newRow("other") << 0x20 << QStringList({"createError 21.2.0.0", "createError 21.1.0.0"});
        // 0x41 holds the convection bit 0x01 and the fan bit 0x40. The bits are tried in a fixed
        // order and the first match ends the search, so the fan error is not raised.
        QTest::newRow("convection and fan: the first in order") << 0x41 << QStringList({"createError 21.3.0.0"});
        // 0x30 holds 0x10 and 0x20. The timeout comes first, so the pair of errors that 0x20
        // raises by itself does not appear.
        QTest::newRow("timeout and other") << 0x30 << QStringList({"createError 99.0.0.0"});
        QTest::newRow("bits 1 and 2") << 0x06 << QStringList();
    }

    void faultErrors()
    {
        QFETCH(int, errorByte);
        QFETCH(QStringList, errors);
        TolkRig rig;
        rig.start();
        // The status byte is 0, so the fault is acted on even when the gateway does not report a
        // running program.
        QVERIFY(rig.feed(statusRecord(0, 0, 0, errorByte)));
        // Only the entries for raised errors contain "Error", so the filter leaves the state
        // signals out. The lines below check that the program was cancelled in every row,
        // including the one that raises none.
        QCOMPARE(rig.log.filter(QStringLiteral("Error")), errors);
        QVERIFY(rig.log.contains(QStringLiteral("cleaningCanceled")));
        QVERIFY(rig.manager->isCleaningProblem());
    }

    // ------------------------------------------------------ user programs

    void userPrograms()
    {
        TolkRig rig;
        rig.manager->init();
        QVERIFY(rig.work.exists(UserCleaningProfileManager::folder()));
        QCOMPARE(rig.log, QStringList({}));
        UserCleaningProfile program;
        program.setName(QStringLiteral("Evening"));
        program.setCleaningProfileId(41);
        program.setOptions(0);
        rig.manager->getUserCleaningProfileManager()->addProfile(program);
        // The same program goes in twice and is stored twice, so equal entries are not merged and
        // there is an index 1 to move up later.
        rig.manager->getUserCleaningProfileManager()->addProfile(program);
        rig.manager->saveUserProfiles();
        QVERIFY(rig.work.exists(UserCleaningProfileManager::folder() + "/profile1"));
        rig.manager->deleteUserCleaningProfile(0);
        // The files are numbered by position. Deleting index 0 moves the second program up to
        // profile0 and removes profile1, and this reaches the disk without another save.
        QVERIFY(rig.work.exists(UserCleaningProfileManager::folder() + "/profile0"));
        QVERIFY(!rig.work.exists(UserCleaningProfileManager::folder() + "/profile1"));
        rig.manager->loadUserProfile(rig.manager->getUserCleaningProfileManager()->getProfile(0));
        // Type 41 reads as level 2, detergent 3, shining 1, by the same naming as the built-in
        // programs.
        QCOMPARE(rig.manager->getCurrentProfileName(), QStringLiteral("L2 D3 S1"));
        // Loading a program never asks the gateway anything.
        QVERIFY(rig.sent().isEmpty());
    }
};

KAVREL_TEST_GUILESS_MAIN(TestTolkCleaning)
#include "tst_tolkcleaning.moc"
