// The quick-start page's controller beside its state machine: what it
// publishes (core probe, shelf times, progress mode, forced group), the
// progress it computes, the offer to return to automated cooking, and a
// cookbook replaced under a selection.

#include "SprindoScreenRig.h"
#include "TestRegistry.h"

#include "cookbook/Cookbook.h"
#include "cooking/SprindoGroupsModel.h"
#include "cooking/SprindoRecipeModel.h"

// Plays short text events into a fresh screen rig and compares what the controller then reports,
// so no state passes from one data row to the next. A shelf starts cooking through a fixed chain:
// chamber temperature, enter, group, recipe, tray, then the door opened and closed. The order
// matters because an event acts on the page the earlier ones led to, and the result of each play()
// is checked so that a script stops at the event that failed. Temperatures are in hundredths of a
// degree, shelf times in seconds and progress is a share from 0 to 1.
class TestSprindoController : public QObject
{
    Q_OBJECT

private slots:
    void currentCtc_data();
    void currentCtc();
    void trayLookups_data();
    void trayLookups();
    void forcedGroup_data();
    void forcedGroup();
    void batchCooking();
    void progress_data();
    void progress();
    void automatedDialog_data();
    void automatedDialog();
    void cookbookReloaded();
    void addButtonInputs();
    void preheatTarget_data();
    void preheatTarget();
};

void TestSprindoController::currentCtc_data()
{
    QTest::addColumn<int>("core");
    QTest::addColumn<int>("shown");

    QTest::newRow("reading") << 6540 << 6540;
    QTest::newRow("just below the cap") << 9999 << 9999;
    // This is no plain minimum: 9999 is shown as it is, but from 10000 on the value drops to 9900,
    // so 99.99 C reads higher than 100 C does.
    QTest::newRow("at 100 C") << 10000 << 9900;
    QTest::newRow("above") << 12000 << 9900;
}

void TestSprindoController::currentCtc()
{
    QFETCH(int, core);
    QFETCH(int, shown);

    SprindoScreenRig rig;
    rig.setCore(core);
    QCOMPARE(rig.controller->property("currentCtc").toInt(), shown);
}

void TestSprindoController::trayLookups_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("remaining");

    QTest::newRow("loaded shelf") << 1 << "Rolls" << 600;
    QTest::newRow("empty shelf") << 0 << "" << 0;
    QTest::newRow("last shelf") << 5 << "" << 0;
    // With six shelves, index 6 is the first one out of range. The name is empty here just as for
    // an empty shelf, so only the time tells them apart: 0 for an empty shelf, -1 for no such
    // shelf.
    QTest::newRow("one past the shelves") << 6 << "" << -1;
    QTest::newRow("negative") << -1 << "" << -1;
}

void TestSprindoController::trayLookups()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, remaining);

    SprindoScreenRig rig;
    // Puts the rolls on shelf 1 and stops before any door event, so the shelf still has its full
    // 600 s.
    for (const char* event : { "chamber 16000", "enter", "group g-bread", "recipe r-rolls", "tray 1" })
        QVERIFY(rig.play(QString::fromLatin1(event)));
    QCOMPARE(rig.controller->getNumOfTrays(), 6);
    QCOMPARE(rig.controller->getTrayRecipeName(index), name);
    QCOMPARE(rig.controller->getTrayRemainingTime(index), remaining);
}

void TestSprindoController::forcedGroup_data()
{
    QTest::addColumn<QString>("forced");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QString>("group");

    // The setting holds the group's display name, the same text that currentGroupName returns, and
    // not an id such as g-veg.
    QTest::newRow("group of the cookbook") << "Vegetables" << true << "Vegetables";
    // A name the cookbook does not have must not lock the cook out: the groups stay enabled and
    // none is selected.
    QTest::newRow("no such group") << "Fish" << false << "";
    QTest::newRow("none") << "" << false << "";
}

void TestSprindoController::forcedGroup()
{
    QFETCH(QString, forced);
    QFETCH(bool, disabled);
    QFETCH(QString, group);

    SprindoScreenRig rig(QStringLiteral("sprindo.forceProductGroup=") + forced);
    // The spy has to exist before the first enter, because that is where the one announcement is
    // expected.
    QSignalSpy changed(rig.controller, &SprindoViewController::groupsDisabledChanged);
    QVERIFY(rig.play(QStringLiteral("chamber 16000")));
    QVERIFY(rig.play(QStringLiteral("enter")));
    QCOMPARE(rig.controller->property("isGroupsDisabled").toBool(), disabled);
    QCOMPARE(changed.count(), disabled ? 1 : 0);
    QCOMPARE(rig.controller->property("currentGroupName").toString(), group);
    // Entering again does not announce it again.
    QVERIFY(rig.play(QStringLiteral("exit")));
    QVERIFY(rig.play(QStringLiteral("enter")));
    QCOMPARE(changed.count(), disabled ? 1 : 0);
}

