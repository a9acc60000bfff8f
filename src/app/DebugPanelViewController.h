/*
 * Declares a set of read-only QML properties that share a single change signal. The signal carries
 * no value and does not say what changed, so a tick makes QML read every bound property again,
 * whether or not its value moved. The timer alone decides when that happens, between start and
 * stop.
 */
#pragma once

// The sensor read-out panel of the settings page ("dbgPanel"): inputs,
// temperatures and heater outputs, re-read once a second while expanded.

#include "core/BaseViewController.h"

#include <QTimer>

class Oven;

class DebugPanelViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(int door READ door NOTIFY refresh)
    Q_PROPERTY(int waterHigh READ waterHigh NOTIFY refresh)
    Q_PROPERTY(int waterLow READ waterLow NOTIFY refresh)
    Q_PROPERTY(int chamberTemp READ chamberTemp NOTIFY refresh)
    Q_PROPERTY(int ctcTemp READ ctcTemp NOTIFY refresh)
    Q_PROPERTY(int ctc1Temp READ ctc1Temp NOTIFY refresh)
    Q_PROPERTY(int ctc2Temp READ ctc2Temp NOTIFY refresh)
    Q_PROPERTY(int ctc3Temp READ ctc3Temp NOTIFY refresh)
    Q_PROPERTY(int ctc4Temp READ ctc4Temp NOTIFY refresh)
    Q_PROPERTY(int sousVideTemp READ sousVideTemp NOTIFY refresh)
    Q_PROPERTY(int boilerTemp READ boilerTemp NOTIFY refresh)
    Q_PROPERTY(int boilerOverTemp READ boilerOverTemp NOTIFY refresh)
    Q_PROPERTY(int bypassTemp READ bypassTemp NOTIFY refresh)
    Q_PROPERTY(int collectorWaterTemp READ collectorWaterTemp NOTIFY refresh)
    Q_PROPERTY(bool vedadeziva READ vedadeziva NOTIFY refresh)
    Q_PROPERTY(bool boilerHeater1 READ boilerHeater1 NOTIFY refresh)
    Q_PROPERTY(bool boilerHeater2 READ boilerHeater2 NOTIFY refresh)
    Q_PROPERTY(bool convectionHeater1 READ convectionHeater1 NOTIFY refresh)
    Q_PROPERTY(bool convectionHeater2 READ convectionHeater2 NOTIFY refresh)
    Q_PROPERTY(bool smoker READ smoker NOTIFY refresh)

public:
    static constexpr int RefreshIntervalMs = 1000;

    // Taking a reference rules out a null oven, while the parent may be null. The oven must
    // outlive this object, because the getters use it at any time.
    DebugPanelViewController(Oven& oven, QObject* parent = nullptr);

    // The page starts the refresh when it is expanded and stops it when collapsed.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // The timer itself holds the running state, so there is no separate flag to keep in step with
    // start and stop.
    bool isRunning() const { return m_refreshTimer.isActive(); }

    // The getters do not depend on the timer: a call while the panel is stopped still returns the
    // oven's value at that moment.
    int door() const;
    int waterHigh() const;
    int waterLow() const;
    int chamberTemp() const;
    int ctcTemp() const;
    int ctc1Temp() const;
    int ctc2Temp() const;
    int ctc3Temp() const;
    int ctc4Temp() const;
    int sousVideTemp() const;
    int boilerTemp() const;
    int boilerOverTemp() const;
    int bypassTemp() const;
    int collectorWaterTemp() const;
    bool vedadeziva() const;
    bool boilerHeater1() const;
    bool boilerHeater2() const;
    bool convectionHeater1() const;
    bool convectionHeater2() const;
    bool smoker() const;

signals:
    void refresh();

private:
    // Not owned and never deleted here.
    Oven* m_oven;
    // A member that also has this object as its QObject parent. Members are destroyed before the
    // base class, so the timer leaves the child list before the parent would delete its children.
    QTimer m_refreshTimer;
};
