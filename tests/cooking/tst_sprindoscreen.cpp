// The quick-start page's state machine: event sequences over the real
// parallel cooking manager, the timers fired by hand. Each row gives the
// innermost state after every event and what the page and the oven were
// told after the last "mark" (or over the whole row). Then the oven's
// preparation for a recipe that ends without the cook.

#include "SprindoScreenRig.h"
#include "TestRegistry.h"

#include "oven/OvenUse.h"

// A cleaning that holds the oven from the event "cleaning" of a script on,
// for as long as `holds` says.
struct CleaningHold
{
    explicit CleaningHold(SprindoScreenRig& screen) : rig(screen)
    {
        use.setHolds(OvenUse::Cleaning, [this] { return holds; });
        rig.cooking.setOvenUse(&use);
    }

    // Plays a script; false at the first event it cannot play.
    bool playAll(const QString& script)
    {
        for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (event.trimmed() == QLatin1String("cleaning"))
                holds = true;
            else if (!rig.play(event)) {
                qWarning("cannot play %s", qPrintable(event));
                return false;
            }
        }
        return true;
    }

    SprindoScreenRig& rig;
    bool holds = false;
    OvenUse use;
};

class TestSprindoScreen : public QObject
{
    Q_OBJECT

private slots:
    void machine_data();
    void machine();
    void preparationEndedUnasked_data();
    void preparationEndedUnasked();
    void preparationRefused_data();
    void preparationRefused();
    void cookingStartRefused_data();
    void cookingStartRefused();
    void runEndedUnasked_data();
    void runEndedUnasked();
};

