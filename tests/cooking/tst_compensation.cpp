// How multi-shelf cooking lengthens the trays' times: trays of one recipe
// started together, mixed loads, door openings, a tray loaded during cooking
// with the temperature recovery and load compensations, driven by a clock and
// door by hand; and the interpolation of the percentages.

#include "ParallelRig.h"
#include "TestRegistry.h"
#include "TraySetup.h"

#include "cooking/CompensationSettings.h"

namespace {

// The recipes of the scenarios: one climate, so they may share the oven.
Recipe catalogue(const QString& name)
{
    static const QMap<QString, QString> steps {
        { QStringLiteral("A10"), QStringLiteral("steam 10000 600") },
        { QStringLiteral("A15"), QStringLiteral("steam 10000 900") },
        { QStringLiteral("A20"), QStringLiteral("steam 10000 1200") },
        { QStringLiteral("A25"), QStringLiteral("steam 10000 1500") },
        { QStringLiteral("A40"), QStringLiteral("steam 10000 2400") },
        { QStringLiteral("B24"), QStringLiteral("steam 10000 1440") },
        { QStringLiteral("M"), QStringLiteral("steam 10000 600; steam 10000 300") },
        { QStringLiteral("MC"), QStringLiteral("steam 10000 600; steam 10000 ctc 6500") },
        { QStringLiteral("R"), QStringLiteral("steam 10000 900") },
    };
    Recipe recipe = ParallelRig::recipe(name, steps.value(name));
    if (name == QLatin1String("R"))
        recipe.setName(QStringLiteral("Rolls [1,2]"));
    return recipe;
}

// "0=running/945/945": each tray in use with its state, compensated step
// times ("630+315") and remaining time.
QString trays(const ParallelCookingManager& manager)
{
    QStringList shown;
    for (const Tray& tray : manager.getTrayList()) {
        if (tray.isEmpty())
            continue;
        QStringList times;
        for (const auto& step : tray.getCompensatedRecipe().getAllSteps())
            times << QString::number(step->getTime());
        shown << QStringLiteral("%1=%2/%3/%4")
                     .arg(tray.getTrayIndex())
                     .arg(TraySetup::stateName(tray.getState()), times.join(QLatin1Char('+')))
                     .arg(tray.getRemainingTime());
    }
    return shown.join(QLatin1Char(' '));
}

} // namespace

class TestCompensation : public QObject
{
    Q_OBJECT

private slots:
    void interpolate_data();
    void interpolate();
    void scenario_data();
    void scenario();
    void doorClosingSendsTheTimeLeft_data();
    void doorClosingSendsTheTimeLeft();
};

void TestCompensation::interpolate_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<double>("percent");

    QTest::newRow("both percentages 0") << 900 << "0 20 0 30" << 0.0;
    QTest::newRow("end time not after the start time") << 900 << "5 20 2 20" << 0.0;
    QTest::newRow("up to the start time the start percentage") << 1200 << "5 20 2 30" << 5.0;
    QTest::newRow("from the end time on the end percentage") << 1800 << "5 20 2 30" << 2.0;
    QTest::newRow("halfway") << 1500 << "5 20 2 30" << 3.5;
    QTest::newRow("two fifths of the way") << 1440 << "5 20 2 30" << 3.8;
}

void TestCompensation::interpolate()
{
    QFETCH(int, seconds);
    QFETCH(QString, settings);
    QFETCH(double, percent);

    const QStringList v = settings.split(QLatin1Char(' '));
    const float result = CompensationSettings::interpolate(seconds, v[0].toInt(), v[1].toInt(), v[2].toInt(),
                                                           v[3].toInt());
    QVERIFY2(qAbs(double(result) - percent) < 1e-4, qPrintable(QString::number(double(result))));
}

