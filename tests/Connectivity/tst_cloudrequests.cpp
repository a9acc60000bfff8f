// The cloud agent's requests on a real REQ socket against the module's REP
// link: every kind of request with its answer and what it sets off, the
// cooking starts and stops by screen, door and tray, the recipes it reads
// and adds, the HACCP export, and requests that cannot be served, which are
// answered all the same.

#include "CloudRig.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TraySetup.h"

#include "cookbook/Cookbook.h"
#include "Connectivity/PeerText.h"
#include "errors/Error.h"

#include <QMetaEnum>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Turns a screen name from a test row into its enum value through the meta-object, so rows can
// name screens as the enum does. An unknown name gives -1, which setUp takes as a failed setup.
int screenNamed(const QString& name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<Q9ScreenSwitcher::Screens>().keyToValue(qPrintable(name), &ok);
    return ok ? value : -1;
}

// The rig's cookbook: three recipes, "Roast" also a model id of another.
void fillCookbook(CloudRig& rig)
{
    // Temperatures are in hundredths of a degree and times in seconds: 18000 here is read back by
    // the agent as 180. Humidity 2 comes back as vellicorLevel 2 and moisture 3 as tormeloLevel 3.
    rig.addRecipe(QStringLiteral("r-rolls"), QStringLiteral("Rolls"), QStringLiteral("convection 18000 600 humidity 2 moisture 3"));
    // Two steps of different kinds: the first ends at a core temperature of 65 (6500), the second
    // has time 0 and is endless. 10050 checks that half a degree survives as 100.5.
    rig.addRecipe(QStringLiteral("r-roast"), QStringLiteral("Roast"), QStringLiteral("combi 16000 ctc 6500; steam 10050 0"));
    rig.addRecipe(QStringLiteral("r-model"), QStringLiteral("Model dish"), QStringLiteral("steam 10000 300"));
    Cookbook& book = rig.cookbooks.cookbook;
    // "Roast" now leads to two recipes: by name to r-roast, by model id to r-model. The row "start
    // by model id before name" rests on this clash, and the model id tests expect "Roast=Model
    // dish" to be there from the start.
    book.setModelId(QStringLiteral("Roast"), book.getRecipeById(QStringLiteral("r-model")));
    book.setName(QStringLiteral("Kitchen"));
    book.setVersion(QStringLiteral("3.1"));
}

// Words separated by ";": "screen NAME", "door open", "trays TRAYSETUP",
// "preparing".
bool setUp(CloudRig& rig, const QString& setup)
{
    // Commands are carried out from left to right, so a row puts the screen first and the door or
    // trays after it. An empty setup runs no command and succeeds. The loop takes each command by
    // value because it is trimmed in place.
    for (QString command : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        command = command.trimmed();
        if (command.startsWith(QLatin1String("screen "))) {
            const int screen = screenNamed(command.mid(7));
            if (screen < 0)
                return false;
            rig.enter(screen);
        } else if (command == QLatin1String("door open")) {
            rig.setDoorOpen(true);
        } else if (command.startsWith(QLatin1String("trays "))) {
            // A ";" already separates commands, so tray texts are written with "," instead and
            // changed back here: "empty,, running|steam 10000 600" reaches TraySetup as "empty;;
            // running|steam 10000 600".
            if (!TraySetup::apply(*rig.parallel.getTrayManager(), command.mid(6).replace(QLatin1Char(','), QLatin1Char(';'))))
                return false;
        } else if (command == QLatin1String("preparing")) {
            rig.parallel.prepareForRecipe(RecipeText::recipe(QStringLiteral("convection 18000 600")), 600);
        } else {
            // A misspelt word fails the setup, so that a row cannot pass while testing a state it
            // never reached.
            return false;
        }
    }
    return true;
}

} // namespace

// Qt Test calls each private slot as a test, and first the slot of the same name ending in _data,
// if there is one, for its rows. Each test function builds a CloudRig of its own, and does so
// again for each row, so no cookbook, shelf or connection state passes from one to the next.
class TestCloudRequests : public QObject
{
    Q_OBJECT
private slots:
    void requests_data();
    void requests();
    void pingOnEveryScreen();
    void setRecipe_data();
    void setRecipe();
    void recipeRoundTrip();
    void connectionInfo();
    void errorFollowsTheAnswer();
    void haccpExport_data();
    void haccpExport();
    void unservedRequestsAreAnswered();
    void largeRequestIsAnswered();
    void modelIds_data();
    void modelIds();
    void modelIdsChangedMeanwhile_data();
    void modelIdsChangedMeanwhile();
    void largeRequestsOfOtherKinds_data();
    void largeRequestsOfOtherKinds();
    void nextRequestWaitsForTheAnswer();
    void agentsCookingIsOnRecord_data();
    void agentsCookingIsOnRecord();
};

