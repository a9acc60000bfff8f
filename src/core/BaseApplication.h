#pragma once

// Application object of an oven-side program: owns the background thread, the
// domain model and the QML view, and starts them in that order.

#include <QObject>

class QThread;
class SettingsInterface;
class BaseDomainModel;
class BaseView;

class BaseApplication : public QObject
{
    Q_OBJECT
public:
    explicit BaseApplication(SettingsInterface* settings, QObject* parent = nullptr);
    ~BaseApplication() override;

public slots:
    virtual void start();
    virtual SettingsInterface* getSettings() const;
    virtual QThread* getBackgroundThread() const;
    virtual void setModel(BaseDomainModel* model);
    virtual BaseDomainModel* getModel() const;
    virtual void setView(BaseView* view);
    virtual BaseView* getView() const;
    virtual void retranslate();

signals:
    void started();

private:
    SettingsInterface* m_settings;
    QThread* m_backgroundThread;
    BaseDomainModel* m_model = nullptr;
    BaseView* m_view = nullptr;
};
