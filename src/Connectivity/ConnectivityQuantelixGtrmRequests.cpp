// The cloud agent's requests: each one parsed, handled and answered with
// exactly one Response, so the agent's REQ socket never waits for nothing.
// Megabytes of request (a cookbook's model ids) are parsed and prepared on
// the request thread, so the screens go on meanwhile.

#include "Connectivity/Connection.h"
#include "Connectivity/ConnectivityQuantelixGtrmImpl.h"
#include "Connectivity/PeerText.h"
#include "core/AsyncTask.h"
#include "cookbook/Cookbook.h"
#include "cookbook/CookbookManager.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cooking/CookingManager.h"
#include "cooking/IndividualCookingManager.h"
#include "cooking/ParallelCookingManager.h"
#include "cooking/SprindoManager.h"
#include "cooking/StepLimits.h"
#include "cooking/TrayManager.h"
#include "core/BaseScreenSwitcher.h"
#include "external.pb.h"
#include "oven/Oven.h"
#include "records/HaccpManager.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The answers below branch on these numbers: manual cooking is started and stopped on screen 1,
// trays are worked on screen 5, and cooking requests need operating mode 0.
constexpr int CookingScreen = 1;
constexpr int AutomatedScreen = 5;
constexpr int CookingOperatingMode = 0;
constexpr int ConvectionAlgo = 3;

// Clears first, so a response that was half filled when something failed goes out as a plain ok
// value with none of the earlier fields.
void answerOk(cloud::Response* response, bool ok)
{
    response->Clear();
    response->set_ok(ok);
}