// Each row gives a setup for setUp, a request in protobuf text form, the exact text of the answer,
// and the rig's log entries that the request must cause, in order. An empty list of effects means
// that nothing at all may be logged, which matters most for the refused requests.
void TestCloudRequests::requests_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("effects");

    const QString ok = QStringLiteral("ok: true");
    const QString refused = QStringLiteral("ok: false");
    const QString cookingReady = QStringLiteral("screen Cooking; door open");
    const QString automatedReady = QStringLiteral("screen SprindoAutomated; door open");
    // Shelves are counted from 0, so the running or finished one, third in the text, is trayIndex
    // 2 in the requests.
    const QString running2 = QStringLiteral("trays empty,, empty,, running|name=Bread|steam 10000 600,, empty");
    const QString finished2 = QStringLiteral("trays empty,, empty,, finished|name=Bread|steam 10000 600,, empty");

    // Reading the oven.
    QTest::newRow("mode on the cleaning screen") << "screen Cleaning" << "simpleRequest: GetOperationMode"
        << "mode { mode: CleaningMode cookingType: NoCooking }" << QStringList();
    // Inside the status, the operation mode of the cleaning screen carries no cookingType, while
    // GetOperationMode on the same screen answers NoCooking. The comparison is on the whole text,
    // so both forms are pinned.
    QTest::newRow("status on the cleaning screen") << "screen Cleaning" << "simpleRequest: GetOvenStatus"
        << "ovenStatusInfo { operationMode { mode: CleaningMode } autoPreheatMode: Off autoPreheatStatus: Idle "
           "doorStatus: Closed isCooking: false }" << QStringList();
    QTest::newRow("mode on the retherm screen") << "screen Retherm" << "simpleRequest: GetOperationMode"
        << "mode { mode: CookingMode cookingType: NoCooking }" << QStringList();
    QTest::newRow("status on the retherm screen") << "screen Retherm; door open" << "simpleRequest: GetOvenStatus"
        << "ovenStatusInfo { operationMode { mode: CookingMode cookingType: NoCooking } autoPreheatMode: Off "
           "autoPreheatStatus: Idle doorStatus: Open isCooking: false }" << QStringList();
    QTest::newRow("mode on the automated screen") << "screen SprindoAutomated" << "simpleRequest: GetOperationMode"
        << "mode { mode: CookingMode cookingType: AutomatedCooking }" << QStringList();
    QTest::newRow("mode on the main screen") << "screen Main" << "simpleRequest: GetOperationMode"
        << "mode { mode: Unknown cookingType: NoCooking }" << QStringList();
    QTest::newRow("status while shelves cook") << "screen Sprindo; " + running2 << "simpleRequest: GetOvenStatus"
        << "ovenStatusInfo { operationMode { mode: CookingMode cookingType: SprindoCooking } autoPreheatMode: Off "
           "autoPreheatStatus: Idle doorStatus: Closed isCooking: true }" << QStringList();
    QTest::newRow("versions") << "" << "simpleRequest: GetVersion"
        << "versions { ui: \"0.3.6\" sib: \"\" serial: \"\" model: \"\" }" << QStringList();
    // The names come in alphabetical order, not in the order fillCookbook adds them. Requests by
    // index count the same way: 0 is "Model dish", 1 is "Roast" and 2 is "Rolls".
    QTest::newRow("all recipes") << "" << "simpleRequest: GetAllRecipes"
        << "cookbookInfo { recipename: \"Model dish\" recipename: \"Roast\" recipename: \"Rolls\" }" << QStringList();
    QTest::newRow("shadow data") << "" << "simpleRequest: GetGTRMShadowData"
        << "gtrmShadowData { cookbookVersion: \"3.1\" cookbookName: \"Kitchen\" networkInterface: \"Ethernet\" "
           "unitSize: 0 isElectricHeating: false isSpritzer: false }" << QStringList();
    // The running shelf is named "Bread [2]" but reported as "Bread", without the bracketed part.
    // Empty and blocked shelves still get an entry, with no name and 0 seconds, so an entry's
    // position remains its shelf index.
    QTest::newRow("trays") << "screen Sprindo; trays empty,, running|name=Bread [2]|steam 10000 600,, blocked"
        << "simpleRequest: TrayInfo"
        << "trayInfo { trays { recipe: \"\" remainingTime: 0 } trays { recipe: \"Bread\" remainingTime: 600 } "
           "trays { recipe: \"\" remainingTime: 0 } }" << QStringList();

    // Starting.
    QTest::newRow("start outside cooking mode") << "screen Main; door open"
        << "cooking { type: Start recipeName: \"Rolls\" }" << refused << QStringList();
    // Differs from "start by name" only in the closed door, just as the row after it differs only
    // in "preparing". Each thus shows one condition that is enough to refuse a start.
    QTest::newRow("start with the door closed") << "screen Cooking"
        << "cooking { type: Start recipeName: \"Rolls\" }" << refused << QStringList();
    QTest::newRow("start while preparing") << cookingReady + "; preparing"
        << "cooking { type: Start recipeName: \"Rolls\" }" << refused << QStringList();
    QTest::newRow("start of an unknown recipe") << cookingReady
        << "cooking { type: Start recipeName: \"Soup\" }" << refused << QStringList();
    QTest::newRow("start by name") << cookingReady << "cooking { type: Start recipeName: \"Rolls\" }" << ok
        << QStringList({"cooking started:Rolls", "board step"});
    // "Roast" is both a recipe's name and the model id of "Model dish". The logged name shows that
    // the model id is looked up first.
    QTest::newRow("start by model id before name") << cookingReady << "cooking { type: Start recipeName: \"Roast\" }"
        << ok << QStringList({"cooking started:Model dish", "board step"});
    QTest::newRow("start on the quick-start screen") << "screen Sprindo; door open"
        << "cooking { type: Start recipeName: \"Rolls\" }" << refused << QStringList();
    // On the automated screen a start with a trayIndex loads that shelf and logs no "cooking
    // started". An empty or a finished shelf takes the recipe, a running one refuses it.
    QTest::newRow("start on an empty shelf, automated") << automatedReady
        << "cooking { type: Start recipeName: \"Rolls\" trayIndex: 1 }" << ok
        << QStringList({"recipe:r-rolls", "loaded:1:Rolls"});
    QTest::newRow("start on a finished shelf, automated") << automatedReady + "; " + finished2
        << "cooking { type: Start recipeName: \"Rolls\" trayIndex: 2 }" << ok
        << QStringList({"recipe:r-rolls", "loaded:2:Rolls"});
    QTest::newRow("start on a running shelf, automated") << automatedReady + "; " + running2
        << "cooking { type: Start recipeName: \"Rolls\" trayIndex: 2 }" << refused << QStringList();
    // On the cooking screen trayIndex has another meaning than on the automated one: the running
    // shelf that is refused there is accepted here and starts an ordinary cooking. The two rows
    // below pin the other cases, an empty shelf refused and index 40 accepted.
    QTest::newRow("start on a running shelf, cooking screen") << cookingReady + "; " + running2
        << "cooking { type: Start recipeName: \"Rolls\" trayIndex: 2 }" << ok
        << QStringList({"cooking started:Rolls", "board step"});
    QTest::newRow("start on an empty shelf, cooking screen") << cookingReady
        << "cooking { type: Start recipeName: \"Rolls\" trayIndex: 1 }" << refused << QStringList();
    QTest::newRow("start on a shelf past the last, cooking screen") << cookingReady
        << "cooking { type: Start recipeName: \"Rolls\" trayIndex: 40 }" << ok
        << QStringList({"cooking started:Rolls", "board step"});

    // Stopping and unloading.
    QTest::newRow("stop on the cooking screen") << "screen Cooking" << "cooking { type: Stop recipeName: \"\" }"
        << ok << QStringList({"board step"});
    // Without a trayIndex there is no shelf to stop on the automated screen, so the same request
    // that succeeds on the cooking screen is refused.
    QTest::newRow("stop on the automated screen") << "screen SprindoAutomated"
        << "cooking { type: Stop recipeName: \"\" }" << refused << QStringList();
    // The effect depends on whether the shelf is cooking: a shelf still loading is logged as
    // "unloaded", the running one in the next row as "removed".
    QTest::newRow("unload a shelf, nothing cooking") << "screen SprindoAutomated; trays empty,, loading|steam 10000 600"
        << "cooking { type: UnloadTray recipeName: \"\" trayIndex: 1 }" << ok << QStringList({"unloaded:1"});
    QTest::newRow("unload a shelf while cooking") << "screen SprindoAutomated; " + running2
        << "cooking { type: UnloadTray recipeName: \"Bread\" trayIndex: 2 }" << ok << QStringList({"removed:2"});
    QTest::newRow("stop a shelf past the last") << "screen SprindoAutomated"
        << "cooking { type: Stop recipeName: \"\" trayIndex: 6 }" << refused << QStringList();
    QTest::newRow("unload a shelf on the cooking screen") << "screen Cooking"
        << "cooking { type: UnloadTray recipeName: \"\" trayIndex: 1 }" << refused << QStringList();

    // Recipes.
    QTest::newRow("recipe at -1") << "" << "recipeInfo { index: -1 }" << refused << QStringList();
    // With three recipes the valid indexes are 0 to 2, so 3 is the first one past the end.
    QTest::newRow("recipe at the count") << "" << "recipeInfo { index: 3 }" << refused << QStringList();
    QTest::newRow("recipe of no name") << "" << "recipeInfo { name: \"Soup\" }" << refused << QStringList();
    // With neither name nor index the request means index 0, which is the alphabetically first
    // recipe and not the first one added.
    QTest::newRow("first recipe by default") << "" << "recipeInfo { }"
        << "recipeInfo { name: \"Model dish\" numOfSteps: 1 steps { mode: Steam temperature: 100 time: 300 extras: 1 } }"
        << QStringList();
    QTest::newRow("convection levels") << "" << "recipeInfo { name: \"Rolls\" }"
        << "recipeInfo { name: \"Rolls\" numOfSteps: 1 steps { mode: Convection temperature: 180 time: 600 "
           "vellicorLevel: 2 tormeloLevel: 3 extras: 1 } }" << QStringList();
    // A step ended by the core probe is sent with ctc and no time, an endless step with time 0.
    // The agent can tell the two apart only by which field is present.
    QTest::newRow("core probe and endless") << "" << "recipeInfo { index: 1 }"
        << "recipeInfo { name: \"Roast\" numOfSteps: 2 steps { mode: Combi temperature: 160 ctc: 65 extras: 1 } "
           "steps { mode: Steam temperature: 100.5 time: 0 extras: 1 } }" << QStringList();

    // Messages, errors, model ids.
    QTest::newRow("display a message") << "" << "displayMessage { message: \"Clean the <b>filter</b>\\nnow\" }" << ok
        << QStringList({"message:Clean the <b>filter</b>\nnow"});
    // The logged numbers are the type, main code, subcode and second subcode: Warning is logged as
    // 1, followed by 2, 1 and 2 from the request.
    QTest::newRow("error warning") << "" << "error { type: Warning mainCode: 2 subCode: 1 subCode2: 2 }" << ok
        << QStringList({"error:1.2.1.2"});
    QTest::newRow("model ids") << "" << "modelIds { modelIds: \"M-1\" modelIds: \"Roast\" }" << ok
        << QStringList({"changed", "save"});
}

