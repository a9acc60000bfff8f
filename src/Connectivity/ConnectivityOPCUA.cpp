/*
 * Serves one peer in two ways: it answers each request it can parse, and it pushes messages of its
 * own when the cooking managers or the error handler emit signals. The constructor wires those
 * signals to the Impl, which builds the protobuf messages and sends them over the shared
 * connection. A repeating timer pushes the remaining times; start signals of the three cooking
 * managers start it, and their finish, confirm and cancel signals stop it. Data is read from the
 * oven and the cooking manager when a message is built, so nothing is cached.
 */
#include "Connectivity/ConnectivityOPCUA.h"

#include "Connectivity/Connection.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cooking/CookingManager.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/ParallelCookingManager.h"
#include "core/TimerImplementation.h"
#include "errors/ErrorHandler.h"
#include "oven/Oven.h"
#include "opcua.pb.h"

#include <limits>

namespace {

// Translates the step's algorithm number into the peer's enumeration. The three retherm variants
// become one value, so 4, 5 and 6 cannot be told apart by the peer; a number outside 1 to 7
// becomes NoAlgo.
opcua::CookingAlgo algoOf(int algo)
{
    switch (algo) {
    case 1:
        return opcua::Steam;
    case 2:
        return opcua::Combi;
    case 3:
        return opcua::Convection;
    case 4: // a la carte
    case 5: // banquet
    case 6: // plate
        return opcua::Retherm;
    case 7:
        return opcua::Smoker;
    default:
        return opcua::NoAlgo;
    }
}

// The peer can be told only one special, so the order of the checks is the precedence and the
// first match wins. A Delta-T step that also has humidification is reported as DeltaT. Moving a
// check changes what the peer sees for steps with several features.
opcua::CookingSpecial specialOf(const Step& step)
{
    const Step::Extras& extras = step.getExtrasDetails();
    if (extras.isDeltaT())
        return opcua::DeltaT;
    if (extras.isLowTemperature())
        return opcua::LowTemp;
    if (extras.isHotSmoker())
        return opcua::HotSmoke;
    if (extras.isCookAndHold())
        return opcua::PerfectHold;
    if (step.getHumidificationSettings() > 0)
        return opcua::Humidification;
    if (step.getAddMoisture() > 0)
        return opcua::Baking;
    if (step.isMessageStep())
        return opcua::InfoStep;
    return opcua::None;
}

// The whole program's time; 0 as soon as a step has no fixed end.
quint32 programTotal(const Recipe& recipe)
{
    quint32 total = 0;
    // Steps of 600 and 300 give 900. If a third step is endless or ends by core temperature, the
    // result is 0 and not the partial sum of 900, which would pass for the whole program's length.
    for (const QSharedPointer<Step>& step : recipe.getAllSteps()) {
        if (step->isEndless() || step->isCtcBased())
            return 0;
        total += quint32(step->getTime());
    }
    return total;
}

} // namespace

// Borrows all the objects it points to. The timer is a child of the module and is deleted with it
// or by setTimeEventTimer.
struct ConnectivityOPCUA::Impl
{
    ConnectivityOPCUA* module = nullptr;
    Oven* oven = nullptr;
    ErrorHandler* errorHandler = nullptr;
    CookingManager* cookingManager = nullptr;
    ParallelCookingManager* parallelCookingManager = nullptr;
    IndividualCookingManager* individualCookingManager = nullptr;
    CookbookManager* cookbookManager = nullptr; // held, not used
    Connection* connection = nullptr;
    // Null until the constructor's last step; setTimeEventTimer relies on that for its first
    // delete.
    Timer* timer = nullptr;

    // Takes the common protobuf base class because answers and pushed events are different message
    // types.
    void send(const google::protobuf::MessageLite& message)
    {
        connection->sendMessage(message.SerializeAsString());
    }

    // Gives exactly one answer to each request that parses, and none to bytes that do not. The
    // length is tested first because ParseFromArray takes an int, and a larger size would be
    // changed by the cast.
    void handleRequest(const char* data, size_t length)
    {
        opcua::OPCUARequest request;
        if (length > size_t(std::numeric_limits<int>::max()) || !request.ParseFromArray(data, int(length)))
            return;
        opcua::OPCUAResponse response;
        // Only the step data request is singled out. A request without a type, or with another
        // one, gets the version data.
        if (request.has_requesttype() && request.requesttype() == opcua::OPCUARequest::GetCurrentRecipeStepData)
            fillStepData(response.mutable_currentrecipestepdata());
        else
            fillVersionData(response.mutable_versiondata());
        send(response);
    }

    void fillVersionData(opcua::OPCUAVersionData* data) const
    {
        const SibAdapter::OvenConfig& config = oven->getConfiguration();
        data->set_ovenmodel(config.getOvenModelString().toStdString());
        data->set_iselectric(config.isElectric());
    }

    // Both branches fill the same six fields, so the peer gets a complete record whether or not a
    // program is running.
    void fillStepData(opcua::OPCUACurrentRecipeStepData* data) const
    {
        const Step* step = cookingManager->getCurrentStep();
        if (!step) {
            // No program loaded, or past its last step.
            data->set_cookingalgo(opcua::NoAlgo);
            data->set_cookingspecial(opcua::None);
            data->set_temperature(0);
            data->set_ctctemperature(0);
            data->set_timeprogramtotal(0);
            data->set_timesteptotal(0);
            return;
        }
        data->set_cookingalgo(algoOf(step->getAlgo()));
        data->set_cookingspecial(specialOf(*step));
        data->set_temperature(step->getTemperature());
        data->set_ctctemperature(step->getCTC());
        // The recipe is dereferenced without a check: a current step is taken to mean that its
        // recipe is loaded. Keep this line after the early return above.
        data->set_timeprogramtotal(programTotal(*cookingManager->getCurrentRecipe()));
        // Only a time-based step has a total time to report; for others 0 is sent.
        data->set_timesteptotal(step->isTimeBased() ? quint32(step->getTime()) : 0);
    }

