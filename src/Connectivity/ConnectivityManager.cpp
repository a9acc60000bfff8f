#include "Connectivity/ConnectivityManager.h"

#include "Connectivity/Connection.h"
#include "Connectivity/ConnectivityModule.h"
#include "core/nncc/socket_poller.h"
#include "core/TimerImplementation.h"

#include <QVector>

#include <exception>

struct ConnectivityManager::Impl
{
    Timer* timer = nullptr;
    std::function<QDateTime()> clock;
    nncc::socket_poller poller{PollTimeoutMs};
    QVector<Connection*> connections;
    QVector<ConnectivityModule*> modules;
};

ConnectivityManager::ConnectivityManager(QObject* parent)
    : ConnectivityManager(nullptr, nullptr, parent)
{
}

ConnectivityManager::ConnectivityManager(Timer* pollTimer, std::function<QDateTime()> clock, QObject* parent)
    : BaseManager(parent)
    , d(std::make_unique<Impl>())
{
    d->timer = pollTimer ? pollTimer : new TimerImplementation;
    d->timer->setParent(this);
    d->timer->setSingleShot(false);
    d->timer->setInterval(UpdateIntervalMs);
    // Only differences of it are used. In UTC a change of the time zone is no
    // time passing (a local time stored before it shifted by the change), and
    // no poll pays for a look at the zone (a file check and a conversion).
    d->clock = clock ? std::move(clock) : [] { return QDateTime::currentDateTimeUtc(); };
    connect(d->timer, &Timer::timeout, this, &ConnectivityManager::poll);
}

ConnectivityManager::~ConnectivityManager()
{
    d->timer->stop();
}

void ConnectivityManager::addConnection(Connection* connection)
{
    connection->setParent(this);
    d->connections.append(connection);
    if (!connection->isWriteOnly())
        d->poller.add(connection->getSocket());
}

void ConnectivityManager::addModule(ConnectivityModule* module)
{
    module->setParent(this);
    d->modules.append(module);
}

Connection* ConnectivityManager::getConnection(int index) const
{
    return index >= 0 && index < d->connections.size() ? d->connections.at(index) : nullptr;
}

void ConnectivityManager::setUpdateInterval(int milliseconds)
{
    d->timer->setInterval(milliseconds);
}

void ConnectivityManager::setClock(std::function<QDateTime()> clock)
{
    if (clock)
        d->clock = std::move(clock);
}

void ConnectivityManager::init()
{
    d->timer->start();
    for (ConnectivityModule* module : qAsConst(d->modules))
        module->init();
}

void ConnectivityManager::poll()
{
    const QDateTime now = d->clock();
    try {
        d->poller.update();
    } catch (const std::exception&) {
        // A failed poll leaves the marks as they were; the links still
        // watch their time-outs.
    }
    for (Connection* connection : qAsConst(d->connections))
        connection->update(now);
}
