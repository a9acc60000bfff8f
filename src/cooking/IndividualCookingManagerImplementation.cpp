#include "cooking/IndividualCookingManagerImplementation.h"

#include "cookbook/Cookbook.h"
#include "cookbook/CookbookImageManager.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/Recipe.h"
#include "cookbook/RecipeImage.h"
#include "cookbook/StepFactory.h"
#include "cookbook/UUIDGenerator.h"
#include "cooking/CookingEnums.h"
#include "cooking/CookingManager.h"
#include "cooking/CookingStepValues.h"
#include "cooking/RecipeValidator.h"
#include "cooking/SetExtras.h"
#include "oven/Oven.h"

#include <QScopedValueRollback>
#include <QUuid>

#include <utility>

namespace {

bool isClimateAlgo(int algo)
{
    return algo == CookingEnums::Combi || algo == CookingEnums::Convection;
}

bool isMessageAlgo(int algo)
{
    return algo == CookingEnums::MessageAction || algo == CookingEnums::MessageNoAction;
}

// Cookbook files hold the cooking modes from steam to smoke; a recipe with
// any other step cannot be written, and with it the whole cookbook.
bool isStorable(const Recipe& recipe)
{
    for (const auto& step : recipe.getAllSteps()) {
        if (step->getAlgo() < CookingEnums::Steam || step->getAlgo() > CookingEnums::Smoke)
            return false;
    }
    return true;
}

// A message is written to the file under its id: a text without one (a copy's
// ids are cleared) gets a fresh id, or it would be lost.
void giveMessagesIds(Recipe& recipe)
{
    for (const auto& step : recipe.getAllSteps()) {
        if (!step->getMessage().isEmpty() && step->getMessageID().isEmpty())
            step->setMessageID(UUIDGenerator::create());
    }
}

} // namespace

IndividualCookingManagerImplementation::IndividualCookingManagerImplementation(CookbookManager& cookbooks,
                                                                               CookingManager& cooking, Oven& oven,
                                                                               QObject* parent)
    : IndividualCookingManager(parent)
    , m_cookbooks(cookbooks)
    , m_cooking(cooking)
    , m_oven(oven)
    , m_recipe(std::make_unique<Recipe>())
    , m_values(new CookingStepValues(this))
{
    // A run begins. One this manager starts is its own. Any other (another
    // page's preheat or cooking, a remote start, the shelf timers going on
    // after the finish) has replaced the manual cooking, whose pre-step or
    // finish goes no further: its end is told now, once (a cancel, or the
    // confirmation of its finish), and what it held is dropped, so nothing
    // of the other run (a step, the end of its pre-step, its finish or its
    // cancel) is taken for the manual cooking's. The cook finds the cooking
    // page in Idle: a page that shows the pre-step, the cooking or the
    // finish goes there, and one entered later has no run to return to.
    const auto runBegun = [this] {
        if (!m_starting) {
            followRun();
            return;
        }
        m_run = m_cooking.currentRun();
        m_individualCooking = true;
        m_finishTold = false;
    };
    connect(&cooking, &CookingManager::cookingStarted, this, runBegun);
    connect(&cooking, &CookingManager::prestepStarted, this, runBegun);
    connect(&cooking, &CookingManager::prestepFinished, this, [this] {
        if (!followRun() || !m_prestepRunning)
            return;
        m_prestepFinished = true;
        emit prestepFinished();
    });
    connect(&cooking, &CookingManager::cookingStepIndexChanged, this, [this](int index) {
        if (followRun()) {
            if (m_prestepFinished) {
                m_prestepFinished = false;
                emit prestepFinishedConfirmed();
            }
            if (m_prestepRunning) {
                m_prestepRunning = false;
                emit cookingStarted();
            }
        }
        // The selection follows the running step, whoever started it.
        selectStep(index + 1);
    });
    connect(&cooking, &CookingManager::cookingFinished, this, [this] {
        if (!followRun())
            return;
        m_finishTold = true;
        emit cookingFinished();
    });
    // A run that the board, the door or an error ended is over for this
    // manager too (the executor has ended it by now): its end is told, and
    // the next start is announced again.
    connect(&cooking, &CookingManager::cookingCanceled, this, [this] { followRun(); });
    connect(&cooking, &CookingManager::cookingFinishConfirmed, this, [this] { followRun(); });
    // A run may also end with no end of its own announced (given up while
    // the executor still showed the finish of the run before, or an idle
    // board after its finish): the next state the board shows tells.
    connect(&cooking, &CookingManager::cookingStateChanged, this, [this] { followRun(); });
    connect(&cooking, &CookingManager::cookingStepIndexChanged, this, [this](int index) {
        if (runIsCurrent())
            emit cookingStepIndexChanged(index);
    });
    auto doorMoved = [this] {
        if (!m_prestepFinished || !followRun())
            return;
        m_prestepFinished = false;
        emit prestepFinishedConfirmed();
    };
    connect(&oven, &Oven::doorOpened, this, doorMoved);
    connect(&oven, &Oven::doorClosed, this, doorMoved);
}

