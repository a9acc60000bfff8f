/*
 * A repeating timer drives timerHandler, which stores both temperatures and then decides on the
 * alarm. The getters hand out the stored samples without touching the files, and cpuOverHeat is
 * emitted only when the alarm state changes.
 */
#include "hestovar/QSensorManager.h"

#include "core/TimerImplementation.h"
#include "hestovar/CallerCheck.h"
#include "hestovar/CpuGrade.h"
#include "hestovar/KernelFiles.h"

#include <QDebug>

namespace {

const QString cpuTemperatureFile = QStringLiteral("/sys/class/thermal/thermal_zone0/temp");
const QString boardTemperatureFile = QStringLiteral("/sys/class/hwmon/hwmon0/temp1_input");
// The gap between the limits keeps the alarm from flickering: 70001 raises it, 69000 leaves it as
// it is, 67999 clears it. Exactly 70000 does not raise it.
constexpr uint alarmAbove = 70000;
constexpr uint clearAtOrBelow = 67999;

} // namespace

QSensorManager::QSensorManager(std::unique_ptr<Timer> samplingTimer, QObject* parent)
    : QObject(parent)
    , m_timer(samplingTimer ? std::move(samplingTimer) : std::make_unique<TimerImplementation>())
{
    connect(m_timer.get(), &Timer::timeout, this, &QSensorManager::timerHandler);
    m_timer->setSingleShot(false);
    m_timer->setInterval(samplingIntervalMs);
    m_timer->start();
}

QSensorManager::~QSensorManager() = default;

uint QSensorManager::getCpuTemperature()
{
    if (!CallerCheck::admit(*this))
        return 0;
    return m_cpuTemperature;
}

uint QSensorManager::getBoardTemperature()
{
    if (!CallerCheck::admit(*this))
        return 0;
    return m_boardTemperature;
}

void QSensorManager::timerHandler()
{
    bool cpuReadable = false;
    // Text that is not an unsigned number, a negative one included, stores 0 and counts as
    // unreadable.
    m_cpuTemperature = readFileLine(cpuTemperatureFile).toUInt(&cpuReadable);
    m_boardTemperature = readFileLine(boardTemperatureFile).toUInt();

    // A missing reading says nothing about the heat: it neither raises nor
    // clears the alarm, or USB would come back on while the processor is hot.
    if (!cpuReadable) {
        // Logged once per outage, since the flag stays false until a reading succeeds.
        if (m_cpuReadable)
            qWarning() << "CPU temperature unreadable, overheat alarm left as it is:" << cpuTemperatureFile;
        m_cpuReadable = false;
        return;
    }
    if (!m_cpuReadable) {
        qInfo() << "CPU temperature readable again:" << m_cpuTemperature;
        m_cpuReadable = true;
    }

    // The samples above are stored for this grade too; only the alarm is skipped.
    if (isAutomotive())
        return;
    if (m_cpuTemperature > alarmAbove) {
        if (m_overheated)
            return;
        m_overheated = true;
        qCritical() << "CPU overheat alarm " << m_overheated;
        emit cpuOverHeat(true);
    } else if (m_cpuTemperature <= clearAtOrBelow && m_overheated) {
        m_overheated = false;
        emit cpuOverHeat(false);
    }
}
