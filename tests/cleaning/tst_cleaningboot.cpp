// The cleaning in the main program's domain model: the first screen of a
// boot after a power loss, the stop record of a boot without one, and the
// notifications and busy task that the model ties to the cleaning.

#include "CleaningRig.h"
#include "ModelWithCleaning.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "core/TaskNotification.h"

#include <memory>

using namespace ProfileFiles;

namespace {

// The model over a recording link that answers as the fake oven.
struct BootRig
{
    // Gives the link the fake oven's configuration and lets it answer reads. The model is only
    // constructed here; a test calls build() itself, so it can still change files, settings or the
    // board configuration first.
    BootRig()
        : model(&link)
    {
        link.boardConfig = fakeOven();
        link.answerReads = true;
    }
    // Starts the model, then hands it one board status. The tests check the outcome straight after
    // this call, without waiting.
    void boot()
    {
        model.model->start();
        link.reportStatus(2, 2);
    }
    // Declared before the model, which takes its address: members are destroyed in reverse order,
    // so the link outlives the model.
    CleaningLink link;
    ModelWithCleaning model;
};

// Writes a three-step program whose middle step doses, and a one-step rinse. Valid resume steps
// are therefore 0 to 2, which the rows of firstScreen rely on.
void writePrograms()
{
    ProfileStep dosing;
    dosing.detergent = 1;
    QVERIFY(write(QStringLiteral("e2l11011.mld"), program({ProfileStep(), dosing, ProfileStep()})));
    QVERIFY(write(QStringLiteral("fe1011.cln"), program({ProfileStep()})));
}

} // namespace

// Each test function builds its own BootRig, so no recorded call or screen carries over from one
// row to the next.
class TestCleaningBoot : public QObject
{
    Q_OBJECT

private slots:
    void firstScreen_data();
    void firstScreen();
    void notifications_data();
    void notifications();
    void busyWhileCleaning();
};

void TestCleaningBoot::firstScreen_data()
{
    // Content of "ws/cln" before the boot; empty means that no file is written. The first line is
    // the program type, the third the step to resume at.
    QTest::addColumn<QByteArray>("warmstart");
    QTest::addColumn<int>("quickStartMode");
    QTest::addColumn<bool>("basicVariant");
    // Expected screen after the boot; -1 where nothing is resumed.
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("resumes");

    const int cleaning = Q9ScreenSwitcher::Cleaning;
    QTest::newRow("no interrupted cleaning") << QByteArray() << 0 << false << -1 << false;
    QTest::newRow("interrupted: the cleaning screen") << QByteArray("4\n0\n2\n{job}\n") << 0 << false << cleaning
                                                      << true;
    QTest::newRow("interrupted on the basic variant") << QByteArray("4\n0\n2\n{job}\n") << 0 << true
                                                      << int(Q9ScreenSwitcher::BrevanteCleaning) << true;
    QTest::newRow("interrupted, quick-start mode: cleaning last") << QByteArray("4\n0\n1\n{job}\n") << 1 << false
                                                                  << cleaning << true;
    QTest::newRow("invalid file: not resumed") << QByteArray("18\n0\n0\n{job}\n") << 0 << false << -1 << false;
    // Step 9 lies beyond the three steps that writePrograms() gives this program.
    QTest::newRow("past the program: not resumed") << QByteArray("4\n0\n9\n{job}\n") << 0 << false << -1 << false;
}