// Runs one row of requests_data: brings the rig into the state, asks, and compares the answer and
// then the log. Both comparisons are exact, so an additional effect fails the row as much as a
// missing one.
void TestCloudRequests::requests()
{
    QFETCH(QString, setup);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QStringList, effects);

    CloudRig rig;
    fillCookbook(rig);
    QVERIFY(setUp(rig, setup));
    // Entering screens, opening the door and filling shelves may log entries of their own. Taking
    // the log here empties it, so that only what the request causes is compared.
    rig.takeLog();
    cloud::Request parsed;
    // Parsing the text here first makes a mistyped row fail at this line, instead of it being
    // taken for a request the module refused.
    QVERIFY(google::protobuf::TextFormat::ParseFromString(request.toStdString(), &parsed));
    QCOMPARE(rig.ask(request), answer);
    QCOMPARE(rig.takeLog(), effects);
}

// Ping must be answered whatever the oven shows. The loop goes through the enum itself, so a
// screen added later is covered without a change here, and a failure names the screen.
void TestCloudRequests::pingOnEveryScreen()
{
    CloudRig rig;
    const QMetaEnum screens = QMetaEnum::fromType<Q9ScreenSwitcher::Screens>();
    for (int i = 0; i < screens.keyCount(); ++i) {
        rig.enter(screens.value(i));
        QVERIFY2(rig.ask(QStringLiteral("simpleRequest: Ping")) == QLatin1String("ok: true"), screens.key(i));
    }
}