IndividualCookingManagerImplementation::~IndividualCookingManagerImplementation() = default;

void IndividualCookingManagerImplementation::init()
{
    setNewRecipe();
}

StepFactory IndividualCookingManagerImplementation::makeFactory() const
{
    const SibAdapter::OvenConfig& config = m_oven.getConfiguration();
    return StepFactory(config.isBrevante() || config.isTolk());
}

Step* IndividualCookingManagerImplementation::getCurrentStep() const
{
    return m_index < 0 ? nullptr : m_recipe->getStep(m_index).data();
}

// ------------------------------------------------------------------ recipe

void IndividualCookingManagerImplementation::setNewRecipe()
{
    m_values->setEndless(false);
    *m_recipe = Recipe();
    m_recipe->addStep(makeFactory().createSteam());
    emit recipeLoaded();
    emit numOfStepsChanged(1);
    m_index = -1;
    selectStep(1);
}

void IndividualCookingManagerImplementation::loadRecipe(const QString& id)
{
    // The recipe of a cooking under way is what the page shows, the steps
    // are changed in and the records name: another must not take its place.
    if (m_individualCooking || m_cooking.isCooking()) {
        emit recipeLoadRefused();
        return;
    }
    Cookbook* cookbook = m_cookbooks.getCurrentCookbook();
    if (!cookbook)
        return;
    setRecipe(cookbook->getRecipeById(id));
}

void IndividualCookingManagerImplementation::setRecipe(Recipe* recipe)
{
    if (!recipe)
        return;
    if (recipe != m_recipe.get())
        *m_recipe = *recipe;
    m_index = -1;
    selectStep(1);
    emit numOfStepsChanged(m_recipe->getNumOfSteps());
    emit recipeLoaded();
}

bool IndividualCookingManagerImplementation::getEditMode() const
{
    const Step* first = m_recipe->getStep(0).data();
    if (!first)
        return false;
    const int algo = first->getAlgo();
    return algo == CookingEnums::ALaCarte || algo == CookingEnums::Banquet || algo == CookingEnums::Plate;
}

int IndividualCookingManagerImplementation::getFirstStepAlgo() const
{
    const Step* first = m_recipe->getStep(0).data();
    return first ? first->getAlgo() : CookingEnums::NoAlgo;
}

QString IndividualCookingManagerImplementation::getRecipeName() const
{
    return m_recipe->getName();
}

QString IndividualCookingManagerImplementation::getRecipeImageId() const
{
    const QSharedPointer<RecipeImage> image = m_recipe->getImage();
    return image ? image->getID() : QString();
}

Recipe* IndividualCookingManagerImplementation::getRecipe() const
{
    return m_recipe.get();
}

CookingStepValues* IndividualCookingManagerImplementation::getCurrentCookingStep() const
{
    return m_values;
}

Oven* IndividualCookingManagerImplementation::getOven() const
{
    return &m_oven;
}

// ---------------------------------------------------------- arranging steps

