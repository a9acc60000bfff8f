// The quick-start manager over the real parallel cooking manager: the
// selection and its lock, placing and taking off recipes on the trays,
// the cloud's errors, its settings, and a cookbook replaced under a
// selection.

#include "SprindoRig.h"
#include "TestRegistry.h"

#include "cooking/TrayManager.h"

// Checks the selection logic against the real parallel cooking manager by turning text into calls
// and signals back into text. A script is run word by word on a SprindoRig, the rig's log collects
// the emitted signals in order, and the tray states are read back as one line. The remaining slots
// use the same selection calls to check stored settings, the list of recipes on offer and a
// replaced cookbook. Where only the effect of a later step counts, takeLog() is called first to
// drop the signals of the preparation.
class TestSprindoManager : public QObject
{
    Q_OBJECT

private slots:
    void scripts_data();
    void scripts();
    void settingsDefaults_data();
    void settingsDefaults();
    void availableRecipes_data();
    void availableRecipes();
    void messageRecipesNotOffered_data();
    void messageRecipesNotOffered();
    void cookbookReplaced_data();
    void cookbookReplaced();
    void noCookbook();

private:
    // One word list per step: "group ID", "recipe ID", "tray N", "lock",
    // "unlock", "clear", "stop", "cancel N", "error TYPE CODE SUB SUB2".
    static void run(SprindoRig& rig, const QString& script)
    {
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList words = step.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // value() returns an empty string for a missing word, so a step without an argument,
            // such as "lock", needs no length check.
            const QString verb = words.value(0);
            // A "-" stands for an empty id, which could not be written otherwise because empty
            // words are skipped by the split.
            const QString arg = words.value(1) == QLatin1String("-") ? QString() : words.value(1);
            if (verb == QLatin1String("group"))
                rig.sprindo.selectGroup(arg);
            else if (verb == QLatin1String("recipe"))
                rig.sprindo.selectRecipe(arg);
            else if (verb == QLatin1String("tray"))
                rig.sprindo.selectTray(arg.toInt());
            else if (verb == QLatin1String("lock"))
                rig.sprindo.blockCookingRequests();
            else if (verb == QLatin1String("unlock"))
                rig.sprindo.unblockCookingRequests();
            else if (verb == QLatin1String("clear"))
                rig.sprindo.clearSelection();
            else if (verb == QLatin1String("stop"))
                rig.sprindo.stop();
            else if (verb == QLatin1String("cancel"))
                rig.sprindo.requestCancelWhileCooking(arg.toInt());
            else if (verb == QLatin1String("error"))
                rig.sprindo.handleExternalError(words.value(1).toInt(), words.value(2).toInt(), words.value(3).toInt(),
                                                words.value(4).toInt());
            else
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
};

// The tray column separates trays by ";;" and the parts of one tray by "|": state, optional id,
// step. The number of entries is also the number of trays, so a row with two entries runs on an
// oven with two. The last column holds the ids of group and recipe, with "-" for none.
void TestSprindoManager::scripts_data()
{
    QTest::addColumn<QString>("trays");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("traysAfter");
    QTest::addColumn<QString>("selected");

    const QString six = QStringLiteral("empty;; empty;; empty;; empty;; empty;; empty");
    const QString sixEmpty = QStringLiteral("empty empty empty empty empty empty");

    // The selection.
    QTest::newRow("group and recipe") << six << "group g-bread; recipe r-rolls"
                                      << "group:g-bread recipe:r-rolls" << sixEmpty << "g-bread r-rolls";
    // Choosing the id already selected is no change and stays silent. Group and recipe are
    // independent: after g-meat the rolls stay selected although they belong to the bread.
    QTest::newRow("same recipe again emits nothing")
        << six << "recipe r-rolls; recipe r-rolls; group g-meat; group g-meat"
        << "recipe:r-rolls group:g-meat" << sixEmpty << "g-meat r-rolls";
    // The signal carries the id that was asked for, not an empty one, while the selection itself
    // becomes null. "nothing-else" then meets an empty selection, changes nothing and emits
    // nothing.
    QTest::newRow("unknown id after a selection selects nothing and says so")
        << six << "recipe r-rolls; recipe nothing; recipe nothing-else; group g-veg; group nothing"
        << "recipe:r-rolls recipe:nothing group:g-veg group:nothing" << sixEmpty << "- -";
    QTest::newRow("unknown id without a selection is silent") << six << "recipe nothing; group nothing" << ""
                                                              << sixEmpty << "- -";
    // The order of the two signals is fixed: a listener hears that the recipe is gone while the
    // group is still selected.
    QTest::newRow("clearSelection: recipe first, then group")
        << six << "group g-meat; recipe r-roast; clear" << "group:g-meat recipe:r-roast recipe: group:" << sixEmpty
        << "- -";
    QTest::newRow("clearSelection of nothing is silent") << six << "clear" << "" << sixEmpty << "- -";

    // The lock.
    QTest::newRow("lock: selections and trays do nothing")
        << six << "group g-bread; recipe r-rolls; lock; group g-meat; recipe r-roast; tray 0; clear"
        << "group:g-bread recipe:r-rolls" << sixEmpty << "g-bread r-rolls";
    // The load is announced before the tray selection, so whoever listens to traySelected already
    // finds the tray loading.
    QTest::newRow("unlock: requests work again")
        << six << "lock; unlock; recipe r-rolls; tray 1" << "recipe:r-rolls loaded:1:Rolls traySelected:1"
        << "empty loading empty empty empty empty" << "- r-rolls";
    // Loading, running and finished trays become empty, and a blocked one stays blocked. No tray
    // signal is emitted for this. The recipe selected afterwards gets through only because stop()
    // has released the lock.
    QTest::newRow("stop releases the lock, then cancels what is on the trays")
        << "loading|id=r-rolls|convection 18000 600;; empty;; running|combi 16000 600;; blocked;; finished|steam 10000 "
           "60;; empty"
        << "lock; stop; recipe r-veg" << "recipe:r-veg" << "empty empty empty blocked empty empty" << "- r-veg";

    // Trays without a selected recipe: whatever is on it comes off.
    QTest::newRow("no recipe, empty tray") << six << "tray 2" << "unloaded:2 traySelected:2" << sixEmpty << "- -";
    // The tray list keeps its length and its neighbours; only the touched tray changes.
    QTest::newRow("no recipe, loaded tray")
        << "empty;; loading|convection 18000 600;; empty" << "tray 1" << "unloaded:1 traySelected:1"
        << "empty empty empty" << "- -";
    QTest::newRow("no recipe, finished tray")
        << "finished|convection 18000 600;; empty" << "tray 0" << "unloaded:0 traySelected:0" << "empty empty"
        << "- -";

    // Trays with a selected recipe.
    QTest::newRow("recipe on an empty tray") << six << "recipe r-baguette; tray 4"
                                             << "recipe:r-baguette loaded:4:Baguette traySelected:4"
                                             << "empty empty empty empty loading empty" << "- r-baguette";
    // With a recipe selected, a tray works as a toggle: a loaded one is emptied, even if the same
    // recipe is on it. The selection stays, so the next touch would load it again.
    QTest::newRow("recipe on a loaded tray takes it off")
        << "empty;; loading|id=r-rolls|convection 18000 600" << "recipe r-rolls; tray 1"
        << "recipe:r-rolls unloaded:1 traySelected:1" << "empty empty" << "- r-rolls";
    QTest::newRow("recipe on a running tray takes it off")
        << "running|id=r-rolls|convection 18000 600;; empty" << "recipe r-rolls; tray 0"
        << "recipe:r-rolls unloaded:0 traySelected:0" << "empty empty" << "- r-rolls";
    // The signals are those of taking a recipe off, but the tray remains blocked. Listeners cannot
    // conclude from unloaded that the tray is empty.
    QTest::newRow("recipe on a blocked tray takes nothing on")
        << "blocked;; empty" << "recipe r-rolls; tray 0" << "recipe:r-rolls unloaded:0 traySelected:0"
        << "blocked empty" << "- r-rolls";
    // Unlike a loading or running tray, a finished one takes the new recipe in the same touch. No
    // unloaded signal is sent for the old one, only the load.
    QTest::newRow("recipe on a finished tray replaces it")
        << "finished|id=r-rolls|convection 18000 600;; empty" << "recipe r-rolls; tray 0"
        << "recipe:r-rolls loaded:0:Rolls traySelected:0" << "loading empty" << "- r-rolls";
    // The roast is already on tray 1 and the rolls cannot cook beside it. The refusal names the
    // tray and the recipe, and traySelected still follows because the tray was touched.
    QTest::newRow("refused on an empty tray")
        << "empty;; empty" << "recipe r-roast; tray 1; recipe r-rolls; tray 0"
        << "recipe:r-roast loaded:1:Roast traySelected:1 recipe:r-rolls incompatible:0:r-rolls traySelected:0"
        << "empty loading" << "- r-rolls";
    // The finished recipe comes off before the new one is tried, so the tray ends up empty
    // although the rolls are refused. Neither loaded nor unloaded is emitted, only incompatible.
    QTest::newRow("refused on a finished tray is no load")
        << "finished|id=r-rolls|convection 18000 600;; running|id=r-roast|combi 16000 ctc 6500"
        << "recipe r-rolls; tray 0" << "recipe:r-rolls incompatible:0:r-rolls traySelected:0" << "empty running"
        << "- r-rolls";
    // Six trays have the indexes 0 to 5. Outside of them nothing is emitted at all, neither
    // traySelected nor the request to cancel.
    QTest::newRow("tray outside the list") << six << "recipe r-rolls; tray 6; tray -1; cancel 6; cancel -1"
                                           << "recipe:r-rolls" << sixEmpty << "- r-rolls";
    // The request is passed on as a signal and the tray keeps running. It is sent for the empty
    // tray 1 as well, so the state is not looked at here.
    QTest::newRow("cancel while cooking only asks")
        << "running|id=r-rolls|convection 18000 600;; empty" << "cancel 0; cancel 1" << "removed:0 removed:1"
        << "running empty" << "- -";

    // The cloud's errors.
    QTest::newRow("cloud error raised, then reset")
        << six << "error 2 7 1 0; error 4 7 1 0" << "error+:E42.7.1.0 error-:E42.7.1.0" << sixEmpty << "- -";
    QTest::newRow("cloud notices 99 and 100 change nothing")
        << six << "error 99 7 1 0; error 100 7 1 0" << "" << sixEmpty << "- -";
    // The type only decides between raising, resetting and ignoring. It does not appear in the
    // error raised: the first number is 42 and the other three come from the call, here 3, 2 and
    // 1.
    QTest::newRow("any other type raises") << six << "error 17 3 2 1" << "error+:E42.3.2.1" << sixEmpty << "- -";
}

void TestSprindoManager::scripts()
{
    QFETCH(QString, trays);
    QFETCH(QString, script);
    QFETCH(QString, emitted);
    QFETCH(QString, traysAfter);
    QFETCH(QString, selected);

    SprindoRig rig;
    // The trays have to be in place before the script runs, since what a touch does depends on the
    // state it finds.
    QVERIFY(TraySetup::apply(*rig.parallel.getTrayManager(), trays));
    run(rig, script);
    QCOMPARE(rig.takeLog().join(QLatin1Char(' ')), emitted);
    QCOMPARE(TraySetup::states(rig.parallel.getTrayList()), traysAfter);
    // Both getters return null when nothing is selected, so the pointers are tested before an id
    // is read.
    const ProductGroup* group = rig.sprindo.getSelectedGroup();
    const Recipe* recipe = rig.sprindo.getSelectedRecipe();
    QCOMPARE(QStringLiteral("%1 %2").arg(group ? group->getID() : QStringLiteral("-"),
                                         recipe ? recipe->getID() : QStringLiteral("-")),
             selected);
}

// Three views of the same settings: what the file holds at first, what the manager reports after
// reconfigure(), and what the file holds afterwards. The last one is sorted by name, so
// automatedCookingAvailable comes first.
void TestSprindoManager::settingsDefaults_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("written");