void TestCloudRequests::setRecipe_data()
{
    QTest::addColumn<QString>("recipe");
    // The recipe as stored ("algo temperature time ctc extras moisture humidity" per step), or empty when refused.
    QTest::addColumn<QString>("stored");

    // Repeats one step block n times, joined by spaces: steps(2, steam) gives "steps { ... } steps
    // { ... }". The count of blocks is independent of numOfSteps, which lets rows make the two
    // disagree.
    const auto steps = [](int n, const QString& step) {
        QStringList all;
        for (int i = 0; i < n; ++i)
            all << QStringLiteral("steps { %1 }").arg(step);
        return all.join(QLatin1Char(' '));
    };
    const QString steam = QStringLiteral("mode: Steam temperature: 100 time: 60");
    // Degrees become hundredths and the rest is cut off, not rounded: 72.339 * 100 = 7233.9 is
    // stored as 7233. The first step names no extras and gets 1, the second keeps its 17.
    QTest::newRow("conversions") << "name: \"Bread\" numOfSteps: 2 steps { mode: Combi temperature: 180.5 ctc: 72.339 } "
                                    "steps { mode: Retherm temperature: 120 time: 90 extras: 17 }"
                                 << "2 18050 0 7233 1 0 0; 4 12000 90 0 17 0 0";
    // The stored text ends with moisture and then humidity, the other way round from the request:
    // vellicorLevel 2 is the final 2 and tormeloLevel 3 the 3 before it.
    QTest::newRow("convection levels") << "name: \"Bread\" numOfSteps: 1 steps { mode: Convection temperature: 200 "
                                          "time: 300 vellicorLevel: 2 tormeloLevel: 3 }"
                                       << "3 20000 300 0 1 3 2";
    QTest::newRow("levels of a steam step ignored") << "name: \"Bread\" numOfSteps: 1 steps { mode: Steam "
                                                       "temperature: 100 time: 300 vellicorLevel: 2 tormeloLevel: 3 }"
                                                    << "1 10000 300 0 1 0 0";
    // A step with neither time nor ctc is accepted and stored with 0 for both, which makes it
    // endless. This differs from a ctc of 0 sent explicitly, which rows below show to be refused.
    QTest::newRow("no stop, smoker") << "name: \"Ham\" numOfSteps: 1 steps { mode: Smoker temperature: 40.5 }"
                                     << "7 4050 0 0 1 0 0";
    QTest::newRow("25 steps keep 20") << "name: \"Long\" numOfSteps: 25 " + steps(25, steam)
                                      << QVector<QString>(20, QStringLiteral("1 10000 60 0 1 0 0")).toList().join(QStringLiteral("; "));
    // Steps past the 20 a recipe holds are dropped unread: a stop they carry
    // that a kept step could not have costs the recipe nothing.
    const QString twenty = QVector<QString>(20, QStringLiteral("1 10000 60 0 1 0 0")).toList().join(QStringLiteral("; "));
    QTest::newRow("dropped 21st with a core stop of 0")
        << "name: \"Long\" numOfSteps: 21 " + steps(20, steam) + " steps { mode: Combi temperature: 160 ctc: 0 }"
        << twenty;
    QTest::newRow("dropped 21st with a negative time")
        << "name: \"Long\" numOfSteps: 21 " + steps(20, steam) + " steps { mode: Steam temperature: 100 time: -5 }"
        << twenty;
    // The counterpart of the two rows above: the same bad step in 20th place is kept, so it is
    // checked and refuses the whole recipe. The limit between dropped and checked lies exactly
    // between the 20th and the 21st step.
    QTest::newRow("kept 20th with a core stop of 0")
        << "name: \"Long\" numOfSteps: 21 " + steps(19, steam) + " steps { mode: Combi temperature: 160 ctc: 0 } "
            + steps(1, steam)
        << "";
    // numOfSteps decides how many of the carried steps count: 1 of 3 is stored. The opposite case,
    // 3 named and 2 carried, is refused further down.
    QTest::newRow("fewer used than carried") << "name: \"Short\" numOfSteps: 1 " + steps(3, steam)
                                             << "1 10000 60 0 1 0 0";
    // What no recipe screen would let a cook enter is refused, nothing stored.
    QTest::newRow("negative count") << "name: \"None\" numOfSteps: -1 " + steps(1, steam) << "";
    // The smallest 32-bit integer has no positive counterpart, so it would overflow in code that
    // negates a count or subtracts from it.
    QTest::newRow("lowest count") << "name: \"None\" numOfSteps: -2147483648 " + steps(1, steam) << "";
    // This row and the next enclose the upper limit of steam: 130 is accepted and stored as 13000,
    // 130.5 is refused.
    QTest::newRow("steam at its highest") << "name: \"Hot\" numOfSteps: 1 steps { mode: Steam temperature: 130 time: 60 }"
                                          << "1 13000 60 0 1 0 0";
    QTest::newRow("steam above its range") << "name: \"Hot\" numOfSteps: 1 steps { mode: Steam temperature: 130.5 time: 60 }"
                                           << "";
    QTest::newRow("20 million degrees") << "name: \"Hot\" numOfSteps: 1 steps { mode: Combi temperature: 2e7 time: 60 }"
                                        << "";
    QTest::newRow("below absolute zero") << "name: \"Cold\" numOfSteps: 1 steps { mode: Combi temperature: -273000 time: 60 }"
                                         << "";
    QTest::newRow("below the lowest cabinet temperature")
        << "name: \"Cold\" numOfSteps: 1 steps { mode: Convection temperature: 29.99 time: 60 }" << "";
    QTest::newRow("core of a million degrees") << "name: \"Core\" numOfSteps: 1 steps { mode: Combi temperature: 160 ctc: 1e6 }"
                                               << "";
    QTest::newRow("core above the probe's range") << "name: \"Core\" numOfSteps: 1 steps { mode: Combi temperature: 160 ctc: 99.5 }"
                                                  << "";
    // Both ends of the probe's range are allowed, 20 and 99 degrees. The rows around this one
    // refuse 19 and 99.5.
    QTest::newRow("core at the probe's ends") << "name: \"Core\" numOfSteps: 2 steps { mode: Combi temperature: 160 ctc: 99 } "
                                                 "steps { mode: Steam temperature: 100 ctc: 20 }"
                                              << "2 16000 0 9900 1 0 0; 1 10000 0 2000 1 0 0";
    QTest::newRow("core below the probe's range") << "name: \"Core\" numOfSteps: 1 steps { mode: Steam temperature: 100 ctc: 19 }"
                                                  << "";
    // 60 degrees is well within the probe's range, so it is the smoker mode that makes the step
    // unacceptable.
    QTest::newRow("core target on a smoker step") << "name: \"Ham\" numOfSteps: 1 steps { mode: Smoker temperature: 40 ctc: 60 }"
                                                  << "";
    // A core stop is judged as sent: one that truncates to 0 hundredths would
    // be stored as an endless step, one that truncates into the range would
    // pass as a value the agent never sent.
    QTest::newRow("core stop of 0") << "name: \"Core\" numOfSteps: 1 steps { mode: Combi temperature: 160 ctc: 0 }" << "";
    // 0.005 * 100 = 0.5 is cut to 0. Checked only after the conversion, this step would look like
    // one without a stop and cook without end.
    QTest::newRow("core stop of 0.005") << "name: \"Core\" numOfSteps: 1 steps { mode: Combi temperature: 160 ctc: 0.005 }"
                                        << "";
    QTest::newRow("core stop of -0.005") << "name: \"Core\" numOfSteps: 1 steps { mode: Combi temperature: 160 ctc: -0.005 }"
                                         << "";
    QTest::newRow("core stop of 0 on a smoker step") << "name: \"Ham\" numOfSteps: 1 steps { mode: Smoker temperature: 40 ctc: 0 }"
                                                     << "";
    QTest::newRow("core stop of 0 after a good step") << "name: \"Core\" numOfSteps: 2 steps { mode: Combi temperature: 160 "
                                                         "ctc: 65 } steps { mode: Steam temperature: 100 ctc: 0 }" << "";
    // 99.004 * 100 = 9900.4 is cut to 9900, exactly the upper limit. Only a check of the value as
    // sent can refuse it.
    QTest::newRow("core just above the range, truncated into it")
        << "name: \"Core\" numOfSteps: 1 steps { mode: Combi temperature: 160 ctc: 99.004 }" << "";
    QTest::newRow("core just below the range") << "name: \"Core\" numOfSteps: 1 steps { mode: Steam temperature: 100 ctc: 19.999 }"
                                               << "";
    // 20.009 lies in the range as sent, so it is accepted, and the 2000.9 hundredths are stored as
    // 2000.
    QTest::newRow("core stop truncated toward zero") << "name: \"Core\" numOfSteps: 1 steps { mode: Combi temperature: 160 "
                                                        "ctc: 20.009 }" << "2 16000 0 2000 1 0 0";
    // A day has 24 * 3600 = 86400 seconds. The longest time accepted is one second less, 86399, or
    // 23:59:59.
    QTest::newRow("time beyond a day") << "name: \"Long\" numOfSteps: 1 steps { mode: Steam temperature: 100 time: 86400 }"
                                       << "";
    QTest::newRow("time of a whole day") << "name: \"Long\" numOfSteps: 1 steps { mode: Steam temperature: 100 time: 86399 }"
                                         << "1 10000 86399 0 1 0 0";
    QTest::newRow("humidification below 0") << "name: \"Bread\" numOfSteps: 1 steps { mode: Convection temperature: 200 "
                                               "time: 300 vellicorLevel: -5 }" << "";
    QTest::newRow("humidification above 5") << "name: \"Bread\" numOfSteps: 1 steps { mode: Convection temperature: 200 "
                                               "time: 300 vellicorLevel: 6 }" << "";
    QTest::newRow("moisture 99999") << "name: \"Bread\" numOfSteps: 1 steps { mode: Convection temperature: 200 "
                                       "time: 300 tormeloLevel: 99999 }" << "";
    QTest::newRow("levels at their highest") << "name: \"Bread\" numOfSteps: 1 steps { mode: Convection temperature: 200 "
                                                "time: 300 vellicorLevel: 5 tormeloLevel: 5 }"
                                             << "3 20000 300 0 1 5 5";
    // As a signed number -1 has every bit set, so it would switch on every extra at once, among
    // them bits that no screen sets.
    QTest::newRow("extras -1") << "name: \"Bread\" numOfSteps: 1 steps { mode: Steam temperature: 100 time: 60 extras: -1 }"
                               << "";
    QTest::newRow("extras bit no screen sets") << "name: \"Bread\" numOfSteps: 1 steps { mode: Steam temperature: 100 "
                                                  "time: 60 extras: 4 }" << "";
    // The temperature limit depends on the extras here: with the same value 4194305, which is 2^22
    // + 1, a Combi step is refused at 210 degrees and accepted at 200 in the next row.
    QTest::newRow("hot smoker above 200 C") << "name: \"Ham\" numOfSteps: 1 steps { mode: Combi temperature: 210 "
                                               "time: 60 extras: 4194305 }" << "";
    QTest::newRow("hot smoker at 200 C") << "name: \"Ham\" numOfSteps: 1 steps { mode: Combi temperature: 200 "
                                            "time: 60 extras: 4194305 }" << "2 20000 60 0 4194305 0 0";
    QTest::newRow("name of 100 characters") << "name: \"" + QString(100, QLatin1Char('n')) + "\" numOfSteps: 1 " + steps(1, steam)
                                            << "1 10000 60 0 1 0 0";
    QTest::newRow("name of 101 characters") << "name: \"" + QString(101, QLatin1Char('n')) + "\" numOfSteps: 1 " + steps(1, steam)
                                            << "";
    QTest::newRow("name of 200000 characters")
        << "name: \"" + QString(200000, QLatin1Char('n')) + "\" numOfSteps: 1 " + steps(1, steam) << "";
    // A recipe is taken whole or not at all: the first step is good, yet nothing may be stored
    // once the second is refused.
    QTest::newRow("a bad step after good ones") << "name: \"Bread\" numOfSteps: 2 " + steps(1, steam)
            + " steps { mode: Steam temperature: 100 time: 60 extras: -1 }" << "";
    QTest::newRow("no steps") << "name: \"None\" numOfSteps: 0 " + steps(1, steam) << "";
    QTest::newRow("more steps named than carried") << "name: \"Short\" numOfSteps: 3 " + steps(2, steam) << "";
    // In hundredths this would be 3e9, above the 2147483647 that a 32-bit int can hold, so the
    // value has to be refused before it is converted.
    QTest::newRow("temperature too large") << "name: \"Hot\" numOfSteps: 1 steps { mode: Steam temperature: 3e7 time: 1 }"
                                           << "";
    // Each ordered comparison with NaN is false. A check that only asks whether a value is too low
    // or too high would let it through.
    QTest::newRow("temperature not a number") << "name: \"Hot\" numOfSteps: 1 steps { mode: Steam temperature: nan time: 1 }"
                                              << "";
    QTest::newRow("core temperature infinite") << "name: \"Hot\" numOfSteps: 1 steps { mode: Steam temperature: 1 ctc: inf }"
                                               << "";
    QTest::newRow("negative time") << "name: \"Back\" numOfSteps: 1 steps { mode: Steam temperature: 1 time: -5 }" << "";
    QTest::newRow("empty name") << "name: \"\" numOfSteps: 1 " + steps(1, steam) << "";
    // Recipe names end up in the HACCP records, which are lines of fields separated by ";". With a
    // line break in it, a name could begin a line of its own that reads as a further record, as
    // the "!;302;0" here would.
    QTest::newRow("line break in the name") << "name: \"Bread\\n!;302;0\" numOfSteps: 1 " + steps(1, steam) << "";
}

