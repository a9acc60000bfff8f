#include "cooking/CookingViewController.h"

#include "cookbook/Recipe.h"
#include "cooking/CookingEnums.h"
#include "cooking/CookingManager.h"
#include "cooking/ExtrasInterpreter.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/RecipeValidator.h"
#include "cooking/StepLimits.h"
#include "cooking/UnaskedEnd.h"
#include "core/NotificationManager.h"
#include "core/StateMachineUtil.h"
#include "core/TimerImplementation.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"
#include "ovenconfig/OvenConfigManager.h"

#include <QQmlEngine>
#include <QStateMachine>

#include <algorithm>
#include <vector>
#include <cmath>

namespace {

// The core probe reads no higher than this.
constexpr int MaximumCtc = 9900;
// A core temperature this close below its target (1/100 C) counts as on
// the way; past it the step is as good as done.
constexpr int CtcProgressSlack = 5;

Timer* ownTimer(Timer* timer, QObject* owner, int interval)
{
    timer->setParent(owner);
    timer->setInterval(interval);
    timer->setSingleShot(false);
    return timer;
}

} // namespace

CookingViewController::CookingViewController(Oven* oven, IndividualCookingManager* manager,
                                             CookingManager* cookingManager, NotificationManager* notifications,
                                             QObject* parent)
    : CookingViewController(oven, manager, cookingManager, notifications, parent, new TimerImplementation,
                            new TimerImplementation)
{
}

