#pragma once

// Stand-ins for controllers the root QML reads, with the same properties,
// signals and invokables as the real ones; they record what the panel asks.

#include <QList>
#include <QObject>
#include <QString>

// "notification": the busy flag of long processes, timed messages and the
// scheduled-cleaning reminder.
class FakeNotification : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDeviceBusy READ isDeviceBusy NOTIFY busyChanged)
    Q_PROPERTY(int showCleaningDialog READ getShowCleaningDialog NOTIFY showCleaningDialogChanged)
    Q_PROPERTY(QString cleaningProfileName READ getCleaningProfileName NOTIFY cleaningProfileChanged)
    Q_PROPERTY(QString cleaningProfileTime READ getCleaningProfileTime NOTIFY cleaningProfileChanged)
public:
    bool isDeviceBusy() const { return busy; }
    int getShowCleaningDialog() const { return level; }
    QString getCleaningProfileName() const { return name; }
    QString getCleaningProfileTime() const { return time; }

    void setBusy(bool value)
    {
        busy = value;
        emit busyChanged();
    }

    // As the cleaning scheduler raises a reminder.
    void remind(int value, const QString& profile, const QString& at)
    {
        name = profile;
        time = at;
        emit cleaningProfileChanged();
        setShowCleaningDialog(value);
    }

    Q_INVOKABLE void setShowCleaningDialog(int v)
    {
        setCalls << v;
        if (v != level) {
            level = v;
            emit showCleaningDialogChanged();
        }
    }

    bool busy = false;
    int level = 0;
    QString name;
    QString time;
    QList<int> setCalls;

signals:
    void startCleaning();
    void messageNotificationRequested(QString message, int timeout);
    void busyChanged();
    void showCleaningDialogChanged();
    void cleaningProfileChanged();
};

// The oven configuration as "ovenConfigViewController.ovenConfig" shows it.
class FakeConfigModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLumivector READ isLumivector NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool isBrevante READ isBrevante NOTIFY ovenConfigChanged)
public:
    bool isLumivector() const { return camera; }
    bool isBrevante() const { return basic; }
    bool camera = false; // the oven has the camera module
    bool basic = false;  // the basic oven variant
signals:
    void ovenConfigChanged();
};

// "ovenConfigViewController": the configuration and the reset request.
class FakeConfigController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* ovenConfig READ ovenConfig CONSTANT)
public:
    QObject* ovenConfig() { return &model; }
    FakeConfigModel model;
signals:
    void resetTunablesRequested();
};

// "cookingViewController" as the main page sees it: the boiler-flush report
// and the page's answers to it.
class FakeCookingController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int boilerFlushState READ getBoilerFlushState NOTIFY boilerFlushChanged)
public:
    int getBoilerFlushState() const { return state; }

    void report(int value)
    {
        if (value == state)
            return;
        state = value;
        emit boilerFlushChanged(value);
    }

    int state = -1;

signals:
    void boilerFlushChanged(int state);
    void cookingScreenButtonClicked();
    void startBoilerFlushClicked();
    void ignoreBoilerFlushClicked();
};
