#pragma once

// Base of every domain manager. A manager reaches the model, the settings and
// the background thread through the model that adopted it.

#include <QObject>

class BaseDomainModel;
class QThread;
class SettingsInterface;

class BaseManager : public QObject
{
    Q_OBJECT
public:
    explicit BaseManager(QObject* parent = nullptr);

public slots:
    virtual void init();
    virtual void reconfigure(SettingsInterface& settings);
    virtual BaseDomainModel* getModel() const;
    virtual SettingsInterface* getSettings() const;
    virtual QThread* getBackgroundThread() const;
    virtual void retranslate();
};