void TestSprindoScreen::machine_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QString>("trays");

    // Holding temperature 160 C, tolerance 40 C: a chamber below 120 C is
    // preheated. Chamber 22 C, door closed, six empty shelves at the start.
    const QString warm = QStringLiteral("chamber 16000; enter; ");
    const QString atShelves = warm + QStringLiteral("group g-bread; recipe r-rolls; ");
    const QString cooking = atShelves + QStringLiteral("tray 0; open; close; ");

    // ---- entering the screen
    QTest::newRow("cold entry: preheat 2 s after its page, then the groups")
        << "" << "enter; fire two; prestep" << "AutoPreheat AutoPreheat GroupSelection"
        << "page:autoPreheat prepareForCooking timed 2 5 stopPreparation startHoldingPreparation page:groups" << "";
    QTest::newRow("warm entry: the groups at once, no preheat")
        << "" << "chamber 12000; mark; enter" << "OutOfScreen GroupSelection"
        << "stopPreparation startHoldingPreparation page:groups" << "";
    QTest::newRow("door open on entry: close prompt, closing checks again")
        << "" << "open; enter; close; mark; fire two"
        << "OutOfScreen AutoPreheatDoorOpen AutoPreheat AutoPreheat" << "prepareForCooking" << "";
    QTest::newRow("door open on entry: what the page is told")
        << "" << "open; enter; close" << "OutOfScreen AutoPreheatDoorOpen AutoPreheat"
        << "page:closeDoor notify 3 page:autoPreheat" << "";
    QTest::newRow("door opened during the preheat")
        << "" << "enter; fire two; open; close" << "AutoPreheat AutoPreheat AutoPreheatDoorOpen AutoPreheat"
        << "page:autoPreheat prepareForCooking page:closeDoor notify 3 page:autoPreheat" << "";
    QTest::newRow("preheat canceled: sleep") << "" << "enter; canceled" << "AutoPreheat SleepMode"
                                             << "page:autoPreheat stopPreparation page:sleepMode" << "";
    QTest::newRow("not configured: waits, then enters")
        << "unconfigured" << "chamber 12000; enter; mark; configure"
        << "Unconfigured Unconfigured GroupSelection"
        << "stopPreparation startHoldingPreparation page:groups" << "";

    // ---- forced group
    QTest::newRow("forced group: straight to its recipes")
        << "sprindo.forceProductGroup=Meat" << warm << "OutOfScreen RecipeSelection"
        << "stopPreparation startHoldingPreparation page:groups startHoldingPreparation page:recipes" << "";
    QTest::newRow("forced group missing from the cookbook: the groups")
        << "sprindo.forceProductGroup=Fish" << warm << "OutOfScreen GroupSelection"
        << "stopPreparation startHoldingPreparation page:groups" << "";

    // ---- recipes
    QTest::newRow("recipe that needs nothing: shelves and a short notice")
        << "" << warm + "group g-bread; mark; recipe r-rolls"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection" << "timed 2 5 page:trays startHoldingPreparation"
        << "";
    QTest::newRow("exactly the tolerance above: neither preheat nor cool-down")
        << "" << warm + "group g-bread; recipe r-baguette"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection" << "" << "";
    QTest::newRow("back from the recipes to the groups")
        << "" << warm + "group g-bread; back" << "OutOfScreen GroupSelection RecipeSelection GroupSelection" << ""
        << "";
    QTest::newRow("preheat for the recipe, then the shelves")
        << "" << "chamber 12000; enter; group g-bread; mark; recipe r-baguette; prestep"
        << "OutOfScreen GroupSelection RecipeSelection PreheatForRecipe TraySelection"
        << "prepareForRecipe r-baguette 5 page:autoPreheat stopPreparation timed 2 5 page:trays "
           "startHoldingPreparation"
        << "";
    QTest::newRow("preheat for the recipe with the door open")
        << "" << "chamber 12000; enter; group g-bread; open; mark; recipe r-baguette; close"
        << "OutOfScreen GroupSelection RecipeSelection RecipeSelection PreheatForRecipe PreheatForRecipe"
        << "prepareForRecipe r-baguette 5 page:closeDoor notify 3 page:autoPreheat" << "";
    QTest::newRow("preheat for the recipe canceled: the recipes")
        << "" << "chamber 12000; enter; group g-bread; recipe r-baguette; canceled"
        << "OutOfScreen GroupSelection RecipeSelection PreheatForRecipe RecipeSelection" << "" << "";
    QTest::newRow("cool-down: asks to open the door, then cools")
        << "" << "chamber 20000; enter; group g-veg; mark; recipe r-veg; open; prestep"
        << "OutOfScreen GroupSelection RecipeSelection CooldownForRecipe CooldownForRecipe TraySelection"
        << "prepareForRecipe r-veg 5 notify 2 page:openDoor page:cooldown stopPreparation timed 2 5 page:trays "
           "startHoldingPreparation"
        << "";
    QTest::newRow("cool-down: door closed again")
        << "" << "chamber 20000; enter; group g-veg; recipe r-veg; open; mark; close"
        << "OutOfScreen GroupSelection RecipeSelection CooldownForRecipe CooldownForRecipe CooldownForRecipe"
        << "notify 3 page:openDoor" << "";
    QTest::newRow("safe cool-down with the door closed")
        << "oven.safeCooldown=1" << "chamber 20000; enter; group g-veg; mark; recipe r-veg; open; close"
        << "OutOfScreen GroupSelection RecipeSelection SafeCooldownForRecipe SafeCooldownForRecipe "
           "SafeCooldownForRecipe"
        << "prepareForRecipe r-veg 5 page:safeCooldown notify 3 page:closeDoorSafeCooldown page:safeCooldown" << "";
    QTest::newRow("cool-down canceled: the recipes")
        << "oven.safeCooldown=1" << "chamber 20000; enter; group g-veg; recipe r-veg; mark; canceled"
        << "OutOfScreen GroupSelection RecipeSelection SafeCooldownForRecipe RecipeSelection"
        << "stopPreparation cancelCooking clearTrays startHoldingPreparation page:recipes" << "";

    // ---- smoker box
    QTest::newRow("smoker recipe: the box, then the preheat, then the shelves")
        << "sprindo.preheatTemperature=10000"
        << "chamber 11000; enter; group g-meat; mark; recipe r-ham; smokerIn; prestep"
        << "OutOfScreen GroupSelection RecipeSelection SmokerInsertPrompt PreheatForRecipe TraySelection"
        << "page:insertSmokerBox notify 2 prepareForRecipe r-ham 5 page:autoPreheat stopPreparation timed 2 5 "
           "page:trays startHoldingPreparation"
        << "";
    QTest::newRow("smoker prompt: closing the door confirms")
        << "sprindo.preheatTemperature=10000" << "chamber 11000; enter; group g-meat; recipe r-ham; open; close"
        << "OutOfScreen GroupSelection RecipeSelection SmokerInsertPrompt SmokerInsertPrompt PreheatForRecipe" << ""
        << "";
    QTest::newRow("smoker recipe after a cool-down: the box, then the shelves")
        << "" << "chamber 21000; enter; group g-meat; recipe r-ham; prestep; mark; smokerIn"
        << "OutOfScreen GroupSelection RecipeSelection CooldownForRecipe SmokerInsertPrompt TraySelection"
        << "timed 2 5 page:trays startHoldingPreparation" << "";
    QTest::newRow("smoker box taken out after leaving the shelves")
        << "sprindo.preheatTemperature=10000"
        << "chamber 11000; enter; group g-meat; recipe r-ham; smokerIn; prestep; back; smokerOut"
        << "OutOfScreen GroupSelection RecipeSelection SmokerInsertPrompt PreheatForRecipe TraySelection "
           "SmokerRemovePrompt RecipeSelection"
        << "" << "";

    // ---- shelves
    QTest::newRow("back on the shelves with shelves loaded clears them")
        << "" << atShelves + "tray 0; tray 2; mark; back"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection RecipeSelection"
        << "cancelCooking clearTrays startHoldingPreparation page:recipes" << "empty empty empty empty empty empty";
    QTest::newRow("shelves: the last one taken off leads back to the recipes")
        << "" << atShelves + "tray 0; tray 0"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection RecipeSelection" << ""
        << "empty empty empty empty empty empty";
    QTest::newRow("shelves: door closed with nothing loaded shows the shelves again")
        << "" << atShelves + "open; mark; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection"
        << "page:trays startHoldingPreparation" << "";
    QTest::newRow("shelves: door left open while loading")
        << "" << atShelves + "open; tray 1; fire door"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection TraySelection"
        << "" << "";
    QTest::newRow("shelves: the loading reminder")
        << "" << atShelves + "tray 1; mark; fire idle"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection"
        << "page:loading" << "";
    QTest::newRow("shelves loaded, door closed: cooking starts")
        << "" << atShelves + "tray 1; tray 3; open; mark; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection TraySelection "
           "CookingRunning"
        << "stopPreparation startCooking page:cooking" << "empty running empty running empty empty";
    QTest::newRow("more recipes page: door closed with shelves loaded starts cooking")
        << "" << atShelves + "tray 1; add; open; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection AddRecipeSelection "
           "AddRecipeSelection CookingRunning"
        << "" << "empty running empty empty empty empty";
    QTest::newRow("more recipes page: a recipe leads back to the shelves")
        << "" << atShelves + "tray 1; add; recipe r-rolls"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection AddRecipeSelection TraySelection"
        << "" << "empty loading empty empty empty empty";
    QTest::newRow("group and recipe pages: closing the door never starts cooking")
        << "" << warm + "open; close; group g-bread; open; mark; close"
        << "OutOfScreen GroupSelection GroupSelection GroupSelection RecipeSelection RecipeSelection "
           "RecipeSelection"
        << "page:recipes" << "";
    QTest::newRow("group page without keeping warm: an open door prompts nothing")
        << "sprindo.enableBackgroundTemperature=false" << warm + "mark; open"
        << "OutOfScreen GroupSelection GroupSelection" << "" << "";
    QTest::newRow("group page keeping warm: an open door prompts")
        << "" << warm + "mark; open" << "OutOfScreen GroupSelection GroupSelection" << "page:closeDoor notify 3"
        << "";
    QTest::newRow("batch recipe fills its shelves, the others are blocked")
        << "" << warm + "group g-bread; recipe r-pizza; tray 4"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection" << ""
        << "loading blocked loading blocked blocked blocked";

    // ---- sleep
    QTest::newRow("sleep after the idle time once the chamber has cooled")
        << "" << warm + "group g-bread; fire sleep; fire ten; chamber 11000; mark; fire ten; wake"
        << "OutOfScreen GroupSelection RecipeSelection RecipeSelection RecipeSelection RecipeSelection SleepMode "
           "AutoPreheat"
        << "stopPreparation page:sleepMode page:autoPreheat" << "";
    QTest::newRow("sleep: opening and closing the door starts over")
        << "" << warm + "group g-bread; fire sleep; chamber 11000; fire ten; open; close"
        << "OutOfScreen GroupSelection RecipeSelection RecipeSelection RecipeSelection SleepMode SleepModeDoorOpen "
           "AutoPreheat"
        << "" << "";
    QTest::newRow("idle time: keeping warm stops")
        << "" << warm + "group g-bread; mark; fire sleep"
        << "OutOfScreen GroupSelection RecipeSelection RecipeSelection" << "stopPreparation" << "";

    // ---- cooking
    QTest::newRow("cooking: door opened with nothing to load pauses the page")
        << "" << cooking + "open; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "CookingDoorOpen CookingRunning"
        << "" << "running empty empty empty empty empty";
    QTest::newRow("cooking: door opened while a shelf is loaded keeps running, its timer pauses")
        << "" << cooking + "add; recipe r-rolls; tray 2; open; fire door; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "AddRecipeWhileCooking CookingRunning CookingRunning CookingRunning CookingDoorOpen CookingRunning"
        << "" << "running empty running empty empty empty";
    QTest::newRow("cooking: canceled, back to the recipes")
        << "" << cooking + "mark; cancel"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "RecipeSelection"
        << "cancelCooking clearTrays startHoldingPreparation page:recipes" << "empty empty empty empty empty empty";
    QTest::newRow("cooking finished: sound, door opened and closed, the recipes")
        << "" << cooking + "mark; wait 601; open; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "CookingFinished CookingFinished RecipeSelection"
        << "notify 1 page:trays page:trays startHoldingPreparation page:recipes"
        << "empty empty empty empty empty empty";
    QTest::newRow("a shelf done while another waits to be loaded: closing the door starts that one")
        << "" << cooking + "add; recipe r-rolls; tray 2; mark; wait 601; open; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "AddRecipeWhileCooking CookingRunning CookingRunning CookingFinished CookingFinished CookingRunning"
        << "notify 1 page:trays page:trays startCooking startCooking page:cooking"
        << "empty empty running empty empty empty";
    QTest::newRow("cooking finished: touching the finished shelf takes its food off")
        << "" << cooking + "wait 601; open; mark; tray 0; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "CookingFinished CookingFinished CookingFinished RecipeSelection"
        << "startHoldingPreparation page:recipes" << "empty empty empty empty empty empty";
    QTest::newRow("a shelf done while another cooks: touching it takes it off, the other goes on")
        << "" << cooking + "add; recipe r-rolls; tray 2; close; wait 300; open; close; wait 301; open; mark; tray 0; close"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "AddRecipeWhileCooking CookingRunning CookingRunning CookingRunning CookingRunning CookingRunning "
           "CookingRunning CookingRunning CookingDoorOpen CookingDoorOpen CookingRunning"
        << "" << "empty empty running empty empty empty";
    // A board reset ends the run: the shelves end as on a cancel, and the
    // page leads to the recipes as the cook's Cancel would, heating nothing.
    // The board reads the shelves' step for a window first: a step read at
    // once could still be the holding step the door stopped, and the idle
    // after it that stop.
    QTest::newRow("cooking: the board ends the run unasked, the recipes")
        << "" << cooking + "reads 5 4; mark; reset"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "CookingRunning RecipeSelection"
        << "clearTrays stopPreparation page:recipes" << "empty empty empty empty empty empty";
    QTest::newRow("cooking finished: back")
        << "" << cooking + "wait 601; back"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection TraySelection CookingRunning "
           "CookingFinished RecipeSelection"
        << "" << "empty empty empty empty empty empty";

    // ---- errors, leaving, shutdown
    QTest::newRow("error acknowledged while preparing for the recipe: the check again")
        << "" << "chamber 12000; enter; group g-bread; recipe r-baguette; error; ack"
        << "OutOfScreen GroupSelection RecipeSelection PreheatForRecipe PreheatForRecipe GroupSelection" << ""
        << "";
    QTest::newRow("left and entered again: the check, nothing selected")
        << "" << atShelves + "tray 0; exit; mark; enter"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection OutOfScreen GroupSelection"
        << "stopPreparation startHoldingPreparation page:groups" << "empty empty empty empty empty empty";
    QTest::newRow("cancel everything starts over")
        << "" << atShelves + "tray 0; mark; everything"
        << "OutOfScreen GroupSelection RecipeSelection TraySelection TraySelection GroupSelection"
        // Reset once by the request and once more on the way out of the screen.
        << "cancelCooking clearTrays clearTrays clearTrays clearTrays stopPreparation startHoldingPreparation "
           "page:groups"
        << "empty empty empty empty empty empty";
    QTest::newRow("after the shutdown announcement nothing reacts")
        << "" << warm + "shutdown; wake; open; close; exit; enter"
        << "OutOfScreen GroupSelection OvenShutdown OvenShutdown OvenShutdown OvenShutdown OvenShutdown "
           "OvenShutdown"
        << "" << "";
}

