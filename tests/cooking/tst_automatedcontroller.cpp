// The automated quick-start page's controller beside its state machine: what
// it publishes (core probe, error message, shelf rows), the holding
// temperature it takes from the settings or the cookbook, the progress it
// computes, the correction of a shelf, the removal of a running shelf, the
// warm-start flag and a cooking of shelves that ends once.

#include "AutomatedScreenRig.h"
#include "TestRegistry.h"

#include "cookbook/Cookbook.h"
#include "cooking/ManualPreparePolicy.h"
#include "cooking/SprindoAutomatedTrayModel.h"
#include "cooking/SprindoRecipeModel.h"

#include <QSignalSpy>

namespace {

// Ids come back in row order, so comparing the joined list checks the model's sorting as well as
// its content. The tests take the model out of a controller property, hence the QObject. It has to
// be a non-null item model, since the cast's result is used directly.
QStringList recipeIds(QObject* model)
{
    auto* recipes = qobject_cast<QAbstractItemModel*>(model);
    QStringList ids;
    for (int row = 0; row < recipes->rowCount(); ++row)
        ids << recipes->index(row, 0).data(SprindoRecipeModel::IdRole).toString();
    return ids;
}

} // namespace

// Qt Test calls a slot once for each row of the slot with the same name and the suffix _data. Each
// run builds its own rig, so no shelf, setting or timer state passes from one row to the next.
// Events are played as text separated by semicolons; the results are then read through the
// controller's properties and getters, the shelf list, or signal spies set up before the event of
// interest.
class TestAutomatedController : public QObject
{
    Q_OBJECT

private slots:
    void currentCtc_data();
    void currentCtc();
    void errorMessageId();
    void startValues();
    void holdingTemperature_data();
    void holdingTemperature();
    void preheatProgress_data();
    void preheatProgress();
    void coreTemperatureProgress();
    void trayRows();
    void correction_data();
    void correction();
    void removal_data();
    void removal();
    void warmstartFlag();
    void requestsOutsideTheShelves();
    void sleepTurnsTheLampOff();
    void cookingOfShelvesEndsOnce_data();
    void cookingOfShelvesEndsOnce();
};

// Temperatures are in hundredths of a degree, so 6540 is 65.40 C.
void TestAutomatedController::currentCtc_data()
{
    QTest::addColumn<int>("core");
    QTest::addColumn<int>("shown");

    QTest::newRow("reading") << 6540 << 6540;
    QTest::newRow("just below the cap") << 9999 << 9999;
    // The shown value drops back at the cap: 9999 passes unchanged, but 10000 becomes 9900 and not
    // 9999. A plain minimum with either limit would fail one of the last two rows.
    QTest::newRow("at 100 C") << 10000 << 9900;
}

void TestAutomatedController::currentCtc()
{
    QFETCH(int, core);
    QFETCH(int, shown);

    AutomatedScreenRig rig;
    rig.setCore(core);
    QCOMPARE(rig.controller->property("currentCtc").toInt(), shown);
}

void TestAutomatedController::errorMessageId()
{
    AutomatedScreenRig rig;
    QCOMPARE(rig.controller->property("errorMessageId").toInt(), 0);
    // The camera's error forbids automated cooking; a fan error of another
    // kind does as well.
    for (const char* events : { "cloud", "clearcloud; error" }) {
        // The second script clears the first error before it raises the other, so the 1 in the
        // second pass comes from the other error alone.
        QVERIFY(rig.playAll(QString::fromLatin1(events)));
        QCOMPARE(rig.controller->property("errorMessageId").toInt(), 1);
    }
    QVERIFY(rig.play(QStringLiteral("clearerror")));
    QCOMPARE(rig.controller->property("errorMessageId").toInt(), 0);
}