CookingViewController::CookingViewController(Oven* oven, IndividualCookingManager* manager,
                                             CookingManager* cookingManager, NotificationManager* notifications,
                                             QObject* parent, Timer* updateTimer, Timer* reminderTimer)
    : BaseViewController(parent)
    , m_oven(oven)
    , m_manager(manager)
    , m_cooking(cookingManager)
    , m_notifications(notifications)
    , m_status(new CookingStatusValues(this))
    , m_currentStep(manager->getCurrentCookingStep())
    , m_limits(new UiCookingLimits(cookingManager, this))
    , m_availableExtras(new AvailableExtras(this))
    , m_extras(new SetExtras(this))
    , m_machine(new QStateMachine(this))
    , m_updateTimer(ownTimer(updateTimer, this, UpdateIntervalMs))
    , m_reminderTimer(ownTimer(reminderTimer, this, SmokerReminderMs))
{
    m_availableExtras->setAvailableExtrasForAlgo(CookingEnums::Steam);

    if (OvenConfigManager* config = oven->getConfigManager()) {
        connect(config, &OvenConfigManager::configurationChanged, this, [this, config] {
            const SibAdapter::TunablesBlock& tunables = config->getTunableBlock();
            m_status->setTemperatureTolerance(tunables.getCookingPreheatCooldownTolerance());
            m_status->setPreheatAvailable(tunables.getCookingPreheatAvailable());
            m_status->setCooldownAvailable(tunables.getCookingCooldownAvailable());
        });
    }
    connect(manager, &IndividualCookingManager::cookingWarmstarted, this, &CookingViewController::cookingWarmstarted);
    connect(cookingManager, &CookingManager::cookingLimitsChanged, this, [this] {
        emit m_limits->limitsChanged();
        if (!m_cooking->isCooking() && m_limits->getIsCookingAvailable())
            selectAvailableAlgoAfterError();
    });
    // A cooking resumed after a power loss that the limits forbid by now is
    // not taken up: the page says why (a cleaning that has the oven says so
    // itself), in whatever state the boot finds its machine.
    connect(cookingManager, &CookingManager::cookingNotPossible, this, [this] {
        if (m_manager->isWarmstart() && !m_cooking->isOvenHeldByCleaning())
            emit cookingNotPossible();
    });
    connect(cookingManager, &CookingManager::cookingStepIndexChanged, this,
            [this] { m_status->setCurrentCookingStep(m_cooking->getCurrentStepIndex() + 1); });
    connect(m_updateTimer, &Timer::timeout, this, &CookingViewController::handleUpdateTick);
    // A run that begins while the board still runs what ran before, in the
    // same state, changes no state once the board shows it: the page takes
    // the manual cooking's state up then.
    connect(cookingManager, &CookingManager::stepShown, this, [this] {
        if (m_manager->isIndividualCooking())
            m_status->setCookingState(int(m_cooking->getCookingState()));
    });
    connect(cookingManager, &CookingManager::cookingStateChanged, this, [this](CookingManager::CookingState state) {
        // While the page waits for the load of a cooking that has no run
        // yet, what the executor reads is no run of the page's (one that
        // ended, its stop not shown yet, or the shelf timers'): the page
        // shows the load.
        if (!m_loadAwaited || m_manager->isIndividualCooking())
            m_status->setCookingState(int(state));
        emit isCookingChanged();
        emit isCookingFinishedChanged();
        if (m_manager->isCooking())
            m_updateTimer->start();
        else
            m_updateTimer->stop();
    });
    connect(manager, &IndividualCookingManager::recipeLoaded, this, [this] {
        emit recipeImageChanged();
        emit recipeNameChanged();
        updateDisplayTotalTime();
        setCookingTemperatureFromFirstStep();
        m_status->setIsSmokerRecipe(isSmokerRecipe());
    });
    connect(manager, &IndividualCookingManager::numOfStepsChanged, this, [this](int count) {
        emit recipeNumOfStepsChanged(count);
        updateDisplayTotalTime();
    });
    connect(manager, &IndividualCookingManager::stepPositionChanged, this, [this](int position) {
        emit recipeStepIndexChanged(m_manager->getCurrentStepPosition());
        loadExtrasFromStep(position - 1);
        updateDisplayTotalTime();
        setCookingTemperatureFromFirstStep();
    });
    connect(m_currentStep, &CookingStepValues::algoChanged, m_availableExtras, &AvailableExtras::setAvailableExtrasForAlgo);
    connect(m_extras, &SetExtras::acceptClicked, this, [this] {
        m_manager->setExtras(*m_extras);
        m_manager->setTormelo(calculateExtraLevel(m_extras->getTormelo()));
    });
    connect(m_extras, &SetExtras::cancelClicked, this,
            [this] { loadExtrasFromStep(m_manager->getCurrentStepPosition() - 1); });
    TemperatureValues* temperatures = oven->getTemperatureValues();
    connect(temperatures, &TemperatureValues::chamberChanged, this, &CookingViewController::handleChamberTemperature);
    connect(temperatures, &TemperatureValues::ctcChanged, this,
            [this](int temperature) { m_status->setCtcTemperature(std::min(temperature, MaximumCtc)); });
    connect(oven, &Oven::boilerFlushingStatusChanged, this, &CookingViewController::handleBoilerFlushStatus);
    connect(manager, &IndividualCookingManager::recipeSaveRefused, this, &CookingViewController::recipeSaveRefused);
    // Said over whichever page the panel shows by then.
    connect(manager, &IndividualCookingManager::recipeLoadRefused, this, [this] {
        m_notifications->showMessage(
            tr("Not loaded: a cooking is running. Stop it before you load another recipe."), RefusalMessageSeconds);
    });
    // A message step without action sends nothing: the run waits for the
    // cook, who must see why.
    connect(cookingManager, &CookingManager::userInteractionRequested, this,
            &CookingViewController::handleUserInteraction);
    connect(cookingManager, &CookingManager::cookingStepIndexChanged, this, [this](int index) {
        if (index != m_waitingStep)
            setWaitingMessage(QString(), -1);
    });
    connect(cookingManager, &CookingManager::cookingStateChanged, this, [this](CookingManager::CookingState state) {
        if (state == CookingManager::Stopped || state == CookingManager::Finished)
            setWaitingMessage(QString(), -1);
    });
    connect(manager, &IndividualCookingManager::cookingCanceled, this, [this] { setWaitingMessage(QString(), -1); });
    connect(manager, &IndividualCookingManager::cookingFinishedConfirmed, this,
            [this] { setWaitingMessage(QString(), -1); });
    // The manual cooking's run ends without the cook: the page says why until
    // the cook confirms, wherever the panel is meanwhile.
    connect(cookingManager, &CookingManager::cookingEndedUnasked, this, [this](bool boardReset) {
        if (!m_manager->isIndividualCooking())
            return;
        // The run is still the executor's: its pre-step tells a preheat or
        // cool-down from the cooking itself.
        UnaskedEnd::Ended ended = UnaskedEnd::Ended::Cooking;
        if (m_cooking->isInPrestep())
            ended = m_cooking->isPrestepCooldown() ? UnaskedEnd::Ended::Cooldown : UnaskedEnd::Ended::Preheat;
        m_endedUnaskedMessage = UnaskedEnd::message(ended, boardReset, UnaskedEnd::Next::StartAgain);
        emit endedUnaskedMessageChanged();
    });
    connect(this, &CookingViewController::endedUnaskedConfirmed, this, [this] {
        if (m_endedUnaskedMessage.isEmpty())
            return;
        m_endedUnaskedMessage.clear();
        emit endedUnaskedMessageChanged();
    });
    connect(this, &CookingViewController::messageConfirmedClicked, this, [this] {
        const int next = m_waitingStep + 1;
        if (m_waitingStep >= 0 && next < m_cooking->getCurrentRecipe()->getNumOfSteps())
            m_cooking->jumpToStep(next);
    });

    // The page's own signals, handled before the state machine sees them.
    connect(this, &CookingViewController::cookingScreenButtonClicked, this, [this] {
        // A manual cooking under way (its pre-step and its unconfirmed end
        // included) is what the cook comes back to: one tap never ends it.
        if (m_manager->isIndividualCooking())
            return;
        if (m_manager->isCooking())
            m_manager->stopCooking();
        m_manager->setNewRecipe();
    });
    connect(this, &CookingViewController::rethermScreenButtonClicked, this, [this] {
        // The retherm screen opens for a recipe chosen in the cookbook while
        // a manual retherm runs too: it shows that run, which goes on.
        if (m_manager->isIndividualCooking())
            return;
        if (m_manager->isCooking())
            m_manager->stopCooking();
        m_manager->setNewRecipe();
        // As an edit of the algorithm, so the pre-step decision and the
        // total time follow the retherm step.
        editAlgo(CookingEnums::ALaCarte);
    });
    connect(this, &CookingViewController::nextStepClicked, manager, &IndividualCookingManager::selectNextStep);
    connect(this, &CookingViewController::previousStepClicked, manager, &IndividualCookingManager::selectPreviousStep);
    connect(this, &CookingViewController::insertStepClicked, manager, &IndividualCookingManager::insertNewStep);
    connect(this, &CookingViewController::deleteStepClicked, manager, &IndividualCookingManager::deleteCurrentStep);
    connect(this, &CookingViewController::insertMessageStepClicked, this, [this] {
        m_manager->insertNewStep();
        emit algoChanged(CookingEnums::Convection);
        emit algoChanged(CookingEnums::MessageAction);
    });
    connect(this, &CookingViewController::saveRecipeClicked, manager, &IndividualCookingManager::saveRecipe);
    connect(this, &CookingViewController::confirmFinishedClicked, this, [this] {
        // Only the told finish of the run going on: the finish the executor
        // still reads of the run before would stop the new run.
        if (m_cooking->isFinishTold())
            m_cooking->stopCooking();
    });
    connect(this, &CookingViewController::algoChanged, this, &CookingViewController::editAlgo);
    connect(this, &CookingViewController::temperatureChanged, this, [this](int temperature) {
        m_manager->setTemperature(temperature);
        if (m_manager->getCurrentStepPosition() == 1)
            m_status->setCookingTemperature(m_currentStep->getTemperature());
    });
    connect(this, &CookingViewController::timeChanged, this, [this](int seconds) {
        m_manager->setTime(seconds);
        updateDisplayTotalTime();
    });
    connect(this, &CookingViewController::ctcChanged, this, [this](int temperature) {
        m_manager->setCTC(temperature);
        updateDisplayTotalTime();
    });
    connect(this, &CookingViewController::fanSpeedChanged, this,
            [this](int level) { m_manager->setFanSpeed(calculateExtraLevel(level)); });
    connect(this, &CookingViewController::vellicorChanged, this, [this](int level) {
        m_manager->setVellicor(calculateExtraLevel(level));
        m_extras->setVellicor(level);
    });
    connect(this, &CookingViewController::nebrvarChanged, this, [this](int level) {
        m_manager->setNebrovar(calculateExtraLevel(level));
        m_extras->setNebrovar(level);
    });
    connect(this, &CookingViewController::tormeloChanged, this, [this](int level) {
        m_manager->setTormelo(calculateExtraLevel(level));
        m_extras->setTormelo(level);
    });
    connect(this, &CookingViewController::messageTextChanged, manager, &IndividualCookingManager::setMessage);
    connect(this, &CookingViewController::messageActionChanged, this,
            [this](bool action) { m_manager->setMessageAction(action ? 1 : 0); });
    connect(this, &CookingViewController::endlessClicked, manager, &IndividualCookingManager::setEndless);
    connect(this, &CookingViewController::addSteamClicked, cookingManager, &CookingManager::startAdditionalSteam);
    connect(this, &CookingViewController::addSteamReleased, cookingManager, &CookingManager::stopAdditionalSteam);
    connect(this, &CookingViewController::startBoilerFlushClicked, oven, &Oven::startBoilerFlush);
    connect(this, &CookingViewController::ignoreBoilerFlushClicked, oven, &Oven::ignoreBoilerFlush);
    connect(this, &CookingViewController::changePreheatTemperature, this,
            &CookingViewController::handlePreheatTemperature);
    connect(this, &CookingViewController::changePreheatHoldingTime, this,
            &CookingViewController::handlePreheatHoldingTime);

    setupFsm();
}