void IndividualCookingManagerImplementation::selectStep(int position)
{
    if (position < 1 || position > m_recipe->getNumOfSteps())
        return;
    m_index = position - 1;
    const Step* step = m_recipe->getStep(m_index).data();
    m_values->loadFromStep(*step);
    // The value object shows a message step's text as well.
    m_values->setExtraMessageText(step->getMessage());
    emit stepPositionChanged(position);
}

int IndividualCookingManagerImplementation::getCurrentStepPosition() const
{
    return m_index + 1;
}

int IndividualCookingManagerImplementation::getNumberOfSteps() const
{
    return m_recipe->getNumOfSteps();
}

void IndividualCookingManagerImplementation::selectPreviousStep()
{
    const int position = getCurrentStepPosition();
    if (position <= 1)
        return;
    selectStep(position - 1);
    emit stepPositionChanged(position - 1);
}

void IndividualCookingManagerImplementation::selectNextStep()
{
    const int position = getCurrentStepPosition();
    if (position < m_recipe->getNumOfSteps()) {
        selectStep(position + 1);
        return;
    }
    if (!m_recipe->addStep(QSharedPointer<Step>::create()))
        return;
    emit numOfStepsChanged(m_recipe->getNumOfSteps());
    selectStep(position + 1);
}

void IndividualCookingManagerImplementation::insertNewStep()
{
    const int position = getCurrentStepPosition();
    if (!m_recipe->insertStep(position, QSharedPointer<Step>::create())) {
        selectNextStep();
        return;
    }
    emit numOfStepsChanged(m_recipe->getNumOfSteps());
    selectStep(position + 1);
}

void IndividualCookingManagerImplementation::deleteCurrentStep()
{
    deleteStep(getCurrentStepPosition());
}

void IndividualCookingManagerImplementation::deleteStep(int position)
{
    const int count = m_recipe->getNumOfSteps();
    // The last step stays.
    if (count < 2 || position < 1 || position > count)
        return;
    const int selected = getCurrentStepPosition();
    m_recipe->removeStep(position - 1);
    // A step deleted before the selected one takes the selection to where
    // it stood.
    if (position < selected)
        selectStep(position);
    else if (position == selected)
        selectStep(position <= m_recipe->getNumOfSteps() ? position : position - 1);
    emit numOfStepsChanged(m_recipe->getNumOfSteps());
}

void IndividualCookingManagerImplementation::moveStepUp(int position)
{
    if (position < 2 || position > m_recipe->getNumOfSteps())
        return;
    m_recipe->swapSteps(position - 2, position - 1);
    selectStep(position - 1);
}

void IndividualCookingManagerImplementation::moveStepDown(int position)
{
    if (position < 1 || position >= m_recipe->getNumOfSteps())
        return;
    m_recipe->swapSteps(position - 1, position);
    selectStep(position + 1);
}

// ---------------------------------------------------------------- editing

void IndividualCookingManagerImplementation::stepEdited(bool overwriteTime)
{
    // Only the manual cooking's own run takes the edit: not a run that has
    // been stopped (its stop may not be shown yet), nor another page's.
    if (!runIsCurrent())
        return;
    // Another step than the running one changes the edited recipe only: its
    // values must not replace those of the step on the board.
    Step* step = getCurrentStep();
    if (step && m_cooking.getCurrentStepIndex() == m_index)
        m_cooking.updateCurrentStep(step, overwriteTime);
    emit cookingRecipeChanged(overwriteTime);
}

void IndividualCookingManagerImplementation::setTemperature(int temperature)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setTemperature(temperature);
    m_cooking.getRecipeValidator()->limitTemperature(*m_values);
    step->setTemperature(m_values->getTemperature());
    stepEdited(false);
}

void IndividualCookingManagerImplementation::setCTC(int temperature)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setCtc(temperature);
    m_values->setEndless(false);
    m_cooking.getRecipeValidator()->limitCtc(*m_values);
    step->setCTC(m_values->getCtc());
    // A target ends the step: the step has no time any more, nor does the
    // shown one.
    if (m_values->getCtc() != 0)
        m_values->setTime(0);
    stepEdited(false);
}