void TestAutomatedController::startValues()
{
    AutomatedScreenRig rig("sprg.mode=2 sprg.automatedCookingAvailable=true");
    SprindoAutomatedViewController* c = rig.controller;
    QCOMPARE(c->property("itemsPerRow").toInt(), 0);
    QCOMPARE(c->property("isSplitScreen").toBool(), false);
    QCOMPARE(c->property("isAutomatedCooking").toBool(), true);
    QCOMPARE(c->property("isAutomatedCookingAvailable").toBool(), true);
    QCOMPARE(c->getNumOfTrays(), 6);
    // Kept in memory only: no setting is written.
    c->setProperty("itemsPerRow", 4);
    c->setProperty("isSplitScreen", true);
    QVERIFY(!rig.settings.get(QStringLiteral("automatedcooking"), QStringLiteral("itemsPerRow")).isValid());
    // The defaults are stored on the first read.
    const QStringList defaults { "idleTimeUntilSleep=900", "loadingDoorOpenTime=15", "preheatNotificationTime=5",
                                 "preheatTemperature=19000", "preheatHoldingTime=5", "preheatTolerance=2000",
                                 "enableCookingInvalid=false", "showFavoritesOnFirstWrongDetection=false" };
    for (const QString& pair : defaults) {
        // Each entry is cut at the equals sign: "preheatTemperature=19000" gives the key to look
        // up and the text 19000 to compare. The comparison is on text, so the stored form counts
        // too: false, not 0.
        const Setting& stored = rig.settings.get(QStringLiteral("automatedcooking"), pair.section(QLatin1Char('='), 0, 0));
        QVERIFY2(stored.isValid(), qPrintable(pair));
        QCOMPARE(stored.toString(), pair.section(QLatin1Char('='), 1));
    }
    QCOMPARE(rig.timer(QStringLiteral("sleep"))->interval(), 900000);
    QCOMPARE(rig.timer(QStringLiteral("door"))->interval(), 15000);
    QCOMPARE(rig.timer(QStringLiteral("progress"))->interval(), 500);
    QCOMPARE(rig.timer(QStringLiteral("ten"))->interval(), 10000);
    QCOMPARE(rig.timer(QStringLiteral("two"))->interval(), 2000);
}

// The three expected temperatures belong to successive moments: after the first configuration,
// after the cookbook changes under the shown page, and after one more reconfigure.
void TestAutomatedController::holdingTemperature_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("firstBook");
    QTest::addColumn<int>("afterReconfigure");
    QTest::addColumn<QStringList>("laterBook");
    QTest::addColumn<int>("afterCookbookChange");
    QTest::addColumn<int>("afterNextReconfigure");

    // The whole book's lowest temperature is 30 C (cold rinse); without it,
    // 100 C (steamed veg).
    const QStringList all;
    const QStringList withoutRinse { "g-veg", "r-veg", "r-rolls" };
    // An id that no recipe has gives a book without recipes. An empty list would not do, since it
    // stands for the whole book here.
    const QStringList empty { "nothing" };
    QTest::newRow("setting") << "16000" << all << 16000 << withoutRinse << 16000 << 16000;
    // With 0, the first configuration finds the rinse's 3000. Dropping the rinse from the book
    // leaves 3000 in use; the lowest of the remaining recipes, 10000, counts from the second
    // reconfigure on.
    QTest::newRow("0: the cookbook's lowest, kept until the next reconfigure")
        << "0" << all << 3000 << withoutRinse << 3000 << 10000;
    QTest::newRow("0 with an empty cookbook stays 0") << "0" << empty << 0 << empty << 0 << 0;
}

void TestAutomatedController::holdingTemperature()
{
    QFETCH(QString, setting);
    QFETCH(QStringList, firstBook);
    QFETCH(int, afterReconfigure);
    QFETCH(QStringList, laterBook);
    QFETCH(int, afterCookbookChange);
    QFETCH(int, afterNextReconfigure);

    AutomatedScreenRig rig(QStringLiteral("automatedcooking.preheatTemperature=") + setting);
    // An empty firstBook leaves the rig's own full cookbook in place and skips the reconfigure, so
    // the first value compared is the one from the rig's start.
    if (!firstBook.isEmpty()) {
        QVERIFY(SprindoBook::reload(rig.cookbook, rig.work.filePath(QStringLiteral("first.db")), firstBook));
        rig.controller->reconfigure(rig.settings);
    }
    QCOMPARE(rig.controller->holdingTemperature(), afterReconfigure);
    // The recipe list is refreshed while the page is shown.
    QVERIFY(rig.play(QStringLiteral("enter")));
    QVERIFY(SprindoBook::reload(rig.cookbook, rig.work.filePath(QStringLiteral("later.db")), laterBook));
    QCOMPARE(rig.controller->holdingTemperature(), afterCookbookChange);
    rig.controller->reconfigure(rig.settings);
    QCOMPARE(rig.controller->holdingTemperature(), afterNextReconfigure);
}

// Progress is (now - start) / (target - start) with the default target of 19000: (11000 - 3000) /
// 16000 = 0.5 and (20600 - 3000) / 16000 = 1.1. A value above 1 is passed on as it is.
void TestAutomatedController::preheatProgress_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("now");
    QTest::addColumn<float>("progress");

    QTest::newRow("half way") << "" << 3000 << 11000 << 0.5f;
    QTest::newRow("not clamped above the target") << "" << 3000 << 20600 << 1.1f;
    // A band above the holding temperature: the start is the target.
    QTest::newRow("equal start and target") << "automatedcooking.preheatTolerance=-100" << 19000 << 19000 << 1.0f;
}