void TestSprindoScreen::machine()
{
    QFETCH(QString, settings);
    QFETCH(QString, script);
    QFETCH(QString, states);
    QFETCH(QString, calls);
    QFETCH(QString, trays);

    const bool configured = settings != QLatin1String("unconfigured");
    SprindoScreenRig rig(configured ? settings : QString(), configured);
    QStringList seen;
    for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (event.trimmed().isEmpty())
            continue;
        QVERIFY2(rig.play(event), qPrintable(QStringLiteral("cannot play ") + event));
        if (event.trimmed() != QLatin1String("mark"))
            seen << rig.leaf();
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), states);
    if (!calls.isEmpty())
        QCOMPARE(rig.log.join(QLatin1Char(' ')), calls);
    if (!trays.isEmpty())
        QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), trays);
}

void TestSprindoScreen::preparationEndedUnasked_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("script"); // to the preparation under way
    QTest::addColumn<QString>("end");    // what the board (or the cook) does then
    QTest::addColumn<QString>("state");  // the page's state after it
    QTest::addColumn<bool>("told");      // the cook is told that the preparation ended
    QTest::addColumn<QString>("calls");  // after the end

    // Nothing heats by itself afterwards: keeping warm waits for the cook.
    const QString preheat = QStringLiteral("chamber 12000; enter; group g-bread; recipe r-baguette; board 3");
    QTest::newRow("preheat, board reset") << "" << preheat << "reset" << "RecipeSelection" << true
                                          << "stopPreparation stopPreparation page:recipes";
    QTest::newRow("cool-down, board reset")
        << "" << "chamber 20000; enter; group g-veg; recipe r-veg; open; board 4" << "reset" << "RecipeSelection"
        << true << "stopPreparation clearTrays stopPreparation page:recipes";
    QTest::newRow("safe cool-down, board reset")
        << "oven.safeCooldown=1" << "chamber 20000; enter; group g-veg; recipe r-veg; board 4" << "reset"
        << "RecipeSelection" << true << "";
    // The board holds the holding step and refuses the preheat until the
    // executor gives it up (and says why: the link lost).
    QTest::newRow("preheat given up")
        << "" << "chamber 12000; enter; group g-bread; board 5; refuse 4; recipe r-baguette" << "reads 5 20"
        << "RecipeSelection" << true << "";
    // The idle that shows the stop of the holding step is no end of the
    // preheat that follows it.
    QTest::newRow("preheat after the holding step, its stop shown")
        << "" << "chamber 12000; enter; group g-bread; board 5; recipe r-baguette" << "board 0; reads 3 4"
        << "PreheatForRecipe" << false << "";
    QTest::newRow("preheat canceled by the cook, then shown stopped")
        << "" << preheat << "canceled; board 0" << "RecipeSelection" << false << "";
}