void IndividualCookingManagerImplementation::setTime(int seconds)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setTime(seconds);
    m_values->setCtc(0);
    m_values->setEndless(false);
    step->setCTC(0);
    step->setTime(seconds);
    stepEdited(true);
}

void IndividualCookingManagerImplementation::setEndless()
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setTime(0);
    m_values->setCtc(0);
    m_values->setEndless(true);
    step->setEndless();
    stepEdited(true);
}

void IndividualCookingManagerImplementation::setFanSpeed(int level)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setFanSpeed(level);
    step->setFanSpeed(level);
    stepEdited(false);
}

void IndividualCookingManagerImplementation::setNebrovar(int level)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setExtraClimateLevel(level);
    step->setHumidificationSettings(level);
    stepEdited(false);
}

void IndividualCookingManagerImplementation::setVellicor(int level)
{
    setNebrovar(level);
}

void IndividualCookingManagerImplementation::setTormelo(int level)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setExtraTormelo(level);
    step->setAddMoisture(level);
    stepEdited(false);
}

void IndividualCookingManagerImplementation::setExtras(const SetExtras& extras)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setExtras(extras);
    step->setExtras(m_values->getExtraFlags());
    step->setAddMoisture(extras.getTormelo());
    stepEdited(false);
}

void IndividualCookingManagerImplementation::setMessage(const QString& text)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    m_values->setExtraMessageText(text);
    step->setMessage(text);
    if (runIsCurrent())
        emit cookingRecipeChanged(false);
}

void IndividualCookingManagerImplementation::setMessageAction(int action)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    // The kind of message step is its algorithm; the step keeps the action.
    const int algo = action ? CookingEnums::MessageAction : CookingEnums::MessageNoAction;
    m_values->setAlgo(CookingEnums::Algo(algo));
    step->setAlgo(algo);
    step->setMessageAction(action ? 1 : 0);
    if (runIsCurrent())
        emit cookingRecipeChanged(false);
}

void IndividualCookingManagerImplementation::setAlgo(int algo)
{
    Step* step = getCurrentStep();
    if (!step)
        return;
    RecipeValidator* validator = m_cooking.getRecipeValidator();
    const int old = m_values->getAlgo();
    const bool oldClimate = isClimateAlgo(old);
    const bool cooking = runIsCurrent();

    if (old == CookingEnums::NoAlgo) {
        const QSharedPointer<Step> fresh = makeFactory().createStep(algo);
        if (!fresh || fresh->getAlgo() != algo)
            return;
        m_values->loadFromStep(*fresh);
        fresh->copyTo(step);
    } else {
        m_values->setAlgo(CookingEnums::Algo(algo));
        if (oldClimate)
            m_values->setExtraClimateLevel(0);
        m_values->updateStep(*step);
        if (cooking) {
            // The running step keeps its values as far as the limits allow.
            validator->limitTemperature(*m_values);
            validator->limitCtc(*m_values);
            m_values->createStep(*step);
            if (oldClimate)
                m_values->setExtraClimateLevel(0);
        } else {
            const bool hotSmoker = step->getExtrasDetails().isHotSmoker();
            makeFactory().loadDefaultParameters(*step);
            if (hotSmoker) {
                step->getExtrasDetails().setHotSmoker(true);
                step->setAddMoisture(0);
                step->setHumidificationSettings(0);
            }
            if (old == CookingEnums::Convection)
                step->setAddMoisture(0);
            validator->limitTemperature(*step);
            m_values->loadFromStep(*step);
            m_values->setEndless(false);
            validator->limitTemperature(*m_values);
            validator->limitCtc(*m_values);
            if (oldClimate)
                m_values->setExtraClimateLevel(0);
        }
    }
    // A message step's kind and its action agree from the start.
    if (isMessageAlgo(algo))
        step->setMessageAction(algo == CookingEnums::MessageAction ? 1 : 0);

    if (cooking) {
        if (m_cooking.getCurrentStepIndex() == m_index)
            m_cooking.updateCurrentStep(step, false);
        emit cookingRecipeChanged(false);
    }
}

