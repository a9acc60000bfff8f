// Manual cooking's manager over the real executor and oven on a recording
// board link, with a cookbook in memory: one table of scenarios. Each row is
// a script of operations and what must hold afterwards; see run() for the
// operations and state() for what can be checked.

#include "ManualCookingRig.h"
#include "RecipeText.h"
#include "TestRegistry.h"

#include "cooking/CookingStepValues.h"
#include "cooking/SetExtras.h"

#include <QSet>

namespace {

// A cookbook manager without a cookbook.
class NoCookbookManager : public FakeCookbookManager
{
public:
    // A null cookbook drives saveRecipe into its NoCookbook refusal. The call log inherited from
    // the fake stays usable, so noCookbookStoresNothing can check that it is still empty.
    Cookbook* getCurrentCookbook() const override { return nullptr; }
};

// Flags are spelled out because scenarios() compares every check as text, as in "vendless=true".
QString bools(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

// One object serves all rows of the table, so whatever it keeps between operations has to be
// cleared per row; the rig is built anew for each row instead. The two slots without a table build
// their own rigs and script nothing.
class TestIndividualCooking : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds this table by its name: the slot's name plus _data. Renaming one of the two
    // slots means renaming the other.
    void scenarios_data();
    void scenarios();
    void noCookbookStoresNothing();
    void savedRecipeIsACopyWithNewIds();

private:
    // Runs one operation; false when the script names none.
    bool run(ManualCookingRig& rig, const QString& operation);
    // Takes the rig non-const because a look at the records takes them out of it.
    QString state(ManualCookingRig& rig, const QString& key);

    // The job ID seen after each "start" of the current row, even when that start began nothing;
    // "jobs" counts the different ones.
    QList<QByteArray> m_jobIds;
};

// A chain of comparisons on the first word. The return value tells whether the word is known, not
// whether the manager accepted the operation: "select 0" returns true although it changes nothing.
bool TestIndividualCooking::run(ManualCookingRig& rig, const QString& operation)
{
    const QString op = operation.section(QLatin1Char(' '), 0, 0);
    // Text arguments keep their inner blanks. "save  Beef   stew" passes " Beef   stew" to
    // saveRecipe, and the row expecting "name=Beef stew" thereby checks that the manager tidies
    // the name.
    const QString rest = operation.section(QLatin1Char(' '), 1);
    // Both numbers are parsed up front for every operation. toInt gives 0 for an absent or
    // non-numeric word, so "board 3" passes 0 as its second number and "recipe ..." simply leaves
    // n unused.
    const int n = rest.section(QLatin1Char(' '), 0, 0).toInt();
    const int m = rest.section(QLatin1Char(' '), 1, 1).toInt();
    IndividualCookingManagerImplementation& manager = rig.manager;

    if (op == QLatin1String("recipe")) {
        // The recipe is a local that ends with this branch, so the script relies on setRecipe
        // having taken what it needs by the time it returns.
        Recipe recipe = RecipeText::recipe(rest);
        manager.setRecipe(&recipe);
    } else if (op == QLatin1String("steps")) {
        // A recipe of n steam steps of 60 s.
        QStringList parts;
        // "steps 3" becomes "steam 10000 60;steam 10000 60;steam 10000 60", the same text form the
        // "recipe" rows write by hand.
        for (int i = 0; i < n; ++i)
            parts << QStringLiteral("steam 10000 60");
        Recipe recipe = RecipeText::recipe(parts.join(QLatin1Char(';')));
        manager.setRecipe(&recipe);
    } else if (op == QLatin1String("cookbook")) {
        // A recipe of that name in the cookbook.
        Recipe* recipe = new Recipe(RecipeText::recipe(QStringLiteral("combi 15000 300"), rest));
        // An ID of its own makes this a different recipe from the one being edited, which is what
        // turns a save under the same name into a refusal.
        recipe->setID(QStringLiteral("{cookbook-%1}").arg(rest));
        rig.cookbooks.cookbook.addRecipe(recipe);
    } else if (op == QLatin1String("full")) {
        // Counting starts at the present size, so recipes added earlier in the script count
        // towards the limit. The index also goes into the name, which keeps the added names apart:
        // from an empty cookbook they begin with "Recipe 0".
        for (int i = rig.cookbooks.cookbook.getAllRecipes().size(); i < Cookbook::maxRecipes; ++i)
            rig.cookbooks.cookbook.addRecipe(new Recipe(RecipeText::recipe(QStringLiteral("steam 10000 60"),
                                                                           QStringLiteral("Recipe %1").arg(i))));
    } else if (op == QLatin1String("save")) {
        manager.saveRecipe(rest, QString());
    } else if (op == QLatin1String("mark")) {
        // Drops the signals and board records so far, so that "signals" and "records" show just
        // what follows. The cookbook's call log and the collected job IDs are not touched: "calls"
        // and "jobs" cover the whole script.
        rig.log.clear();
        rig.takeRecords();
    } else if (op == QLatin1String("select")) {
        manager.selectStep(n);
    } else if (op == QLatin1String("next")) {
        manager.selectNextStep();
    } else if (op == QLatin1String("prev")) {
        manager.selectPreviousStep();
    } else if (op == QLatin1String("insert")) {
        manager.insertNewStep();
    } else if (op == QLatin1String("delete")) {
        manager.deleteStep(n);
    } else if (op == QLatin1String("up")) {
        manager.moveStepUp(n);
    } else if (op == QLatin1String("down")) {
        manager.moveStepDown(n);
    } else if (op == QLatin1String("algo")) {
        manager.setAlgo(n);
    } else if (op == QLatin1String("temp")) {
        manager.setTemperature(n);
    } else if (op == QLatin1String("ctc")) {
        manager.setCTC(n);
    } else if (op == QLatin1String("time")) {
        manager.setTime(n);
    } else if (op == QLatin1String("endless")) {
        manager.setEndless();
    } else if (op == QLatin1String("fan")) {
        manager.setFanSpeed(n);
    } else if (op == QLatin1String("humidity")) {
        manager.setNebrovar(n);
    } else if (op == QLatin1String("baking")) {
        manager.setTormelo(n);
    } else if (op == QLatin1String("extras")) {
        // The dialog with eco and a baking level.
        SetExtras extras;
        extras.setEcoCooking(true);
        extras.setTormelo(n);
        manager.setExtras(extras);
    } else if (op == QLatin1String("message")) {
        manager.setMessage(rest);
    } else if (op == QLatin1String("action")) {
        manager.setMessageAction(n);
    } else if (op == QLatin1String("start")) {
        manager.startCooking();
        // Read straight after the start, before a later operation can replace or clear the ID.
        m_jobIds << manager.getCurrentJobId();
    } else if (op == QLatin1String("prestep")) {
        manager.startPreheatCooldown();
    } else if (op == QLatin1String("stop")) {
        manager.stopCooking();
    } else if (op == QLatin1String("skip")) {
        manager.skipPrestep();
    } else if (op == QLatin1String("board")) {
        // In the rows, state 3 is a running pre-step, 4 a cool-down, 5 a running step, 7 the end
        // of a step or pre-step, 10 a finished cooking and 0 no run at all.
        rig.board(n, unsigned(m));
    } else if (op == QLatin1String("door")) {
        // Any word other than "open" closes the door.
        rig.setDoorOpen(rest == QLatin1String("open"));
    } else if (op == QLatin1String("seek")) {
        // n is the time already cooked in seconds and m the step's index from 0, unlike "select",
        // "delete", "up" and "down", which count from 1. "seek 100 1" therefore goes to the second
        // step.
        manager.seek(QByteArrayLiteral("{job}"), unsigned(n), m);
    } else if (op == QLatin1String("refuse")) {
        // The board refuses the next n record writes.
        rig.link.failStepWrites += n;
    } else if (op == QLatin1String("reads")) {
        // Reads of the board showing state n, 200 ms apart, for m ms.
        for (int t = 0; t < m; t += 200) {
            // The clock moves before the read, so the first read comes 200 ms after the previous
            // operation. "reads 10 12000" makes 60 reads, the last of them at 12000 ms.
            rig.clock.advanceMsecs(200);
            rig.board(n);
        }
    } else if (op == QLatin1String("chamber")) {
        rig.setChamber(n);
    } else if (op == QLatin1String("limits")) {
        // The rig's own verdict is passed on, so limits it does not accept fail the row like an
        // unknown operation.
        return rig.setBoardLimits(rest);
    } else if (op == QLatin1String("other")) {
        // Another page (quick start, the shelves) runs the executor.
        Recipe recipe = RecipeText::recipe(rest);
        // Goes to the executor directly, past the manager, which must then notice by itself that
        // the run is not its own. No job ID is collected here.
        rig.cooking.startCooking(&recipe);
    } else if (op == QLatin1String("otherprestep")) {
        Recipe recipe = RecipeText::recipe(rest);
        rig.cooking.startPreheatCooldown(&recipe, 15);
    } else if (op == QLatin1String("otherstop")) {
        rig.cooking.stopCooking();
    } else {
        // Makes scenarios() fail the row with the operation's text, so a misspelt script cannot
        // pass by doing nothing.
        return false;
    }
    return true;
}

// Answers one key as text. The manager and the selected step are looked up anew on every call, so
// the answer is the state after the script has ended.
QString TestIndividualCooking::state(ManualCookingRig& rig, const QString& key)
{
    IndividualCookingManagerImplementation& manager = rig.manager;
    const CookingStepValues* values = manager.getCurrentCookingStep();
    const Step* step = rig.selected();
    if (key == QLatin1String("pos"))
        return QString::number(manager.getCurrentStepPosition());
    if (key == QLatin1String("count"))
        return QString::number(manager.getNumberOfSteps());
    if (key == QLatin1String("algos")) {
        QStringList algos;
        // Algorithms in recipe order, with 0 for an empty step: "1,1,1,0" is three steam steps and
        // a new one.
        for (const auto& s : manager.getRecipe()->getAllSteps())
            algos << QString::number(s->getAlgo());
        return algos.join(QLatin1Char(','));
    }
    // Signals in the order they came, so a row fixes their sequence and number as well as their
    // presence. Reading leaves the log as it is.
    if (key == QLatin1String("signals"))
        return rig.log.join(QLatin1Char(','));
    // Reading takes the records out, which "mark" relies on too, so a row can ask for them once.
    if (key == QLatin1String("records"))
        return rig.takeRecords().join(QLatin1Char(','));
    if (key == QLatin1String("individual"))
        return bools(manager.isIndividualCooking());
    // The ID itself differs from run to run, so a row can only ask whether there is one.
    if (key == QLatin1String("job"))
        return manager.getCurrentJobId().isEmpty() ? QStringLiteral("none") : QStringLiteral("set");
    // The set drops duplicates: two starts sharing one ID would give 1, not 2.
    if (key == QLatin1String("jobs"))
        return QString::number(QSet<QByteArray>(m_jobIds.cbegin(), m_jobIds.cend()).size());
    if (key == QLatin1String("name"))
        return manager.getRecipeName();
    if (key == QLatin1String("cookbook"))
        return QString::number(rig.cookbooks.cookbook.getAllRecipes().size());
    if (key == QLatin1String("calls"))
        return rig.cookbooks.log.join(QLatin1Char(','));
    // The shown step ("v...") and the selected step ("s...").
    if (key == QLatin1String("valgo"))
        return QString::number(values->getAlgo());
    if (key == QLatin1String("vtemp"))
        return QString::number(values->getTemperature());
    if (key == QLatin1String("vtime"))
        return QString::number(values->getTime());
    if (key == QLatin1String("vctc"))
        return QString::number(values->getCtc());
    if (key == QLatin1String("vendless"))
        return bools(values->getEndless());
    if (key == QLatin1String("vtormelo"))
        return QString::number(values->getExtraTormelo());
    if (key == QLatin1String("vclimate"))
        return QString::number(values->getExtraClimateLevel());
    if (key == QLatin1String("vmessage"))
        return values->getExtraMessageText();
    // Placed after the keys that need no selected step, so those still answer without one. Below
    // this point step may be dereferenced.
    if (!step)
        return QStringLiteral("no step");
    if (key == QLatin1String("salgo"))
        return QString::number(step->getAlgo());
    if (key == QLatin1String("stemp"))
        return QString::number(step->getTemperature());
    if (key == QLatin1String("stime"))
        return QString::number(step->getTime());
    if (key == QLatin1String("sctc"))
        return QString::number(step->getCTC());
    if (key == QLatin1String("sfan"))
        return QString::number(step->getFanSpeed());
    if (key == QLatin1String("smoisture"))
        return QString::number(step->getAddMoisture());
    if (key == QLatin1String("shumidity"))
        return QString::number(step->getHumidificationSettings());
    if (key == QLatin1String("seco"))
        return bools(step->getExtrasDetails().isEco());
    if (key == QLatin1String("smessage"))
        return step->getMessage();
    if (key == QLatin1String("saction"))
        return QString::number(step->getMessageAction());
    // Can't match a sensible expectation, so a misspelt key fails its row and names itself in the
    // message.
    return QStringLiteral("unknown key ") + key;
}

void TestIndividualCooking::scenarios_data()
{
    // Column names and types must agree with the QFETCH lines in scenarios().
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    // Set-points of the record: convection 17000, steam 10000.
    QTest::newRow("start-up: one steam step with the factory's defaults")
        << QString() << QStringList{"pos=1", "count=1", "algos=1", "stemp=10000", "stime=1500", "sfan=4", "valgo=1"};

    // Selecting and arranging.
    QTest::newRow("next on the last of 20 steps changes nothing")
        << "steps 20 | select 20 | mark | next" << QStringList{"count=20", "pos=20", "signals="};
    // The count is announced before the position, so a listener never holds position 4 while it
    // still believes in 3 steps. Deleting the last step, below, announces the two in the opposite
    // order for the same effect.
    QTest::newRow("next on the last of 3 appends an empty step")
        << "steps 3 | select 3 | mark | next"
        << QStringList{"count=4", "pos=4", "algos=1,1,1,0", "valgo=0",
                       "signals=numOfStepsChanged(4),stepPositionChanged(4)"};
    QTest::newRow("insert at 2 of 3 inserts at 3 and selects it")
        << "recipe steam 10000 60; combi 15000 60; convection 18000 60 | select 2 | insert"
        << QStringList{"count=4", "pos=3", "algos=1,2,0,3"};
    // 20 is the limit of steps. The selection still moves from 5 to 6, and no change of count is
    // announced.
    QTest::newRow("insert with 20 steps only moves on")
        << "steps 20 | select 5 | mark | insert" << QStringList{"count=20", "pos=6", "signals=stepPositionChanged(6)"};
    QTest::newRow("the only step is never deleted")
        << "mark | delete 1" << QStringList{"count=1", "pos=1", "signals="};
    QTest::newRow("deleting the selected last step selects the one before")
        << "steps 3 | select 3 | mark | delete 3"
        << QStringList{"count=2", "pos=2", "signals=stepPositionChanged(2),numOfStepsChanged(2)"};
    // The selection goes to the place of the deleted step and doesn't follow the step that was
    // selected: of 1,2,3,1 remain 1,3,1, and place 2 now holds convection.
    QTest::newRow("deleting a step before the selected one selects its place")
        << "recipe steam 10000 60; combi 15000 60; convection 18000 60; steam 9000 60 | select 4 | delete 2"
        << QStringList{"count=3", "pos=2", "algos=1,3,1", "salgo=3"};
    QTest::newRow("deleting a step after the selected one keeps the selection")
        << "steps 3 | select 1 | mark | delete 3" << QStringList{"count=2", "pos=1", "signals=numOfStepsChanged(2)"};
    // With 3 steps the valid positions are 1 to 3. "down 3" names a valid step but has no place
    // below it to go to.
    QTest::newRow("positions outside the recipe are ignored")
        << "steps 3 | select 2 | mark | select 0 | select 4 | delete 7 | up 9 | down 3"
        << QStringList{"count=3", "pos=2", "signals="};
    QTest::newRow("previous at 2 announces 1 twice")
        << "steps 3 | select 2 | mark | prev" << QStringList{"pos=1", "signals=stepPositionChanged(1),stepPositionChanged(1)"};
    // From 1,2,3, "up 3" gives 1,3,2 and "down 1" then gives 3,1,2. The steam step moved last sits
    // at 2 and is the selected one.
    QTest::newRow("moving up and down keeps the moved step selected")
        << "recipe steam 10000 60; combi 15000 60; convection 18000 60 | up 3 | down 1"
        << QStringList{"algos=3,1,2", "pos=2", "salgo=1"};

    // Editing the selected step.
    QTest::newRow("a temperature above the convection row is clamped in both")
        << "recipe convection 18000 600 | temp 27000" << QStringList{"vtemp=25000", "stemp=25000"};
    // A time of 0 alone doesn't mean endless. The endless row below stores the same 0, and the
    // flag is what tells the two apart.
    QTest::newRow("a core target clears the time, shown and stored")
        << "recipe convection 18000 600 | ctc 6500"
        << QStringList{"vctc=6500", "vtime=0", "sctc=6500", "stime=0", "vendless=false"};
    QTest::newRow("a time clears the core target")
        << "recipe convection 18000 ctc 6500 | time 900" << QStringList{"vctc=0", "vtime=900", "sctc=0", "stime=900"};
    QTest::newRow("endless clears time and target")
        << "recipe convection 18000 600 | endless" << QStringList{"vtime=0", "stime=0", "vendless=true"};
    QTest::newRow("humidity and baking go to their step fields")
        << "recipe combi 15000 600 | humidity 3 | baking 2" << QStringList{"shumidity=3", "vclimate=3", "smoisture=2"};
    QTest::newRow("the extras dialog sets the flags and the baking level")
        << "recipe convection 18000 600 | extras 3" << QStringList{"seco=true", "smoisture=3", "vtormelo=3"};

    // The algorithm.
    QTest::newRow("setAlgo 3 on a new empty step loads the convection defaults")
        << "next | algo 3" << QStringList{"pos=2", "salgo=3", "stemp=17000", "stime=1800", "valgo=3", "vtemp=17000"};
    // The same "algo 9" does work on a step that already has an algorithm, which is why the
    // message rows go through "algo 3" first.
    QTest::newRow("an algorithm the factory does not make leaves an empty step")
        << "next | algo 9" << QStringList{"salgo=0", "valgo=0"};
    QTest::newRow("setAlgo 1 on convection gives steam defaults, no baking")
        << "recipe convection 18000 600 moisture 2 | algo 1"
        << QStringList{"salgo=1", "stemp=10000", "stime=1500", "smoisture=0", "vtormelo=0"};
    QTest::newRow("leaving combi clears the humidity level")
        << "recipe combi 15000 600 humidity 3 | algo 3" << QStringList{"salgo=3", "vclimate=0", "shumidity=0"};
    // Off cooking, a change to steam loads 10000 and 1500. Here 22000 is cut to steam's upper
    // limit of 13000 and the 600 s stay. The record's last field is 0, so the board's running time
    // goes on.
    QTest::newRow("while cooking the step keeps its values within the new limits")
        << "recipe convection 22000 600 | start | board 5 | mark | algo 1"
        << QStringList{"salgo=1", "stemp=13000", "stime=600", "records=1/0/13000/600/0",
                       "signals=cookingRecipeChanged(false)"};

    // Message steps.
    QTest::newRow("a message step keeps its text and action; the kind stays 9 or 10")
        << "next | algo 3 | algo 9 | message Turn the meat | action 0"
        << QStringList{"salgo=10", "valgo=10", "smessage=Turn the meat", "vmessage=Turn the meat", "saction=0"};
    // The action decides the algorithm number: 0 makes it 10 and 1 makes it 9, so switching back
    // and forth must change both fields together.
    QTest::newRow("a message step with action")
        << "next | algo 3 | algo 9 | action 0 | action 1" << QStringList{"salgo=9", "valgo=9", "saction=1"};

    // Edits while cooking.
    QTest::newRow("a time while cooking overwrites the running time")
        << "recipe convection 18000 600 | start | board 5 | mark | time 600"
        << QStringList{"records=3/0/18000/600/1", "signals=cookingRecipeChanged(true)"};
    // A record reads algorithm, core-target flag, temperature, time, and whether the time is to be
    // overwritten. A time edit sends 1 in that last place and a temperature edit 0; the signal's
    // argument follows it.
    QTest::newRow("a temperature while cooking keeps the running time")
        << "recipe convection 18000 600 | start | board 5 | mark | temp 15000"
        << QStringList{"records=3/0/15000/600/0", "signals=cookingRecipeChanged(false)"};
    // Step 1 runs while step 2 is edited. The new value is stored and the change announced, but a
    // record would have put the wrong step on the board.
    QTest::newRow("an edit of a step that does not run is not sent")
        << "recipe convection 18000 600; steam 10000 300 | start | board 5 | select 2 | mark | temp 9000"
        << QStringList{"records=", "stemp=9000", "signals=cookingRecipeChanged(false)"};

    // Starting and stopping.
    QTest::newRow("two starts announce one start, each with its own job")
        << "start | start" << QStringList{"jobs=2", "signals=stepPositionChanged(1),cookingStepIndexChanged(0),"
                                                    "cookingStarted(),stepPositionChanged(1),"
                                                    "cookingStepIndexChanged(0)"};
    QTest::newRow("a stopped pre-step ends the run for its listeners")
        << "prestep | board 3 | mark | stop" << QStringList{"signals=cookingCanceled()", "records=0/0/2000/0/1"};
    // The same stop record goes out as for a cancelled run; the finish shown before is what makes
    // the signal a confirmation instead of a cancel.
    QTest::newRow("a stopped finished cooking is confirmed")
        << "start | board 5 | board 10 | mark | stop"
        << QStringList{"signals=cookingFinishedConfirmed()", "records=0/0/2000/0/1"};
    // Opening the door confirms the finished pre-step, so the start that follows does not confirm
    // it again. In the next row the door stays shut and the start has to do it.
    QTest::newRow("a pre-step, its end, the door and the start")
        << "prestep | board 3 | board 7 | door open | start"
        << QStringList{"signals=prestepStarted(),prestepFinished(),prestepFinishedConfirmed(),cookingStarted(),"
                       "stepPositionChanged(1),cookingStepIndexChanged(0)"};
    QTest::newRow("the first step after a pre-step confirms it and announces the start")
        << "prestep | board 3 | board 7 | mark | start"
        << QStringList{"signals=prestepFinishedConfirmed(),cookingStarted(),stepPositionChanged(1),cookingStepIndexChanged(0)"};
    // Unlike "start | start", where the run is still under way, cookingStarted comes again. For a
    // plain start it follows the step signals; after a pre-step it comes before them.
    QTest::newRow("a run the board cancelled is over: the next start is announced")
        << "start | board 5 | board 0 | mark | start" << QStringList{"signals=stepPositionChanged(1),"
                                                                      "cookingStepIndexChanged(0),cookingStarted()"};
    QTest::newRow("the selection follows the running step")
        << "recipe steam 10000 60; combi 15000 60 | start | board 5 | board 7 | mark"
        << QStringList{"pos=2", "salgo=2"};

    // The manager's run is the executor's run it began; another page's run
    // (quick start, the shelves) is never its own, and its own ends with
    // the first run of another that begins.
    QTest::newRow("Stop after another page's run was stopped tells and sends nothing")
        << "other convection 16000 600 | board 5 | otherstop | mark | stop"
        << QStringList{"signals=", "records=", "individual=false"};
    QTest::newRow("Stop leaves another page's run alone")
        << "other convection 16000 600 | board 5 | mark | stop" << QStringList{"signals=", "records="};
    // The first stop gives up the finished run, so the second finds nothing of its own to stop and
    // sends no record.
    QTest::newRow("a finished cooking stopped twice is confirmed and stopped once")
        << "start | board 5 | board 10 | mark | stop | stop"
        << QStringList{"signals=cookingFinishedConfirmed()", "records=0/0/2000/0/1", "individual=false"};
    // The cancel comes as soon as the other pre-step begins. The other page's later stop, run and
    // end add no signal to the list.
    QTest::newRow("a pre-step replaced by another page's is over: its step and cancel are not the manager's")
        << "prestep | mark | otherprestep convection 16000 | otherstop | other convection 16000 600 | board 5 | "
           "otherstop | board 0"
        << QStringList{"signals=cookingCanceled(),stepPositionChanged(1)", "individual=false", "job=none"};
    // Without the other run, opening the door would have given prestepFinishedConfirmed, as in the
    // door row above.
    QTest::newRow("a pre-step the board finished, then replaced: the door confirms nothing")
        << "prestep | board 3 | board 7 | mark | other convection 16000 600 | door open | door close"
        << QStringList{"signals=cookingCanceled(),stepPositionChanged(1)", "individual=false"};
    // The one record is the other run's start. The final stop sends no stop record, since that
    // finish is not the manager's to confirm.
    QTest::newRow("a finished cooking another run follows is confirmed once, then lets go")
        << "start | board 5 | board 10 | mark | other convection 16000 600 | board 5 | board 10 | stop"
        << QStringList{"signals=cookingFinishedConfirmed(),stepPositionChanged(1)", "records=3/0/16000/600/1",
                       "individual=false"};
    // A run can end with no end of its own announced: the manual cooking
    // learns of it from the next state the board shows.
    QTest::newRow("a finished cooking the board ends by itself is confirmed")
        << "start | board 5 | board 10 | mark | board 0" << QStringList{"signals=cookingFinishedConfirmed()",
                                                                     "individual=false", "records="};
    // The 10 still on the board belongs to the cooking stopped before. It must not count as the
    // finish of the second start, whose record writes were refused, hence a cancel and no
    // confirmation after 12 s of such reads.
    QTest::newRow("a cooking given up while the board shows the finish before is cancelled")
        << "start | board 5 | board 10 | stop | refuse 3 | start | mark | reads 10 12000 | board 0"
        << QStringList{"signals=cookingCanceled()", "individual=false"};
    QTest::newRow("an edit after Stop goes to no board")
        << "recipe convection 18000 600 | start | board 5 | stop | mark | temp 15000 | time 900"
        << QStringList{"signals=", "records="};
    // The manager isn't cooking here although the executor is, so "algo 1" loads steam's default
    // of 10000 and does not carry over the 15000 just set.
    QTest::newRow("an edit on the page leaves another page's run alone")
        << "recipe convection 18000 600 | other convection 16000 600 | board 5 | mark | temp 15000 | algo 1"
        << QStringList{"signals=", "records=", "salgo=1", "stemp=10000"};
    // The chamber at 25000 is hotter than the step's 18000, which makes the pre-step a cool-down.
    // The skip sends the first step's record at once, and the run stays the manager's, so the stop
    // cancels it.
    QTest::newRow("a cool-down skipped before the board shows it goes on as the manual cooking")
        << "recipe convection 18000 600 | chamber 25000 | prestep | mark | skip | board 5 | stop"
        << QStringList{"signals=cookingStarted(),stepPositionChanged(1),cookingStepIndexChanged(0),cookingCanceled()",
                       "records=3/0/18000/600/1,0/0/2000/0/1"};
    // Once the board shows the cool-down, the skip writes no record, and prestepFinished comes
    // with the board's own state 7.
    QTest::newRow("a cool-down the board shows, skipped, ends on the board")
        << "recipe convection 18000 600 | chamber 25000 | prestep | board 4 | mark | skip | board 7"
        << QStringList{"signals=prestepFinished()", "records=", "individual=true"};
    QTest::newRow("a start the limits refuse begins no cooking")
        << "recipe convection 18000 600 | limits convection=locked | mark | start"
        << QStringList{"signals=", "records=", "individual=false", "job=none"};
    QTest::newRow("a pre-step the limits refuse begins no cooking")
        << "recipe convection 18000 600 | limits convection=locked | mark | prestep"
        << QStringList{"signals=", "records=", "individual=false"};

    // After a power loss. The run starts at its step: the board gets that
    // step once, with the time left, and never the first step on the way.
    QTest::newRow("seek with 100 of 600 seconds sends 500")
        << "recipe steam 10000 300; combi 15000 600 | mark | seek 100 1"
        << QStringList{"records=2/0/15000/500/1",
                       "signals=cookingStarted(),stepPositionChanged(2),cookingStepIndexChanged(1),cookingWarmstarted()"};
    // The elapsed time counts against the step sought, without the 300 s of the step before it.
    // 600 - 700 would fall below zero, so 1 is sent.
    QTest::newRow("seek past the step's time goes on with 1 s")
        << "recipe steam 10000 300; combi 15000 600 | mark | seek 700 1" << QStringList{"records=2/0/15000/1/1"};
    // There is no time to subtract from. The second field is 1 for a core target, and the time
    // stays 0.
    QTest::newRow("seek of a core-temperature step sends it as it is")
        << "recipe steam 10000 300; combi 15000 ctc 6500 | mark | seek 700 1" << QStringList{"records=2/1/15000/0/1"};
    // The run has been announced already, so cookingStarted is absent here, while the warm start
    // is still signalled.
    QTest::newRow("seek into a run under way sends the step once")
        << "recipe steam 10000 300; combi 15000 600 | start | mark | seek 100 1"
        << QStringList{"records=2/0/15000/500/1",
                       "signals=stepPositionChanged(2),cookingStepIndexChanged(1),cookingWarmstarted()"};
    // Index 5 lies beyond the single start-up step, and nothing is begun on the way to finding
    // out.
    QTest::newRow("seek outside the recipe is refused")
        << "mark | seek 10 5" << QStringList{"records=", "signals="};

    // Saving.
    QTest::newRow("a new name adds a copy; the copy is another recipe")
        << "cookbook Soup | save  Beef   stew  | temp 12000 | mark | save Beef stew"
        << QStringList{"name=Beef stew", "cookbook=2", "signals=cookbookChanged(),recipeLoaded(),recipeSaveRefused(2)"};
    // The refusal comes last, after the same two signals a stored recipe gives; the unchanged
    // count of 1 is what shows that nothing was added. Argument 2 stands for a name already taken,
    // 3 in the next row for a full cookbook.
    QTest::newRow("the name of another recipe stores nothing and says so")
        << "cookbook Soup | mark | save Soup"
        << QStringList{"cookbook=1", "signals=cookbookChanged(),recipeLoaded(),recipeSaveRefused(2)", "calls=save,changed"};
    QTest::newRow("a full cookbook refuses a new recipe")
        << "full | mark | save Another" << QStringList{"cookbook=399", "signals=cookbookChanged(),recipeLoaded(),recipeSaveRefused(3)"};
}

// Runs the whole script first and checks afterwards, so the checks of a row describe one final
// state. The first failing operation or check ends its row, and the other rows still run.
void TestIndividualCooking::scenarios()
{
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    // The test object outlives the row, so IDs of earlier rows would otherwise be counted in
    // "jobs".
    m_jobIds.clear();
    ManualCookingRig rig;
    // Skipping empty parts lets the start-up row have an empty script and check the manager as the
    // rig delivers it.
    for (const QString& operation : script.split(QStringLiteral(" | "), Qt::SkipEmptyParts))
        QVERIFY2(run(rig, operation.trimmed()), qPrintable(operation));
    for (const QString& check : expected) {
        // Just the first "=" separates key and value. The comparison then covers the whole check,
        // so a failure message shows the key along with both values.
        const QString key = check.section(QLatin1Char('='), 0, 0);
        QCOMPARE(key + QLatin1Char('=') + state(rig, key), check);
    }
}

void TestIndividualCooking::noCookbookStoresNothing()
{
    ManualCookingRig rig;
    // Declared before the manager that refers to it, so it is destroyed after it.
    NoCookbookManager none;
    // A second manager on the rig's executor and oven; the rig's own manager has a cookbook and
    // can't reach this refusal.
    IndividualCookingManagerImplementation manager(none, rig.cooking, rig.oven);
    manager.init();
    QSignalSpy refused(&manager, &IndividualCookingManager::recipeSaveRefused);
    QSignalSpy loaded(&manager, &IndividualCookingManager::recipeLoaded);
    manager.saveRecipe(QStringLiteral("Soup"), QString());
    QCOMPARE(refused.size(), 1);
    // The first argument of the first emission carries the reason.
    QCOMPARE(refused.first().first().toInt(), int(IndividualCookingManager::NoCookbook));
    // Unlike the refusals in the table, this one comes without recipeLoaded.
    QCOMPARE(loaded.size(), 0);
    QVERIFY(none.log.isEmpty());
}

// Checks identity, which the table's text keys can't show: the stored recipe is another object
// with another ID, and later edits don't reach it.
void TestIndividualCooking::savedRecipeIsACopyWithNewIds()
{
    ManualCookingRig rig;
    Recipe recipe = RecipeText::recipe(QStringLiteral("steam 10000 60; combi 15000 120"));
    // A known ID on the edited recipe lets the checks below tell a newly given ID from one carried
    // over.
    recipe.setID(QStringLiteral("{old}"));
    rig.manager.setRecipe(&recipe);
    rig.manager.saveRecipe(QStringLiteral("Vegetables"), QString());
    Recipe* stored = rig.cookbooks.cookbook.getRecipeByName(QStringLiteral("Vegetables"));
    QVERIFY(stored);
    QVERIFY(stored != rig.manager.getRecipe());
    QVERIFY(!stored->getID().isEmpty());
    QVERIFY(stored->getID() != QLatin1String("{old}"));
    QCOMPARE(stored->getNumOfSteps(), 2);
    // The edited recipe stays what it was; an edit saved under the copy's
    // name leaves the copy alone.
    QCOMPARE(rig.manager.getRecipe()->getID(), QStringLiteral("{old}"));
    // Positions count from 1 here and from 0 in getStep, so this edits the counterpart of
    // stored->getStep(1), the combi step at 15000.
    rig.manager.selectStep(2);
    rig.manager.setTemperature(16000);
    // The name now belongs to the stored copy, which is another recipe than the edited one, so
    // this save must neither add a second entry nor write 16000 into the copy.
    rig.manager.saveRecipe(QStringLiteral("Vegetables"), QString());
    QCOMPARE(rig.cookbooks.cookbook.getAllRecipes().size(), 1);
    QCOMPARE(stored->getStep(1)->getTemperature(), 15000);
}

// The Q_OBJECT class is defined in this source file, so its generated meta-object code is included
// below, after the complete class.
KAVREL_TEST_MAIN(TestIndividualCooking)
#include "tst_individualcooking.moc"
