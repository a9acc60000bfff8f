#pragma once

// The cloud module: serves the cloud agent, a separate program on the panel's
// board run as the service unit "gtrm". It answers the agent's requests on
// the request link, publishes every oven, cooking, cleaning, error, user and
// mode event on the event link while the agent keeps in touch, reports when
// the agent falls silent and comes back, and switches the agent's unit on or
// off at start-up by the setting "gtrm.enabled".

#include "Connectivity/ConnectivityModule.h"

#include <QString>

class BaseScreenSwitcher;
class CleaningManager;
class Connection;
class CookbookManager;
class CookingManager;
class ErrorHandler;
class HaccpManager;
class IndividualCookingManager;
class Oven;
class ParallelCookingManager;
class ShutdownManager;
class SprindoManager;

class ConnectivityQuantelixGtrm : public ConnectivityModule
{
    Q_OBJECT
public:
    class Impl;

    // Silence on the request link after which the agent counts as lost.
    static constexpr int RequestTimeoutSeconds = 60;
    static constexpr int TemperatureIntervalMs = 5000;
    // The largest request taken: a cookbook's model ids fit many times over.
    // A longer one is dropped by nanomsg on arrival and gets no answer.
    static constexpr unsigned int MaxRequestBytes = 16 * 1024 * 1024;
    // Waits for each systemctl run: to start, and to finish.
    static constexpr int AgentStartWaitMs = 1000;
    static constexpr int AgentFinishWaitMs = 5000;

    // None of the collaborators is owned. The caller adds the module to the
    // connectivity manager, which becomes its parent.
    ConnectivityQuantelixGtrm(Oven* oven, ErrorHandler* errorHandler, CookingManager* cookingManager,
                              CleaningManager* cleaningManager, ShutdownManager* shutdownManager,
                              CookbookManager* cookbookManager, ParallelCookingManager* parallelCookingManager,
                              IndividualCookingManager* individualCookingManager, SprindoManager* sprindoManager,
                              BaseScreenSwitcher* screenSwitcher, HaccpManager* haccpManager, Connection* eventLink,
                              Connection* requestLink, ConnectivityManager* manager);
    ~ConnectivityQuantelixGtrm() override;

    // Switches the agent's unit on the background thread; returns at once.
    void init() override;

    bool isGtrmConnectedToCloud() const;

    // Shorter waits for the systemctl runs (tests of a hanging command).
    void setAgentWaits(int startMs, int finishMs);

    Impl* getImpl() const { return d; }

signals:
    void connectionActivated();
    void connectionLost();
    void connectionReactivated();
    void errorReceived(int type, int mainCode, int subCode, int subCode2);
    void showMessageRequested(QString msg);
    // Emitted by the application when the operator confirms the message.
    void messageConfirmed();
    void gtrmCloudConnectionChanged();

private:
    Impl* d;
};