// In the last row the tolerance of -100 moves the limit for preheating to 19000 + 100 = 19100, so
// a chamber at 19000 still preheats. Start and target are then equal, the formula would divide 0
// by 0, and 1.0 is expected instead.
void TestAutomatedController::preheatProgress()
{
    QFETCH(QString, settings);
    QFETCH(int, start);
    QFETCH(int, now);
    QFETCH(float, progress);

    AutomatedScreenRig rig(settings);
    QSignalSpy changed(rig.controller, &SprindoAutomatedViewController::cookingProgressChanged);
    // The first chamber value has to be set before enter, because the reading on entry is the
    // start of the scale. The second reading emits nothing by itself: the progress is published
    // when the progress timer fires.
    QVERIFY(rig.playAll(QStringLiteral("chamber %1; enter; chamber %2; fire progress").arg(start).arg(now)));
    QCOMPARE(rig.leaf(), QStringLiteral("AutoPreheat"));
    QCOMPARE(changed.size(), 1);
    QVERIFY(qAbs(changed.first().first().toFloat() - progress) < 1e-4f);
    QVERIFY(qAbs(rig.controller->property("cookingProgress").toFloat() - progress) < 1e-4f);
}

void TestAutomatedController::coreTemperatureProgress()
{
    // Roast: core 65 C. The scale starts at the probe's reading when the
    // loading ends and follows a lower reading.
    AutomatedScreenRig rig;
    // The roast is loaded with the probe at 25 C, so the scale runs from 2500 to 6500, and 4500
    // below gives 2000 / 4000 = 0.5.
    QVERIFY(rig.playAll(QStringLiteral("chamber 18000; core 2500; enter; open; select r-roast; tray 0; close; board 2")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    QCOMPARE(rig.controller->property("leadProductName").toString(), QStringLiteral("Roast"));
    QVERIFY(rig.playAll(QStringLiteral("core 4500; fire progress")));
    QVERIFY(qAbs(rig.controller->property("cookingProgress").toFloat() - 0.5f) < 1e-4f);
    // 2000 lies below the old start and becomes the new one, so 6500 then gives 4500 / 4500 = 1.0.
    // The timer is fired after each reading to take it in.
    QVERIFY(rig.playAll(QStringLiteral("core 2000; fire progress; core 6500; fire progress")));
    QVERIFY(qAbs(rig.controller->property("cookingProgress").toFloat() - 1.0f) < 1e-4f);
}

// Rolls and roast cannot share the oven, so the roast's shelf turns invalid yet keeps its recipe,
// and the roast is published as the incompatible one. The third shelf is left empty.
void TestAutomatedController::trayRows()
{
    AutomatedScreenRig rig;
    QVERIFY(rig.playAll(QStringLiteral("chamber 18000; enter; open; select r-rolls; tray 0; select r-roast; tray 1")));
    auto* model = qobject_cast<QAbstractItemModel*>(rig.controller->property("trayModel").value<QObject*>());
    QVERIFY(model);
    const QHash<int, QByteArray> roles = model->roleNames();
    // Role numbers are written out, counted from Qt::UserRole (256), so a role that has shifted in
    // the model shows up here even if its name still exists.
    QCOMPARE(roles.value(265), QByteArray("isInvalid"));
    QCOMPARE(roles.value(266), QByteArray("isEmpty"));
    struct Row
    {
        const char* stateName;
        bool invalid;
        bool empty;
        const char* recipe;
    };
    const Row expected[] = { { "loading", false, false, "Rolls" }, { "invalid", true, false, "Roast" },
                             { "empty", false, true, "" } };
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(index.data(258).toString(), QLatin1String(expected[row].stateName));
        QCOMPARE(index.data(265).toBool(), expected[row].invalid);
        QCOMPARE(index.data(266).toBool(), expected[row].empty);
        QCOMPARE(index.data(259).toString(), QLatin1String(expected[row].recipe));
    }
    QVERIFY(!model->index(0, 0).data(267).isValid());
    QVERIFY(!model->data(model->index(0, 0).sibling(6, 0), 266).isValid());
    QCOMPARE(rig.controller->property("incompatibleRecipeName").toString(), QStringLiteral("Roast"));
}

// An empty recipes column means that the list is not compared. An empty blocked column is
// compared, and means that no recipe may be blocked.
void TestAutomatedController::correction_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("wrongTray");
    QTest::addColumn<QString>("recipes");
    QTest::addColumn<QString>("blocked");

    const QString loaded = QStringLiteral("chamber 18000; enter; open; select r-rolls; tray 2; ");
    // The smoked ham is a favourite the oven cannot take now.
    QTest::newRow("the only shelf, favourites asked for: every favourite")
        << "automatedcooking.showFavoritesOnFirstWrongDetection=true" << loaded + "wrong 2" << 2 << "r-rolls r-ham"
        << "r-rolls";
    // Without the favourites: the recipes the oven can take, by name.
    QTest::newRow("the only shelf: the recipes the oven can take")
        << "" << loaded + "wrong 2" << 2 << "r-baguette r-chill r-pizza r-roast r-rolls r-veg" << "r-rolls";
    QTest::newRow("an empty shelf while all are empty: nothing but -1")
        << "" << QStringLiteral("chamber 18000; enter; open; wrong 4") << -1 << "" << "";
    // Only what shares the oven with the rolls.
    QTest::newRow("an empty shelf beside a loaded one: no recipe blocked")
        << "" << loaded + "wrong 4" << 4 << "r-rolls" << "";
}

