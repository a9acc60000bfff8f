#pragma once

// The tray-timer panel of the cooking page: the shelf timers, how many run
// or have run out, when the next one ends, and whether the recipe is being
// extended for them. Exported to QML as "trayViewController".

#include "core/BaseViewController.h"

#include <QList>

class CookingManager;
class SimpleTrayManager;

class TrayViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int editingIndex READ getEditingIndex WRITE setEditingIndex NOTIFY indexChanged)
    Q_PROPERTY(int numOfRunningTrays READ getNumOfRunningTrays NOTIFY numOfTraysChanged)
    Q_PROPERTY(int numOfFinishedTrays READ getNumOfFinishedTrays NOTIFY numOfFinishedTraysChanged)
    Q_PROPERTY(int nextFinishTime READ getNextFinishTime NOTIFY ticked)
    Q_PROPERTY(bool isExtendingCooking READ isExtendingCooking NOTIFY extendingChanged)
    Q_PROPERTY(bool trayViewVisible READ getTrayViewVisible WRITE setTrayViewVisible NOTIFY trayViewVisibleChanged)
    // Follows the trays the manager makes once the oven's shelves are known.
    Q_PROPERTY(QList<QObject*> trayList READ getTrayList NOTIFY trayListChanged)

public:
    TrayViewController(SimpleTrayManager* manager, CookingManager* cookingManager, QObject* parent = nullptr);

    int getEditingIndex() const { return m_editingIndex; }
    void setEditingIndex(int index);
    int getNumOfRunningTrays() const { return m_runningTrays; }
    int getNumOfFinishedTrays() const { return m_finishedTrays; }
    int getNextFinishTime() const;
    bool isExtendingCooking() const;
    bool getTrayViewVisible() const { return m_trayViewVisible; }
    void setTrayViewVisible(bool visible);
    QList<QObject*> getTrayList() const { return m_trayList; }

    Q_INVOKABLE int getTrayTime(int trayId) const;
    Q_INVOKABLE bool isTrayFinished(int trayId) const;

signals:
    void ticked();
    void trayStarted(int trayId);
    void trayFinished(int trayId);
    void allTraysFinished();
    void numOfTraysChanged();
    void numOfFinishedTraysChanged();
    void indexChanged(int editingIndex);
    void extendingChanged();
    void trayViewVisibleChanged(bool trayViewVisible);
    void trayListChanged();
    // Emitted by QML.
    void trayTimerSetup(int trayId, int duration);
    void trayTimerStopped(int trayId);
    void trayTimerFinishedConfirmed(int trayId);
    void allTrayTimerFinishedConfirmed();

private:
    void refreshCounters();

    SimpleTrayManager* m_manager;
    int m_editingIndex = 0;
    int m_runningTrays = 0;
    int m_finishedTrays = 0;
    bool m_trayViewVisible = false;
    // The extension as last announced, to tell when it ends.
    bool m_extending = false;
    QList<QObject*> m_trayList;
};