void TestCompensation::scenario_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    // Trays of one recipe started together: (n - 1) times the interpolated
    // percentage on every timed step.
    QTest::newRow("one tray alone gains nothing") << "" << "load 0 A15; start" << "0=running/900/900";
    QTest::newRow("two trays of a 15-minute recipe gain 5 percent")
        << "" << "load 0 A15; load 1 A15; start" << "0=running/945/945 1=running/945/945";
    QTest::newRow("three trays of a 10-minute recipe gain 10 percent")
        << "" << "load 0 A10; load 2 A10; load 4 A10; start"
        << "0=running/660/660 2=running/660/660 4=running/660/660";
    QTest::newRow("three trays of a 25-minute recipe gain 7 percent")
        << "" << "load 0 A25; load 1 A25; load 2 A25; start"
        << "0=running/1605/1605 1=running/1605/1605 2=running/1605/1605";
    QTest::newRow("three trays of a 40-minute recipe gain 4 percent")
        << "" << "load 0 A40; load 1 A40; load 2 A40; start"
        << "0=running/2496/2496 1=running/2496/2496 2=running/2496/2496";
    QTest::newRow("every timed step grows")
        << "" << "load 0 M; load 1 M; start" << "0=running/630+315/945 1=running/630+315/945";
    QTest::newRow("a core-temperature step does not")
        << "" << "load 0 MC; load 1 MC; start" << "0=running/630+0/630 1=running/630+0/630";
    QTest::newRow("end time equal to the start time: no tray-start lengthening")
        << "trayEndTime=20" << "load 0 A15; load 1 A15; start" << "0=running/900/900 1=running/900/900";
    QTest::newRow("a batch recipe is not lengthened") << "" << "batch R; start" << "0=running/900/900 1=running/900/900";
    // Different recipes started together: a whole percent of the other's
    // steps (3.8 counts as 3).
    QTest::newRow("two different recipes gain a share of each other")
        << "" << "load 0 A15; load 1 B24; start" << "0=running/943/943 1=running/1485/1485";
    // The door.
    QTest::newRow("the door adds the time it stood open")
        << "" << "load 0 A20; start; wait 100; open; advance 30; close" << "0=running/1230/1100";
    QTest::newRow("door 50 percent adds half of it")
        << "door=50" << "load 0 A20; start; wait 100; open; advance 30; close" << "0=running/1215/1085";
    QTest::newRow("door 0 adds nothing")
        << "door=0" << "load 0 A20; start; wait 100; open; advance 30; close; wait 0" << "0=running/1200/1070";
    QTest::newRow("automatic door: at 75 percent a quarter of the door time")
        << "automaticDoor=true" << "load 0 A20; start; wait 900; open; advance 40; close" << "0=running/1210/270";
    QTest::newRow("outside the cooking mode closing the door changes nothing")
        << "" << "load 0 A20; start; wait 100; open; advance 30; mode 4; close" << "0=paused/1200/1100";
    // A tray loaded while two cook, the door open for 30 s: the two get
    // the door time, then load compensation by their progress; the new one
    // gets recovery time from each tray still in its first tenth.
    const QString loadWhileCooking =
        QStringLiteral("load 0 A20; load 1 A20; start; wait 60; open; load 2 A20; advance 30; close");
    QTest::newRow("a tray loaded during cooking")
        << "" << loadWhileCooking << "0=running/1327/1237 1=running/1327/1237 2=running/1236/1236";
    QTest::newRow("a tray loaded later in the others' recipe gets no recovery time")
        << "" << "load 0 A20; load 1 A20; start; wait 200; open; load 2 A20; advance 30; close"
        << "0=running/1325/1095 1=running/1325/1095 2=running/1200/1200";
    QTest::newRow("recovery off by its runtime share 0")
        << "percentRecipeRuntimeForTempRecovery=0" << loadWhileCooking
        << "0=running/1327/1237 1=running/1327/1237 2=running/1200/1200";
    QTest::newRow("recovery off by its percentage 0")
        << "addCookingTimeByRunningRecipe=0" << loadWhileCooking
        << "0=running/1327/1237 1=running/1327/1237 2=running/1200/1200";
    QTest::newRow("load compensation off")
        << "loadStart=0 loadEnd=0" << loadWhileCooking
        << "0=running/1290/1200 1=running/1290/1200 2=running/1236/1236";
}