// Sends the row's recipe and follows it through: refused, with the cookbook, the log and the
// recipe count untouched and a reason on stderr; or stored, announced, saved, and readable again
// by the agent.
void TestCloudRequests::setRecipe()
{
    QFETCH(QString, recipe);
    QFETCH(QString, stored);

    CloudRig rig;
    fillCookbook(rig);
    rig.takeLog();
    const int before = rig.cookbooks.cookbook.getAllRecipes().size();
    // Has to exist before the request is sent, because the reason for a refusal is written while
    // the request is handled.
    StderrCapture err;
    const QString answer = rig.ask("setRecipe { " + recipe + " }");
    if (stored.isEmpty()) {
        QCOMPARE(answer, QStringLiteral("ok: false"));
        QCOMPARE(rig.cookbooks.cookbook.getAllRecipes().size(), before);
        QCOMPARE(rig.takeLog(), QStringList());
        QVERIFY(!err.text().isEmpty());
        return;
    }
    QCOMPARE(answer, QStringLiteral("ok: true"));
    // Announced, and saved after the answer.
    QCOMPARE(rig.takeLog(), QStringList({"changed", "save"}));
    // The row's text is parsed a second time to get at the recipe's name, which spares the table a
    // column for it.
    const auto message = cloudtest::fromText<cloud::Request>("setRecipe { " + recipe + " }");
    const Recipe* added = rig.cookbooks.cookbook.getRecipeByName(QString::fromStdString(message.setrecipe().name()));
    QVERIFY(added);
    // The request carries no id, so the cookbook has to give the new recipe one.
    QVERIFY(!added->getID().isEmpty());
    QStringList steps;
    for (const auto& step : added->getAllSteps()) {
        steps << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(step->getAlgo())
                     .arg(step->getTemperature())
                     .arg(step->getTime())
                     .arg(step->getCTC())
                     .arg(step->getExtras())
                     .arg(step->getAddMoisture())
                     .arg(step->getHumidificationSettings());
    }
    QCOMPARE(steps.isEmpty() ? QStringLiteral("-") : steps.join(QStringLiteral("; ")), stored);
    // Read back by the agent as it is kept.
    const int at = rig.cookbooks.cookbook.getAllRecipes().indexOf(const_cast<Recipe*>(added));
    const QString info = rig.ask(QStringLiteral("recipeInfo { index: %1 }").arg(at));
    // The space after the number is part of the search, so that "numOfSteps: 2 " is not found in
    // "numOfSteps: 20 ". The answer is cut to 200 characters to keep the failure message short.
    QVERIFY2(info.contains(QStringLiteral("numOfSteps: %1 ").arg(steps.size())), qPrintable(info.left(200)));
}

void TestCloudRequests::recipeRoundTrip()
{
    // A recipe read from the oven and sent back comes in as it went out.
    CloudRig rig;
    fillCookbook(rig);
    const QString rolls = rig.ask(QStringLiteral("recipeInfo { name: \"Rolls\" }"));
    QVERIFY(rolls.startsWith(QLatin1String("recipeInfo { name: \"Rolls\"")));
    // Removes the leading "recipeInfo " and leaves "{ name: ... }". Answer and request use the
    // same field names for a recipe, so this body can be sent back behind "setRecipe".
    QString copy = rolls.mid(QStringLiteral("recipeInfo ").size());
    // The copy needs a name of its own, or the lookup below could find the original and prove
    // nothing. Once the name is changed back, the two answers must match to the letter, levels and
    // extras included.
    copy.replace(QStringLiteral("\"Rolls\""), QStringLiteral("\"Rolls again\""));
    QCOMPARE(rig.ask("setRecipe " + copy), QStringLiteral("ok: true"));
    QString back = rig.ask(QStringLiteral("recipeInfo { name: \"Rolls again\" }"));
    QCOMPARE(back.replace(QStringLiteral("Rolls again"), QStringLiteral("Rolls")), rolls);
}

void TestCloudRequests::connectionInfo()
{
    CloudRig rig;
    struct Step
    {
        const char* request;
        const char* answer;
        QStringList effects;
    };
    // The steps run in order on one rig, and each depends on the state the earlier ones left. Only
    // the sender "gtrm" is heard, exactly as written: no sender, capitals or a space at the end
    // are refused. A repeated "connected" is answered with ok but reports no change. The refused
    // disconnect from "other" leaves the state alone, since the one from "gtrm" after it still
    // logs "cloud:false".
    const QList<Step> steps {
        {"connectionInfo { isConnected: true }", "ok: false", {}},
        {"connectionInfo { isConnected: true } senderId: \"GTRM\"", "ok: false", {}},
        {"connectionInfo { isConnected: true } senderId: \"gtrm \"", "ok: false", {}},
        {"connectionInfo { isConnected: true } senderId: \"gtrm\"", "ok: true", {"cloud:true"}},
        {"connectionInfo { isConnected: true } senderId: \"gtrm\"", "ok: true", {}},
        {"connectionInfo { isConnected: false } senderId: \"other\"", "ok: false", {}},
        {"connectionInfo { isConnected: false } senderId: \"gtrm\"", "ok: true", {"cloud:false"}},
        // The simple request of the same name carries no state.
        {"simpleRequest: ConnectionInfo senderId: \"gtrm\"", "ok: false", {}},
    };
    for (const Step& step : steps) {
        QCOMPARE(rig.ask(QString::fromLatin1(step.request)), QString::fromLatin1(step.answer));
        QCOMPARE(rig.takeLog(), step.effects);
    }
    QVERIFY(!rig.module->isGtrmConnectedToCloud());
}

// Checks the order inside the module: the answer to an error request is sent before errorReceived
// goes out, so the agent does not have to wait for whatever the signal sets off.
void TestCloudRequests::errorFollowsTheAnswer()
{
    CloudRig rig;
    // The first number is 42 because errors raised by the agent carry it too, as the last
    // comparison shows. The reset by main code 5 is expected to find and remove this entry.
    rig.errors.createError(42, 5, 0, 0);
    QVERIFY(rig.errors.getErrorList().size() == 1);
    // Within the signal, the answer must already be on its way.
    bool answeredFirst = false;
    // The lambda runs inside the emit and captures locals by reference, so the signal may not be
    // emitted after this function ends. It receives on the agent's socket right there: had the
    // answer not been sent yet, nothing would arrive and answeredFirst would stay false.
    QObject::connect(rig.module, &ConnectivityQuantelixGtrm::errorReceived, [&] {
        // An answer can be received only once. It is therefore kept in the rig, where ask can
        // still get at it for the comparison below.
        rig.earlyAnswer = linktest::receive(rig.agent, 2000);
        answeredFirst = !rig.earlyAnswer.isEmpty();
    });
    rig.takeLog();
    QCOMPARE(rig.ask(QStringLiteral("error { type: Reset mainCode: 5 }")), QStringLiteral("ok: true"));
    QVERIFY(answeredFirst);
    QCOMPARE(rig.takeLog(), QStringList({"error:4.5.0.0"}));
    QVERIFY(rig.errors.getErrorList().isEmpty());

    // Any other type raises it.
    QCOMPARE(rig.ask(QStringLiteral("error { type: Critical mainCode: 2 subCode: 3 }")), QStringLiteral("ok: true"));
    // The reset emptied the list, so the one entry is the error just raised. It is stored with the
    // agent's 42 in front of the request's codes 2 and 3.
    QCOMPARE(rig.errors.getErrorList().size(), 1);
    QCOMPARE(rig.errors.getErrorList().first().toString(), Error(42, 2, 3, 0).toString());
}