    // Defaults are not only used but also written into the settings, so a group that did not exist
    // is complete in the file after the save.
    QTest::newRow("no group") << "" << "mode=0 preheatMode=0 progressMode=0 trays=6 automated=0"
                              << "automatedCookingAvailable=false mode=0 preheatMode=0 progressMode=0 trays=6";
    QTest::newRow("values kept") << "mode=2 preheatMode=2 progressMode=1 trays=4 automatedCookingAvailable=true"
                                 << "mode=2 preheatMode=2 progressMode=1 trays=4 automated=1"
                                 << "automatedCookingAvailable=true mode=2 preheatMode=2 progressMode=1 trays=4";
    // Filling in is done per value: mode=1 is kept while the three missing numbers get their
    // defaults.
    QTest::newRow("some missing") << "mode=1 automatedCookingAvailable=false"
                                  << "mode=1 preheatMode=0 progressMode=0 trays=6 automated=0"
                                  << "automatedCookingAvailable=false mode=1 preheatMode=0 progressMode=0 trays=6";
}

void TestSprindoManager::settingsDefaults()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QFETCH(QString, written);

    SprindoRig rig;
    // Each pair is cut at its first equals sign, the name on the left and everything after it as
    // the value.
    for (const QString& pair : stored.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        rig.settings.get(QStringLiteral("sprg"), pair.section(QLatin1Char('='), 0, 0))
            .setValue(pair.section(QLatin1Char('='), 1));
    QVERIFY(rig.settings.save());
    // A second object loads the file, so that the manager gets the values as they come from disk
    // and not as they were set in memory.
    SettingsFromFilesystem settings(rig.work.filePath(QStringLiteral("settings")));
    QVERIFY(settings.load());
    rig.sprindo.reconfigure(settings);
    QCOMPARE(QStringLiteral("mode=%1 preheatMode=%2 progressMode=%3 trays=%4 automated=%5")
                 .arg(rig.sprindo.getMode())
                 .arg(rig.sprindo.getPreheatMode())
                 .arg(rig.sprindo.getProgressMode())
                 .arg(settings.get(QStringLiteral("sprg.trays")).toInt())
                 .arg(rig.sprindo.isAutomatedCookingAvailable() ? 1 : 0),
             read);
    // reconfigure() has put the defaults into this object only. Without the save the file read
    // next would still lack them.
    QVERIFY(settings.save());

    // What the next start reads from the file.
    SettingsFromFilesystem reread(rig.work.filePath(QStringLiteral("settings")));
    QVERIFY(reread.load());
    QStringList pairs;
    for (const Setting& setting : reread.getGroup(QStringLiteral("sprg")).getSettings())
        pairs << setting.getName() + QLatin1Char('=') + setting.toString();
    // Sorting makes the comparison independent of the order in which the settings are stored.
    pairs.sort();
    QCOMPARE(pairs.join(QLatin1Char(' ')), written);

    // The trays reach the parallel cooking manager at init().
    rig.sprindo.init();
    QCOMPARE(rig.parallel.getTrayList().size(), settings.get(QStringLiteral("sprg.trays")).toInt());
}

