// One shelf: its states, its clock against an injected time, remaining time
// and progress, and the time corrections of multi-shelf cooking.

#include "ManualCookingClock.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "cooking/Tray.h"

namespace {

// The list is indexed by the enum's number, so its order must follow Tray::State. For a number
// beyond the list value() returns an empty string instead of asserting, and the compare then fails
// with a readable message.
QString stateName(Tray::State state)
{
    static const QStringList names { QStringLiteral("empty"),   QStringLiteral("blocked"),  QStringLiteral("loading"),
                                     QStringLiteral("running"), QStringLiteral("paused"),   QStringLiteral("finished"),
                                     QStringLiteral("restarting"), QStringLiteral("invalid") };
    return names.value(int(state));
}

// A core-temperature step contributes 0, so the list keeps one entry per step and its positions
// match the step indexes.
QList<int> stepTimes(const Recipe& recipe)
{
    QList<int> times;
    for (const auto& step : recipe.getAllSteps())
        times << step->getTime();
    return times;
}

// Empty text gives an empty list. A word that is no number becomes 0 without an error, which looks
// just like a core step, so typing mistakes in the rows are easy to miss.
QList<int> numbers(const QString& text)
{
    QList<int> list;
    for (const QString& n : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list << n.toInt();
    return list;
}

} // namespace

// Each test makes its own clock and trays, so no state passes between tests. Time moves where a
// test advances the clock, and a tray is then given the new time through update(), which is what
// lets it finish.
class TestTray : public QObject
{
    Q_OBJECT

private slots:
    void states_data();
    void states();
    void loadTakesCopies();
    void resumeAfterPowerLoss();
    void remainingTimeAndProgress_data();
    void remainingTimeAndProgress();
    void addRecipeTimePercent_data();
    void addRecipeTimePercent();
    void addStepTime();
    void nextCoreTarget();
};

// The words of an operations string are applied from left to right to a new tray, and the state is
// compared once, after the last one. +N stands for N seconds passing, followed by an update.
void TestTray::states_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("operations");
    QTest::addColumn<QString>("state");

    const QString timed = QStringLiteral("steam 10000 600");
    const QString ctc = QStringLiteral("steam 10000 ctc 6500");
    QTest::newRow("new") << timed << "" << "empty";
    QTest::newRow("load") << timed << "load" << "loading";
    QTest::newRow("load on a blocked tray") << timed << "block load" << "blocked";
    QTest::newRow("load on a loading tray") << timed << "load load" << "loading";
    QTest::newRow("load on a running tray") << timed << "load start load" << "running";
    // A tray in conflict takes a new recipe, while a blocked, running or restarting one has to be
    // freed first; for blocked and running trays the rows above show it.
    QTest::newRow("load after a conflict") << timed << "loadInvalid load" << "loading";
    QTest::newRow("load without a recipe") << timed << "loadNull" << "empty";
    // Empty text stands for a recipe without steps. The tray stays empty, so a caller cannot take
    // a call of load() as proof that something was loaded.
    QTest::newRow("load of a recipe without steps is refused") << "" << "load" << "empty";
    QTest::newRow("loadInvalid") << timed << "loadInvalid" << "invalid";
    QTest::newRow("loadInvalid on a blocked tray") << timed << "block loadInvalid" << "blocked";
    QTest::newRow("loadToResume") << timed << "loadResume" << "restarting";
    QTest::newRow("loadToResume on a loading tray") << timed << "load loadResume" << "loading";
    QTest::newRow("start a loading tray") << timed << "load start" << "running";
    QTest::newRow("start a restarting tray") << timed << "loadResume start" << "running";
    QTest::newRow("start an empty tray") << timed << "start" << "empty";
    QTest::newRow("start a conflict") << timed << "loadInvalid start" << "invalid";
    QTest::newRow("pause a running tray") << timed << "load start pause" << "paused";
    QTest::newRow("pause a loading tray") << timed << "load pause" << "loading";
    QTest::newRow("resume") << timed << "load start pause resume" << "running";
    // No load or start comes before it: finish() does not depend on the state the tray is in.
    QTest::newRow("finish from anywhere") << timed << "finish" << "finished";
    QTest::newRow("clear") << timed << "load start clear" << "empty";
    QTest::newRow("stop") << timed << "load start stop" << "empty";
    QTest::newRow("block") << timed << "load block" << "blocked";
    // Together with the next row this pins the end to the second: at 599 of 600 s the tray still
    // runs, at 600 it is finished.
    QTest::newRow("a second before the end") << timed << "load start +599" << "running";
    QTest::newRow("at the end") << timed << "load start +600" << "finished";
    // Updates may come late or skip seconds, so the end has to be found by reaching or passing it,
    // not by hitting it exactly.
    QTest::newRow("several seconds after the end") << timed << "load start +610" << "finished";
    QTest::newRow("a paused tray does not finish") << timed << "load start pause +700" << "paused";
    QTest::newRow("a core-temperature tray does not finish by time") << ctc << "load start +100000" << "running";
}