// A recipe that claims the whole oven: choosing it fills and blocks the shelves without a tray
// event, and leaving it gives them back.
void TestSprindoController::batchCooking()
{
    SprindoScreenRig rig(QStringLiteral("sprg.progressMode=0"));
    // Before a recipe is chosen the configured mode comes through unchanged. This is the reference
    // for the check after the selection.
    QCOMPARE(rig.controller->getProgressMode(), 0);
    for (const char* event : { "chamber 16000", "enter", "group g-bread", "recipe r-pizza" })
        QVERIFY(rig.play(QString::fromLatin1(event)));
    QVERIFY(rig.controller->getIsBatchCooking());
    // The batch recipe overrides the setting: the mode reads 1 although 0 is configured.
    QCOMPARE(rig.controller->getProgressMode(), 1);
    const QString before = TraySetup::states(rig.parallel.getTrayList());
    // The pizza goes on shelves 0 and 2, and the other four are blocked so that nothing can join
    // it.
    QCOMPARE(before, QStringLiteral("loading blocked loading blocked blocked blocked"));
    // The cast gives access to startCount(). It holds only as long as the rig supplies ManualTimer
    // objects for these two timers.
    auto* sleep = static_cast<ManualTimer*>(rig.timers.sleep);
    auto* idle = static_cast<ManualTimer*>(rig.timers.idleLoading);
    // Starts counted up to here belong to the setup. Only the difference to these baselines is
    // checked below.
    const int sleepStarts = sleep->startCount();
    const int idleStarts = idle->startCount();
    // One loading shelf (0) and two blocked ones (1 and 5). A touch on any of them is accepted and
    // changes no shelf, yet it counts as activity: three touches restart each timer three times.
    for (int tray : { 0, 1, 5 })
        QVERIFY(rig.play(QStringLiteral("tray %1").arg(tray)));
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), before);
    QCOMPARE(sleep->startCount(), sleepStarts + 3);
    QCOMPARE(idle->startCount(), idleStarts + 3);
    // Back on the recipes the oven is free again.
    QVERIFY(rig.play(QStringLiteral("back")));
    QVERIFY(!rig.controller->getIsBatchCooking());
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), QStringLiteral("empty empty empty empty empty empty"));
}

// Progress is the distance covered divided by the distance from start to target, held between 0
// and 1. The script mixes events with an optional setting, separated by semicolons.
void TestSprindoController::progress_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<float>("expected");

    // Preheat for the recipe: 120 C towards 200 C.
    const QString preheat = QStringLiteral("chamber 12000; enter; group g-bread; recipe r-baguette; ");
    // Start 12000, target 20000, now 14000: 2000 of 8000 is 0.25.
    QTest::newRow("preheat, a quarter of the way") << preheat + "chamber 14000; fire progress" << 0.25f;
    // 9000 of 8000 would be 1.125, which is held at 1.
    QTest::newRow("preheat, overshot") << preheat + "chamber 21000; fire progress" << 1.0f;
    // The chamber is 1000 below its start, which would give -0.125. It is held at 0.
    QTest::newRow("preheat, fell below its start") << preheat + "chamber 11000; fire progress" << 0.0f;
    // Cool-down for the recipe: 200 C towards 100 C.
    const QString cooldown = QStringLiteral("chamber 20000; enter; group g-veg; recipe r-veg; ");
    // The same share with falling values: from 20000 to 10000, now 15000, so 5000 of 10000 is 0.5.
    QTest::newRow("cool-down, half way") << cooldown + "chamber 15000; fire progress" << 0.5f;
    QTest::newRow("cool-down, overshot") << cooldown + "chamber 9000; fire progress" << 1.0f;
    // Start and target equal: done.
    QTest::newRow("preheat to where it is") << "sprindo.preheatTolerance=-1; chamber 18000; enter; group g-bread; "
                                               "recipe r-rolls; fire progress"
                                            << 1.0f;
    // A timed shelf: its own share.
    const QString cooking = QStringLiteral("chamber 16000; enter; group g-bread; recipe r-rolls; tray 0; open; "
                                           "close; ");
    // 150 s of 600 s have passed, so time alone decides here and the chamber temperature plays no
    // part.
    QTest::newRow("timed shelf at 150 of 600 s") << cooking + "wait 150; fire progress" << 0.25f;
    // A core-temperature shelf: from the lowest probe reading to its 65 C.
    const QString roast = QStringLiteral("chamber 16000; core 2500; enter; group g-meat; recipe r-roast; tray 0; "
                                         "open; close; ");
    // Start 2500, target 6500, now 4500: 2000 of 4000 is 0.5.
    QTest::newRow("core shelf, half way") << roast + "core 4500; fire progress" << 0.5f;
    // The first progress tick sees 500 and moves the start down to it. At 3500 that makes 3000 of
    // 6000, or 0.5; measured from the old start of 2500 it would be 1000 of 4000, or 0.25.
    QTest::newRow("core shelf, lower start counts") << roast + "core 500; fire progress; core 3500; fire progress"
                                                    << 0.5f;
    QTest::newRow("core shelf, past its target") << roast + "core 7000; fire progress" << 1.0f;
}