void TestSprindoManager::availableRecipes_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("available");

    // The oven of the rig has no smoker: the smoked ham is never offered.
    QTest::newRow("whole cookbook") << "" << "" << "r-baguette r-chill r-pizza r-roast r-rolls r-veg";
    QTest::newRow("group") << "" << "g-meat" << "r-roast";
    // The bread group also has the baguette and the pizza, but neither can cook beside rolls that
    // are already loaded. The rolls themselves can.
    QTest::newRow("what may join a loaded tray") << "r-rolls" << "g-bread" << "r-rolls";
    // An empty list is a valid result: the roast, the one recipe on offer in the group, does not
    // go with the vegetables on tray 0.
    QTest::newRow("nothing of the group joins") << "r-veg" << "g-meat" << "";
}

void TestSprindoManager::availableRecipes()
{
    QFETCH(QString, loaded);
    QFETCH(QString, group);
    QFETCH(QString, available);

    SprindoRig rig;
    // The tray is loaded through the normal selection, so the recipe stays selected as well. The
    // offer is then limited by what is on the tray.
    if (!loaded.isEmpty()) {
        rig.sprindo.selectRecipe(loaded);
        rig.sprindo.selectTray(0);
        // If the load had been refused, the list would not be limited and the row would check
        // something else.
        QCOMPARE(rig.tray(0).getState(), Tray::Loading);
    }
    // An empty id selects no group, and the list then covers the whole cookbook.
    rig.sprindo.selectGroup(group);
    // The list is asked for last, after group and tray are settled, because both of them limit it.
    rig.sprindo.updateAvailableRecipes();
    QStringList ids;
    for (const Recipe* recipe : rig.sprindo.getAvailableRecipes())
        ids << recipe->getID();
    QCOMPARE(ids.join(QLatin1Char(' ')), available);
}