// The oven prepares for the chosen recipe and the board ends that run
// without the cook (a board reset, a record given up): the page leaves its
// wait as the cook's cancel would, and says why until the cook confirms;
// nothing heats by itself meanwhile. Nothing else that ends a run of the
// page before its preheat (its own stop of the holding step) makes it
// leave.
void TestSprindoScreen::preparationEndedUnasked()
{
    QFETCH(QString, settings);
    QFETCH(QString, script);
    QFETCH(QString, end);
    QFETCH(QString, state);
    QFETCH(bool, told);
    QFETCH(QString, calls);

    SprindoScreenRig rig(settings);
    for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QVERIFY2(rig.play(event), qPrintable(QStringLiteral("cannot play ") + event));
    const QString preparing = rig.leaf();
    QVERIFY2(preparing.endsWith(QLatin1String("ForRecipe")), qPrintable(preparing));
    QVERIFY(rig.messages.isEmpty());
    QVERIFY2(rig.cooking.isInPrestep(), "the oven prepares for the recipe");
    rig.log.clear();

    for (const QString& event : end.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QVERIFY2(rig.play(event), qPrintable(QStringLiteral("cannot play ") + event));
    QCOMPARE(rig.leaf(), state);
    const QString message = rig.controller->property("endedUnaskedMessage").toString();
    QCOMPARE(!message.isEmpty(), told);
    if (told) {
        QVERIFY2(message.contains(QLatin1String("Baguette")) || message.contains(QLatin1String("Steamed veg")),
                 qPrintable(message));
        // Why: the board restarted, or did not take the preheat.
        QVERIFY2(message.contains(end == QLatin1String("reset") ? QLatin1String("restarted")
                                                                : QLatin1String("did not take")),
                 qPrintable(message));
        QVERIFY(rig.play(QStringLiteral("confirm")));
        QCOMPARE(rig.controller->property("endedUnaskedMessage").toString(), QString());
    }
    if (!calls.isEmpty())
        QCOMPARE(rig.log.join(QLatin1Char(' ')), calls);
    // Nothing of the preparation runs on: the page's progress is still.
    if (state != QLatin1String("PreheatForRecipe"))
        QVERIFY(!rig.timers.progress->isActive());
}

void TestSprindoScreen::preparationRefused_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("script"); // to the page that asks for the preparation
    QTest::addColumn<QString>("ask");    // the cook's choice that asks for it
    QTest::addColumn<QString>("state");  // the page's state after it

    QTest::newRow("preheat, a cleaning holds the oven")
        << "" << "chamber 12000; enter; group g-bread; cleaning" << "recipe r-baguette" << "RecipeSelection";
    QTest::newRow("cool-down, a cleaning holds the oven")
        << "" << "chamber 20000; enter; group g-veg; cleaning" << "recipe r-veg" << "RecipeSelection";
    QTest::newRow("safe cool-down, a cleaning holds the oven")
        << "oven.safeCooldown=1" << "chamber 20000; enter; group g-veg; cleaning" << "recipe r-veg"
        << "RecipeSelection";
    // The box is in: it goes out again.
    QTest::newRow("preheat of a smoker recipe, a cleaning holds the oven")
        << "sprindo.preheatTemperature=10000" << "chamber 11000; enter; group g-meat; recipe r-ham; cleaning"
        << "smokerIn" << "SmokerRemovePrompt";
    QTest::newRow("preheat, an error forbids the recipe")
        << "" << "chamber 12000; enter; group g-bread; error" << "recipe r-baguette" << "RecipeSelection";
}