void TestTray::states()
{
    QFETCH(QString, recipe);
    QFETCH(QString, operations);
    QFETCH(QString, state);

    ManualCookingClock clock;
    // The tray gets only a pointer to the clock, so the clock is declared before it and outlives
    // it.
    Tray tray(3, &clock);
    const Recipe loaded = RecipeText::recipe(recipe);
    for (const QString& op : operations.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (op == QLatin1String("load"))
            tray.load(&loaded);
        else if (op == QLatin1String("loadNull"))
            tray.load(nullptr);
        else if (op == QLatin1String("loadInvalid"))
            tray.loadInvalid(&loaded);
        else if (op == QLatin1String("loadResume"))
            tray.loadToResume(&loaded, clock.now(), 0, 0);
        else if (op == QLatin1String("start"))
            tray.start(false);
        else if (op == QLatin1String("pause"))
            QCOMPARE(tray.pause(), tray.isRunning());
        else if (op == QLatin1String("resume"))
            tray.resume();
        else if (op == QLatin1String("finish"))
            tray.finish();
        else if (op == QLatin1String("clear"))
            tray.clear();
        else if (op == QLatin1String("stop"))
            tray.stop();
        else if (op == QLatin1String("block"))
            tray.block();
        else if (op.startsWith(QLatin1Char('+'))) {
            // mid(1) drops the plus sign. The clock has to move before the update, because the
            // update is handed the clock's new time.
            clock.advance(op.mid(1).toInt());
            tray.update(clock.now(), 2100);
        } else
            QFAIL(qPrintable(QStringLiteral("unknown operation ") + op));
    }
    QCOMPARE(stateName(tray.getState()), state);
    // The position in the oven belongs to the tray and not to its recipe, so it must survive each
    // operation, clear and stop included.
    QCOMPARE(tray.getTrayIndex(), 3);
    // A blocked tray counts as empty too, though it refuses a load. Code looking for a free tray
    // must therefore check the state and not just isEmpty().
    QCOMPARE(tray.isEmpty(), state == QLatin1String("empty") || state == QLatin1String("blocked"));
}

void TestTray::loadTakesCopies()
{
    ManualCookingClock clock;
    // The bracketed part of the name is expected to be gone from the tray's recipe name below.
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 300; convection 18000 ctc 6500"),
                                       QStringLiteral("Rolls [1,3]"));
    Tray tray(0, &clock);
    tray.load(&recipe);
    // Changes the source after loading. The tray must still answer 300, so the caller may edit or
    // drop its recipe once load() has returned.
    recipe.getStep(0)->setTime(5);
    QCOMPARE(tray.getRunningRecipe().getStep(0)->getTime(), 300);
    QCOMPARE(tray.getRecipeName(), QStringLiteral("Rolls"));
    // Only the timed step counts: 300 s plus nothing for the core-temperature step.
    QCOMPARE(tray.getDuration(), 300);
    // This answers for the whole recipe, isCurrentStepCtcBased() only for the step the tray stands
    // in. Here the first is true because of step 1, while the tray still stands in the timed step
    // 0.
    QVERIFY(tray.isCtcBased());
    QCOMPARE(tray.getDestinationCtc(), 6500);
    QVERIFY(!tray.isCurrentStepCtcBased());

    // Clearing a copy must leave the original alone, so the two may not share recipe data that
    // clear() changes in place.
    Tray copy = tray;
    copy.clear();
    QCOMPARE(tray.getRecipeName(), QStringLiteral("Rolls"));
    QVERIFY(copy.getRecipeName().isEmpty());
    QVERIFY(copy.getRecipeId().isEmpty());
    QCOMPARE(copy.getDestinationCtc(), Tray::NoDestinationCtc);
    QCOMPARE(copy.getTrayIndex(), 0);
}