// ---------------------------------------------------------------- cooking

bool IndividualCookingManagerImplementation::isFinished() const
{
    return m_cooking.getCookingState() == CookingManager::Finished;
}

bool IndividualCookingManagerImplementation::isCooking() const
{
    return m_cooking.isCooking();
}

template <typename Start>
bool IndividualCookingManagerImplementation::startRun(Start&& start)
{
    const quint64 before = m_cooking.currentRun();
    const QScopedValueRollback<bool> starting(m_starting, true);
    start();
    const quint64 after = m_cooking.currentRun();
    return after != 0 && after != before && after == m_run;
}

bool IndividualCookingManagerImplementation::runIsCurrent() const
{
    return m_individualCooking && m_run != 0 && m_cooking.currentRun() == m_run;
}

bool IndividualCookingManagerImplementation::followRun()
{
    if (!m_individualCooking)
        return false;
    if (runIsCurrent())
        return true;
    endRun();
    return false;
}

void IndividualCookingManagerImplementation::endRun()
{
    const bool finished = m_finishTold;
    clearJob();
    if (finished)
        emit cookingFinishedConfirmed();
    else
        emit cookingCanceled();
}

void IndividualCookingManagerImplementation::startCooking()
{
    // Refused, nothing of a run begins: no job, no record.
    if (!m_cooking.mayStartCooking())
        return;
    // Nor for a run taken up after a power loss that the limits forbid by
    // now: the executor says why and sends nothing.
    if (m_warmstart && !m_cooking.canCook(*m_recipe)) {
        m_cooking.startCooking(m_recipe.get());
        return;
    }
    // A manual cooking whose run has ended meanwhile is over before the new
    // one begins.
    followRun();
    const bool wasIndividual = m_individualCooking;
    const QByteArray job = std::exchange(m_jobId, QUuid::createUuid().toByteArray());
    if (!startRun([this] { m_cooking.startCooking(m_recipe.get()); })) {
        // The executor refused the recipe and says why: nothing began.
        m_jobId = job;
        return;
    }
    // After a pre-step the executor's first step change announces the start.
    if (!wasIndividual)
        emit cookingStarted();
}

void IndividualCookingManagerImplementation::startPreheatCooldown()
{
    if (!m_cooking.mayStartCooking())
        return;
    followRun();
    if (!startRun([this] { m_cooking.startPreheatCooldown(m_recipe.get(), PrestepSeconds); }))
        return;
    m_prestepFinished = false;
    m_prestepRunning = true;
    emit prestepStarted();
}

void IndividualCookingManagerImplementation::skipPrestep()
{
    if (!followRun() || !m_prestepRunning)
        return;
    // Before the board shows a cool-down, the executor starts the cooking
    // in its place: that run is still this manual cooking's, a cooking under
    // a job of its own as any start gives it (its records name the job).
    const QByteArray job = std::exchange(m_jobId, QUuid::createUuid().toByteArray());
    if (!startRun([this] { m_cooking.skipPrestep(); }))
        m_jobId = job;
}

void IndividualCookingManagerImplementation::stopCooking()
{
    // The manual cooking's own run ends, once. With none (its end told, or a
    // run of another page on the board, whose stop may not be shown yet)
    // nothing is told and nothing goes to the board; but a cooking the warm
    // start takes up only to end it (the outage was too long) is the manual
    // cooking's from before the cut, which the board may still run.
    if (!m_individualCooking) {
        if (!m_warmstart)
            return;
        endRun();
        m_cooking.stopCooking();
        return;
    }
    const bool own = runIsCurrent();
    // A stopped pre-step is a cancelled run as well: whoever waits for the
    // end of the run learns of it. A run that has ended by other means (the
    // board, an error, another page's stop) before its end was told is told
    // now, and needs no stop of its own.
    endRun();
    if (own)
        m_cooking.stopCooking();
}