// The executor refuses the preparation for the chosen recipe (a cleaning
// holds the oven, or an error forbids the recipe): no run prepares the
// oven, and the page does not wait for one. The refusal itself tells the
// cook why.
void TestSprindoScreen::preparationRefused()
{
    QFETCH(QString, settings);
    QFETCH(QString, script);
    QFETCH(QString, ask);
    QFETCH(QString, state);

    SprindoScreenRig rig(settings);
    CleaningHold cleaning(rig);
    QVERIFY(cleaning.playAll(script));
    rig.link.steps.clear();
    QVERIFY(rig.play(ask));
    QVERIFY(!rig.cooking.isInPrestep());
    QCOMPARE(rig.leaf(), state);
    // Nothing that runs the oven (a stop of the holding step may go).
    for (const SibAdapter::CookingProcess& record : rig.link.steps)
        QCOMPARE(int(record.word(0)), 0);
    QVERIFY(!rig.timers.progress->isActive());
}

void TestSprindoScreen::cookingStartRefused_data()
{
    QTest::addColumn<QString>("script"); // to the door closing over loaded shelves
    QTest::addColumn<QString>("state");  // the page's state after it
    QTest::addColumn<QString>("told");   // what the page and the manager are told at it

    // The cleaning holds the oven since before the page was entered: the
    // page keeps nothing warm either.
    const QString loaded = QStringLiteral("cleaning; chamber 16000; enter; group g-bread; recipe r-rolls; tray 0; ");
    // The door stayed open long enough to be asked closed: the shelves
    // come back.
    QTest::newRow("at the shelves") << loaded + QStringLiteral("open; fire door") << "TraySelection" << "page:trays";
    QTest::newRow("choosing another recipe") << loaded + QStringLiteral("add; open") << "AddRecipeSelection" << "";
}