void TestSprindoManager::messageRecipesNotOffered_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("loaded"); // already on shelf 0

    // The message sits between two cooking steps and has a duration of 0, so it has no time of its
    // own after which it could end.
    const QString waits = QStringLiteral("steam 10000 60; none 0 message Turn the trays; steam 10000 90");
    QTest::newRow("a message that waits for the cook") << waits << "";
    // Here the step with the text also cooks for 120 s. It is refused all the same, so having a
    // duration does not make a message step acceptable.
    QTest::newRow("a message that goes on by itself")
        << "steam 10000 60; convection 18000 120 action Brush with butter" << "";
    // The step refers to a message by id and brings no text. It still counts as a message, so
    // looking for text alone would miss it.
    QTest::newRow("a cookbook message row without text") << "steam 10000 60; steam 10000 30 msgid m-1; steam 10000 90"
                                                         << "";
    // The position does not matter: a message before any cooking excludes the recipe too.
    QTest::newRow("the first step a message") << "none 0 message Load the trays; steam 10000 300" << "";
}

// The shelves show no message and their clocks do not wait for the cook: a
// recipe with a message step is neither offered for a shelf nor put on one,
// whoever asks (the screens' lists, the cloud's selection, a shelf).
void TestSprindoManager::messageRecipesNotOffered()
{
    QFETCH(QString, steps);
    QFETCH(QString, loaded);

    SprindoRig rig;
    Cookbook* book = rig.cookbook.getCurrentCookbook();
    auto* recipe = new Recipe(RecipeText::recipe(steps, QStringLiteral("Turned veg")));
    recipe->setID(QStringLiteral("r-turned"));
    // The recipe goes into the cookbook and into a group, so that both lists checked below could
    // contain it. Without this it would be absent simply because nobody knew it.
    book->addRecipe(recipe);
    book->getProductGroupById(QStringLiteral("g-veg"))->addRecipe(recipe);
    if (!loaded.isEmpty()) {
        rig.sprindo.selectRecipe(loaded);
        rig.sprindo.selectTray(0);
        QCOMPARE(rig.tray(0).getState(), Tray::Loading);
    }

    // Once with its own group and once without a group, which means the whole cookbook.
    for (const QString& group : {QStringLiteral("g-veg"), QString()}) {
        rig.sprindo.selectGroup(group);
        rig.sprindo.updateAvailableRecipes();
        QStringList ids;
        for (const Recipe* available : rig.sprindo.getAvailableRecipes())
            ids << available->getID();
        QVERIFY2(!ids.contains(QStringLiteral("r-turned")), qPrintable(ids.join(QLatin1Char(' '))));
        // An empty list would pass the check above without proving anything, so other recipes must
        // still be on offer.
        QVERIFY(!ids.isEmpty());
    }
    // The question is asked without a tray, so the answer depends on the recipe and not on a
    // particular place.
    QVERIFY(!rig.parallel.canCook(*recipe));
    // Drops the signals of the group selections, so that the log compared below starts with the
    // recipe.
    rig.takeLog();
    // Selecting the recipe by its id still works and is announced. The refusal comes only when it
    // is put on a tray.
    rig.sprindo.selectRecipe(QStringLiteral("r-turned"));
    rig.sprindo.selectTray(1);
    QCOMPARE(rig.takeLog().join(QLatin1Char(' ')),
             QStringLiteral("recipe:r-turned incompatible:1:r-turned traySelected:1"));
    QCOMPARE(rig.tray(1).getState(), Tray::Empty);
    // Goes past the quick-start manager straight to the parallel one, which must refuse by itself
    // and leave the tray empty.
    QVERIFY(!rig.parallel.addRecipe(*recipe, 2));
    QCOMPARE(rig.tray(2).getState(), Tray::Empty);
    QCOMPARE(rig.tray(0).getState(), loaded.isEmpty() ? Tray::Empty : Tray::Loading);
}

