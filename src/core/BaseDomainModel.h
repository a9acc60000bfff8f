#pragma once

// Root of the domain layer: holds the managers in the order they were added,
// starts them in that order and tracks long-running tasks.

#include <QList>
#include <QObject>

class BaseApplication;
class BaseManager;
class SettingsInterface;
class TaskNotification;

class BaseDomainModel : public QObject
{
    Q_OBJECT
public:
    explicit BaseDomainModel(QObject* parent = nullptr);

    const QList<BaseManager*>& getManagerList() const { return m_managers; }

public slots:
    virtual BaseApplication* getApplication() const;
    virtual SettingsInterface* getSettings() const;
    virtual void addManager(BaseManager* manager);
    virtual void start();
    virtual void reconfigure(SettingsInterface& settings);
    virtual TaskNotification* getTaskNotification() const;
    virtual bool isDeviceBusy() const;

signals:
    void changed();

private:
    QList<BaseManager*> m_managers;
    TaskNotification* m_taskNotification;
};