void TestCloudRequests::haccpExport_data()
{
    QTest::addColumn<QString>("folder"); // below the working folder; "ABS/" in front makes it absolute
    QTest::addColumn<bool>("written");

    // The accepted folders all lead to the same real one, directly, by "..", or by a link. A
    // relative "usb" is refused although such a folder exists below the working folder.
    QTest::newRow("existing folder") << "ABS/usb" << true;
    QTest::newRow("through a parent reference") << "ABS/usb/../usb" << true;
    QTest::newRow("through a link") << "ABS/link" << true;
    QTest::newRow("relative folder") << "usb" << false;
    QTest::newRow("missing folder") << "ABS/nowhere" << false;
    QTest::newRow("a file") << "ABS/usb/file.txt" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCloudRequests::haccpExport()
{
    QFETCH(QString, folder);
    QFETCH(bool, written);

    CloudRig rig;
    // One record in a log file gives the export something to hold; its ";404;0" is looked for in
    // the exported file at the end.
    QVERIFY(rig.work.write(QStringLiteral("log/00000001.log"), "!;1;2024.3.5;14.00.00;404;0\r\n"));
    // Creates the "usb" folder and also the plain file that the row "a file" names as its
    // destination.
    QVERIFY(rig.work.write(QStringLiteral("usb/file.txt"), "x"));
    QVERIFY(QFile::link(rig.work.filePath(QStringLiteral("usb")), rig.work.filePath(QStringLiteral("link"))));
    folder.replace(QStringLiteral("ABS/"), rig.work.path() + QLatin1Char('/'));

    // Built as a message and not as text, so that the path of the temporary folder needs no
    // quoting or escaping.
    cloud::Request request;
    request.mutable_haccp()->set_exportdestinationfolder(folder.toStdString());
    StderrCapture err;
    const QByteArray bytes = rig.askBytes(QByteArray::fromStdString(request.SerializeAsString()));
    cloud::Response response;
    QVERIFY(response.ParseFromArray(bytes.constData(), bytes.size()));
    // A refused export is answered with the same kind of response as a successful one, only with
    // an empty path. It is not answered with "ok: false" as other refused requests are.
    QVERIFY(response.has_haccpexportdata());
    const QString path = QString::fromStdString(response.haccpexportdata().exportfilepath());
    if (!written) {
        QCOMPARE(path, QString());
        QVERIFY(err.text().contains("HACCP export refused"));
        return;
    }
    // The program's own name, in the folder as it really is.
    const QString real = QFileInfo(rig.work.filePath(QStringLiteral("usb"))).canonicalFilePath();
    QCOMPARE(QFileInfo(path).path(), real);
    QVERIFY(QFileInfo(path).fileName().endsWith(QLatin1String("HACCPEXPORT.dat")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains(";404;0"));
    // The logs stay.
    QVERIFY(rig.work.exists(QStringLiteral("log/00000001.log")));
    // A second export never replaces the first.
    const QByteArray again = rig.askBytes(QByteArray::fromStdString(request.SerializeAsString()));
    // Parsing clears the message first, so the response can be used again without keeping the
    // first path.
    QVERIFY(response.ParseFromArray(again.constData(), again.size()));
    QVERIFY(QString::fromStdString(response.haccpexportdata().exportfilepath()) != path);
    QVERIFY(QFile::exists(path));
}

// A REQ socket waits for a reply to each request it sends, so a request without one would leave
// the agent stuck. Each block sends something the module cannot serve and expects "ok: false",
// along with a line on stderr that tells the cases apart.
void TestCloudRequests::unservedRequestsAreAnswered()
{
    CloudRig rig;
    {
        StderrCapture err;
        QCOMPARE(rig.ask(QStringLiteral("senderId: \"gtrm\"")), QStringLiteral("ok: false"));
        QVERIFY(err.text().contains("unknwn request\n"));
    }
    {
        // A simple request of a value the schema does not list.
        StderrCapture err;
        // The two bytes are field 1 as a varint with the value 99 (0x63). The answer 0800 is field
        // 1 with 0, which is "ok: false" on the wire; 0801 in the tests below is "ok: true".
        const QByteArray answer = rig.askBytes(QByteArray::fromHex("0863"));
        QCOMPARE(answer, QByteArray::fromHex("0800"));
        QVERIFY(err.text().contains("unknwn request\n"));
    }
    {
        // Bytes that do not parse, and a cooking request without its recipe.
        StderrCapture err;
        QCOMPARE(rig.askBytes(QByteArray::fromHex("ffff")), QByteArray::fromHex("0800"));
        // A cooking message that holds only its type. The recipe name has to be present, which is
        // why the Stop requests in requests_data carry an empty one.
        QCOMPARE(rig.askBytes(QByteArray::fromHex("12020801")), QByteArray::fromHex("0800"));
        QVERIFY(err.text().contains("does not parse"));
    }
    {
        // A handler that fails still answers, and the next request is served.
        auto failing = QObject::connect(rig.module, &ConnectivityQuantelixGtrm::showMessageRequested,
                                        [] { throw std::runtime_error("no screen"); });
        StderrCapture err;
        // The exception leaves the connected lambda, passes through the emit and has to be caught
        // in the module, which turns it into "ok: false" and logs its text.
        QCOMPARE(rig.ask(QStringLiteral("displayMessage { message: \"hi\" }")), QStringLiteral("ok: false"));
        QVERIFY(err.text().contains("no screen"));
        QObject::disconnect(failing);
        QCOMPARE(rig.ask(QStringLiteral("simpleRequest: Ping")), QStringLiteral("ok: true"));
    }
}

// A cookbook's worth of model ids, well over nanomsg's default limit of
// 1 MiB: answered, and every id arrives.
void TestCloudRequests::largeRequestIsAnswered()
{
    CloudRig rig;
    fillCookbook(rig);
    cloud::Request request;
    // Each id has 6 + 6 + 1 + 40 = 53 characters, so 30000 of them make 1,590,000 bytes of text
    // alone. That is above the 1536 * 1024 = 1,572,864 checked below.
    constexpr int Ids = 30000;
    for (int i = 0; i < Ids; ++i)
        request.mutable_modelids()->add_modelids(
            QStringLiteral("MODEL-%1-%2").arg(i, 6, 10, QLatin1Char('0')).arg(QString(40, QLatin1Char('x'))).toStdString());
    const QByteArray bytes = QByteArray::fromStdString(request.SerializeAsString());
    // Guards the test itself: with shorter or fewer ids it would still pass, but no longer say
    // anything about large messages.
    QVERIFY2(bytes.size() > 1536 * 1024, qPrintable(QString::number(bytes.size())));

    const QByteArray answer = rig.askBytes(bytes);
    cloud::Response response;
    QVERIFY2(!answer.isEmpty(), "no answer");
    QVERIFY(response.ParseFromArray(answer.constData(), answer.size()));
    QVERIFY(response.has_ok() && response.ok());
    // The last id in the request is looked up, which a message cut short on the way would have
    // lost.
    QVERIFY(rig.cookbooks.cookbook.hasModelId(QStringLiteral("MODEL-029999-") + QString(40, QLatin1Char('x'))));
    QCOMPARE(rig.ask(QStringLiteral("simpleRequest: Ping")), QStringLiteral("ok: true"));
}

namespace {

// The cookbook's model ids as "id=recipe name" ("id=" without recipe).
QStringList modelIdsOf(const Cookbook& book)
{
    QStringList ids;
    // The map yields ids in key order, while the expected lists are sorted as whole "id=name"
    // texts. The two orders agree only as long as no test id is the beginning of another: with
    // "M-1" and "M-10", "M-10=" would sort first because "0" comes before "=".
    const QMap<QString, Recipe*>& all = book.getModelIds();
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        ids << it.key() + QLatin1Char('=') + (it.value() ? it.value()->getName() : QString());
    return ids;
}

QByteArray modelIdsRequest(const QList<QByteArray>& ids)
{
    cloud::Request request;
    // Makes the modelIds part present even when the list is empty. Without this call the row
    // "none" would send a request of no kind, which is answered with "ok: false".
    request.mutable_modelids();
    for (const QByteArray& id : ids)
        request.mutable_modelids()->add_modelids(id.toStdString());
    return QByteArray::fromStdString(request.SerializeAsString());
}

// Enough ids for the request to be read on the request thread.
QList<QByteArray> fillerIds(int count)
{
    // Each id appears twice: 20000 gives FILL-000000 to FILL-009999 and then the same again. A
    // count of 0 gives an empty list; a count of 1 is not allowed, as count / 2 would then be a
    // division by 0. The fixed width keeps any id from being the beginning of another.
    QList<QByteArray> ids;
    for (int i = 0; i < count; ++i)
        ids << QByteArray("FILL-") + QByteArray::number(i % (count / 2)).rightJustified(6, '0');
    return ids;
}

} // namespace

// Each id once, an id that has a recipe keeps it, whether the request is
// read at once or on the request thread.
void TestCloudRequests::modelIds_data()
{
    QTest::addColumn<QList<QByteArray>>("ids");
    QTest::addColumn<int>("filler"); // ids more, half of them repeats
    QTest::addColumn<QStringList>("expected"); // besides "Roast=Model dish" and the filler

    const QList<QByteArray> repeats{"M-1", "M-1", "M-2", "M-1"};
    const QStringList addedOnce{"M-1=", "M-2="};
    QTest::newRow("repeats, short") << repeats << 0 << addedOnce;
    QTest::newRow("repeats, long") << repeats << 20000 << addedOnce;
    // "Roast" already belongs to "Model dish". Sending it again must not make it an id without a
    // recipe.
    const QList<QByteArray> present{"Roast", "M-3"};
    QTest::newRow("present id, short") << present << 0 << QStringList{"M-3="};
    QTest::newRow("present id, long") << present << 20000 << QStringList{"M-3="};
    // Bytes that are no UTF-8 become the same text.
    const QList<QByteArray> odd{"Ofen-\xc3\xa4", "\xff", "\xfe"};
    // The bytes ff and fe both decode to the replacement character U+FFFD, so two different ids in
    // the request end up as a single one in the cookbook.
    const QStringList oddAdded{QStringLiteral("Ofen-\u00e4="), QStringLiteral("\ufffd=")};
    QTest::newRow("odd bytes, short") << odd << 0 << oddAdded;
    QTest::newRow("odd bytes, long") << odd << 20000 << oddAdded;
    QTest::newRow("none") << QList<QByteArray>() << 0 << QStringList();
}

void TestCloudRequests::modelIds()
{
    QFETCH(QList<QByteArray>, ids);
    QFETCH(int, filler);
    QFETCH(QStringList, expected);

    CloudRig rig;
    fillCookbook(rig);
    rig.takeLog();
    const QByteArray bytes = modelIdsRequest(ids + fillerIds(filler));
    // Makes sure that each row takes the way it is meant to: with filler the request is larger
    // than InlineRequestBytes, without it is not. If that limit is changed, this line shows which
    // rows no longer test what they are named for.
    QCOMPARE(bytes.size() > int(ConnectivityQuantelixGtrm::Impl::InlineRequestBytes), filler > 0);
    QCOMPARE(rig.askBytes(bytes), QByteArray::fromHex("0801"));
    // Expected in every row, also in "none", where no id is sent: the request is announced and
    // saved once, however many ids it carries.
    QCOMPARE(rig.takeLog(), QStringList({"changed", "save"}));

    expected << QStringLiteral("Roast=Model dish");
    for (const QByteArray& id : fillerIds(filler))
        expected << QString::fromLatin1(id) + QLatin1Char('=');
    // The filler lists each id twice, but the cookbook keeps it once. Sorting then brings the list
    // into the order that modelIdsOf returns.
    expected.removeDuplicates();
    std::sort(expected.begin(), expected.end());
    QCOMPARE(modelIdsOf(rig.cookbooks.cookbook), expected);
    QCOMPARE(rig.ask(QStringLiteral("simpleRequest: Ping")), QStringLiteral("ok: true"));
}

// The cookbook changes while the request thread prepares the ids: they are
// added to what it holds then, and the change stays.
void TestCloudRequests::modelIdsChangedMeanwhile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected"); // besides the filler

    QTest::newRow("an id assigned") << "assign" << QStringList{"M-1=", "Roast=Model dish", "Set=Rolls"};
    // Deleting a recipe keeps its model id but leaves it without a recipe, hence "Roast=". After a
    // swap the ids are those of the other cookbook, so "Roast" is gone altogether.
    QTest::newRow("a recipe with an id deleted") << "delete" << QStringList{"M-1=", "Roast="};
    QTest::newRow("another cookbook") << "swap" << QStringList{"M-1=", "Other="};
}

void TestCloudRequests::modelIdsChangedMeanwhile()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);

    CloudRig rig;
    fillCookbook(rig);
    Cookbook& book = rig.cookbooks.cookbook;
    // Sent without waiting for the answer. The test has to step in between the moment the request
    // is taken and the moment its ids are added, which a plain ask would run straight through.
    linktest::send(rig.agent, modelIdsRequest(QList<QByteArray>{"M-1"} + fillerIds(20000)));
    // The poll that takes the request hands it to the request thread; what
    // it prepares is applied once the event loop runs.
    QVERIFY(QTest::qWaitFor([&] {
        // The paused link is the sign that the request has been taken and is not yet answered. No
        // event loop runs between the end of this wait and the start of the next, so the change
        // made below comes before the prepared ids are applied.
        rig.polled.poll();
        return rig.requestLink->isPaused();
    }, CloudRig::WaitMs));
    // Declared outside the branch because after the swap it holds the rig's former recipes and
    // ids, which thus stay alive until the test ends.
    Cookbook other;
    if (change == QLatin1String("assign")) {
        book.setModelId(QStringLiteral("Set"), book.getRecipeByName(QStringLiteral("Rolls")));
    } else if (change == QLatin1String("delete")) {
        book.removeRecipe(book.getRecipeByName(QStringLiteral("Model dish")));
    } else {
        other.addModelId(QStringLiteral("Other"));
        book.swap(other);
    }
    QByteArray answer;
    // Polling lets the link work, and qWaitFor runs the event loop between the attempts, which
    // applies the prepared ids. Each attempt waits only briefly for the answer so that both keep
    // going.
    QVERIFY(QTest::qWaitFor([&] {
        rig.polled.poll();
        return !(answer = linktest::receive(rig.agent, 10)).isEmpty();
    }, CloudRig::WaitMs));
    QCOMPARE(answer, QByteArray::fromHex("0801"));
    // A link left paused would take no further request, from this agent or another.
    QVERIFY(!rig.requestLink->isPaused());

    for (const QByteArray& id : fillerIds(20000))
        expected << QString::fromLatin1(id) + QLatin1Char('=');
    expected.removeDuplicates();
    std::sort(expected.begin(), expected.end());
    QCOMPARE(modelIdsOf(book), expected);
}