    // Called on each tick of the time-event timer. Both times come from the cooking manager,
    // whichever of the three managers started the timer.
    void pushTimes()
    {
        opcua::OPCUAMessage message;
        opcua::OPCUARecipeTimeEvent* times = message.mutable_timeevent();
        times->set_timestepremaining(unsigned(cookingManager->getStepRemainingTime()));
        times->set_timeprogramremaining(unsigned(cookingManager->getRecipeRemainingTime()));
        send(message);
    }

    // Uses an ordinary error event in which all four codes are 0 to say that no error is left.
    void pushAllErrorsCleared()
    {
        opcua::OPCUAMessage message;
        cloud::ErrorEvent* error = message.mutable_tavelgripmessage()->mutable_errorevent();
        error->set_maincode(0);
        error->set_subcode1(0);
        error->set_subcode2(0);
        error->set_subcode3(0);
        send(message);
    }

    // Carries only the fact of the change. A peer that wants the new step's data has to request
    // it.
    void pushStepChanged()
    {
        opcua::OPCUAMessage message;
        message.mutable_tavelgripmessage()->mutable_cookingevent()->set_event(cloud::CookingEvent::StepChanged);
        send(message);
    }

    void startTimer() { timer->start(); }
    void stopTimer() { timer->stop(); }
};

ConnectivityOPCUA::ConnectivityOPCUA(Oven* oven, ErrorHandler* errorHandler, CookingManager* cookingManager,
                                     ParallelCookingManager* parallelCookingManager,
                                     IndividualCookingManager* individualCookingManager,
                                     CookbookManager* cookbookManager, Connection* connection,
                                     ConnectivityManager* manager)
    : ConnectivityModule(manager, nullptr)
    , d(new Impl)
{
    // The Impl must be filled before the connections below are made, since their handlers use
    // these pointers.
    d->module = this;
    d->oven = oven;
    d->errorHandler = errorHandler;
    d->cookingManager = cookingManager;
    d->parallelCookingManager = parallelCookingManager;
    d->individualCookingManager = individualCookingManager;
    d->cookbookManager = cookbookManager;
    d->connection = connection;
    // The module watches neither activity nor loss; the time-out is kept as
    // the link's own.
    connection->setTimeout(60);

    // The handler parses the bytes and sends the answer within the emission, while the bytes are
    // still valid.
    connect(connection, &Connection::messageReceived, this,
            [this](const char* data, size_t length) { d->handleRequest(data, length); });
    connect(errorHandler, &ErrorHandler::allErrorsCleared, this, [this] { d->pushAllErrorsCleared(); });
    connect(cookingManager, &CookingManager::cookingStepIndexChanged, this, [this] { d->pushStepChanged(); });
    // No count is kept of running programs: a stop signal from any of the managers ends the
    // pushing, whichever manager started it.
    const auto start = [this] { d->startTimer(); };
    const auto stop = [this] { d->stopTimer(); };
    connect(cookingManager, &CookingManager::cookingStarted, this, start);
    connect(cookingManager, &CookingManager::cookingFinished, this, stop);
    // The confirmation follows a finish that has already stopped the timer; stopping it again
    // changes nothing.
    connect(cookingManager, &CookingManager::cookingFinishConfirmed, this, stop);
    connect(cookingManager, &CookingManager::cookingCanceled, this, stop);
    connect(individualCookingManager, &IndividualCookingManager::cookingStarted, this, start);
    connect(individualCookingManager, &IndividualCookingManager::cookingFinished, this, stop);
    connect(individualCookingManager, &IndividualCookingManager::cookingFinishedConfirmed, this, stop);
    connect(individualCookingManager, &IndividualCookingManager::cookingCanceled, this, stop);
    connect(parallelCookingManager, &ParallelCookingManager::cookingStarted, this, start);
    connect(parallelCookingManager, &ParallelCookingManager::cookingFinished, this, stop);
    connect(parallelCookingManager, &ParallelCookingManager::cookingFinishedConfirmed, this, stop);
    connect(parallelCookingManager, &ParallelCookingManager::cookingStopped, this, stop);
    setTimeEventTimer(new TimerImplementation);
}

// Frees only the Impl. The timer is the module's child and goes afterwards with the QObject base.
ConnectivityOPCUA::~ConnectivityOPCUA()
{
    delete d;
}

void ConnectivityOPCUA::init() {}

// Needs a timer that is not null and not the current one, which is deleted first. The new timer is
// configured but not started, so after a swap during a program the pushing resumes only with the
// next start signal.
void ConnectivityOPCUA::setTimeEventTimer(Timer* timer)
{
    delete d->timer;
    d->timer = timer;
    timer->setParent(this);
    timer->setSingleShot(false);
    timer->setInterval(TimeEventIntervalMs);
    connect(timer, &Timer::timeout, this, [this] { d->pushTimes(); });
}

Timer* ConnectivityOPCUA::getTimeEventTimer() const
{
    return d->timer;
}