void TestTray::resumeAfterPowerLoss()
{
    ManualCookingClock clock;
    const Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 300; steam 10000 600"));
    // The start lies as far back as the elapsed seconds passed below; the two describe the same
    // moment and have to agree.
    const QDateTime stepStart = clock.now().addSecs(-200);

    // 200 s into step 2: 400 s left of it, the end 400 s from now.
    Tray tray(1, &clock);
    // Step indexes count from 0, so 1 is the second step. The 300 s of the step already done do
    // not enter the duration: it is 600, and 600 - 200 leaves 400.
    tray.loadToResume(&recipe, stepStart, 1, 200);
    QCOMPARE(tray.getWarmstartStepIndex(), 1);
    QCOMPARE(tray.getDuration(), 600);
    QCOMPARE(tray.getStepRemainingTime(), 400);
    QCOMPARE(tray.getStepStartTime(), stepStart);
    // It stands in that step: what is left counts from there.
    QCOMPARE(tray.getCurrentStepIndex(), 1);
    QCOMPARE(tray.getRemainingTime(), 400u);
    // With true the restored start of the step is kept, as the compare after the next line checks.
    // Setting it to the present would give the step its 200 s a second time.
    tray.start(true);
    QVERIFY(tray.isRunning());
    QCOMPARE(tray.getStepStartTime(), stepStart);
    clock.advance(399);
    tray.update(clock.now(), 0);
    QVERIFY(tray.isRunning());
    clock.advance(1);
    tray.update(clock.now(), 0);
    QVERIFY(tray.isFinished());

    // More elapsed than the recipe had left: it ends one second from now,
    // and the time left shows 0, not a wrapped number.
    Tray late(2, &clock);
    late.loadToResume(&recipe, clock.now(), 1, 900);
    // The step's time is signed and shows the overrun, 600 - 900 = -300. The tray's remaining time
    // is unsigned and has to stop at 0; the same -300 would wrap to 4294966996 there.
    QCOMPARE(late.getStepRemainingTime(), -300);
    QCOMPARE(late.getRemainingTime(), 0u);
    late.start(true);
    // No time has passed since the start, so this update must not finish the tray yet; the end is
    // one second away.
    late.update(clock.now(), 0);
    QVERIFY(late.isRunning());
    clock.advance(1);
    late.update(clock.now(), 0);
    QVERIFY(late.isFinished());

    // A core-temperature step resumes without a time; a step the recipe
    // lacks cannot be resumed.
    const Recipe ctc = RecipeText::recipe(QStringLiteral("steam 10000 300; convection 18000 ctc 7000"));
    Tray probe(3, &clock);
    probe.loadToResume(&ctc, clock.now(), 1, 50);
    QCOMPARE(probe.getDestinationCtc(), 7000);
    // The 50 s already spent are not subtracted, as a core step has no time to count down from.
    QCOMPARE(probe.getStepRemainingTime(), 0);
    Tray beyond(4, &clock);
    // The recipe has steps 0 and 1, so index 2 is the first one past the end. The load is refused
    // as a whole and leaves the tray empty.
    beyond.loadToResume(&ctc, clock.now(), 2, 0);
    QVERIFY(beyond.isEmpty());
}

// Despite its name the percent is a fraction from 0 to 1. The u suffix and the decimal points
// matter, because QTest requires the type of a value to match its column exactly.
void TestTray::remainingTimeAndProgress_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("operations"); // "start", "step N" (current step), "+N" (seconds, then update)
    QTest::addColumn<uint>("remaining");
    QTest::addColumn<double>("percent");

    QTest::newRow("loaded") << "steam 10000 300; steam 10000 600; steam 10000 900" << "" << 1800u << 0.0;
    // The recipe lasts 300 + 600 + 900 = 1800 s, so after 100 s 1700 are left and 100/1800 is
    // done.
    QTest::newRow("100 s into the first step") << "steam 10000 300; steam 10000 600; steam 10000 900" << "start +100"
                                               << 1700u << 100.0 / 1800;
    QTest::newRow("last step overrun: 0, not a wrapped number")
        << "steam 10000 300; steam 10000 600; steam 10000 900" << "start step 2 +1000" << 0u << 1.0;
    QTest::newRow("finished") << "steam 10000 300" << "start +300" << 0u << 1.0;
    // With a total of 0 s there is nothing to divide by, and the progress has to come out as 0.0.
    // The row with only a core step and the empty tray need the same.
    QTest::newRow("endless: nothing of nothing") << "steam 10000 endless" << "start +50" << 0u << 0.0;
    QTest::newRow("core temperature, in the timed step")
        << "steam 10000 300; convection 18000 ctc 6500" << "start +100" << 200u << 100.0 / 300;
    // The timed 300 s lie behind the tray and the core step adds none, so the progress already
    // shows 1.0 although the tray is still cooking.
    QTest::newRow("core temperature, in the core step")
        << "steam 10000 300; convection 18000 ctc 6500" << "start step 1 +100" << 0u << 1.0;
    QTest::newRow("core temperature only") << "convection 18000 ctc 6500" << "start +100" << 0u << 0.0;
    QTest::newRow("empty tray") << "" << "" << 0u << 0.0;
}