void TestAutomatedController::correction()
{
    QFETCH(QString, settings);
    QFETCH(QString, script);
    QFETCH(int, wrongTray);
    QFETCH(QString, recipes);
    QFETCH(QString, blocked);

    AutomatedScreenRig rig(settings);
    Cookbook* book = rig.cookbook.getCurrentCookbook();
    // The ham joins the favourites before the script runs, so the list built for the correction
    // can hold it. It must appear in the row that asks for favourites, though the oven cannot take
    // it, and must be absent from the other two lists that are compared.
    QVERIFY(book->getFavoritesGroup()->addRecipe(book->getRecipeById(QStringLiteral("r-ham"))));
    QVERIFY(rig.playAll(script));
    QCOMPARE(rig.controller->wrongTrayIndex(), wrongTray);
    QObject* model = rig.controller->property("recipeModel").value<QObject*>();
    if (!recipes.isEmpty())
        QCOMPARE(recipeIds(model).join(QLatin1Char(' ')), recipes);
    auto* list = qobject_cast<QAbstractItemModel*>(model);
    QStringList blockedIds;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->index(row, 0).data(SprindoRecipeModel::IsBlockedRole).toBool())
            blockedIds << list->index(row, 0).data(SprindoRecipeModel::IdRole).toString();
    }
    QCOMPARE(blockedIds.join(QLatin1Char(' ')), blocked);
}

void TestAutomatedController::removal_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("trays");

    // The rolls run on shelf 0 when the door is opened again, which turns that shelf from running
    // to paused. Every row starts its removal there.
    const QString cooking = QStringLiteral("chamber 18000; enter; open; select r-rolls; tray 0; close; board 2; open; ");
    QTest::newRow("running shelf: asked, selections wait") << cooking + "remove 0; select r-rolls; tray 1" << 1
                                                            << "paused empty empty empty empty empty";
    // The confirmation empties shelf 0 and ends the wait, so the rolls chosen next land on shelf
    // 1. Without it, as in the row above, shelf 1 stays empty.
    QTest::newRow("confirmed: taken off, selections again") << cooking + "remove 0; confirm; select r-rolls; tray 1"
                                                            << 1 << "empty loading empty empty empty empty";
    QTest::newRow("empty shelf: nothing") << cooking + "remove 4" << 0 << "paused empty empty empty empty empty";
}

void TestAutomatedController::removal()
{
    QFETCH(QString, script);
    QFETCH(int, asked);
    QFETCH(QString, trays);

    AutomatedScreenRig rig;
    QSignalSpy reallyRemove(rig.controller, &SprindoAutomatedViewController::showReallyRemoveTriggered);
    QVERIFY(rig.playAll(script));
    QCOMPARE(reallyRemove.size(), asked);
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), trays);
}