CookingViewController::~CookingViewController()
{
    // Its actions reach into this controller: it goes first.
    delete m_machine;
}

void CookingViewController::registerTypes()
{
    qmlRegisterUncreatableType<CookingEnums>("Brannovale", 1, 0, "CookingEnums",
                                             QStringLiteral("This is just for enum values in qml. You cannot create objects here!"));
    qmlRegisterUncreatableType<UiCookingLimits>("Brannovale", 1, 0, "UiCookingLimits", QStringLiteral("not creatable"));
    qmlRegisterType<CookingStepValues>("Brannovale", 1, 0, "CookingStepValues");
    qmlRegisterType<ExtrasInterpreter>("Brannovale", 1, 0, "ExtrasInterpreter");
    qmlRegisterType<CookingStatusValues>("Brannovale", 1, 0, "CookingStatusValues");
    qmlRegisterType<AvailableExtras>("Brannovale", 1, 0, "AvailableExtras");
    qmlRegisterType<SetExtras>("Brannovale", 1, 0, "SetExtras");
}

// ------------------------------------------------------------- properties

bool CookingViewController::isCooking() const
{
    return m_manager->isCooking();
}

bool CookingViewController::isFinished() const
{
    return m_cooking->getCookingState() == CookingManager::Finished;
}

QString CookingViewController::getRecipeImageId() const
{
    return m_manager->getRecipeImageId();
}

QString CookingViewController::getRecipeName() const
{
    return m_manager->getRecipeName();
}

int CookingViewController::getRecipeNumOfSteps() const
{
    return m_manager->getNumberOfSteps();
}

int CookingViewController::getRecipeCurrentStepIndex() const
{
    return m_manager->getCurrentStepPosition();
}

void CookingViewController::setBoilerFlushState(int state)
{
    if (state == m_boilerFlushState)
        return;
    m_boilerFlushState = state;
    emit boilerFlushChanged(m_boilerFlushState);
}

void CookingViewController::setUiState1(const QString& state)
{
    if (state == m_uiState1)
        return;
    m_uiState1 = state;
    emit uiState1Changed();
}

void CookingViewController::setUiState2(const QString& state)
{
    if (state == m_uiState2)
        return;
    m_uiState2 = state;
    emit uiState2Changed();
}

bool CookingViewController::isSmokerRecipe() const
{
    return m_manager->getRecipe()->isSmokerRecipe();
}

// ------------------------------------------------- levels of reduced ovens

bool CookingViewController::isReducedOven() const
{
    const SibAdapter::OvenConfig& config = m_oven->getConfiguration();
    return config.isBrevante() || config.isTolk();
}

int CookingViewController::getMaxFanLevel() const
{
    const SibAdapter::OvenConfig& config = m_oven->getConfiguration();
    return config.isTolk() ? 2 : config.isBrevante() ? 3 : StepLimits::Fan.maximum;
}

int CookingViewController::getDefaultFanLevel() const
{
    const SibAdapter::OvenConfig& config = m_oven->getConfiguration();
    return config.isTolk() ? 2 : config.isBrevante() ? 3 : 4;
}

int CookingViewController::getMaxVetormLevel() const
{
    return isReducedOven() ? 3 : StepLimits::Level.maximum;
}

int CookingViewController::calculateExtraLevel(int level) const
{
    if (!isReducedOven())
        return level;
    switch (level) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 5;
    default:
        return 0;
    }
}

