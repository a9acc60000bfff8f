// Resuming the executor after a power loss: which time the resumed step
// gets from the reference tray, and what a refused resume leaves.

#include "ExecutorRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include <memory>

// Resumes the executor at a given step and reads what reaches the recording board link. Each row
// ages a reference tray to a chosen point, hands it over with the step to resume at, and compares
// the one record sent. The refusal test locks the steam the recipe needs and checks that nothing
// is sent. The rig is made anew for every row, so no run sees what another left.
class TestResume : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_rig = std::make_unique<ExecutorRig>(); }
    void cleanup() { m_rig.reset(); }

    void resumedStep_data();
    void resumedStep();
    void refusedResume();

private:
    std::unique_ptr<ExecutorRig> m_rig;
};

void TestResume::resumedStep_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<float>("compensation"); // percent added to the tray's own times
    QTest::addColumn<int>("trayStep");       // the tray's current step, -1: no tray
    QTest::addColumn<int>("secondsIn");      // seconds into that step
    QTest::addColumn<int>("index");          // resumed at
    QTest::addColumn<QString>("record");

    // A timed step gets the tray's remaining time less the durations of the steps after it, held
    // between 1 s and its own time. First row: 200 + 600 + 900 = 1700 s remain, less 1500 gives
    // 200.
    const QString three = QStringLiteral("steam 10000 300; steam 10000 600; steam 10000 900");
    QTest::newRow("an earlier step: the later durations come off") << three << 0.0f << 0 << 100 << 0
                                                                   << "1=0 4=0x0301 5=0 6=200";
    QTest::newRow("the last step: the tray's whole time") << three << 0.0f << 2 << 400 << 2 << "4=0x0303 6=500";
    // With 10 percent added the steps last 330, 660 and 990 s: 1980 - 100 = 1880 s remain, less
    // 1650 gives 230.
    QTest::newRow("the compensated recipe's durations come off") << three << 10.0f << 0 << 100 << 0 << "6=230";
    // 1800 s remain, less the last 900 gives 900, which is cut to the step's 600.
    QTest::newRow("no more than the step's own time") << three << 0.0f << 0 << 0 << 1 << "4=0x0302 6=600";
    QTest::newRow("nothing left: the step ends at once") << three << 0.0f << 1 << 0 << 0 << "6=1";
    // 800 s remain against 1500 s of later steps; the result of -700 becomes 1.
    QTest::newRow("less than nothing: the step ends at once") << three << 0.0f << 2 << 100 << 0 << "6=1";
    QTest::newRow("a core-temperature step keeps its own values")
        << "steam 10000 300; convection 18000 ctc 6500" << 0.0f << 1 << 50 << 1 << "0=3 1=1 3=6500 4=0x0202 6=0";
    QTest::newRow("an endless step stays endless") << "steam 10000 300; steam 10000 endless" << 0.0f << 1 << 50 << 1
                                                   << "1=9 6=0";
    QTest::newRow("without a tray the step keeps its time") << three << 0.0f << -1 << 0 << 1 << "6=600";
}

void TestResume::resumedStep()
{
    QFETCH(QString, recipe);
    QFETCH(float, compensation);
    QFETCH(int, trayStep);
    QFETCH(int, secondsIn);
    QFETCH(int, index);
    QFETCH(QString, record);

    ExecutorRig& rig = *m_rig;
    Recipe resumed = RecipeText::recipe(recipe);
    Tray tray(0, &rig.clock);
    tray.load(&resumed);
    tray.start(false);
    tray.addRecipeTimePercent(compensation, tray);
    // Rows without a tray still build this one, so -1 is raised to a valid index; the tray is then
    // not handed over.
    tray.setCurrentStepIndex(qMax(trayStep, 0));
    tray.setStepStartTime(rig.clock.now().addSecs(-secondsIn));
    // Must follow the step index and the start time, since the remaining time comes from both.
    tray.recalculateStepRemainingTime(0, 0);

    QSignalSpy started(&rig.cooking, &CookingManager::cookingStarted);
    QSignalSpy indexChanged(&rig.cooking, &CookingManager::cookingStepIndexChanged);
    rig.cooking.startWarmstartCooking(&resumed, trayStep < 0 ? nullptr : &tray, index);
    QCOMPARE(rig.link.steps.size(), 1);
    VERIFY_RECORD(rig.link.steps.last(), record);
    QCOMPARE(started.count(), 1);
    QCOMPARE(indexChanged.count(), 1);
    QCOMPARE(indexChanged.at(0).at(0).toInt(), index);
    QCOMPARE(rig.cooking.getCurrentStepIndex(), index);
    QVERIFY(!rig.cooking.isInPrestep());
    // The executor's copy keeps the step's own time.
    QCOMPARE(rig.cooking.getCurrentStep()->getTime(), resumed.getStep(index)->getTime());
}

void TestResume::refusedResume()
{
    QVERIFY(m_rig->setBoardLimits(QStringLiteral("steam=locked")));
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 300; steam 10000 600"));
    Tray tray(0, &m_rig->clock);
    tray.load(&recipe);
    QSignalSpy refused(&m_rig->cooking, &CookingManager::cookingNotPossible);
    QSignalSpy started(&m_rig->cooking, &CookingManager::cookingStarted);
    m_rig->cooking.startWarmstartCooking(&recipe, &tray, 1);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(started.count(), 0);
    QVERIFY(m_rig->link.calls.isEmpty());
    // The refusal does not put the step index back: it reads as the requested one.
    QCOMPARE(m_rig->cooking.getCurrentStepIndex(), 1);
}

KAVREL_TEST_GUILESS_MAIN(TestResume)
#include "tst_resume.moc"