void TestAutomatedController::warmstartFlag()
{
    // Cooking entered on the warm-start path clears the flag: leaving and
    // entering again starts with the check.
    AutomatedScreenRig rig;
    // The shelf is loaded and the warm flag set before the page is entered, so entry skips the
    // check and leads straight to cooking.
    QVERIFY(rig.playAll(QStringLiteral("chamber 18000; select r-rolls; tray 0; warm; enter")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    QVERIFY(!rig.parallel.isWarmstart());
    // The chamber is still at 18000, above the limit of 19000 - 2000 = 17000, so the check on the
    // second entry ends in ReadyAndWaiting and not in a preheat.
    QVERIFY(rig.playAll(QStringLiteral("exit; enter")));
    QCOMPARE(rig.leaf(), QStringLiteral("ReadyAndWaiting"));
}

void TestAutomatedController::requestsOutsideTheShelves()
{
    // A request from outside for a shelf beyond the list is ignored, even
    // when it reaches the controller without the manager's check.
    AutomatedScreenRig rig;
    QVERIFY(rig.playAll(QStringLiteral("chamber 18000; enter; open; select r-rolls; tray 0; close; board 2")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    QSignalSpy reallyRemove(rig.controller, &SprindoAutomatedViewController::showReallyRemoveTriggered);
    for (int tray : { 6, -1, 100 })
        emit rig.sprindo.recipeRemovedWhileCooking(tray);
    QCOMPARE(reallyRemove.size(), 0);
    emit rig.controller->recipeTrayWrongClicked(6);
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
}

void TestAutomatedController::sleepTurnsTheLampOff()
{
    auto lampWord = [](bool on) {
        SibAdapter::LampAndSignal word(false);
        word.setLampState(on);
        return QStringLiteral("sendLampAndSignal 0x%1").arg(word.getValue(), 4, 16, QLatin1Char('0'));
    };
    // The latest lamp call decides, as earlier ones may have set either state. With no lamp call
    // at all the result is an empty string, which matches neither expected word.
    auto lastLampWord = [](const QStringList& calls) {
        const QStringList lamp = calls.filter(QStringLiteral("sendLampAndSignal"));
        return lamp.isEmpty() ? QString() : lamp.last();
    };
    AutomatedScreenRig rig;
    QVERIFY(rig.playAll(QStringLiteral("enter; canceled")));
    QCOMPARE(rig.leaf(), QStringLiteral("SleepMode"));
    QCOMPARE(lastLampWord(rig.link.calls), lampWord(false));
    QVERIFY(rig.play(QStringLiteral("wake")));
    QCOMPARE(lastLampWord(rig.link.calls), lampWord(true));
}

void TestAutomatedController::cookingOfShelvesEndsOnce_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("leaf");
    QTest::addColumn<bool>("preheats");

    const QString cooking = QStringLiteral("chamber 18000; enter; open; select r-rolls; tray 0; close; board 5; open; ");
    // The oven goes on with the loaded shelf's recipe after the running one
    // is stopped; the cook then leaves the page.
    QTest::newRow("left after the running shelf was stopped beside a loaded one")
        << cooking + "select r-rolls; tray 1; stop 0; exit" << "OutOfScreen" << false;
    // The page goes back to its check with the door open; a product is
    // recognised, the door closed below the band: the page preheats.
    QTest::newRow("a shelf recognised after the last one was stopped, then the preheat")
        << cooking + "stop 0; select r-baguette; tray 4; chamber 16000; close; fire two" << "AutoPreheat" << true;
}

// One cooking of shelves, started once and ended once: nothing of it holds
// the oven once the page has left it, and no shelf starts behind the page.
void TestAutomatedController::cookingOfShelvesEndsOnce()
{
    QFETCH(QString, script);
    QFETCH(QString, leaf);
    QFETCH(bool, preheats);

    AutomatedScreenRig rig;
    QSignalSpy started(&rig.parallel, &ParallelCookingManager::cookingStarted);
    // Counts the recipes that began cooking, which is the rolls on shelf 0 alone. The second
    // product, on shelf 1 or 4, is recognised but must not start.
    QSignalSpy recipeStarted(&rig.parallel, &ParallelCookingManager::cookingRecipeStarted);
    QSignalSpy stopped(&rig.parallel, &ParallelCookingManager::cookingStopped);
    QVERIFY(rig.playAll(script));
    QCOMPARE(rig.leaf(), leaf);
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), QStringLiteral("empty empty empty empty empty empty"));
    QCOMPARE(started.size(), 1);
    QCOMPARE(recipeStarted.size(), 1);
    QCOMPARE(stopped.size(), 1);
    if (preheats) {
        QVERIFY(rig.cooking.isInPrestep());
    } else {
        // A current run of 0 means that none is under way. The last record sent must be the stop,
        // or the oven would go on after the page was left.
        QCOMPARE(rig.cooking.currentRun(), quint64(0));
        QVERIFY(!rig.link.steps.isEmpty());
        QVERIFY(rig.link.steps.last() == SibAdapter::CookingProcess::createStopCooking());
    }
}

KAVREL_TEST_GUILESS_MAIN(TestAutomatedController)
#include "tst_automatedcontroller.moc"
