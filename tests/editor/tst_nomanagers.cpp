// The editor's stand-ins for the oven's error handler and cooking executor:
// every operation gives its fixed answer or does nothing, nothing handed in
// is kept, and no signal of either interface is ever emitted.

#include "AllSignals.h"
#include "TestRegistry.h"

#include "cookbook/Step.h"
#include "cooking/RecipeValidator.h"
#include "editor/NoCookingManager.h"
#include "editor/NoErrorHandler.h"

#include <functional>

namespace {

// What a fresh limits image allows.
bool everythingAvailable(const ErrorLimits& limits)
{
    return limits.isSteamAvailable() && limits.isCombiAvailable() && limits.isConvectionAvailable()
        && limits.isRethermAvailable() && limits.isSmokerAvailable() && limits.isAdditionalSteamAvailable()
        && limits.isPreheatAvailable() && limits.isNebrovarAvailable() && limits.isTormeloAvailable()
        && limits.isVellicorAvailable();
}

using Operation = std::function<QVariant(NoErrorHandler&, NoCookingManager&, Recipe&)>;

} // namespace

// Makes Operation storable in a QVariant, which addColumn and QFETCH need to carry the row's
// function. It stands outside the unnamed namespace because the macro specialises a Qt template at
// global scope.
Q_DECLARE_METATYPE(Operation)

class TestNoManagers : public QObject
{
    Q_OBJECT

private slots:
    void operation_data();
    void operation();
    void theOneStep();
};

// Each row pairs a sequence of calls with the one value it must yield. The functions return a
// QVariant so that rows with counts, flags and enum values converted to int can share one column.
void TestNoManagers::operation_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QVariant>("expected");

    const QVariant none;
    // The parameter types do the conversions here: a lambda without captures becomes an Operation,
    // and a plain 0, true or enum number becomes the QVariant of the expected column.
    auto row = [](const char* name, Operation op, const QVariant& expected) {
        QTest::newRow(name) << op << expected;
    };
    // The error handler.
    row("getNumOfErrors", [](NoErrorHandler& e, NoCookingManager&, Recipe&) { return QVariant(e.getNumOfErrors()); }, 0);
    row("isDeviceFullyFunctional",
        [](NoErrorHandler& e, NoCookingManager&, Recipe&) { return QVariant(e.isDeviceFullyFunctional()); }, true);
    // The list size and the count are added up, so an error recorded in either one moves the
    // result away from 0.
    row("createError", [](NoErrorHandler& e, NoCookingManager&, Recipe&) {
        e.createError(3, 1, 0, 0);
        return QVariant(e.getErrorList().size() + e.getNumOfErrors());
    }, 0);
    row("clearError", [](NoErrorHandler& e, NoCookingManager&, Recipe&) {
        e.clearError(3, 1, 0, 0);
        return QVariant(e.getErrorList().size());
    }, 0);
    row("acknowledge", [](NoErrorHandler& e, NoCookingManager&, Recipe&) {
        e.acknowledge();
        return QVariant(e.hasUnacknowledgedErrors());
    }, false);
    row("getLimits: every feature available", [](NoErrorHandler& e, NoCookingManager&, Recipe&) {
        return QVariant(everythingAvailable(e.getLimits()));
    }, true);
    // The filter for code 21 is taken away again before the error with code 21 is raised, so the 0
    // cannot be explained by a filter still in place.
    row("filter main codes", [](NoErrorHandler& e, NoCookingManager&, Recipe&) {
        e.addFilterMainCode(21);
        e.removeFilterMainCode(21);
        e.createError(21, 1, 0, 0);
        return QVariant(e.getNumOfErrors());
    }, 0);
    // The error raised is the same one the limit was registered for, so a handler that applied
    // registered limits would have its occasion here. The answer joins the limits and the overall
    // state, and either one changing turns it false.
    row("registerLimit keeps no limiter", [](NoErrorHandler& e, NoCookingManager&, Recipe&) {
        e.registerLimit(Error(3, 1, 0, 0), Limiter());
        e.createError(3, 1, 0, 0);
        return QVariant(everythingAvailable(e.getLimits()) && e.isDeviceFullyFunctional());
    }, true);
    // The cooking executor.
    row("getCookingState", [](NoErrorHandler&, NoCookingManager& c, Recipe&) { return QVariant(int(c.getCookingState())); },
        int(CookingManager::Stopped));
    row("remaining times", [](NoErrorHandler&, NoCookingManager& c, Recipe&) {
        return QVariant(c.getStepRemainingTime().getTimeInSeconds() + c.getRecipeRemainingTime().getTimeInSeconds());
    }, 0u);
    row("getCurrentStepIndex", [](NoErrorHandler&, NoCookingManager& c, Recipe&) { return QVariant(c.getCurrentStepIndex()); },
        0);
    // Three signs of a started recipe are joined with or: running, holding the caller's recipe, or
    // a state other than Stopped. One of them is enough to fail the row.
    row("startCooking", [](NoErrorHandler&, NoCookingManager& c, Recipe& r) {
        c.startCooking(&r);
        return QVariant(c.isCooking() || c.getCurrentRecipe() == &r || c.getCookingState() != CookingManager::Stopped);
    }, false);
    row("startPreheatCooldown and skipPrestep", [](NoErrorHandler&, NoCookingManager& c, Recipe& r) {
        c.startPreheatCooldown(&r, 60);
        c.skipPrestep();
        return QVariant(c.isInPrestep());
    }, false);
    row("updateCooking and jumpToStep", [](NoErrorHandler&, NoCookingManager& c, Recipe& r) {
        c.updateCooking(&r, 1);
        c.jumpToStep(3);
        return QVariant(c.getCurrentStepIndex());
    }, 0);
    row("startWarmstartCooking", [](NoErrorHandler&, NoCookingManager& c, Recipe& r) {
        c.startWarmstartCooking(&r, nullptr, 2);
        return QVariant(c.isCooking());
    }, false);
    // Compares addresses, not contents: the current step must be another object than the one
    // handed in. That there is a current step at all is checked in theOneStep().
    row("updateCurrentStep keeps the step", [](NoErrorHandler&, NoCookingManager& c, Recipe& r) {
        c.updateCurrentStep(r.getStep(0).data(), true);
        return QVariant(c.getCurrentStep() != r.getStep(0).data());
    }, true);
    row("stopCooking", [](NoErrorHandler&, NoCookingManager& c, Recipe&) {
        c.stopCooking();
        return QVariant(int(c.getCookingState()));
    }, int(CookingManager::Stopped));
    row("canCook", [](NoErrorHandler&, NoCookingManager& c, Recipe& r) { return QVariant(c.canCook(r)); }, false);
    row("additional steam", [](NoErrorHandler&, NoCookingManager& c, Recipe&) {
        c.startAdditionalSteam();
        c.stopAdditionalSteam();
        return QVariant(c.isCooking());
    }, false);
    row("setCookingState keeps Stopped", [](NoErrorHandler&, NoCookingManager& c, Recipe&) {
        c.setCookingState(CookingManager::Cooking);
        return QVariant(int(c.getCookingState()));
    }, int(CookingManager::Stopped));
    // Asks three times, so that a validator created anew for each call would show up as two
    // different addresses.
    row("getRecipeValidator", [](NoErrorHandler&, NoCookingManager& c, Recipe&) {
        return QVariant(c.getRecipeValidator() != nullptr && c.getRecipeValidator() == c.getRecipeValidator());
    }, true);
}