void TestSprindoController::progress()
{
    QFETCH(QString, script);
    QFETCH(float, expected);

    QString settings;
    QStringList events;
    // Sorts the parts into settings and events. Settings are needed when the rig is built, so they
    // must be known before the first event is played.
    for (const QString& part : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // A later setting replaces an earlier one, so a script can carry one setting. The events
        // keep their order.
        if (part.trimmed().startsWith(QLatin1String("sprindo.")))
            settings = part.trimmed();
        else
            events << part.trimmed();
    }
    SprindoScreenRig rig(settings);
    for (const QString& event : events)
        QVERIFY2(rig.play(event), qPrintable(event));
    const float progress = rig.controller->getCookingProgress();
    // The result is a float from a division, so it is compared with a tolerance, and the message
    // shows the value that was reached.
    QVERIFY2(qAbs(progress - expected) < 0.001f, qPrintable(QString::number(progress)));
}

// Both counts are totals since the start of the row. 1 and 1 therefore means that the dialog came
// at once and was not repeated on the next page.
void TestSprindoController::automatedDialog_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("cooking");
    QTest::addColumn<int>("atOnce");
    QTest::addColumn<int>("atNextPage");

    QTest::newRow("nothing cooks: at once") << true << false << 1 << 1;
    QTest::newRow("while cooking: at the next selection page") << true << true << 0 << 1;
    QTest::newRow("no automated mode on this oven") << false << false << 0 << 0;
}

void TestSprindoController::automatedDialog()
{
    QFETCH(bool, available);
    QFETCH(bool, cooking);
    QFETCH(int, atOnce);
    QFETCH(int, atNextPage);

    SprindoScreenRig rig(available ? QStringLiteral("sprg.automatedCookingAvailable=true") : QString());
    QSignalSpy dialog(rig.controller, &SprindoViewController::showErrorDialogTriggered);
    // A camera fault takes automated cooking away while the page is hidden.
    rig.errors.createError(42, 2, 1, 1);
    QVERIFY(rig.play(QStringLiteral("chamber 16000")));
    QVERIFY(rig.play(QStringLiteral("enter")));
    if (cooking) {
        for (const char* event : { "group g-bread", "recipe r-rolls", "tray 0", "open", "close" })
            QVERIFY(rig.play(QString::fromLatin1(event)));
        // The board cooks the step.
        rig.board(5, 600);
        // Makes sure that the shelf really cooks. Otherwise the row would test the idle case under
        // the wrong name.
        QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    }
    QCOMPARE(dialog.count(), 0);
    // Differs from the raised error only in its last number, so the fault stands and nothing is
    // offered yet.
    rig.errors.clearError(42, 2, 1, 2);
    QCOMPARE(dialog.count(), 0);
    rig.errors.clearError(42, 2, 1, 1);
    QCOMPARE(dialog.count(), atOnce);
    // The next selection page shows it instead of itself, once.
    if (cooking)
        QVERIFY(rig.play(QStringLiteral("cancel")));
    QCOMPARE(dialog.count(), atNextPage);
    // One more page change shows that the offer was used up and does not come back.
    QVERIFY(rig.play(QStringLiteral("back")));
    QCOMPARE(dialog.count(), atNextPage);
}