int CookingViewController::calculateExtraLevelForUi(int levelFromStep) const
{
    if (!isReducedOven())
        return levelFromStep;
    switch (levelFromStep) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 4:
        return 2;
    case 5:
        return 3;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- editing

void CookingViewController::editAlgo(int algo)
{
    m_manager->setAlgo(algo);
    if (m_manager->getCurrentStepPosition() == 1)
        m_status->setCookingTemperature(m_currentStep->getTemperature());
    if (algo != CookingEnums::Convection)
        m_extras->setTormelo(0);
    m_status->setIsSmokerRecipe(isSmokerRecipe());
    updateDisplayTotalTime();
}

void CookingViewController::selectAvailableAlgoAfterError()
{
    const bool smoker = m_oven->getConfiguration().hasSmoker() && m_limits->getIsSmokerAvailable();
    const bool steam = m_limits->getIsSteamAvailable();
    const bool combi = m_limits->getIsCombiAvailable();
    const bool convection = m_limits->getIsConvectionAvailable();

    struct Choice {
        bool available;
        int algo;
    };
    auto firstOf = [](std::initializer_list<Choice> choices) {
        for (const Choice& choice : choices) {
            if (choice.available)
                return choice.algo;
        }
        return int(CookingEnums::NoAlgo);
    };

    int choice = CookingEnums::NoAlgo;
    switch (m_currentStep->getAlgo()) {
    case CookingEnums::Steam:
        if (!steam)
            choice = firstOf({{combi, CookingEnums::Combi}, {convection, CookingEnums::Convection},
                              {smoker, CookingEnums::Smoke}});
        break;
    case CookingEnums::Combi:
        if (!combi)
            choice = firstOf({{steam, CookingEnums::Steam}, {convection, CookingEnums::Convection},
                              {smoker, CookingEnums::Smoke}});
        break;
    case CookingEnums::Convection:
        if (!convection)
            choice = firstOf({{steam, CookingEnums::Steam}, {combi, CookingEnums::Combi},
                              {smoker, CookingEnums::Smoke}});
        break;
    case CookingEnums::Smoke:
        if (!m_limits->getIsSmokerAvailable())
            choice = firstOf({{steam, CookingEnums::Steam}, {combi, CookingEnums::Combi},
                              {convection, CookingEnums::Convection}});
        break;
    default:
        break;
    }
    if (choice != CookingEnums::NoAlgo)
        emit algoChanged(choice);
}

void CookingViewController::updateDisplayTotalTime()
{
    m_status->setTotalTime(m_manager->getRecipe()->getStepDurations(0));
}

void CookingViewController::setCookingTemperatureFromFirstStep()
{
    m_status->setCookingTemperature(m_manager->getRecipe()->getFirstTemperature());
}

void CookingViewController::loadExtrasFromStep(int index)
{
    if (index < 0)
        return;
    const Step* step = m_manager->getRecipe()->getStep(index).data();
    if (!step)
        return;
    m_extras->loadFromExtraFlags(*step);
    // The dialog shows screen levels: accepting it unchanged then gives the
    // stored levels back.
    if (isReducedOven()) {
        m_extras->setTormelo(calculateExtraLevelForUi(m_extras->getTormelo()));
        m_extras->setVellicor(calculateExtraLevelForUi(m_extras->getVellicor()));
        m_extras->setNebrovar(calculateExtraLevelForUi(m_extras->getNebrovar()));
    }
}

// --------------------------------------------------------------- a run

// What the progress of a run is measured against.
void CookingViewController::measureRun()
{
    Recipe* recipe = m_manager->getRecipe();
    m_lowestCoreTemperature = m_oven->getTemperatureValues()->getCtc();
    m_coreProbeRecipe = !recipe->isTimeBased(0);
    m_totalTime = unsigned(std::max(recipe->getStepDurations(0), 0));
}

void CookingViewController::startCooking()
{
    measureRun();
    m_manager->startCooking();
}

void CookingViewController::takeUpResumedRun()
{
    m_manager->setWarmstart(false);
    measureRun();
    // The board may have reported the run before the page came: the status
    // shows the executor's state, not the one the page was entered with.
    m_status->setCookingState(int(m_cooking->getCookingState()));
}

void CookingViewController::startPreheatCooldown()
{
    Recipe* recipe = m_manager->getRecipe();
    m_lowestCoreTemperature = m_oven->getTemperatureValues()->getCtc();
    m_coreProbeRecipe = !recipe->isTimeBased(0);
    const Step* first = recipe->getStep(0).data();
    const int target = first ? first->getTemperature() : 0;
    m_status->setTemperatureReached(false);
    m_manager->startPreheatCooldown();
    m_temperatureSpan = m_status->getChamberTemperature() - target;
    m_status->setPrepareTemperature(target);
    m_status->setPrepareHoldingTime(PrestepHoldingSeconds);
    m_totalTime = unsigned(std::max(recipe->getStepDurations(0), 0));
}

void CookingViewController::setProgress(float progress)
{
    // A quotient without a span (no way to go, or none to measure) means
    // there is nothing left to do.
    if (!std::isfinite(progress))
        progress = 1;
    m_status->setCookingProgressInPercent(std::clamp(progress, 0.0f, 1.0f));
}

void CookingViewController::handleUpdateTick()
{
    Recipe* recipe = m_manager->getRecipe();
    const int state = m_status->getCookingState();
    const unsigned remaining = m_cooking->getRecipeRemainingTime();
    m_status->setStepRemainingTime(int(unsigned(m_cooking->getStepRemainingTime())));
    m_status->setRemainingTime(int(remaining));

    if (state == CookingManager::Preheat || state == CookingManager::Cooldown) {
        if (m_temperatureSpan == 0) {
            setProgress(1);
            return;
        }
        const float done = float(m_status->getChamberTemperature() - m_status->getPrepareTemperature())
            / float(m_temperatureSpan);
        setProgress(1.0f - done);
        return;
    }
    if (!m_coreProbeRecipe) {
        m_status->setTotalTime(int(m_totalTime));
        setProgress(m_totalTime == 0 ? 1.0f : 1.0f - float(remaining) / float(m_totalTime));
        return;
    }
    const int core = m_oven->getTemperatureValues()->getCtc();
    if (core < m_lowestCoreTemperature)
        m_lowestCoreTemperature = core;
    const Step* step = recipe->getStep(std::max(m_manager->getCurrentStepPosition() - 1, 0)).data();
    if (!step)
        return;
    const int target = step->getCTC();
    if (core - target > CtcProgressSlack) {
        setProgress(1);
        return;
    }
    const int span = target - m_lowestCoreTemperature;
    setProgress(span == 0 ? 1.0f : float(core - m_lowestCoreTemperature) / float(span));
}

void CookingViewController::handleChamberTemperature(int temperature)
{
    const int prepare = m_status->getPrepareTemperature();
    m_status->setChamberTemperature(temperature);
    switch (m_cooking->getCookingState()) {
    case CookingManager::Preheat:
        if (!m_status->isTemperatureReached())
            m_status->setTemperatureReached(temperature >= prepare);
        break;
    case CookingManager::Cooldown:
        if (!m_status->isTemperatureReached())
            m_status->setTemperatureReached(temperature <= prepare);
        break;
    default:
        break;
    }
}

void CookingViewController::handlePreheatTemperature(int temperature)
{
    const Step* first = m_manager->getRecipe()->getStep(0).data();
    if (!first)
        return;
    Step step(*first);
    if (!m_oven->getConfiguration().isPreheatInAlgo())
        step.setAlgo(CookingEnums::Convection);
    step.setTemperature(temperature);
    step.setTime(m_status->getPrepareHoldingTime());
    m_cooking->getRecipeValidator()->limitTemperature(step);
    m_status->setPrepareTemperature(step.getTemperature());
    m_cooking->updateCurrentStep(&step, false);
}

void CookingViewController::handlePreheatHoldingTime(int seconds)
{
    const Step* first = m_manager->getRecipe()->getStep(0).data();
    if (!first)
        return;
    Step step(*first);
    step.setTemperature(m_status->getPrepareTemperature());
    step.setTime(seconds);
    m_status->setPrepareHoldingTime(seconds);
    m_cooking->updateCurrentStep(&step, true);
}

void CookingViewController::handleBoilerFlushStatus()
{
    if (m_oven->getConfiguration().isSpritzer())
        return;
    switch (m_oven->getBoilerFlushingStatus()) {
    case 1:
    case 10:
        setBoilerFlushState(BoilerFlushRecommended);
        break;
    case 3:
    case 11:
        setBoilerFlushState(BoilerFlushRequired);
        m_oven->startBoilerFlush();
        break;
    case 4:
    case 5:
        setBoilerFlushState(BoilerFlushRunning);
        break;
    default:
        setBoilerFlushState(BoilerFlushNotNeeded);
        break;
    }
}

// ---------------------------------------------------------- state machine

QStringList CookingViewController::activeStates() const
{
    QStringList names;
    const auto states = m_machine->configuration();
    for (QAbstractState* state : states)
        names << state->objectName();
    names.sort();
    return names;
}

void CookingViewController::handleUserInteraction(const QString& message)
{
    // The end of a pre-step asks for the cook too; the page has its own
    // panels for that.
    if (m_cooking->isInPrestep())
        return;
    const Step* step = m_cooking->getCurrentStep();
    if (!step || !step->isMessageStep() || step->getMessageAction() != 0)
        return;
    // The run waits all the same: a step without text still shows its panel
    // and the way on.
    setWaitingMessage(message.trimmed().isEmpty() ? tr("Continue when ready.") : message,
                      m_cooking->getCurrentStepIndex());
}

void CookingViewController::setWaitingMessage(const QString& message, int stepIndex)
{
    m_waitingStep = stepIndex;
    if (message == m_waitingMessage)
        return;
    m_waitingMessage = message;
    emit waitingMessageChanged();
}

void CookingViewController::setupFsm()
{
    using namespace StateMachineUtil;
    IndividualCookingManager* manager = m_manager;
    CookingStatusValues* status = m_status;
    NotificationManager* notifications = m_notifications;
    Oven* oven = m_oven;

    auto doorAlarm = [notifications] { notifications->notify(NotificationManager::CookingDoorOpen); };
    auto notice = [notifications] { notifications->notify(NotificationManager::Notice); };
    auto alarmOff = [notifications] { notifications->stopNotification(); };
    auto stopRun = [manager, notifications] {
        manager->stopCooking();
        notifications->stopNotification();
    };
    // Through the manual cooking, whose pre-step it is: a cooking the
    // executor starts in its place stays the manual cooking's run.
    auto skip = [manager] { manager->skipPrestep(); };

    auto smokerRecipe = [this] { return isSmokerRecipe(); };
    auto notSmokerRecipe = [this] { return !isSmokerRecipe(); };
    auto needsPreheat = [status] { return status->getNeedsPreheat(); };
    auto needsCooldown = [status] { return status->getNeedsCooldown(); };
    auto safeCooldown = [oven] {
        const OvenConfigManager* config = oven->getConfigManager();
        return config && config->isSafeCooldownEnabled();
    };
    auto and2 = [](std::function<bool()> a, std::function<bool()> b) { return [a, b] { return a() && b(); }; };
    auto no = [](std::function<bool()> a) { return [a] { return !a(); }; };

    auto* unconfigured = new QState(m_machine);
    auto* outOfScreen = new QState(m_machine);
    auto* inScreen = new QState(m_machine);
    auto* idle = new EntryExitState(
        [this, manager, status, notifications] {
            notifications->stopNotification();
            status->setCookingState(CookingManager::Stopped);
            if (manager->isWarmstart())
                emit editingToWarmstartCooking();
            else if (manager->isIndividualCooking())
                emit runReturnedTo();
        },
        inScreen);
    // Entering a run state while taking up a run that goes on starts
    // nothing; true when the entry is such a return.
    auto resumed = [this] {
        const bool resuming = m_resuming;
        m_resuming = false;
        return resuming;
    };
    auto* running = new QState(inScreen);
    auto* preheat = new EntryExitState(
        [this, oven, doorAlarm, resumed] {
            if (resumed())
                m_status->setCookingState(int(m_cooking->getCookingState()));
            else
                startPreheatCooldown();
            if (oven->isDoorOpen())
                doorAlarm();
        },
        running);
    auto* cooldown = new EntryExitState(
        [this, oven, doorAlarm, resumed] {
            if (resumed())
                m_status->setCookingState(int(m_cooking->getCookingState()));
            else
                startPreheatCooldown();
            if (!oven->isDoorOpen())
                doorAlarm();
        },
        running);
    auto* safeCooldownState = new EntryExitState(
        [this, oven, doorAlarm, resumed] {
            if (resumed())
                m_status->setCookingState(int(m_cooking->getCookingState()));
            else
                startPreheatCooldown();
            if (oven->isDoorOpen())
                doorAlarm();
        },
        running);
    auto* loadWait = new EntryExitState(
        [this, status, notice, resumed] {
            m_loadAwaited = true;
            status->setCookingState(CookingManager::WaitForUserFeedback);
            if (!resumed())
                notice();
        },
        [this, status, alarmOff] {
            m_loadAwaited = false;
            status->setCookingState(CookingManager::Stopped);
            alarmOff();
        },
        running);
    auto* cooking = new EntryExitState(
        [this, manager, alarmOff, resumed] {
            if (resumed())
                m_status->setCookingState(int(m_cooking->getCookingState()));
            else if (manager->isWarmstart())
                takeUpResumedRun();
            // A skip of a pre-step the board had not shown yet has started
            // the manual cooking already: the page takes it up, starting
            // nothing again.
            else if (manager->isIndividualCooking() && !m_cooking->isInPrestep())
                m_status->setCookingState(int(m_cooking->getCookingState()));
            else
                startCooking();
            alarmOff();
        },
        running);
    // Leaving the end confirms it, unless the manager has let go of the run
    // already (confirmed or ended): a second stop would end what the shelf
    // timers go on with.
    auto* finished = new EntryExitState(
        [this, resumed] {
            if (resumed())
                m_status->setCookingState(int(m_cooking->getCookingState()));
        },
                                        [manager] {
                                            if (manager->isIndividualCooking())
                                                manager->stopCooking();
                                        },
                                        running);
    auto* smokerInsert = new EntryExitState(
        [status] { status->setSmokerBoxState(CookingEnums::SmokerBoxLoad); },
        [status] { status->setSmokerBoxState(CookingEnums::SmokerBoxNothing); }, running);
    auto* smokerRemove = new EntryExitState(
        [this, status] {
            status->setSmokerBoxState(CookingEnums::SmokerBoxUnload);
            m_reminderTimer->start();
        },
        [status] { status->setSmokerBoxState(CookingEnums::SmokerBoxNothing); }, running);

    unconfigured->setObjectName(QStringLiteral("Unconfigured"));
    outOfScreen->setObjectName(QStringLiteral("OutOfScreen"));
    inScreen->setObjectName(QStringLiteral("InScreen"));
    idle->setObjectName(QStringLiteral("Idle"));
    running->setObjectName(QStringLiteral("Running"));
    preheat->setObjectName(QStringLiteral("Preheat"));
    cooldown->setObjectName(QStringLiteral("Cooldown"));
    safeCooldownState->setObjectName(QStringLiteral("SafeCooldown"));
    loadWait->setObjectName(QStringLiteral("LoadWait"));
    cooking->setObjectName(QStringLiteral("Cooking"));
    finished->setObjectName(QStringLiteral("Finished"));
    smokerInsert->setObjectName(QStringLiteral("SmokerInsert"));
    smokerRemove->setObjectName(QStringLiteral("SmokerRemove"));

    m_machine->setInitialState(unconfigured);
    inScreen->setInitialState(idle);

    // The cook's Stop stops the oven, whatever the page shows: the manual
    // cooking's own run, or, with none, the run that goes on (the shelf
    // timers' endless step after the end was confirmed, with a Start since
    // that has sent nothing yet). The manual cooking tells no end of the
    // latter, and a run whose stop has gone already is not stopped again.
    // The finish the page shows waits for the cook: Stop there confirms
    // only the manual cooking's own end, as before, since stopping the run
    // would confirm a finish the shelf timers go on from.
    auto stopOven = [this, manager, stopRun] {
        const bool own = manager->isIndividualCooking();
        stopRun();
        if (!own && m_cooking->isCooking() && m_cooking->currentRun() != 0)
            m_cooking->stopCooking();
    };
    addTransitionAction(addTransition(finished, this, SIGNAL(stopButtonClicked()), idle, notSmokerRecipe), stopRun);
    addTransitionAction(addTransition(finished, this, SIGNAL(stopButtonClicked()), smokerRemove, smokerRecipe),
                        stopRun);
    // 1-2
    addTransitionAction(addTransition(running, this, SIGNAL(stopButtonClicked()), idle, notSmokerRecipe), stopOven);
    addTransitionAction(addTransition(running, this, SIGNAL(stopButtonClicked()), smokerRemove, smokerRecipe),
                        stopOven);
    // 3-8: the start decision. A recipe the current errors forbid is
    // refused when Start is touched, not after the oven has been loaded; so
    // is any start while a cleaning has the oven (the executor says why).
    auto ovenFree = [this] { return !m_cooking->isOvenHeldByCleaning(); };
    auto recipeAllowed = [this, manager] {
        const Recipe* recipe = manager->getRecipe();
        return recipe && m_cooking->canCook(*recipe);
    };
    auto cookable = and2(ovenFree, recipeAllowed);
    addTransitionAction(addHandler(idle, this, SIGNAL(startButtonClicked()), no(ovenFree)),
                        [this] { m_cooking->mayStartCooking(); });
    addTransitionAction(addHandler(idle, this, SIGNAL(startButtonClicked()), and2(ovenFree, no(recipeAllowed))),
                        [this] { emit cookingNotPossible(); });
    addTransition(idle, this, SIGNAL(startButtonClicked()), preheat, and2(cookable, and2(needsPreheat, notSmokerRecipe)));
    addTransition(idle, this, SIGNAL(startButtonClicked()), smokerInsert, and2(cookable, and2(needsPreheat, smokerRecipe)));
    addTransition(idle, this, SIGNAL(startButtonClicked()), smokerInsert,
                  and2(cookable, and2(smokerRecipe, and2(no(needsCooldown), no(needsPreheat)))));
    addTransition(idle, this, SIGNAL(startButtonClicked()), safeCooldownState,
                  and2(cookable, and2(needsCooldown, safeCooldown)));
    addTransition(idle, this, SIGNAL(startButtonClicked()), cooldown, and2(cookable, needsCooldown));
    addTransition(idle, this, SIGNAL(startButtonClicked()), loadWait,
                  and2(cookable, and2(no(needsCooldown), no(needsPreheat))));
    // 9
    addTransition(idle, this, SIGNAL(editingToWarmstartCooking()), cooking);
    // The page may be open before the warm start resumes the run (the boot
    // opens it first): the resume takes it to the run as well.
    addTransition(idle, manager, SIGNAL(cookingWarmstarted()), cooking, [manager] { return manager->isWarmstart(); });
    // Back on the page while a manual cooking runs: into the state of the
    // run as the executor has it, starting nothing.
    auto executorIn = [this](std::initializer_list<CookingManager::CookingState> states) {
        return [this, states = std::vector<CookingManager::CookingState>(states)] {
            return std::find(states.begin(), states.end(), m_cooking->getCookingState()) != states.end();
        };
    };
    auto resume = [this] { m_resuming = true; };
    // The board's state of the pre-step is the run's only while the
    // executor runs the pre-step: once it has sent the cooking in its place
    // (the board has not shown it yet), the run is the cooking.
    auto inPrestep = [this] { return m_cooking->isInPrestep(); };
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), preheat,
                                      and2(inPrestep, executorIn({CookingManager::Preheat}))),
                        resume);
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), safeCooldownState,
                                      and2(inPrestep, and2(executorIn({CookingManager::Cooldown}), safeCooldown))),
                        resume);
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), cooldown,
                                      and2(inPrestep, and2(executorIn({CookingManager::Cooldown}), no(safeCooldown)))),
                        resume);
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), loadWait,
                                      and2(inPrestep, executorIn({CookingManager::WaitForUserFeedback}))),
                        resume);
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), cooking,
                                      and2(no(inPrestep), executorIn({CookingManager::Preheat, CookingManager::Cooldown,
                                                                      CookingManager::WaitForUserFeedback}))),
                        resume);
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), finished,
                                      executorIn({CookingManager::Finished})),
                        resume);
    // A pre-step the board holds for the cook's Skip waits for the load,
    // however the page came to show the pre-step. A hold read with the door
    // open may be the door's (the executor tells neither apart), but for the
    // cool-down with the door open once the board has shown it: that one
    // runs with the door open, and only the Skip holds it (a step before it
    // still running holds for the door).
    auto prestepHeld = [this, oven, safeCooldown] {
        if (!m_cooking->isInPrestep() || m_cooking->getCookingState() != CookingManager::Paused)
            return false;
        return !oven->isDoorOpen()
            || (m_cooking->isPrestepCooldown() && !safeCooldown() && !m_cooking->isStepOnItsWay());
    };
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), loadWait, prestepHeld), resume);
    for (QState* prestepState :
         { static_cast<QState*>(preheat), static_cast<QState*>(cooldown), static_cast<QState*>(safeCooldownState) })
        addTransitionAction(addTransition(prestepState, m_cooking,
                                          SIGNAL(cookingStateChanged(CookingManager::CookingState)), loadWait,
                                          prestepHeld),
                            resume);
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), cooking,
                                      executorIn({CookingManager::NotReady, CookingManager::Cooking,
                                                  CookingManager::Paused, CookingManager::WaitingForNextStep})),
                        resume);
    // The board still idle, the cooking's record on its way (sent again
    // after a refused write): the run goes on, and so does its page.
    auto recordOnItsWay = [this] {
        const CookingManager::CookingState state = m_cooking->getCookingState();
        return (state == CookingManager::Stopped || state == CookingManager::Recovery) && m_cooking->isCooking()
            && !m_cooking->isInPrestep() && m_cooking->currentRun() != 0 && !m_cooking->isFinishTold();
    };
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), cooking, recordOnItsWay), resume);
    // So with a pre-step's record on its way: the page shows the pre-step.
    auto prestepOnItsWay = [this] {
        const CookingManager::CookingState state = m_cooking->getCookingState();
        return (state == CookingManager::Stopped || state == CookingManager::Recovery) && m_cooking->isCooking()
            && m_cooking->isInPrestep() && m_cooking->currentRun() != 0 && !m_cooking->isFinishTold();
    };
    auto cooling = [this] { return m_cooking->isPrestepCooldown(); };
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), safeCooldownState,
                                      and2(prestepOnItsWay, and2(cooling, safeCooldown))),
                        resume);
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), cooldown,
                                      and2(prestepOnItsWay, and2(cooling, no(safeCooldown)))),
                        resume);
    addTransitionAction(addTransition(idle, this, SIGNAL(runReturnedTo()), preheat,
                                      and2(prestepOnItsWay, no(cooling))),
                        resume);
    // A run that goes on while the page was away is stopped from Idle too:
    // the manual cooking's own, or the run the page shows that is not the
    // manual cooking's (the shelf timers going on after its end was
    // confirmed). The manual cooking tells no end of the latter, and a run
    // whose stop has gone already is not stopped again.
    auto stopShownRun = [this, manager, notifications] {
        if (manager->isIndividualCooking())
            manager->stopCooking();
        else if (m_cooking->currentRun() != 0)
            m_cooking->stopCooking();
        notifications->stopNotification();
    };
    addTransitionAction(addHandler(idle, this, SIGNAL(stopButtonClicked()), [manager] { return manager->isCooking(); }),
                        stopShownRun);
    // 10-14
    addTransition(safeCooldownState, manager, SIGNAL(prestepFinished()), loadWait, notSmokerRecipe);
    addTransition(safeCooldownState, manager, SIGNAL(prestepFinished()), smokerInsert, smokerRecipe);
    addTransition(cooldown, manager, SIGNAL(prestepFinished()), loadWait, notSmokerRecipe);
    addTransition(cooldown, manager, SIGNAL(prestepFinished()), smokerInsert, smokerRecipe);
    addTransition(preheat, manager, SIGNAL(prestepFinished()), loadWait);
    // 15-20: door alarms of the pre-steps
    addTransitionAction(addHandler(preheat, oven, SIGNAL(doorOpened())), doorAlarm);
    addTransitionAction(addHandler(preheat, oven, SIGNAL(doorClosed())), alarmOff);
    addTransitionAction(addHandler(safeCooldownState, oven, SIGNAL(doorClosed())), alarmOff);
    addTransitionAction(addHandler(safeCooldownState, oven, SIGNAL(doorOpened())), doorAlarm);
    addTransitionAction(addHandler(cooldown, oven, SIGNAL(doorOpened())), alarmOff);
    addTransitionAction(addHandler(cooldown, oven, SIGNAL(doorClosed())), doorAlarm);
    // 21-25: skipping. Before the board shows the cool-down, the executor
    // starts the recipe in its place: the page follows it to the cooking,
    // which it takes up as started (the load it would wait for next would
    // start the recipe once more).
    auto skipStartsRecipe = [this] {
        return m_cooking->isInPrestep() && m_cooking->getCookingState() != CookingManager::Cooldown;
    };
    auto skipToCooking = [this, skip] {
        skip();
        measureRun();
        m_resuming = true;
    };
    for (QState* cooling : {static_cast<QState*>(safeCooldownState), static_cast<QState*>(cooldown)})
        addTransitionAction(addTransition(cooling, this, SIGNAL(skipPreheatClicked()), cooking,
                                          and2(skipStartsRecipe, notSmokerRecipe)),
                            skipToCooking);
    addTransition(preheat, this, SIGNAL(skipPreheatClicked()), loadWait);
    addTransitionAction(addTransition(safeCooldownState, this, SIGNAL(skipPreheatClicked()), smokerInsert, smokerRecipe), skip);
    addTransitionAction(addTransition(safeCooldownState, this, SIGNAL(skipPreheatClicked()), loadWait, notSmokerRecipe), skip);
    addTransitionAction(addTransition(cooldown, this, SIGNAL(skipPreheatClicked()), smokerInsert, smokerRecipe), skip);
    addTransitionAction(addTransition(cooldown, this, SIGNAL(skipPreheatClicked()), loadWait, notSmokerRecipe), skip);
    // 26-28
    addTransition(running, this, SIGNAL(startCancelClicked()), idle);
    addTransition(running, manager, SIGNAL(cookingCanceled()), idle, notSmokerRecipe);
    addTransition(running, manager, SIGNAL(cookingCanceled()), smokerRemove, smokerRecipe);
    // A start the executor refused leaves nothing running: back to Idle,
    // and the page says why, unless a cleaning was the reason (the refusal
    // itself tells the cook of that).
    addTransitionAction(addTransition(running, m_cooking, SIGNAL(cookingNotPossible()), idle), [this, stopRun] {
        stopRun();
        if (!m_cooking->isOvenHeldByCleaning())
            emit cookingNotPossible();
    });
    // 29-31
    addTransition(cooking, manager, SIGNAL(cookingFinished()), finished);
    addTransitionAction(addHandler(cooking, oven, SIGNAL(doorOpened())), doorAlarm);
    addTransitionAction(addHandler(cooking, oven, SIGNAL(doorClosed())), alarmOff);
    // 32-33
    addTransition(finished, manager, SIGNAL(cookingFinishedConfirmed()), smokerRemove, smokerRecipe);
    addTransition(finished, manager, SIGNAL(cookingFinishedConfirmed()), idle, notSmokerRecipe);
    // Returned to while a late record ran the finished step again, the page
    // shows the cooking: the manual cooking's end, once told, ends it too.
    addTransition(cooking, manager, SIGNAL(cookingFinishedConfirmed()), smokerRemove, smokerRecipe);
    addTransition(cooking, manager, SIGNAL(cookingFinishedConfirmed()), idle, notSmokerRecipe);
    // 34-38: the smoker box
    addTransition(smokerInsert, this, SIGNAL(smokerBoxInsertedClicked()), preheat, needsPreheat);
    addTransition(smokerInsert, this, SIGNAL(smokerBoxInsertedClicked()), loadWait, no(needsPreheat));
    addTransitionAction(addTransition(smokerInsert, this, SIGNAL(startCancelClicked()), idle), stopRun);
    addTransition(smokerRemove, this, SIGNAL(smokerBoxRemovedClicked()), idle);
    addTransitionAction(addHandler(smokerRemove, m_reminderTimer, SIGNAL(timeout())), notice);
    // 39-41: loading
    addTransition(loadWait, this, SIGNAL(skipPreheatClicked()), cooking);
    // The manual cooking a skip started finishes while the page still waits
    // for the load: the page shows the finish.
    addTransitionAction(addTransition(loadWait, manager, SIGNAL(cookingFinished()), finished), resume);
    addTransition(loadWait, oven, SIGNAL(doorClosed()), cooking);
    addTransitionAction(addHandler(loadWait, oven, SIGNAL(doorOpened())), alarmOff);
    // 42-45: configuration and the page
    addTransition(unconfigured, oven, SIGNAL(configured()), inScreen, [this] { return isInScreen(); });
    addTransition(unconfigured, oven, SIGNAL(configured()), outOfScreen, [this] { return !isInScreen(); });
    addTransition(outOfScreen, this, SIGNAL(screenEntered()), inScreen);
    addTransition(inScreen, this, SIGNAL(screenExited()), outOfScreen);

    m_machine->start();
}