// The first column lists the ids, of groups and recipes alike, that the new cookbook keeps. An
// empty list keeps everything.
void TestSprindoManager::cookbookReplaced_data()
{
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QString>("selected");

    // The objects are new but the ids are the same, so the selection moves over to them without a
    // signal.
    QTest::newRow("both still there") << QStringList() << "" << "g-meat r-roast";
    // The group is still there while the roast is not. The signal has an empty id, in contrast to
    // the choice of an unknown recipe, which reports the id asked for.
    QTest::newRow("recipe gone") << QStringList { "g-meat", "r-ham" } << "recipe:" << "g-meat -";
    // The recipe does not depend on its group and stays selected when only the group is gone.
    QTest::newRow("group gone") << QStringList { "r-roast" } << "group:" << "- r-roast";
    // The recipe is reported before the group, the same order as in clearSelection().
    QTest::newRow("both gone") << QStringList { "g-veg", "r-veg" } << "recipe: group:" << "- -";
}

void TestSprindoManager::cookbookReplaced()
{
    QFETCH(QStringList, kept);
    QFETCH(QString, emitted);
    QFETCH(QString, selected);

    SprindoRig rig;
    rig.sprindo.selectGroup(QStringLiteral("g-meat"));
    rig.sprindo.selectRecipe(QStringLiteral("r-roast"));
    // Fills the list from the old cookbook before the reload. Otherwise there would be no old
    // pointers that have to be replaced.
    rig.sprindo.updateAvailableRecipes();
    rig.takeLog();
    QVERIFY(SprindoBook::reload(rig.cookbook, rig.work.filePath(QStringLiteral("book.db")), kept));
    QCOMPARE(rig.takeLog().join(QLatin1Char(' ')), emitted);

    const ProductGroup* group = rig.sprindo.getSelectedGroup();
    const Recipe* recipe = rig.sprindo.getSelectedRecipe();
    QCOMPARE(QStringLiteral("%1 %2").arg(group ? group->getID() : QStringLiteral("-"),
                                         recipe ? recipe->getID() : QStringLiteral("-")),
             selected);
    // Everything handed out belongs to the new cookbook (the sanitizer
    // catches a pointer into the old one here).
    const Cookbook* book = rig.cookbook.getCurrentCookbook();
    // The cast is there only because the list holds non-const pointers. Nothing is changed through
    // it.
    if (group)
        QVERIFY(book->getAllProductGroups().contains(const_cast<ProductGroup*>(group)));
    // The list is read without another updateAvailableRecipes(), so the reload itself must have
    // brought it up to date.
    for (Recipe* available : rig.sprindo.getAvailableRecipes()) {
        QVERIFY(book->getAllRecipes().contains(available));
        // contains() compares addresses only. Reading the name really touches the object, which is
        // what exposes a dangling pointer.
        QVERIFY(!available->getName().isEmpty());
    }
    // A recipe still there goes on a tray as before.
    rig.sprindo.selectTray(0);
    // In the rows that lost the roast, the touch finds no recipe selected and the tray stays
    // empty.
    QCOMPARE(rig.tray(0).getState(), recipe ? Tray::Loading : Tray::Empty);
}