void TestCompensation::scenario()
{
    QFETCH(QString, settings);
    QFETCH(QString, script);
    QFETCH(QString, expected);

    ParallelRig rig;
    rig.configure(settings);
    ParallelCookingManagerImplementation& manager = rig.parallel;
    for (const QString& command : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString& verb = words[0];
        if (verb == QLatin1String("load")) {
            QVERIFY2(manager.addRecipe(catalogue(words[2]), words[1].toInt()), qPrintable(command));
        } else if (verb == QLatin1String("batch")) {
            QVERIFY(manager.addBatchRecipe(catalogue(words[1])));
        } else if (verb == QLatin1String("start")) {
            manager.startCooking();
            // The board runs the step from now on.
            rig.board(5);
        } else if (verb == QLatin1String("wait")) {
            rig.wait(words[1].toInt());
        } else if (verb == QLatin1String("advance")) {
            rig.clock.advance(words[1].toInt());
        } else if (verb == QLatin1String("open") || verb == QLatin1String("close")) {
            rig.setDoorOpen(verb == QLatin1String("open"));
        } else if (verb == QLatin1String("mode")) {
            rig.oven.setOperatingMode(SibAdapter::OperatingMode::Mode(words[1].toInt()));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown command ") + command));
        }
    }
    QCOMPARE(trays(manager), expected);
}

void TestCompensation::doorClosingSendsTheTimeLeft_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("openedAt"); // seconds into the first step
    QTest::addColumn<int>("time");     // of the step the board gets when the door closes

    // Two trays, the door open for 20 s: the step goes on with what the
    // trays' clocks leave of it.
    const QString twoSteps = QStringLiteral("convection 18000 600; convection 18000 600");
    QTest::newRow("two steps, no door compensation") << "door=0" << twoSteps << 280 << 300;
    QTest::newRow("two steps, half the door time") << "door=50" << twoSteps << 280 << 310;
    QTest::newRow("two steps, all the door time") << "door=100" << twoSteps << 280 << 320;
    QTest::newRow("two steps, automatic at 23 percent") << "automaticDoor=true" << twoSteps << 280 << 315;
    // The clocks ran the step out while the door stood open: it ends at
    // once (a time of 0 would cook endlessly).
    QTest::newRow("two steps, the step ran out meanwhile") << "door=0" << twoSteps << 590 << 1;
    QTest::newRow("one step, no door compensation") << "door=0" << "convection 18000 1200" << 280 << 900;
    QTest::newRow("one step, all the door time") << "door=100" << "convection 18000 1200" << 280 << 920;
}

void TestCompensation::doorClosingSendsTheTimeLeft()
{
    QFETCH(QString, settings);
    QFETCH(QString, recipe);
    QFETCH(int, openedAt);
    QFETCH(int, time);

    ParallelRig rig;
    rig.configure(ParallelRig::noCompensation() + QLatin1Char(' ') + settings);
    QVERIFY(rig.parallel.addRecipe(ParallelRig::recipe(QStringLiteral("r-1"), recipe), 0));
    QVERIFY(rig.parallel.addRecipe(ParallelRig::recipe(QStringLiteral("r-1"), recipe), 2));
    rig.parallel.startCooking();
    rig.board(5);
    rig.wait(openedAt);
    rig.setDoorOpen(true);
    rig.board(6);
    rig.clock.advance(20);
    rig.link.steps.clear();
    rig.setDoorOpen(false);
    QCOMPARE(rig.link.steps.size(), 1);
    const SibAdapter::CookingProcess& record = rig.link.steps.last();
    QCOMPARE(int((unsigned(record.word(5)) << 16) | record.word(6)), time);
    QCOMPARE(record.word(4) & 0xff, 1); // still the first step
    // The trays count down what the board runs.
    rig.board(5);
    rig.wait(0);
    QCOMPARE(int(rig.tray(0).getStepRemainingTime()), time);
}

KAVREL_TEST_GUILESS_MAIN(TestCompensation)
#include "tst_compensation.moc"