// The door closes over a loaded shelf while a cleaning still holds the
// oven (its end not yet taken by the board). The executor refuses the
// start and says why; the page does not show a cooking that never began,
// and nothing starts while the door is open again. Once the cleaning has
// let go, the next door closing starts the shelf.
void TestSprindoScreen::cookingStartRefused()
{
    QFETCH(QString, script);
    QFETCH(QString, state);
    QFETCH(QString, told);

    SprindoScreenRig rig;
    CleaningHold cleaning(rig);
    QSignalSpy refused(&cleaning.use, &OvenUse::refused);
    QVERIFY(cleaning.playAll(script));
    rig.link.steps.clear();
    const int refusals = refused.size();
    QVERIFY(rig.play(QStringLiteral("mark")));
    QVERIFY(rig.play(QStringLiteral("close")));
    const QString seen = rig.leaf() + QStringLiteral(": ") + rig.log.join(QLatin1Char(' '));
    QVERIFY2(rig.leaf() == state, qPrintable(seen));
    QCOMPARE(rig.log.join(QLatin1Char(' ')), told);
    QVERIFY2(rig.tray(0).isLoading() && !rig.parallel.isCooking(), qPrintable(seen));
    QVERIFY2(!rig.timers.progress->isActive(), qPrintable(seen));
    QVERIFY(rig.link.steps.isEmpty());
    QCOMPARE(refused.size(), refusals + 1);

    // The cleaning lets go; the cook opens the door, looks at the recipes
    // and comes back: the page keeps the oven warm again, and the shelf
    // waits for the door.
    cleaning.holds = false;
    for (const char* event : { "open", "add", "back" })
        QVERIFY(rig.play(QLatin1String(event)));
    QVERIFY2(rig.tray(0).isLoading() && !rig.parallel.isCooking(),
             qPrintable(rig.leaf() + QStringLiteral(": ") + rig.log.join(QLatin1Char(' '))));
    QVERIFY(rig.play(QStringLiteral("close")));
    QCOMPARE(rig.leaf(), QStringLiteral("CookingRunning"));
    QVERIFY(rig.tray(0).isRunning());
    QVERIFY(!rig.link.steps.isEmpty() && rig.link.steps.last().word(0) != 0);
    QCOMPARE(refused.size(), refusals + 1);
}