void TestCleaningBoot::firstScreen()
{
    QFETCH(QByteArray, warmstart);
    QFETCH(int, quickStartMode);
    QFETCH(bool, basicVariant);
    QFETCH(int, screen);
    QFETCH(bool, resumes);

    BootRig boot;
    ModelWithCleaning& rig = boot.model;
    writePrograms();
    // The saved state, the settings and the board configuration are all in place before build()
    // and boot().
    if (!warmstart.isEmpty())
        QVERIFY(rig.work.write(QStringLiteral("ws/cln"), warmstart));
    if (quickStartMode)
        rig.settings->get(QStringLiteral("sprg.mode")).setValue(quickStartMode);
    boot.link.boardConfig.setBrevante(basicVariant);
    rig.build();
    // Set up before the boot, so that it catches what the boot reports about a file it can't
    // resume.
    StderrCapture err;
    boot.boot();
    QVERIFY(rig.model->isBooted());
    QCOMPARE(rig.switcher->getScreen(), screen);
    // Booting only arms the timer. The step's record goes out when the timer fires, so a resuming
    // boot has sent no record yet at this point.
    QCOMPARE(rig.resumeTimer->isActive(), resumes);
    // A boot that resumes nothing stops whatever the board still runs.
    QCOMPARE(boot.link.processWords(), resumes ? QList<int>{} : QList<int>{2});
    if (resumes) {
        QCOMPARE(boot.link.callsTo(QStringLiteral("sendOperatingMode")).last(), QStringLiteral("sendOperatingMode 1"));
        QVERIFY(rig.resumeTimer->fire());
        QCOMPARE(boot.link.records.size(), 1);
        // Piece 2 of the file split at line ends is the saved step: "4\n0\n2\n{job}\n" gives 2.
        QCOMPARE(rig.cleaning->getCurrentStepIndex(), warmstart.split('\n').value(2).toInt());
        QVERIFY(rig.cleaning->isRunning());
    } else if (!warmstart.isEmpty()) {
        // Reported and kept.
        QVERIFY(!err.text().isEmpty());
        // A refused resume leaves the file in place.
        QVERIFY(rig.work.exists(QStringLiteral("ws/cln")));
    }
}

void TestCleaningBoot::notifications_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("interaction");
    QTest::addColumn<QStringList>("calls");

    const int cleaning = Q9ScreenSwitcher::Cleaning;
    QTest::newRow("close the door: door alarm") << cleaning << 1 << QStringList{"notify 4"};
    QTest::newRow("add detergent: notice") << cleaning << 4 << QStringList{"notify 2"};
    QTest::newRow("quick-start cleaning screen too") << int(Q9ScreenSwitcher::SprindoCleaning) << 9
                                                     << QStringList{"notify 2"};
    QTest::newRow("basic variant's screen too") << int(Q9ScreenSwitcher::BrevanteCleaning) << 2
                                                << QStringList{"notify 2"};
    QTest::newRow("safe cool-down: stop") << cleaning << 14 << QStringList{"stop"};
    // The same interaction 4 gives "notify 2" on the cleaning screen, so here the screen alone
    // makes the difference.
    QTest::newRow("not on a cleaning screen: nothing") << int(Q9ScreenSwitcher::Main) << 4 << QStringList{};
}

void TestCleaningBoot::notifications()
{
    QFETCH(int, screen);
    QFETCH(int, interaction);
    QFETCH(QStringList, calls);

    BootRig boot;
    ModelWithCleaning& rig = boot.model;
    writePrograms();
    rig.build();
    boot.boot();
    rig.switcher->setScreen(screen);
    // Drops what the boot and the screen change may have recorded, so only the signal's own calls
    // are compared.
    rig.notifications->calls.clear();
    // The signal is emitted directly; no cleaning has to run to reach the interaction.
    emit rig.cleaning->userInteractionStateChanged(interaction);
    QCOMPARE(rig.notifications->calls, calls);

    // The other signals, whatever the screen.
    rig.notifications->calls.clear();
    emit rig.cleaning->cleaningFinished();
    emit rig.cleaning->cleaningFinishConfirmed();
    emit rig.cleaning->notificationSoundOff();
    emit rig.cleaning->userInteractionFinished();
    // Four signals give five calls, so the list is compared as a whole, order included.
    QCOMPARE(rig.notifications->calls, (QStringList{"notifyTimed 2 600", "notify 2", "stop", "stop", "stop"}));
}

// Follows the busy state through both ways a cleaning can end: finished and confirmed, or
// cancelled.
void TestCleaningBoot::busyWhileCleaning()
{
    BootRig boot;
    ModelWithCleaning& rig = boot.model;
    writePrograms();
    rig.build();
    boot.boot();
    TaskNotification* tasks = rig.model->getTaskNotification();
    emit rig.cleaning->cleaningStarted();
    QVERIFY(tasks->isBusy());
    emit rig.cleaning->cleaningFinished();
    // Finishing alone doesn't end the busy state; it lasts until the finish is confirmed.
    QVERIFY(tasks->isBusy());
    emit rig.cleaning->cleaningFinishConfirmed();
    QVERIFY(!tasks->isBusy());
    // A second start, from the idle state, shows that a cancel clears it without any confirmation.
    emit rig.cleaning->cleaningStarted();
    emit rig.cleaning->cleaningCanceled();
    QVERIFY(!tasks->isBusy());
}

KAVREL_TEST_GUILESS_MAIN(TestCleaningBoot)
#include "tst_cleaningboot.moc"