void IndividualCookingManagerImplementation::clearJob()
{
    // A cooking taken up after a power loss that has ended is nothing the
    // page can take up any more.
    m_warmstart = false;
    m_jobId.clear();
    m_run = 0;
    m_individualCooking = false;
    m_finishTold = false;
    m_prestepFinished = false;
    m_prestepRunning = false;
}

void IndividualCookingManagerImplementation::seek(const QByteArray& jobId, unsigned int elapsedSeconds, int stepIndex)
{
    // An index outside the recipe names no step to go on with.
    if (stepIndex < 0 || stepIndex >= m_recipe->getNumOfSteps())
        return;
    if (!m_cooking.mayStartCooking())
        return;
    // The run goes on where it was: the board gets one record, the step it
    // had reached with what is left of it, and never a first step with its
    // full time on the way.
    Recipe resumed(*m_recipe);
    Step* step = resumed.getStep(stepIndex).data();
    // A timed step goes on with what is left of it; one whose time ran out
    // during the outage ends at once rather than cooking again.
    if (!step->isCtcBased() && step->getTime() > 0) {
        const unsigned time = unsigned(step->getTime());
        step->setTime(time > elapsedSeconds ? int(time - elapsedSeconds) : 1);
    }
    // A run the limits forbid by now is not taken up: the executor says why
    // and sends nothing, and no run, job or record begins here.
    if (!m_cooking.canCook(resumed)) {
        m_cooking.startWarmstartCooking(&resumed, nullptr, stepIndex);
        return;
    }
    followRun();
    if (!m_individualCooking) {
        // Announced as a start would be, under a job of its own until the
        // record's job is handed over below.
        m_jobId = QUuid::createUuid().toByteArray();
        m_individualCooking = true;
        emit cookingStarted();
    }
    m_jobId = jobId;
    if (!startRun([&] { m_cooking.startWarmstartCooking(&resumed, nullptr, stepIndex); })) {
        // Nothing was taken up after all: the start announced is cancelled.
        followRun();
        return;
    }
    emit cookingWarmstarted();
}

void IndividualCookingManagerImplementation::setWarmstart(bool warmstart)
{
    m_warmstart = warmstart;
}

bool IndividualCookingManagerImplementation::isWarmstart() const
{
    return m_warmstart;
}

bool IndividualCookingManagerImplementation::isIndividualCooking() const
{
    // A run the executor has ended with no word of it yet (another page's
    // stop, not shown by the board) is no manual cooking any more: the next
    // signal of the executor ends it here too.
    return m_individualCooking && (m_run == 0 || m_cooking.currentRun() == m_run);
}

const QByteArray& IndividualCookingManagerImplementation::getCurrentJobId() const
{
    return m_jobId;
}

// ----------------------------------------------------------------- saving

void IndividualCookingManagerImplementation::saveRecipe(const QString& name, const QString& imageUrl)
{
    Cookbook* cookbook = m_cookbooks.getCurrentCookbook();
    if (!cookbook) {
        emit recipeSaveRefused(NoCookbook);
        return;
    }
    m_recipe->setName(name.simplified());
    if (imageUrl.size() > 1)
        m_recipe->setImage(CookbookImageManager::get().getImageByUrl(imageUrl));

    int refusal = 0;
    if (!isStorable(*m_recipe)) {
        refusal = StepNotStorable;
    } else if (Recipe* existing = cookbook->getRecipeByName(m_recipe->getName())) {
        if (existing->getID() == m_recipe->getID()) {
            existing->clearSteps();
            m_recipe->copyTo(existing);
            giveMessagesIds(*existing);
        } else {
            refusal = NameTaken;
        }
    } else {
        auto copy = std::make_unique<Recipe>(*m_recipe);
        copy->removeIDs();
        giveMessagesIds(*copy);
        if (cookbook->addRecipe(copy.get()))
            copy.release();
        else
            refusal = CookbookFull;
    }
    m_cookbooks.asyncSave();
    emit m_cookbooks.cookbookChanged();
    emit recipeLoaded();
    if (refusal)
        emit recipeSaveRefused(refusal);
}