void TestSprindoScreen::runEndedUnasked_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("script"); // to the run under way
    QTest::addColumn<QString>("end");    // how it ends
    QTest::addColumn<QString>("state");  // the page's state after it
    QTest::addColumn<QString>("told");   // what the page says, in part; empty: nothing
    QTest::addColumn<QString>("next");   // the cook's next choice
    QTest::addColumn<QString>("then");   // the page's state after it
    QTest::addColumn<QString>("calls");  // what the choice asks for, in part

    const QString atShelves = QStringLiteral("chamber 16000; enter; group g-bread; recipe r-rolls; tray 0; tray 1; ");
    QTest::newRow("holding preheat, board reset: the oven rests, Warm up heats")
        << "" << "enter; fire two; board 3" << "reset" << "SleepMode" << "Heating up has stopped" << "wake"
        << "AutoPreheat" << "page:autoPreheat";
    QTest::newRow("keeping warm on the recipe page, board reset: the recipe chosen next heats")
        << "" << "chamber 16000; enter; group g-bread; board 5" << "reset" << "RecipeSelection"
        << "Keeping the oven warm has stopped" << "recipe r-rolls" << "TraySelection" << "startHoldingPreparation";
    // The oven has cooled since: the recipe chosen next gets its preheat,
    // where "Add a recipe" would have started it in a cold oven.
    QTest::newRow("shelves, board reset: the recipes, the next one preheats")
        << "" << atShelves + "open; close; reads 5 4" << "reset; chamber 2200" << "RecipeSelection"
        << "The cooking of the shelves has stopped" << "recipe r-rolls" << "PreheatForRecipe"
        << "prepareForRecipe r-rolls 5";
    // The board still runs the holding step and takes none of the shelves'
    // records: the executor gives them up (and stops the board).
    QTest::newRow("shelves given up: the recipes")
        << "" << atShelves + "board 5; open; refuse 50; close" << "reads 5 20" << "RecipeSelection"
        << "did not take" << "recipe r-rolls" << "TraySelection" << "startHoldingPreparation";
    QTest::newRow("smoker shelves, board reset: the box comes out first")
        << "sprindo.preheatTemperature=10000"
        << "chamber 11000; enter; group g-meat; recipe r-ham; smokerIn; prestep; tray 2; open; close; reads 5 4"
        << "reset" << "SmokerRemovePrompt" << "The cooking of the shelves has stopped" << "smokerOut"
        << "RecipeSelection" << "page:recipes";
    // The cook's own cancel says nothing.
    QTest::newRow("holding preheat canceled by the cook, then shown stopped")
        << "" << "enter; fire two; board 3" << "canceled; board 0" << "SleepMode" << "" << "wake" << "AutoPreheat"
        << "page:autoPreheat";
}