void TestSprindoController::cookbookReloaded()
{
    SprindoScreenRig rig;
    for (const char* event : { "chamber 16000", "enter", "group g-meat", "recipe r-roast" })
        QVERIFY(rig.play(QString::fromLatin1(event)));
    QCOMPARE(rig.leaf(), QStringLiteral("TraySelection"));
    // Created after the selection, so that it counts only changes caused by the reload.
    QSignalSpy recipeChanged(rig.controller, &SprindoViewController::currentRecipeChanged);
    // Both models are fetched once and kept over the two reloads, so the same model objects have
    // to refresh their rows.
    auto* recipes = qobject_cast<QAbstractItemModel*>(rig.controller->getRecipeModel());
    auto* groups = qobject_cast<QAbstractItemModel*>(rig.controller->getGroupsModel());

    // The same ids in a new cookbook: the group stays, the controller's
    // recipe is cleared, the lists show the new objects.
    QVERIFY(SprindoBook::reload(rig.cookbook, rig.work.filePath(QStringLiteral("book.db"))));
    QVERIFY(recipeChanged.count() >= 1);
    QCOMPARE(rig.controller->property("currentGroupName").toString(), QStringLiteral("Meat"));
    QCOMPARE(groups->rowCount(), 3);
    QStringList names;
    for (int row = 0; row < recipes->rowCount(); ++row)
        names << recipes->index(row, 0).data(SprindoRecipeModel::NameRole).toString();
    QCOMPARE(names.join(QLatin1Char(',')), QStringLiteral("Roast"));

    // The group gone: nothing selected, the groups without it.
    QVERIFY(SprindoBook::reload(rig.cookbook, rig.work.filePath(QStringLiteral("book2.db")),
                                { QStringLiteral("g-bread"), QStringLiteral("r-rolls") }));
    // The second cookbook keeps only g-bread and r-rolls, so the Meat group chosen earlier can no
    // longer be found by its id.
    QCOMPARE(rig.controller->property("currentGroupName").toString(), QString());
    QCOMPARE(groups->rowCount(), 1);
    QCOMPARE(groups->index(0, 0).data(SprindoGroupsModel::NameRole).toString(), QStringLiteral("Bread"));
    // The page goes on over the new cookbook (the sanitizer would catch a
    // pointer into an old one).
    QVERIFY(rig.play(QStringLiteral("back")));
    // The page stood at TraySelection before the reloads. Two steps back lead over the recipes to
    // the groups.
    QVERIFY(rig.play(QStringLiteral("back")));
    QCOMPARE(rig.leaf(), QStringLiteral("GroupSelection"));
    QVERIFY(rig.play(QStringLiteral("group g-bread")));
    QVERIFY(rig.play(QStringLiteral("recipe r-rolls")));
    QVERIFY(rig.play(QStringLiteral("tray 3")));
    QCOMPARE(rig.controller->getTrayRecipeName(3), QStringLiteral("Rolls"));
}

void TestSprindoController::addButtonInputs()
{
    SprindoScreenRig rig;
    for (const char* event : { "chamber 16000", "enter", "group g-bread", "recipe r-rolls" })
        QVERIFY(rig.play(QString::fromLatin1(event)));
    QVERIFY(!rig.controller->isFull());
    QVERIFY(rig.controller->getIsSomethingAvailable());
    QVERIFY(!rig.controller->getIsSomethingLoaded());
    // The same recipe on all six shelves: each further one is compatible with those already
    // loaded, so the oven can really become full.
    for (int tray = 0; tray < 6; ++tray)
        QVERIFY(rig.play(QStringLiteral("tray %1").arg(tray)));
    QVERIFY(rig.controller->isFull());
    QVERIFY(rig.controller->getIsSomethingLoaded());
}

void TestSprindoController::preheatTarget_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("forRecipe");
    QTest::addColumn<int>("target");
    // Holding temperature 160 C.
    QTest::newRow("keeping warm on entry") << "enter" << false << 16000;
    QTest::newRow("preheat for a recipe") << "chamber 12000; enter; group g-bread; recipe r-baguette" << true << 20000;
}

// The preheat page tells the cook where the oven is going, and whether it
// heats for the chosen recipe or only keeps warm.
void TestSprindoController::preheatTarget()
{
    QFETCH(QString, script);
    QFETCH(bool, forRecipe);
    QFETCH(int, target);
    SprindoScreenRig rig;
    // The parts are not trimmed here, unlike in progress(), so every event after the first reaches
    // play() with its leading blank.
    for (const QString& event : script.split(QLatin1Char(';')))
        QVERIFY2(rig.play(event), qPrintable(event));
    // Compares whole QVariants. A property that does not exist yields an invalid one and fails,
    // whereas toBool() would turn it into false and match the first row.
    QCOMPARE(rig.controller->property("isRecipePreheat"), QVariant(forRecipe));
    QCOMPARE(rig.controller->property("preheatTemperature"), QVariant(target));
}

KAVREL_TEST_GUILESS_MAIN(TestSprindoController)
#include "tst_sprindocontroller.moc"