void TestTray::remainingTimeAndProgress()
{
    QFETCH(QString, recipe);
    QFETCH(QString, operations);
    QFETCH(uint, remaining);
    QFETCH(double, percent);

    ManualCookingClock clock;
    Tray tray(0, &clock);
    const Recipe loaded = RecipeText::recipe(recipe);
    tray.load(&loaded);
    const QStringList ops = operations.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // An index is used instead of a range loop because the word step takes the following word as
    // its number and moves i past it. A row must therefore put a number after step.
    for (int i = 0; i < ops.size(); ++i) {
        if (ops[i] == QLatin1String("start"))
            tray.start(false);
        else if (ops[i] == QLatin1String("step"))
            tray.setCurrentStepIndex(ops[++i].toInt());
        else {
            clock.advance(ops[i].mid(1).toInt());
            tray.update(clock.now(), 0);
        }
    }
    QCOMPARE(tray.getRemainingTime(), remaining);
    // A fixed tolerance is used because QCOMPARE on floating-point values compares relatively,
    // which does not work well when 0 is expected.
    QVERIFY2(qAbs(tray.getPercent() - percent) < 1e-5,
             qPrintable(QStringLiteral("%1, expected %2").arg(double(tray.getPercent())).arg(percent)));
}

// The share is taken step by step from the times of the other tray and added to the step with the
// same index here. In the third row 10 % of 200 and 1000 s is 20 and 100 s, which turns 600 and
// 300 into 620 and 400.
void TestTray::addRecipeTimePercent_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QString>("other"); // empty: the tray itself
    QTest::addColumn<float>("percent");
    QTest::addColumn<QString>("compensated");
    QTest::addColumn<QString>("running");

    QTest::newRow("4.5 % of 600 s is 27 s") << "steam 10000 600" << "" << 4.5f << "627" << "627";
    // 4.5 % of 10 s is 0.45 s, and step times are whole seconds, so the second step stays at 10.
    QTest::newRow("4.5 % of 10 s is nothing") << "steam 10000 600; steam 10000 10" << "" << 4.5f << "627 10"
                                              << "627 10";
    QTest::newRow("shares of another tray's times")
        << "steam 10000 600; steam 10000 300" << "steam 10000 200; steam 10000 1000" << 10.0f << "620 400" << "620 400";
    // The second step would gain 4.5 % of 300 s, but a time on a core step would turn it into
    // something else, so it stays 0.
    QTest::newRow("a core step of this tray gains nothing")
        << "steam 10000 600; convection 18000 ctc 6500" << "steam 10000 600; steam 10000 300" << 4.5f << "627 0"
        << "627 0";
    QTest::newRow("a core step of the other tray gives nothing")
        << "steam 10000 600" << "steam 10000 ctc 6000" << 4.5f << "600" << "600";
    QTest::newRow("the other tray's steps beyond ours are ignored")
        << "steam 10000 600" << "steam 10000 600; steam 10000 600" << 50.0f << "900" << "900";
    QTest::newRow("0 % changes nothing") << "steam 10000 600" << "" << 0.0f << "600" << "600";
    QTest::newRow("a negative share changes nothing") << "steam 10000 600" << "" << -3.0f << "600" << "600";
}