// Long requests of other kinds are read on the request thread as well and
// answered as short ones are.
void TestCloudRequests::largeRequestsOfOtherKinds_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<QString>("logged");

    cloud::Request message;
    // A message that is too long is shortened, not refused: MaxMessageLength - 1 characters and an
    // ellipsis, so MaxMessageLength in all.
    message.mutable_displaymessage()->set_message(std::string(100000, 'W'));
    QTest::newRow("message") << QByteArray::fromStdString(message.SerializeAsString()) << QByteArray::fromHex("0801")
                             << QStringList{QStringLiteral("message:") + QString(PeerText::MaxMessageLength - 1, QLatin1Char('W'))
                                            + QChar(0x2026)}
                             << QString();
    cloud::Request recipe;
    // All but the name is acceptable, one steam step at 100 degrees without a stop, so the refusal
    // can only come from the name being longer than 100 characters.
    recipe.mutable_setrecipe()->set_name(std::string(100000, 'n'));
    recipe.mutable_setrecipe()->set_numofsteps(1);
    recipe.mutable_setrecipe()->add_steps()->set_mode(cloud::RecipeStep::Steam);
    recipe.mutable_setrecipe()->mutable_steps(0)->set_temperature(100);
    QTest::newRow("recipe of a long name") << QByteArray::fromStdString(recipe.SerializeAsString())
                                           << QByteArray::fromHex("0800") << QStringList() << "recipe refused";
    QTest::newRow("bytes that do not parse") << QByteArray(100000, '\xff') << QByteArray::fromHex("0800")
                                             << QStringList() << "does not parse";
}

