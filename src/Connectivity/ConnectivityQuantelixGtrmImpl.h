#pragma once

// The private part of the cloud module: the collaborators it reads and
// drives, the supervision of the request link, the request handler with its
// request thread and the event publication. Tests reach it through the
// module's getImpl().

#include "Connectivity/ConnectivityQuantelixGtrm.h"

#include <QSharedPointer>
#include <QString>
#include <QThread>

#include <cstddef>
#include <functional>
#include <string>

namespace cloud {
class Request;
class Response;
class TavelGripMessage;
}

class Recipe;
class Timer;

class ConnectivityQuantelixGtrm::Impl
{
public:
    Impl(ConnectivityQuantelixGtrm* module, Oven* oven, ErrorHandler* errorHandler, CookingManager* cookingManager,
         CleaningManager* cleaningManager, ShutdownManager* shutdownManager, CookbookManager* cookbookManager,
         ParallelCookingManager* parallelCookingManager, IndividualCookingManager* individualCookingManager,
         SprindoManager* sprindoManager, BaseScreenSwitcher* screenSwitcher, HaccpManager* haccpManager,
         Connection* eventLink, Connection* requestLink);
    // Lets the request thread finish what it was given, then ends it.
    ~Impl();

    // A request longer than this is parsed on the request thread.
    static constexpr size_t InlineRequestBytes = 64 * 1024;

    // The value conversions of the wire.
    static int operatingMode(int ovenMode);
    static int cookingType(int screen);
    // A step mode of the agent as a cooking algorithm, and back.
    static int algoFromMode(int mode);
    static int modeFromAlgo(int algo);
    // Degrees as 1/100 degrees, truncated toward zero; false when the value
    // is not finite or does not fit an int.
    static bool hundredths(float degrees, int* value);

    // Replaces the temperature timer (owned by the module); tests fire theirs.
    void setTemperatureTimer(Timer* timer);
    Timer* getTemperatureTimer() const { return m_temperatureTimer; }

    void connectSignals();

    // Link supervision.
    void onActivated();
    void onReactivated();
    void onLost();

    // One request: exactly one answer goes back. A long request, and the
    // model ids of any, are prepared on the request thread; the request
    // link takes no new request until the answer has gone.
    void handleRequest(const char* data, size_t length);
    // A request on the request thread.
    struct Job;
    // The answer to a parsed request (model ids aside); what must follow
    // the answer goes into after.
    void answer(const cloud::Request& request, cloud::Response* response, std::function<void()>* after);

    // Sends the event while the request link is active.
    void publish(const cloud::TavelGripMessage& message);

    // The agent's unit switched as "gtrm.enabled" says; runs systemctl and
    // waits, so it belongs on the background thread.
    static void switchAgent(bool enabled, int startWaitMs, int finishWaitMs);

    ConnectivityQuantelixGtrm* module;
    Oven* oven;
    ErrorHandler* errorHandler;
    CookingManager* cookingManager;
    CleaningManager* cleaningManager;
    ShutdownManager* shutdownManager;
    CookbookManager* cookbookManager;
    ParallelCookingManager* parallelCookingManager;
    IndividualCookingManager* individualCookingManager;
    SprindoManager* sprindoManager;
    BaseScreenSwitcher* screenSwitcher;
    HaccpManager* haccpManager;
    Connection* eventLink;
    Connection* requestLink;
    bool cloudConnected = false;
    int agentStartWaitMs = AgentStartWaitMs;
    int agentFinishWaitMs = AgentFinishWaitMs;

private:
    // Requests.
    void respond(const cloud::Request& request);
    void startJob(const QSharedPointer<Job>& job);
    void runJob(const QSharedPointer<Job>& job);
    void finishJob(const QSharedPointer<Job>& job, bool ran);
    void completeJob(const QSharedPointer<Job>& job, bool ran);
    void addModelIds(const QSharedPointer<Job>& job);
    void releaseOnRequestThread(const QSharedPointer<Job>& job);
    void answerCooking(const cloud::Request& request, cloud::Response* response);
    void answerRecipeInfo(const cloud::Request& request, cloud::Response* response);
    bool addRecipe(const cloud::Request& request);
    QString exportHaccp(const std::string& folder);

    // Events.
    void publishOven(int event);
    void publishCooking(int event);
    void publishCleaning(int event);
    void publishUser(int action, int trayIndex, const QString& recipeName);
    void publishError(int mainCode, int subCode1, int subCode2, int subCode3, bool isRecoverable, int status);
    void publishTrayFinished(int trayIndex);
    void publishModeChange(int screen);
    void publishTemperatures();
    void publishHaccp(const QString& event, const QString& logData);
    void publishCookbookUpdated();

    Timer* m_temperatureTimer = nullptr;
    // Parses long requests and prepares model ids, off the GUI thread.
    QThread m_requestThread;
};
