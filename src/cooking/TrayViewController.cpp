/*
 * Turns the signals of the shelf timers and of the cooking into the state the panel shows.
 * Requests from QML arrive as signals of the controller itself, which the constructor connects to
 * calls on the manager. Nearly every path ends in refreshCounters(), which copies the manager's
 * counts and announces them. The controller also listens to its own count and extension signals,
 * and these open or close the panel, so emitting them does more than notify QML.
 */
#include "cooking/TrayViewController.h"

#include "cooking/CookingManager.h"
#include "cooking/SimpleTrayManager.h"

TrayViewController::TrayViewController(SimpleTrayManager* manager, CookingManager* cookingManager, QObject* parent)
    : BaseViewController(parent)
    , m_manager(manager)
    , m_trayList(manager->getTrayList())
{
    connect(cookingManager, &CookingManager::cookingStateChanged, this, &TrayViewController::extendingChanged);
    connect(manager, &SimpleTrayManager::ticked, this, [this] {
        refreshCounters();
        emit ticked();
    });
    // The event goes out before the counters are refreshed, so a handler of trayStarted still
    // reads the old counts from this controller.
    connect(manager, &SimpleTrayManager::trayStarted, this, [this](int id) {
        emit trayStarted(id);
        refreshCounters();
        emit extendingChanged();
    });
    connect(manager, &SimpleTrayManager::trayFinished, this, [this](int id) {
        emit trayFinished(id);
        refreshCounters();
        emit extendingChanged();
    });
    connect(manager, &SimpleTrayManager::allTraysFinished, this, [this] {
        emit allTraysFinished();
        refreshCounters();
        emit extendingChanged();
    });
    // nextFinishTime is announced by ticked(), so emitting it here shows the new timer without
    // waiting for the manager's next tick.
    connect(this, &TrayViewController::trayTimerSetup, this, [this](int id, int duration) {
        m_manager->setTimer(id, duration);
        refreshCounters();
        emit ticked();
    });
    connect(this, &TrayViewController::trayTimerStopped, this, [this](int id) {
        m_manager->stopTimer(id);
        refreshCounters();
        emit extendingChanged();
    });
    connect(this, &TrayViewController::trayTimerFinishedConfirmed, this, [this](int id) {
        m_manager->confirmFinishedTray(id);
        refreshCounters();
        emit extendingChanged();
    });
    // Only timers that have run out are confirmed; running ones go on. The counters are refreshed
    // once, after the loop.
    connect(this, &TrayViewController::allTrayTimerFinishedConfirmed, this, [this] {
        const int count = m_manager->getTrayList().size();
        for (int i = 0; i < count; ++i) {
            if (m_manager->isTrayTimerFinished(i))
                m_manager->confirmFinishedTray(i);
        }
        refreshCounters();
        emit extendingChanged();
    });
    connect(cookingManager, &CookingManager::cookingResumed, this, [this] { refreshCounters(); });
    connect(cookingManager, &CookingManager::cookingFinished, this, [this] { refreshCounters(); });
    // A cancel stops every timer: the page counts none running any more.
    connect(cookingManager, &CookingManager::cookingCanceled, this, [this] { refreshCounters(); });
    // Nobody watches the timers once the page is gone: they stop, and an
    // extension ends rather than cooking on endlessly.
    connect(this, &BaseViewController::screenExited, this, [this] {
        // Read before the extension is ended, because afterwards the manager could no longer tell
        // that there was one to announce.
        const bool extending = m_manager->isExtendingCooking();
        m_manager->endExtendedCooking();
        m_manager->clear();
        refreshCounters();
        if (extending)
            emit extendingChanged();
    });
    // refreshCounters() emits this signal even for an unchanged count. If QML hides the panel
    // while one finished tray is unconfirmed, the next tick therefore opens it again.
    connect(this, &TrayViewController::numOfFinishedTraysChanged, this, [this] {
        if (m_finishedTrays > 0)
            setTrayViewVisible(true);
    });
    // The panel closes only on the change from extending to not extending, with no timer running
    // or finished. m_extending is therefore updated last: set earlier, it would already be false
    // in the comparison and the panel would stay open.
    connect(this, &TrayViewController::extendingChanged, this, [this] {
        const bool extending = m_manager->isExtendingCooking();
        if (extending) {
            setTrayViewVisible(true);
        } else if (m_extending && m_manager->getNumOfRunningTimer() == 0 && m_manager->getNumOfFinishedTimer() == 0) {
            // The extension is over and no shelf is left to watch or to
            // confirm: the panel goes, and the cooking's end shows.
            setTrayViewVisible(false);
        }
        m_extending = extending;
    });
    // m_trayList is a copy, so it has to be fetched again before QML is told to re-read it.
    connect(manager, &SimpleTrayManager::trayListChanged, this, [this] {
        m_trayList = m_manager->getTrayList();
        emit trayListChanged();
        refreshCounters();
    });
}

void TrayViewController::refreshCounters()
{
    // Each count is stored before its own signal, so the handlers read the new value.
    m_runningTrays = m_manager->getNumOfRunningTimer();
    emit numOfTraysChanged();
    m_finishedTrays = m_manager->getNumOfFinishedTimer();
    emit numOfFinishedTraysChanged();
}

void TrayViewController::setEditingIndex(int index)
{
    if (index == m_editingIndex)
        return;
    m_editingIndex = index;
    emit indexChanged(m_editingIndex);
}

void TrayViewController::setTrayViewVisible(bool visible)
{
    if (visible == m_trayViewVisible)
        return;
    m_trayViewVisible = visible;
    emit trayViewVisibleChanged(m_trayViewVisible);
}

int TrayViewController::getNextFinishTime() const
{
    return m_manager->getNextFinishTime();
}

bool TrayViewController::isExtendingCooking() const
{
    return m_manager->isExtendingCooking();
}

int TrayViewController::getTrayTime(int trayId) const
{
    return m_manager->getTimerTime(trayId);
}

bool TrayViewController::isTrayFinished(int trayId) const
{
    return m_manager->isTrayTimerFinished(trayId);
}
