// A manual cooking as the cooking page runs it, over the real executor,
// manual cooking and shelf timers, with a recording board link: the end of
// a cooking that shelf timers extend (stopped by the cook, or left when the
// page goes away).

#include "CookingRunRig.h"
#include "RecipeText.h"

#include "cooking/SimpleTray.h"

#include <QtTest>

#include <memory>

class TestCookingRun : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_rig = std::make_unique<CookingRunRig>(); }
    void cleanup() { m_rig.reset(); }

    void stopDuringExtensionEndsTheCooking_data();
    void stopDuringExtensionEndsTheCooking();
    void leavingThePageEndsTheExtension_data();
    void leavingThePageEndsTheExtension();

private:
    // A recipe of one timed step cooks with a shelf timer that outlasts
    // it; the cook confirms the end and the oven goes on, endlessly.
    void extend();

    std::unique_ptr<CookingRunRig> m_rig;
};

void TestCookingRun::extend()
{
    CookingRunRig& rig = *m_rig;
    Recipe cooked = RecipeText::recipe(QStringLiteral("convection 18000 60"));
    rig.manager.setRecipe(&cooked);
    emit rig.trayView.trayTimerSetup(1, 600);
    rig.start();
    rig.board(5);
    QVERIFY(rig.trays.getNumOfRunningTimer() == 1);
    for (int i = 0; i < 60; ++i)
        rig.trayTick->fire();
    rig.board(10);
    QVERIFY(rig.trays.isExtendingCooking());
    QVERIFY(rig.trayView.getTrayViewVisible());
    // The cook confirms the end: the last step goes on, endlessly.
    rig.takeBoardRecords();
    emit rig.page.confirmFinishedClicked();
    QCOMPARE(rig.takeBoardRecords(), (QStringList{QStringLiteral("0/0/0/0"), QStringLiteral("3/9/1/0")}));
    rig.board(5);
    QVERIFY(rig.trays.isExtendingCooking());
    QCOMPARE(rig.trays.getTimerTime(1), 540);
}

void TestCookingRun::stopDuringExtensionEndsTheCooking_data()
{
    QTest::addColumn<bool>("doorOpen");
    QTest::newRow("door closed") << false;
    // The board holds the step while the door is open (state 6).
    QTest::newRow("door open") << true;
}

// The cook's Stop ends a cooking that shelf timers extend, also while the
// door stands open: nothing starts the endless step again.
void TestCookingRun::stopDuringExtensionEndsTheCooking()
{
    QFETCH(bool, doorOpen);
    CookingRunRig& rig = *m_rig;
    extend();
    if (doorOpen) {
        rig.setDoorOpen(true);
        rig.board(6);
        QCOMPARE(rig.cooking.getCookingState(), CookingManager::Paused);
    }
    rig.takeBoardRecords();
    emit rig.page.stopButtonClicked();
    rig.board(0);
    for (int i = 0; i < 3; ++i)
        rig.trayTick->fire();
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/0/0/0")});
    QCOMPARE(rig.cooking.getCookingState(), CookingManager::Stopped);
    QVERIFY(!rig.trays.isExtendingCooking());
    QCOMPARE(rig.trays.getNumOfRunningTimer(), 0);
    // Closing the door afterwards starts nothing either.
    if (doorOpen) {
        rig.setDoorOpen(false);
        rig.board(0);
        QCOMPARE(rig.takeBoardRecords(), QStringList());
    }
}

void TestCookingRun::leavingThePageEndsTheExtension_data()
{
    QTest::addColumn<int>("mode"); // of the screen the panel goes to
    QTest::newRow("main screen") << int(SibAdapter::OperatingMode::MainScreen);
    QTest::newRow("settings") << int(SibAdapter::OperatingMode::Settings);
}

// The page goes away while shelf timers extend the cooking: the end of the
// endless step reaches the board in cooking mode (which alone takes a step),
// whatever screen the panel shows now.
void TestCookingRun::leavingThePageEndsTheExtension()
{
    QFETCH(int, mode);
    CookingRunRig& rig = *m_rig;
    extend();
    rig.takeTraffic();
    rig.leavePage(SibAdapter::OperatingMode::Mode(mode));
    const QString screenMode = QStringLiteral("mode %1").arg(mode);
    QCOMPARE(rig.takeTraffic(), (QStringList{screenMode, QStringLiteral("mode 0"), QStringLiteral("step"), screenMode}));
    // A step without algorithm: the board ends the endless step.
    QCOMPARE(rig.takeBoardRecords(), QStringList{QStringLiteral("0/9/1/0")});
    QVERIFY(!rig.trays.isExtendingCooking());
    QCOMPARE(rig.oven.getOperatingMode(), SibAdapter::OperatingMode::Mode(mode));
}

QTEST_GUILESS_MAIN(TestCookingRun)
#include "tst_cookingrun.moc"
