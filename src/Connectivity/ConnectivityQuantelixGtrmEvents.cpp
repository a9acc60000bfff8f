// The cloud module's published events: one TavelGripMessage per signal,
// sent only while the agent keeps its request link active.

#include "Connectivity/Connection.h"
#include "Connectivity/ConnectivityQuantelixGtrmImpl.h"
#include "brannovale.pb.h"
#include "cleaning/CleaningManager.h"
#include "cleaning/CleaningProfile.h"
#include "cookbook/Recipe.h"
#include "cooking/CookingManager.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/TrayManager.h"
#include "core/Converter.h"
#include "oven/Oven.h"
#include "oven/TemperatureValues.h"

// Each publish function below ends here. An event raised while the request link is inactive is
// dropped, not queued, so the agent gets no backlog when it comes back.
void ConnectivityQuantelixGtrm::Impl::publish(const cloud::TavelGripMessage& message)
{
    const std::string bytes = message.SerializeAsString();
    if (requestLink->isActive())
        eventLink->sendMessage(bytes);
}

// The header only forward-declares the protobuf messages, so the event kind travels as an int and
// is cast back here. Callers must pass a value of the matching enum; the cast checks nothing.
void ConnectivityQuantelixGtrm::Impl::publishOven(int event)
{
    cloud::TavelGripMessage message;
    message.mutable_ovenevent()->set_event(static_cast<cloud::OvenEvent::EventType>(event));
    publish(message);
}

// Reads the recipe from the cooking manager at the moment of the signal, so a current recipe must
// exist: the pointer is used without a test.
void ConnectivityQuantelixGtrm::Impl::publishCooking(int event)
{
    cloud::TavelGripMessage message;
    cloud::CookingEvent* cooking = message.mutable_cookingevent();
    cooking->set_event(static_cast<cloud::CookingEvent::EventType>(event));
    // The stored name, tray list and all; none when the name is empty.
    const QString name = cookingManager->getCurrentRecipe()->getName();
    if (!name.isEmpty())
        cooking->set_recipename(name.toStdString());
    // The step index goes out with StepChanged alone; for other events the field stays unset,
    // which a reader can tell from step 0.
    if (event == cloud::CookingEvent::StepChanged)
        cooking->set_stepindex(cookingManager->getCurrentStepIndex());
    publish(message);
}

// The index is sent as it came, but it is checked against the tray manager before the name is
// looked up. With no tray manager, or with index 6 of 6 trays, the event still goes out, with an
// empty name.
void ConnectivityQuantelixGtrm::Impl::publishTrayFinished(int trayIndex)
{
    cloud::TavelGripMessage message;
    cloud::CookingEvent* cooking = message.mutable_cookingevent();
    cooking->set_event(cloud::CookingEvent::TrayFinished);
    cooking->set_trayindex(trayIndex);
    QString name;
    const TrayManager* trays = parallelCookingManager->getTrayManager();
    if (trays && trayIndex >= 0 && trayIndex < trays->getNumOfTrays())
        name = trays->getTray(trayIndex).getRecipeName();
    // Present even when empty.
    cooking->set_recipename(name.toStdString());
    publish(message);
}

// Level and mode come from the profile current at the time of the signal, which must exist.
void ConnectivityQuantelixGtrm::Impl::publishCleaning(int event)
{
    cloud::TavelGripMessage message;
    cloud::CleaningEvent* cleaning = message.mutable_cleaningevent();
    cleaning->set_event(static_cast<cloud::CleaningEvent::EventType>(event));
    const CleaningProfile* profile = cleaningManager->getCurrentProfile();
    cleaning->set_level(profile->getLevel());
    cleaning->set_mode(profile->getMode());
    const int options = int(profile->getOptions());
    // Bit 1 is desinfection and bit 2 is drying. Options 2 sends desinfection false and drying
    // true; options 0 leaves both fields unset rather than false.
    if (options != 0) {
        cleaning->set_desinfection((options & 1) != 0);
        cleaning->set_drying((options & 2) != 0);
    }
    publish(message);
}

// The arguments that count depend on the action: MessageConfirmed belongs to no tray, so its index
// is ignored, and the recipe name is used for TrayLoaded alone.
void ConnectivityQuantelixGtrm::Impl::publishUser(int action, int trayIndex, const QString& recipeName)
{
    cloud::TavelGripMessage message;
    cloud::UserEvent* user = message.mutable_userevent();
    user->set_action(static_cast<cloud::UserEvent::Action>(action));
    if (action != cloud::UserEvent::MessageConfirmed)
        user->set_trayindex(trayIndex);
    if (action == cloud::UserEvent::TrayLoaded)
        user->set_recipename(recipeName.toStdString());
    publish(message);
}

void ConnectivityQuantelixGtrm::Impl::publishError(int mainCode, int subCode1, int subCode2, int subCode3,
                                                   bool isRecoverable, int status)
{
    cloud::TavelGripMessage message;
    cloud::ErrorEvent* error = message.mutable_errorevent();
    error->set_maincode(mainCode);
    error->set_subcode1(subCode1);
    error->set_subcode2(subCode2);
    error->set_subcode3(subCode3);
    error->set_isrecoverable(isRecoverable);
    error->set_status(static_cast<cloud::ErrorEvent::ErrorStatus>(status));
    publish(message);
}

// The two halves have different sources: the mode is read from the oven, the cooking type is
// derived from the screen passed in.
void ConnectivityQuantelixGtrm::Impl::publishModeChange(int screen)
{
    cloud::TavelGripMessage message;
    cloud::ModeChangeEvent* change = message.mutable_modechangeevent();
    // The model's handler of the same change has set the new screen's mode.
    change->set_mode(static_cast<cloud::OperatingMode>(operatingMode(oven->getOperatingMode())));
    change->set_cookingtype(static_cast<cloud::CookingType>(cookingType(screen)));
    publish(message);
}

// Sends the values held at the moment of the call; both pass through the same Converter function,
// so chamber and core readings stay on one scale.
void ConnectivityQuantelixGtrm::Impl::publishTemperatures()
{
    cloud::TavelGripMessage message;
    cloud::TemperatureEvent* temperatures = message.mutable_temperatureevent();
    const TemperatureValues* values = oven->getTemperatureValues();
    temperatures->set_chamber(Converter::getCelsiusFromCelsius(values->getChamber()));
    temperatures->set_ctc(Converter::getCelsiusFromCelsius(values->getCtc()));
    publish(message);
}

void ConnectivityQuantelixGtrm::Impl::publishHaccp(const QString& event, const QString& logData)
{
    cloud::TavelGripMessage message;
    cloud::HACCPLogEvent* haccp = message.mutable_haccplogevent();
    haccp->set_event(event.toStdString());
    haccp->set_logdata(logData.toStdString());
    publish(message);
}

// Carries no cookbook content, only the notice; the recipe names are fetched with a GetAllRecipes
// request.
void ConnectivityQuantelixGtrm::Impl::publishCookbookUpdated()
{
    cloud::TavelGripMessage message;
    message.set_simpleevent(cloud::TavelGripMessage::CookbookUpdated);
    publish(message);
}