// A recipe name from outside: it becomes HACCP and CSV lines, so no line
// breaks or other control characters, and it fits the screens' name field.
bool isAcceptableName(const QString& name)
{
    // An empty name is refused too, since recipes are also looked up by name.
    if (name.isEmpty() || !StepLimits::isNameWithin(name))
        return false;
    for (const QChar c : name) {
        // One control character anywhere refuses the whole name: "Roast" followed by a line feed
        // and "Pork" is turned down, not shortened or repaired.
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

// A request on its way through the request thread. The thread and the GUI
// thread take turns: the GUI thread does not touch it while the thread
// works on it.
struct ConnectivityQuantelixGtrm::Impl::Job
{
    // A long request, until parsed: the link's own buffer, not a copy.
    std::shared_ptr<const char> bytes;
    size_t length = 0;
    cloud::Request request;
    // Set by handleRequest for a request it parsed itself, otherwise by work(). Still false after
    // work() has run, it means the bytes were no valid request.
    bool parsed = false;
    // Kept apart from the request because work() clears the request once the ids are taken out,
    // and its data case is lost with it.
    bool modelIds = false;
    // Tells a second run that the ids are ready, so only the merge with the cookbook's ids is
    // repeated.
    bool prepared = false;
    // The model ids of the request, each once.
    QVector<QString> ids;
    // The cookbook and its model ids when the work began, and those with
    // the request's added.
    Cookbook* cookbook = nullptr;
    // The snapshot the result was built on. It is kept beside the result because adoptModelIds
    // needs both to tell whether the cookbook has changed meanwhile.
    QMap<QString, Recipe*> from;
    QMap<QString, Recipe*> added;
    // Left for the request thread to free.
    QMap<QString, Recipe*> stale;
};

namespace {

using Job = ConnectivityQuantelixGtrm::Impl::Job;

// On the request thread.
void work(Job& job)
{
    // Empty on the first run. On a repeat it holds the outdated snapshot, which is freed here
    // instead of on the GUI thread.
    job.stale = QMap<QString, Recipe*>();
    if (!job.parsed) {
        // The cast holds because handleRequest sends only lengths that fit an int down this path.
        job.parsed = job.request.ParseFromArray(job.bytes.get(), int(job.length));
        // The parsed request has its own copy of the data, so the buffer can go before the ids are
        // built; otherwise both would take up memory at once.
        job.bytes.reset();
        if (!job.parsed)
            return;
        // Any other kind of long request is finished here; completeJob answers it on the GUI
        // thread, where the managers may be used.
        job.modelIds = job.request.data_case() == cloud::Request::kModelIds;
    }
    if (!job.modelIds)
        return;
    if (!job.prepared) {
        // Repeats collapse before any text is made of them.
        const auto& given = job.request.modelids().modelids();
        // Pointers are sorted instead of strings, so no id is copied. They point into job.request,
        // which must stay unchanged until the conversion below is done.
        std::vector<const std::string*> order;
        order.reserve(size_t(given.size()));
        for (const std::string& id : given)
            order.push_back(&id);
        std::sort(order.begin(), order.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
        // std::unique removes only equal neighbours, hence the sort before it. The ids b, a, b
        // become a, b, b and then a, b, so two are converted.
        order.erase(std::unique(order.begin(), order.end(),
                                [](const std::string* a, const std::string* b) { return *a == *b; }),
                    order.end());
        job.ids.reserve(int(order.size()));
        for (const std::string* id : order)
            job.ids.append(QString::fromStdString(*id));
        // Must follow the conversion, as the pointers in order end here. It frees the raw ids
        // before the merged map is built.
        job.request.Clear();
        job.prepared = true;
    }
    // Builds a new map and leaves the live cookbook alone, which belongs to the GUI thread;
    // addModelIds puts the result in place later.
    job.added = Cookbook::withModelIds(job.from, job.ids);
}

} // namespace

// Takes one of three ways: long requests go to the request thread unparsed, short ones with model
// ids go there parsed, and the rest are answered before this returns.
void ConnectivityQuantelixGtrm::Impl::handleRequest(const char* data, size_t length)
{
    // Shared, because the job outlives this call when the request thread takes it over.
    auto job = QSharedPointer<Job>::create();
    // A request of 65536 bytes is still parsed here and one of 65537 goes to the thread. The upper
    // bound is there because the parser takes its length as an int.
    if (length > InlineRequestBytes && length <= size_t(std::numeric_limits<int>::max())) {
        job->bytes = requestLink->takeMessage();
        if (!job->bytes) {
            // Without a buffer from the link the job needs its own bytes after this call returns.
            // The array deleter is required, since a shared_ptr to char would otherwise use plain
            // delete on an array.
            std::shared_ptr<char> copy(new char[length], std::default_delete<char[]>());
            std::copy(data, data + length, copy.get());
            job->bytes = std::move(copy);
        }
        job->length = length;
        startJob(job);
        return;
    }
    // The length test comes first, so the cast is not reached with a length beyond int. Such a
    // request was passed over by the branch above and is refused here.
    if (length > size_t(std::numeric_limits<int>::max()) || !job->request.ParseFromArray(data, int(length))) {
        std::fprintf(stderr, "connectivity: request of %zu bytes does not parse\n", length);
        cloud::Response response;
        answerOk(&response, false);
        requestLink->sendMessage(response.SerializeAsString());
        return;
    }
    // Small in bytes, but the merge covers all the ids of the cookbook, so it goes to the thread
    // as well. With parsed set, work() skips the parsing and needs no bytes.
    if (job->request.data_case() == cloud::Request::kModelIds) {
        job->parsed = true;
        job->modelIds = true;
        startJob(job);
        return;
    }
    respond(job->request);
}

// Turns a parsed request into its one answer. It is called directly for short requests and from
// completeJob for long ones, on the GUI thread in both cases.
void ConnectivityQuantelixGtrm::Impl::respond(const cloud::Request& request)
{
    cloud::Response response;
    std::function<void()> after;
    try {
        answer(request, &response, &after);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "connectivity: request failed: %s\n", e.what());
        // Whatever answer() had filled in is replaced by a refusal, and its follow-up is dropped,
        // so nothing is saved or reported for a request the agent is told has failed.
        answerOk(&response, false);
        after = nullptr;
    } catch (...) {
        std::fprintf(stderr, "connectivity: request failed\n");
        answerOk(&response, false);
        after = nullptr;
    }
    requestLink->sendMessage(response.SerializeAsString());
    // Holds the save after a new recipe or the report of an agent's error; both wait until the
    // answer has been handed to the link.
    if (after)
        after();
}

void ConnectivityQuantelixGtrm::Impl::startJob(const QSharedPointer<Job>& job)
{
    // A reply socket answers one request at a time: the next one waits in
    // the socket until this one is answered.
    requestLink->setPaused(true);
    // Both are read on the GUI thread before the work begins. The request thread then uses this
    // snapshot and never asks the cookbook manager.
    job->cookbook = cookbookManager->getCurrentCookbook();
    job->from = job->cookbook->getModelIds();
    runJob(job);
}

void ConnectivityQuantelixGtrm::Impl::runJob(const QSharedPointer<Job>& job)
{
    // With no request thread running the work is done in place, and finishJob is called with the
    // same meaning of ran as the task's two signals give it.
    if (!m_requestThread.isRunning()) {
        bool ran = false;
        try {
            work(*job);
            ran = true;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "connectivity: request failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "connectivity: request failed\n");
        }
        finishJob(job, ran);
        return;
    }
    // The lambdas hold the job by shared pointer, which keeps it alive until the thread is done
    // with it.
    auto* task = new AsyncTask([job] { work(*job); });
    // With the module as context, the handler runs in the module's thread and goes away with the
    // module. Connecting before start() means a quick task cannot finish unheard.
    QObject::connect(task, &AsyncTask::finished, module, [this, job] { finishJob(job, true); });
    QObject::connect(task, &AsyncTask::failed, module, [this, job] { finishJob(job, false); });
    task->start(&m_requestThread);
}

void ConnectivityQuantelixGtrm::Impl::finishJob(const QSharedPointer<Job>& job, bool ran)
{
    // completeJob and addModelIds release the link only as their last step, so an exception on the
    // way would leave it paused and no further request would be taken.
    try {
        completeJob(job, ran);
    } catch (const std::exception& e) {
        // The link goes on; the agent's request runs into its time-out.
        std::fprintf(stderr, "connectivity: request failed: %s\n", e.what());
        requestLink->setPaused(false);
    } catch (...) {
        std::fprintf(stderr, "connectivity: request failed\n");
        requestLink->setPaused(false);
    }
}

// Back on the GUI thread, with three outcomes: model ids are put into the cookbook, failed or
// unparsable work is refused, and any other request is answered like a short one.
void ConnectivityQuantelixGtrm::Impl::completeJob(const QSharedPointer<Job>& job, bool ran)
{
    // addModelIds may start the work again, so it decides itself when to answer and release the
    // link; the steps at the end here must not run for it.
    if (ran && job->parsed && job->modelIds) {
        addModelIds(job);
        return;
    }
    if (!ran || !job->parsed) {
        if (ran)
            std::fprintf(stderr, "connectivity: request does not parse\n");
        cloud::Response response;
        answerOk(&response, false);
        requestLink->sendMessage(response.SerializeAsString());
    } else {
        respond(job->request);
    }
    // Comes after respond(), which still reads the request; the swap in there leaves the job
    // empty.
    releaseOnRequestThread(job);
    requestLink->setPaused(false);
}

void ConnectivityQuantelixGtrm::Impl::addModelIds(const QSharedPointer<Job>& job)
{
    // Into the cookbook in use in one step, as long as its model ids are
    // still those the request thread added to; otherwise added afresh to
    // what it holds now (the ones prepared before are freed there).
    Cookbook* cookbook = cookbookManager->getCurrentCookbook();
    // Say the work began with id a and the request brought b, giving a and b. If c has been added
    // meanwhile, adopting that result would lose c, so the work is repeated on a and c and gives
    // a, b and c.
    if (cookbook != job->cookbook || !cookbook->adoptModelIds(job->added, job->from)) {
        QMap<QString, Recipe*> now = cookbook->getModelIds();
        // The first swap makes the current ids the new snapshot, the second parks the old one in
        // stale for the thread to free. Neither copies or frees a large map here.
        job->from.swap(now);
        job->stale.swap(now);
        // Without this the next comparison would fail again after a change of cookbook, and the
        // work would repeat without end.
        job->cookbook = cookbook;
        // No answer has gone yet, so the link stays paused and the agent waits through the repeat.
        runJob(job);
        return;
    }
    // `added` holds the model ids replaced now.
    cloud::Response response;
    // Sent as soon as the ids are in the cookbook, so the agent does not wait for the save or for
    // the screens that react to the change.
    answerOk(&response, true);
    requestLink->sendMessage(response.SerializeAsString());
    // Caught here and not in finishJob: the ids are in and the agent has its answer, so a failure
    // now is only logged, and the job is still released in the usual way.
    try {
        cookbookManager->asyncSave();
        emit cookbookManager->cookbookChanged();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "connectivity: after the model ids: %s\n", e.what());
    }
    releaseOnRequestThread(job);
    requestLink->setPaused(false);
}

void ConnectivityQuantelixGtrm::Impl::releaseOnRequestThread(const QSharedPointer<Job>& job)
{
    // Freeing a million ids, or a parsed request of megabytes, takes time
    // the screens need; the request thread does it.
    auto left = std::make_shared<Job>();
    left->bytes.swap(job->bytes);
    left->length = job->length;
    left->request.Swap(&job->request);
    left->ids.swap(job->ids);
    left->from.swap(job->from);
    left->added.swap(job->added);
    left->stale.swap(job->stale);
    // With no thread to do it, the contents are freed right here as left goes out of scope.
    if (!m_requestThread.isRunning())
        return;
    // The reset inside the task body makes the freeing happen on the request thread; left to the
    // lambda's destructor, it would happen wherever the task is destroyed.
    auto* task = new AsyncTask([left]() mutable { left.reset(); });
    task->start(&m_requestThread);
}

// Each case either fills the response and returns, or breaks out to the refusal at the end, so no
// request leaves without an answer.
void ConnectivityQuantelixGtrm::Impl::answer(const cloud::Request& request, cloud::Response* response,
                                             std::function<void()>* after)
{
    Cookbook* cookbook = cookbookManager->getCurrentCookbook();
    const int mode = oven->getOperatingMode();
    const int screen = screenSwitcher->getScreen();

    switch (request.data_case()) {
    case cloud::Request::kSimpleRequest:
        switch (request.simplerequest()) {
        case cloud::Request::GetOperationMode: {
            cloud::OperationModeResponse* answer = response->mutable_mode();
            answer->set_mode(static_cast<cloud::OperatingMode>(operatingMode(mode)));
            answer->set_cookingtype(static_cast<cloud::CookingType>(cookingType(screen)));
            return;
        }
        case cloud::Request::GetVersion: {
            cloud::VersionData* versions = response->mutable_versions();
            versions->set_ui(oven->getUiVersion().getSoftwareVersion().toStdString());
            versions->set_sib(oven->getSibVersion().getSoftwareVersion().toStdString());
            versions->set_serial(oven->getConfiguration().getSerialNumber().toStdString());
            versions->set_model(oven->getConfiguration().getDeviceNumber().toStdString());
            return;
        }
        // The names keep the order of getAllRecipes(), the same list a recipe info request by
        // index reads, so a position here serves as that index.
        case cloud::Request::GetAllRecipes: {
            cloud::CookbookInfo* info = response->mutable_cookbookinfo();
            for (const Recipe* recipe : cookbook->getAllRecipes())
                info->add_recipename(recipe->getName().toStdString());
            return;
        }
        case cloud::Request::GetOvenStatus: {
            cloud::OvenStatusInfo* status = response->mutable_ovenstatusinfo();
            cloud::OperationModeResponse* operation = status->mutable_operationmode();
            operation->set_mode(static_cast<cloud::OperatingMode>(operatingMode(mode)));
            // The cooking type is left unset outside the cooking mode, unlike in the
            // GetOperationMode answer, which always carries it.
            if (mode == CookingOperatingMode)
                operation->set_cookingtype(static_cast<cloud::CookingType>(cookingType(screen)));
            // Preheat mode 2 alone is reported as On; all other values are Off.
            status->set_autopreheatmode(sprindoManager->getPreheatMode() == 2 ? cloud::OvenStatusInfo::On
                                                                              : cloud::OvenStatusInfo::Off);
            status->set_autopreheatstatus(cloud::OvenStatusInfo::Idle);
            status->set_doorstatus(oven->isDoorOpen() ? cloud::OvenStatusInfo::Open : cloud::OvenStatusInfo::Closed);
            status->set_iscooking(parallelCookingManager->isCooking() || individualCookingManager->isCooking());
            return;
        }
        case cloud::Request::Ping:
            answerOk(response, true);
            return;
        case cloud::Request::GetGTRMShadowData: {
            cloud::GTRMShadowData* shadow = response->mutable_gtrmshadowdata();
            shadow->set_cookbookversion(cookbook->getVersion().toStdString());
            shadow->set_cookbookname(cookbook->getName().toStdString());
            shadow->set_networkinterface("Ethernet");
            const SibAdapter::OvenConfig& config = oven->getConfiguration();
            shadow->set_unitsize(int(config.getOvenModel()));
            shadow->set_iselectricheating(config.isElectric());
            shadow->set_isspritzer(config.isSpritzer());
            return;
        }
        case cloud::Request::TrayInfo: {
            cloud::TrayInfoResponse* info = response->mutable_trayinfo();
            const TrayManager* trays = parallelCookingManager->getTrayManager();
            // Without a tray manager the loop does not run and the agent gets an empty list, which
            // is still a valid answer.
            for (int i = 0; trays && i < trays->getNumOfTrays(); ++i) {
                const Tray& tray = trays->getTray(i);
                cloud::TrayInfoResponse::TrayInfo* entry = info->add_trays();
                // An empty tray keeps its entry, with no name and 0 remaining time, so the
                // position in the list stays the tray index.
                const bool empty = tray.isEmpty();
                entry->set_recipe(empty ? std::string() : tray.getRecipeName().toStdString());
                entry->set_remainingtime(empty ? 0 : int(tray.getRemainingTime()));
            }
            return;
        }
        case cloud::Request::ConnectionInfo:
            // The agent's state comes with the connectionInfo request.
            answerOk(response, false);
            return;
        }
        break;
    case cloud::Request::kCooking:
        answerCooking(request, response);
        return;
    case cloud::Request::kDisplayMessage:
        // The pop-up lays the text out at once: a bounded one keeps the
        // screen and this link answering.
        emit module->showMessageRequested(
            PeerText::bounded(QString::fromStdString(request.displaymessage().message()), PeerText::MaxMessageLength));
        answerOk(response, true);
        return;
    case cloud::Request::kRecipeInfo:
        answerRecipeInfo(request, response);
        return;
    case cloud::Request::kSetRecipe:
        // The save is set up only when the recipe was accepted; a refused one has changed nothing.
        answerOk(response, addRecipe(request));
        if (response->ok())
            *after = [this] { cookbookManager->asyncSave(); };
        return;
    case cloud::Request::kError: {
        const cloud::ErrorDetected& error = request.error();
        answerOk(response, true);
        const int type = error.type();
        const int mainCode = error.maincode();
        // A code the agent left out is passed on as 0. The values are copied out, so the follow-up
        // does not depend on the request still existing.
        const int subCode = error.has_subcode() ? error.subcode() : 0;
        const int subCode2 = error.has_subcode2() ? error.subcode2() : 0;
        // The agent hears the answer before any error event that follows.
        *after = [this, type, mainCode, subCode, subCode2] {
            emit module->errorReceived(type, mainCode, subCode, subCode2);
        };
        return;
    }
    case cloud::Request::kHaccp:
        // This answer has no ok value: an empty path is how the agent learns that the export was
        // refused.
        response->mutable_haccpexportdata()->set_exportfilepath(
            exportHaccp(request.haccp().exportdestinationfolder()).toStdString());
        return;
    case cloud::Request::kModelIds:
        // Prepared on the request thread (handleRequest), never here.
        break;
    case cloud::Request::kConnectionInfo:
        // Only a request that names its sender as "gtrm" may change the cloud state; a missing
        // sender counts as a wrong one.
        if (!request.has_senderid() || request.senderid() != "gtrm") {
            answerOk(response, false);
            return;
        }
        // The agent may repeat its state as often as it likes; the signal comes only on a change.
        // The new state is stored before the signal, so handlers already read the new value.
        if (request.connectioninfo().isconnected() != cloudConnected) {
            cloudConnected = request.connectioninfo().isconnected();
            emit module->gtrmCloudConnectionChanged();
        }
        answerOk(response, true);
        return;
    case cloud::Request::DATA_NOT_SET:
        break;
    }
    // Reached by an empty request, by a simple request not listed above, and by model ids, should
    // they ever come this way.
    std::fputs("unknwn request\n", stderr);
    answerOk(response, false);
}

// Starts, stops or unloads on behalf of the agent. What is allowed depends on the screen showing,
// so the agent can do only what fits the cook's present view.
void ConnectivityQuantelixGtrm::Impl::answerCooking(const cloud::Request& request, cloud::Response* response)
{
    const cloud::CookingRequest& cooking = request.cooking();
    const int screen = screenSwitcher->getScreen();
    if (oven->getOperatingMode() != CookingOperatingMode) {
        answerOk(response, false);
        return;
    }
    const QString name = QString::fromStdString(cooking.recipename());
    // A missing index becomes -1, which below means that no tray is addressed, the case of manual
    // cooking.
    const int tray = cooking.has_trayindex() ? cooking.trayindex() : -1;
    TrayManager* trays = parallelCookingManager->getTrayManager();
    // A missing tray manager counts as zero trays, so trayInRange is false and the pointer is not
    // used below.
    const int numOfTrays = trays ? trays->getNumOfTrays() : 0;
    const bool trayInRange = tray >= 0 && tray < numOfTrays;

    if (cooking.type() == cloud::CookingRequest::Start) {
        // A start is taken only while the door is open, and never while a
        // cleaning has the oven.
        if (!oven->isDoorOpen() || parallelCookingManager->isPreparing() || cookingManager->isOvenHeldByCleaning()) {
            answerOk(response, false);
            return;
        }
        const Cookbook* cookbook = cookbookManager->getCurrentCookbook();
        // The name field may hold a model id or a recipe name; the model id wins when both would
        // match.
        Recipe* recipe = cookbook->getRecipeByModelId(name);
        if (!recipe)
            recipe = cookbook->getRecipeByName(name);
        if (!recipe) {
            answerOk(response, false);
            return;
        }
        // Only a tray that is empty or finished can take a recipe. The range test stands first
        // because it also guards the access to the trays.
        if (trayInRange && (trays->getTray(tray).isEmpty() || trays->getTray(tray).isFinished())) {
            if (screen == AutomatedScreen && !cookingManager->isInPrestep()) {
                sprindoManager->selectRecipe(recipe->getID());
                sprindoManager->selectTray(tray);
                answerOk(response, true);
            } else {
                answerOk(response, false);
            }
            return;
        }
        if (screen == CookingScreen) {
            // Through manual cooking, as the cook's own start: the screen,
            // the HACCP records and the events follow it.
            if (individualCookingManager->isIndividualCooking())
                individualCookingManager->stopCooking();
            // startCooking takes no recipe, so it must be set beforehand, and a manual cooking
            // already running has been stopped by then.
            individualCookingManager->setRecipe(recipe);
            individualCookingManager->startCooking();
            answerOk(response, true);
        } else {
            answerOk(response, false);
        }
        return;
    }

    // Stop and UnloadTray alike.
    if (tray < 0) {
        if (screen == CookingScreen) {
            // A manual cooking ends on record; anything else the executor runs
            // is stopped there.
            if (individualCookingManager->isIndividualCooking())
                individualCookingManager->stopCooking();
            else
                cookingManager->stopCooking();
            answerOk(response, true);
        } else {
            answerOk(response, false);
        }
        return;
    }
    // Negative indexes were dealt with above, so this refuses an index past the last tray, or a
    // tray addressed while another screen is showing.
    if (screen != AutomatedScreen || !trayInRange) {
        answerOk(response, false);
        return;
    }
    // During cooking the cancel goes through the sprindo manager. Otherwise the tray is cancelled
    // directly and trayUnloaded is emitted here, so its listeners still hear of it. The ok that
    // follows means the call was made, not that the tray is already empty.
    if (parallelCookingManager->isCooking()) {
        sprindoManager->requestCancelWhileCooking(tray);
    } else {
        parallelCookingManager->cancelTray(tray);
        emit sprindoManager->trayUnloaded(tray);
    }
    answerOk(response, true);
}

void ConnectivityQuantelixGtrm::Impl::answerRecipeInfo(const cloud::Request& request, cloud::Response* response)
{
    const cloud::RecipeInfoRequest& which = request.recipeinfo();
    const Cookbook* cookbook = cookbookManager->getCurrentCookbook();
    const Recipe* recipe = nullptr;
    if (which.recipe_case() == cloud::RecipeInfoRequest::kName) {
        recipe = cookbook->getRecipeByName(QString::fromStdString(which.name()));
    } else {
        // A request with neither name nor index gets index 0, the first recipe. A negative index,
        // or one past the end, finds nothing and is refused.
        const int index = which.recipe_case() == cloud::RecipeInfoRequest::kIndex ? which.index() : 0;
        const QList<Recipe*>& recipes = cookbook->getAllRecipes();
        if (index >= 0 && index < recipes.size())
            recipe = recipes.at(index);
    }
    if (!recipe) {
        answerOk(response, false);
        return;
    }
    cloud::RecipeInfo* info = response->mutable_recipeinfo();
    info->set_name(recipe->getName().toStdString());
    info->set_numofsteps(recipe->getNumOfSteps());
    for (const QSharedPointer<Step>& step : recipe->getAllSteps()) {
        cloud::RecipeStep* out = info->add_steps();
        out->set_mode(static_cast<cloud::RecipeStep::Mode>(modeFromAlgo(step->getAlgo())));
        // Steps hold temperatures in hundredths of a degree: 18050 goes out as 180.5.
        out->set_temperature(float(step->getTemperature()) / 100.0f);
        // A step ends by core temperature or by time, so only one of the two is sent.
        if (step->isCtcBased())
            out->set_ctc(float(step->getCTC()) / 100.0f);
        else
            out->set_time(step->getTime());
        out->set_extras(step->getExtras());
        if (step->getAlgo() == ConvectionAlgo) {
            // The two levels go out for convection steps alone, and only when not 0; to the agent
            // a missing level means none.
            if (step->getHumidificationSettings() != 0)
                out->set_vellicorlevel(step->getHumidificationSettings());
            if (step->getAddMoisture() != 0)
                out->set_tormelolevel(step->getAddMoisture());
        }
    }
}

// Checks everything before the cookbook is touched: any return of false leaves it as it was.
bool ConnectivityQuantelixGtrm::Impl::addRecipe(const cloud::Request& request)
{
    const cloud::RecipeInfo& info = request.setrecipe();
    const QString name = QString::fromStdString(info.name());
    const int numOfSteps = info.numofsteps();
    // The announced count must be covered by the list: 3 announced with 2 sent is refused, while 2
    // announced with 5 sent reads the first 2.
    if (numOfSteps <= 0 || numOfSteps > info.steps_size() || !isAcceptableName(name)) {
        std::fprintf(stderr, "connectivity: recipe refused: no steps, missing steps or a bad name\n");
        return false;
    }

    Recipe recipe;
    recipe.setName(name);
    // Steps beyond the recipe's limit are dropped unread: none of their
    // values can refuse a recipe that would not hold them.
    const int kept = std::min(numOfSteps, int(Recipe::maxSteps));
    for (int i = 0; i < kept; ++i) {
        const cloud::RecipeStep& in = info.steps(i);
        auto step = QSharedPointer<Step>::create();
        // Comes first because the core target check and the convection test below both read the
        // algorithm from the step.
        step->setAlgo(algoFromMode(in.mode()));
        int temperature = 0;
        // Converts to the stored unit, 180.5 becoming 18050, and fails for NaN, infinity or a
        // value too large for an int.
        if (!hundredths(in.temperature(), &temperature)) {
            std::fprintf(stderr, "connectivity: recipe refused: temperature out of range\n");
            return false;
        }
        step->setTemperature(temperature);
        if (in.stop_case() == cloud::RecipeStep::kCtc) {
            // Judged as sent: truncated, 0.005 C would become "no core
            // target", an endless step, and 99.004 C a value never sent.
            int ctc = 0;
            if (!StepLimits::isCoreTargetWithin(step->getAlgo(), in.ctc()) || !hundredths(in.ctc(), &ctc)) {
                std::fprintf(stderr, "connectivity: recipe refused: core temperature out of range\n");
                return false;
            }
            step->setCTC(ctc);
        } else {
            // A step that gives neither core temperature nor time is taken as time 0 and left to
            // the range check below.
            const int time = in.stop_case() == cloud::RecipeStep::kTime ? in.time() : 0;
            if (time < 0) {
                std::fprintf(stderr, "connectivity: recipe refused: negative time\n");
                return false;
            }
            step->setTime(time);
        }
        step->setExtras(in.has_extras() ? in.extras() : 0);
        // Levels sent with any other algorithm are ignored; they do not refuse the recipe.
        if (step->getAlgo() == ConvectionAlgo) {
            if (in.has_tormelolevel())
                step->setAddMoisture(in.tormelolevel());
            if (in.has_vellicorlevel())
                step->setHumidificationSettings(in.vellicorlevel());
        }
        // Only what a cook could have entered on the recipe screens.
        if (!StepLimits::isWithin(*step)) {
            std::fprintf(stderr, "connectivity: recipe refused: step %d holds a value outside its range\n", i + 1);
            return false;
        }
        recipe.addStep(step);
    }

    // The cookbook gets a heap copy, but owns it only once addRecipe has returned true. Until then
    // the unique_ptr frees it, on a refusal as well as on an exception.
    auto copy = std::make_unique<Recipe>(recipe);
    if (!cookbookManager->getCurrentCookbook()->addRecipe(copy.get())) {
        std::fputs("problem\n", stderr);
        return false;
    }
    // Gives up ownership without deleting, as the cookbook holds the recipe from here on.
    copy.release();
    emit cookbookManager->cookbookChanged();
    std::printf("added recipe: %s\n", PeerText::forLine(name).toUtf8().constData());
    std::fflush(stdout);
    return true;
}

QString ConnectivityQuantelixGtrm::Impl::exportHaccp(const std::string& folder)
{
    // Only an existing folder, named absolutely, and as it really is.
    const QString given = QString::fromStdString(folder);
    const QFileInfo info(given);
    // A relative path is refused because it would depend on the program's working directory. The
    // folder must exist already; none is created for the agent.
    if (!haccpManager || given.isEmpty() || !QDir::isAbsolutePath(given) || !info.isDir()) {
        std::fputs("connectivity: HACCP export refused: not an existing absolute folder\n", stderr);
        return QString();
    }
    // The canonical path has links and ".." resolved, so /media/usb/../data is handed on as
    // /media/data. Qt returns an empty string for a path that does not exist, which the test above
    // rules out beforehand.
    return haccpManager->exportHACCP(info.canonicalFilePath(), false);
}