// A run of quick start ends without the cook: the board is reset, or the
// executor gives its record up. Nothing is ready: the page leads where the
// cook's cancel would, says why until the cook confirms, and sends the
// board nothing more (the stop of a record given up aside) until the cook
// chooses again: that choice heats, or preheats, as at any time.
void TestSprindoScreen::runEndedUnasked()
{
    QFETCH(QString, settings);
    QFETCH(QString, script);
    QFETCH(QString, end);
    QFETCH(QString, state);
    QFETCH(QString, told);
    QFETCH(QString, next);
    QFETCH(QString, then);
    QFETCH(QString, calls);

    SprindoScreenRig rig(settings);
    for (const QString& event : script.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QVERIFY2(rig.play(event), qPrintable(QStringLiteral("cannot play ") + event));
    QVERIFY(rig.cooking.currentRun() != 0);
    rig.link.steps.clear();
    for (const QString& event : end.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        QVERIFY2(rig.play(event), qPrintable(QStringLiteral("cannot play ") + event));
    QCOMPARE(rig.leaf(), state);
    QCOMPARE(rig.cooking.currentRun(), quint64(0));
    const QString message = rig.controller->property("endedUnaskedMessage").toString();
    QVERIFY2(told.isEmpty() ? message.isEmpty() : message.contains(told), qPrintable(message));
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), QStringLiteral("empty empty empty empty empty empty"));
    // The board has got nothing since a reset, nothing that runs the oven
    // since a record was given up (it ends with its stop); nor does it
    // while the page waits for the cook, its door opened and closed.
    QVERIFY(rig.sentOnlyTheEnd(end.startsWith(QLatin1String("reset"))));
    if (state != QLatin1String("SleepMode")) {
        rig.setDoorOpen(true);
        rig.setDoorOpen(false);
    }
    for (const SibAdapter::CookingProcess& record : rig.link.steps)
        QCOMPARE(int(record.word(0)), 0);
    QVERIFY(!rig.timers.progress->isActive());
    QCOMPARE(rig.leaf(), state);

    // The message stays until the cook confirms it.
    QVERIFY(rig.play(QStringLiteral("confirm")));
    QCOMPARE(rig.controller->property("endedUnaskedMessage").toString(), QString());
    rig.log.clear();
    QVERIFY(rig.play(next));
    QCOMPARE(rig.leaf(), then);
    QVERIFY2(rig.log.contains(calls), qPrintable(rig.log.join(QLatin1Char(' '))));
}

KAVREL_TEST_GUILESS_MAIN(TestSprindoScreen)
#include "tst_sprindoscreen.moc"
