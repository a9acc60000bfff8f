#pragma once

// Owns the links to outside peers and their protocol modules: polls every
// link from one timer on the GUI thread (one message per link and poll) and
// starts the modules once the boot is complete.

#include "core/BaseManager.h"

#include <QDateTime>

#include <functional>
#include <memory>

class Connection;
class ConnectivityModule;
class Timer;

class ConnectivityManager : public BaseManager
{
    Q_OBJECT
public:
    static constexpr int UpdateIntervalMs = 100;
    static constexpr unsigned PollTimeoutMs = 1;

    explicit ConnectivityManager(QObject* parent = nullptr);
    // Takes ownership of the poll timer; the clock gives each poll's time
    // (tests drive both).
    ConnectivityManager(Timer* pollTimer, std::function<QDateTime()> clock, QObject* parent);
    ~ConnectivityManager() override;

    // Adopts the connection; unless it is write-only its socket is polled.
    void addConnection(Connection* connection);
    // Adopts the module; its init() follows the manager's.
    void addModule(ConnectivityModule* module);
    // Null for an index outside the connections added.
    Connection* getConnection(int index) const;
    void setUpdateInterval(int milliseconds);
    // The clock of the links' activity watch (tests move it).
    void setClock(std::function<QDateTime()> clock);

public slots:
    void init() override;

private:
    void poll();

    struct Impl;
    std::unique_ptr<Impl> d;
};