void TestTray::addRecipeTimePercent()
{
    QFETCH(QString, recipe);
    QFETCH(QString, other);
    QFETCH(float, percent);
    QFETCH(QString, compensated);
    QFETCH(QString, running);

    ManualCookingClock clock;
    const Recipe loaded = RecipeText::recipe(recipe);
    Tray tray(0, &clock);
    tray.load(&loaded);
    tray.start(false);

    if (other.isEmpty()) {
        // The tray is source and target at once, so each share must be taken from a step's time
        // before that time is raised.
        tray.addRecipeTimePercent(percent, tray);
    } else {
        const Recipe otherRecipe = RecipeText::recipe(other);
        Tray otherTray(1, &clock);
        // The other tray is loaded but not started: the correction needs only its step times, not
        // a running clock.
        otherTray.load(&otherRecipe);
        tray.addRecipeTimePercent(percent, otherTray);
    }
    // The correction goes into the compensated and the running recipe. The original keeps the
    // loaded times, so it remains the record of what was ordered.
    QCOMPARE(stepTimes(tray.getCompensatedRecipe()), numbers(compensated));
    QCOMPARE(stepTimes(tray.getRunningRecipe()), numbers(running));
    QCOMPARE(stepTimes(tray.getOriginalRecipe()), stepTimes(loaded));

    const int after = tray.getCompensatedRecipe().getStepDurations(0);
    if (percent > 0) {
        QCOMPARE(tray.getDuration(), after);
        // The clock has not moved since the start, so all of the first step is still left, the
        // added seconds included.
        QCOMPARE(tray.getStepRemainingTime(), tray.getCompensatedRecipe().getStep(0)->getTime());
    }
    // The end time moved with the duration.
    const bool timed = tray.getRunningRecipe().isTimeBased(0);
    if (timed) {
        // For 627 s the tray must still run at 626 and be finished one second later. An end time
        // left at 600 would fail the first of these checks.
        clock.advance(after - 1);
        tray.update(clock.now(), 0);
        QVERIFY(tray.isRunning());
        clock.advance(1);
        tray.update(clock.now(), 0);
        QVERIFY(tray.isFinished());
    }
}

void TestTray::addStepTime()
{
    ManualCookingClock clock;
    const Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 300; steam 10000 600; convection 18000 ctc 6500"));
    Tray tray(0, &clock);
    tray.load(&recipe);
    tray.start(false);
    // There is no update after this: addStepTime() has to take the 100 s from the clock itself.
    clock.advance(100);

    tray.addStepTime(0, 60, 0);
    // 300 s minus the 100 that have passed plus the 60 added leaves 260.
    QCOMPARE(tray.getStepRemainingTime(), 260);
    // The step is counted anew from now. That is why the running recipe holds the 260 s left,
    // while the compensated one holds the full 300 + 60 = 360.
    QCOMPARE(tray.getStepStartTime(), clock.now());
    QCOMPARE(stepTimes(tray.getRunningRecipe()), numbers(QStringLiteral("260 600 0")));
    QCOMPARE(stepTimes(tray.getCompensatedRecipe()), numbers(QStringLiteral("360 600 0")));
    // The duration also counts from now: 260 + 600, with nothing for the core step.
    QCOMPARE(tray.getDuration(), 860);
    QCOMPARE(tray.getRemainingTime(), 860u);

    // Nothing for a core step or a step beyond the recipe.
    tray.addStepTime(2, 60, 0);
    tray.addStepTime(3, 60, 0);
    tray.addStepTime(-1, 60, 0);
    QCOMPARE(stepTimes(tray.getCompensatedRecipe()), numbers(QStringLiteral("360 600 0")));
}

void TestTray::nextCoreTarget()
{
    ManualCookingClock clock;
    const Recipe recipe =
        RecipeText::recipe(QStringLiteral("steam 10000 300; convection 18000 ctc 6500; convection 16000 ctc 7000"));
    Tray tray(0, &clock);
    tray.load(&recipe);
    // The search runs forward from the current step, so the timed step 0 yields the target of step
    // 1.
    QCOMPARE(tray.determineNextCTCTemp(), 6500);
    tray.setCurrentStepIndex(2);
    // The current step's own target counts, so in the last step the result is 7000 and not empty.
    QCOMPARE(tray.determineNextCTCTemp(), 7000);
    QVERIFY(tray.isCurrentStepCtcBased());

    const Recipe timed = RecipeText::recipe(QStringLiteral("steam 10000 300"));
    Tray plain(1, &clock);
    plain.load(&timed);
    // This method reports a recipe without a target as 0, while getDestinationCtc() returns
    // NoDestinationCtc. Callers have to compare with the value that belongs to the method they
    // use.
    QCOMPARE(plain.determineNextCTCTemp(), 0);
    QCOMPARE(plain.getDestinationCtc(), Tray::NoDestinationCtc);
    QVERIFY(!plain.isCtcBased());
}

KAVREL_TEST_GUILESS_MAIN(TestTray)
#include "tst_tray.moc"