void TestSprindoManager::noCookbook()
{
    // A cookbook manager without a current cookbook: nothing is selected,
    // nothing is available, and touching a tray takes its recipe off.
    struct NoCookbook : CookbookManagerImplementation
    {
        using CookbookManagerImplementation::CookbookManagerImplementation;
        Cookbook* getCurrentCookbook() const override { return nullptr; }
    };
    // The objects below hold pointers to those declared before them. Locals are destroyed in
    // reverse order, so the managers go before the executor and the cookbook they point to.
    ExecutorRig executor;
    ManualTimer* trayTimer = new ManualTimer;
    NoCookbook cookbook(nullptr);
    ParallelCookingManagerImplementation parallel(&executor.cooking, &cookbook, &executor.oven, &executor.errors,
                                                  nullptr, trayTimer, &executor.clock);
    // Gets no cookbook of its own, only the parallel manager, which was built with the one that
    // has nothing current.
    SprindoManager sprindo(&parallel, &executor.errors);
    QSignalSpy groups(&sprindo, &SprindoManager::groupSelected);
    QSignalSpy unloaded(&sprindo, &SprindoManager::trayUnloaded);
    sprindo.selectGroup(QStringLiteral("g-meat"));
    sprindo.selectRecipe(QStringLiteral("r-roast"));
    sprindo.updateAvailableRecipes();
    QVERIFY(!sprindo.getSelectedGroup());
    QVERIFY(!sprindo.getSelectedRecipe());
    QVERIFY(sprindo.getAvailableRecipes().isEmpty());
    // Nothing was selected before, so failing to find the group is no change and is not announced.
    QCOMPARE(groups.count(), 0);
    sprindo.selectTray(0);
    // Tray 0 is empty, and one unloaded signal is sent all the same, as for any touch without a
    // selected recipe.
    QCOMPARE(unloaded.count(), 1);
    // The signal is sent by hand to run the handler for a replaced cookbook while there is none.
    // It has to cope with the null pointer and leave the selection empty.
    emit cookbook.cookbookChanged();
    QVERIFY(!sprindo.getSelectedRecipe());
}

KAVREL_TEST_GUILESS_MAIN(TestSprindoManager)
#include "tst_sprindomanager.moc"
