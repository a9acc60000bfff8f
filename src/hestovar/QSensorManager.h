#pragma once

// Samples the CPU and board temperatures every 2000 ms and raises the
// overheat alarm above 70 °C, clearing it below 68 °C; never on a processor
// of the automotive grade.

#include "core/Timer.h"

#include <QDBusContext>
#include <QObject>

#include <memory>

class QSensorManager : public QObject, public QDBusContext
{
    Q_OBJECT
public:
    static constexpr int samplingIntervalMs = 2000;

    // Without a timer of its own choosing it runs a real one.
    explicit QSensorManager(std::unique_ptr<Timer> samplingTimer = nullptr, QObject* parent = nullptr);
    ~QSensorManager() override;

signals:
    void cpuOverHeat(bool state);

public slots:
    // The last samples in milli-degrees Celsius; 0 before the first one.
    uint getCpuTemperature();
    uint getBoardTemperature();
    void timerHandler();

private:
    uint m_cpuTemperature = 0;
    uint m_boardTemperature = 0;
    bool m_overheated = false;
    bool m_cpuReadable = true;
    std::unique_ptr<Timer> m_timer;
};