// Runs one row against a fresh pair of objects, so no row sees what an earlier one did. The spies
// are attached before the operation, since a QSignalSpy records just what is emitted after its
// creation.
void TestNoManagers::operation()
{
    QFETCH(Operation, operation);
    QFETCH(QVariant, expected);

    NoErrorHandler errors;
    NoCookingManager cooking(errors);
    // Starting from the interface's own meta object leaves out the signals inherited from QObject,
    // such as destroyed, and takes in those a derived class adds.
    const auto errorSpies = AllSignals::spyOn(&errors, ErrorHandler::staticMetaObject);
    const auto cookingSpies = AllSignals::spyOn(&cooking, CookingManager::staticMetaObject);
    // Guards the checks at the end: with no spies, emitted() would return an empty list and the
    // test would pass without having watched anything.
    QVERIFY(errorSpies.size() >= 6);
    QVERIFY(cookingSpies.size() >= 15);

    // The step gets algorithm 2 while the executor's own step has 1 (see theOneStep), so the two
    // cannot be mistaken for each other. The recipe lives on the stack, and an operation that
    // deleted it would break the test.
    Recipe recipe;
    recipe.addStep(QSharedPointer<Step>::create(2));
    QCOMPARE(operation(errors, cooking, recipe), expected);
    // Still the caller's: neither kept nor freed.
    QCOMPARE(recipe.getStep(0)->getAlgo(), 2);
    QCOMPARE(AllSignals::emitted(errorSpies), QStringList());
    QCOMPARE(AllSignals::emitted(cookingSpies), QStringList());
}

// The executor has a recipe and a step even when nothing cooks, so callers can use both pointers
// without a null check. The step must be the very object inside that recipe, not a copy beside it.
void TestNoManagers::theOneStep()
{
    NoErrorHandler errors;
    NoCookingManager cooking(errors);
    QVERIFY(cooking.getCurrentRecipe());
    QCOMPARE(cooking.getCurrentRecipe()->getNumOfSteps(), 1);
    const Step* step = cooking.getCurrentStep();
    QVERIFY(step);
    QCOMPARE(step, cooking.getCurrentRecipe()->getStep(0).data());
    QCOMPARE(step->getAlgo(), 1);
    QCOMPARE(step->getTemperature(), 10000);
    QCOMPARE(step->getTime(), 1500);
    QCOMPARE(step->getFanSpeed(), 4);
    QCOMPARE(step->getCTC(), 0);
}

KAVREL_TEST_MAIN(TestNoManagers)
#include "tst_nomanagers.moc"