void TestCloudRequests::largeRequestsOfOtherKinds()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, effects);
    QFETCH(QString, logged);

    CloudRig rig;
    fillCookbook(rig);
    rig.takeLog();
    StderrCapture err;
    QCOMPARE(rig.askBytes(request), answer);
    QCOMPARE(rig.takeLog(), effects);
    QVERIFY2(err.text().contains(logged.toUtf8()), err.text().constData());
    // Still the three recipes of fillCookbook: the one with the long name left nothing behind.
    QCOMPARE(rig.cookbooks.cookbook.getAllRecipes().size(), 3);
    QCOMPARE(rig.ask(QStringLiteral("simpleRequest: Ping")), QStringLiteral("ok: true"));
}

// A reply socket answers one request at a time: a second agent's Ping,
// sent while a long request is prepared, is read once that one is answered,
// and both agents get their answers.
void TestCloudRequests::nextRequestWaitsForTheAnswer()
{
    CloudRig rig;
    fillCookbook(rig);
    // A REQ socket can have only one request open at a time, so the overlap needs a second socket.
    nncc::request_socket second;
    linktest::limitWaits(second);
    second.connect(rig.requestAddress);
    const QByteArray ping = QByteArray::fromStdString(
        cloudtest::fromText<cloud::Request>(QStringLiteral("simpleRequest: Ping")).SerializeAsString());
    // The module answers from within poll, on the same thread as the test, so a blocking receive
    // alone would wait for an answer nobody is sending. Polling and short receives take turns
    // instead.
    const auto answered = [&rig](nncc::socket& agent, QByteArray* answer) {
        return QTest::qWaitFor([&] {
            rig.polled.poll();
            return !(*answer = linktest::receive(agent, 10)).isEmpty();
        }, CloudRig::WaitMs);
    };
    // Both agents are known to the link.
    QByteArray answer;
    // A first exchange makes sure the second socket is really connected. Otherwise its later Ping
    // could be late because of the connection and not because of the paused link.
    linktest::send(second, ping);
    QVERIFY(answered(second, &answer));
    // The loop below receives only while answer is empty, so the reply to the first Ping must not
    // be left in it.
    answer.clear();

    linktest::send(rig.agent, modelIdsRequest(fillerIds(20000)));
    QVERIFY(QTest::qWaitFor([&] {
        rig.polled.poll();
        return rig.requestLink->isPaused();
    }, CloudRig::WaitMs));
    linktest::send(second, ping);
    QByteArray first;
    QVERIFY(QTest::qWaitFor([&] {
        rig.polled.poll();
        // A reply that has arrived is kept and its socket not read again, since it comes only
        // once. The receives do not wait, so that neither agent holds up the other or the polling.
        if (first.isEmpty())
            first = linktest::receive(rig.agent, 0);
        if (answer.isEmpty())
            answer = linktest::receive(second, 0);
        return !first.isEmpty() && !answer.isEmpty();
    }, CloudRig::WaitMs));
    QCOMPARE(first, QByteArray::fromHex("0801"));
    QCOMPARE(answer, QByteArray::fromHex("0801"));
    // The 20000 filler ids hold 10000 different ones, and "Roast" from fillCookbook adds 1.
    QCOMPARE(rig.cookbooks.cookbook.getModelIds().size(), 1 + 10000);
}

void TestCloudRequests::agentsCookingIsOnRecord_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("event");
    QTest::newRow("finished on the board") << "board" << ";END;" << "cookingEvent { event: Finished recipeName: \"Rolls\" }";
    QTest::newRow("stopped by the agent") << "agent" << ";CANCEL;" << "cookingEvent { event: Canceled recipeName: \"Rolls\" }";
}

// A cooking the agent starts is recorded and published like one the cook
// starts: its start with the temperatures, and its end.
void TestCloudRequests::agentsCookingIsOnRecord()
{
    QFETCH(QString, end);
    QFETCH(QString, record);
    QFETCH(QString, event);

    CloudRig rig;
    fillCookbook(rig);
    QVERIFY(rig.activate());
    QVERIFY(setUp(rig, QStringLiteral("screen Cooking; door open")));
    (void)rig.events();
    QCOMPARE(rig.ask(QStringLiteral("cooking { type: Start recipeName: \"Rolls\" }")), QStringLiteral("ok: true"));
    // The board's cooking status: cooking (5), then finished (10).
    rig.board(5, 600);
    // The two ends differ in who acts: the board reports the finish by itself, or the agent asks
    // for a stop. The first is recorded as END, the second as CANCEL.
    if (end == QLatin1String("board"))
        rig.board(10);
    else
        QCOMPARE(rig.ask(QStringLiteral("cooking { type: Stop recipeName: \"\" }")), QStringLiteral("ok: true"));

    const QStringList events = rig.events();
    QVERIFY2(events.contains(QStringLiteral("cookingEvent { event: Started recipeName: \"Rolls\" }")),
             qPrintable(events.join(QLatin1Char('\n'))));
    QVERIFY2(events.contains(event), qPrintable(events.join(QLatin1Char('\n'))));

    // A relative path, while the next line names the folder through rig.work. The two meet only
    // because the rig's work folder is the current directory.
    QVERIFY(QDir().mkpath(QStringLiteral("export")));
    const QString path = rig.haccp.exportHACCP(rig.work.filePath(QStringLiteral("export")), false);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    int start = -1;
    // Looks for the first start record that names the recipe. The separators are part of both
    // searches, so a longer name that merely contains "Rolls" does not count.
    for (int i = 0; i < lines.size() && start < 0; ++i) {
        if (lines[i].contains(QLatin1String(";START;")) && lines[i].contains(QLatin1String(";Rolls;")))
            start = i;
    }
    QVERIFY2(start >= 0, qPrintable(lines.join(QLatin1Char('\n'))));
    // The line right after the start holds the temperatures and begins with "#;". If the start is
    // the last line, value gives an empty string instead of reaching past the list, and the check
    // fails properly.
    QVERIFY2(lines.value(start + 1).startsWith(QLatin1String("#;")), qPrintable(lines.join(QLatin1Char('\n'))));
    bool ended = false;
    // The search begins after the start record, so an end written before this cooking cannot be
    // taken for its own.
    for (int i = start + 1; i < lines.size(); ++i)
        ended = ended || lines[i].contains(record);
    QVERIFY2(ended, qPrintable(lines.join(QLatin1Char('\n'))));
}

// The test class is defined in this .cpp, so the moc output has to be included below, after the
// class, under a name that follows the file's own. If the file is renamed, the include changes
// with it.
KAVREL_TEST_GUILESS_MAIN(TestCloudRequests)
#include "tst_cloudrequests.moc"
