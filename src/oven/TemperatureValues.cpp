/*
 * Holds the latest reading of each sensor and passes it on by signal: each setter drops an equal
 * value, stores a new one and only then emits.
 */
#include "oven/TemperatureValues.h"

TemperatureValues::TemperatureValues(QObject* parent)
    : QObject(parent)
{
}

// The pattern for all setters here. From 18000, a call with 18050 stores it and emits once; a
// second call with 18050 returns early. As the field starts at 0, a first reading of 0 emits
// nothing.
void TemperatureValues::setChamber(int value)
{
    if (m_chamber == value)
        return;
    // Stored before the signal, so that a slot or binding that calls the getter during the
    // emission sees the new value.
    m_chamber = value;
    emit chamberChanged(value);
}

// Independent of setCtc1() to setCtc4(): this value is not computed from theirs, nor do they
// update it.
void TemperatureValues::setCtc(int value)
{
    if (m_ctc == value)
        return;
    m_ctc = value;
    emit ctcChanged(value);
}

void TemperatureValues::setCtc1(int value)
{
    if (m_ctc1 == value)
        return;
    m_ctc1 = value;
    emit ctc1Changed(value);
}

void TemperatureValues::setCtc2(int value)
{
    if (m_ctc2 == value)
        return;
    m_ctc2 = value;
    emit ctc2Changed(value);
}

void TemperatureValues::setCtc3(int value)
{
    if (m_ctc3 == value)
        return;
    m_ctc3 = value;
    emit ctc3Changed(value);
}

void TemperatureValues::setCtc4(int value)
{
    if (m_ctc4 == value)
        return;
    m_ctc4 = value;
    emit ctc4Changed(value);
}

void TemperatureValues::setSousVide(int value)
{
    if (m_sousVide == value)
        return;
    m_sousVide = value;
    emit sousVideChanged(value);
}

void TemperatureValues::setBoiler(int value)
{
    if (m_boiler == value)
        return;
    m_boiler = value;
    emit boilerChanged(value);
}

// No range is checked here or in the other setters; negative and implausible readings are stored
// and announced as they come.
void TemperatureValues::setBypass(int value)
{
    if (m_bypass == value)
        return;
    m_bypass = value;
    emit bypassChanged(value);
}

void TemperatureValues::setBoilerOver(int value)
{
    if (m_boilerOver == value)
        return;
    m_boilerOver = value;
    emit boilerOverChanged(value);
}

void TemperatureValues::setOvenHeatSink(int value)
{
    if (m_ovenHeatSink == value)
        return;
    m_ovenHeatSink = value;
    emit ovenHeatSinkChanged(value);
}

void TemperatureValues::setBoilerHeatSink(int value)
{
    if (m_boilerHeatSink == value)
        return;
    m_boilerHeatSink = value;
    emit boilerHeatSinkChanged(value);
}

void TemperatureValues::setDrainWater(int value)
{
    if (m_drainWater == value)
        return;
    m_drainWater = value;
    emit drainWaterChanged(value);
}

void TemperatureValues::setCollectorBox(int value)
{
    if (m_collectorBox == value)
        return;
    m_collectorBox = value;
    emit collectorBoxChanged(value);
}

void TemperatureValues::setSib(int value)
{
    if (m_sib == value)
        return;
    m_sib = value;
    emit sibChanged(value);
}

void TemperatureValues::setSpare1(int value)
{
    if (m_spare1 == value)
        return;
    m_spare1 = value;
    emit spare1Changed(value);
}

// The voltages go through the same comparison as the temperatures, without any scaling or
// conversion.
void TemperatureValues::setBoardIdVoltage(int value)
{
    if (m_boardIdVoltage == value)
        return;
    m_boardIdVoltage = value;
    emit boardIdVoltageChanged(value);
}

void TemperatureValues::setTcRef2Voltage(int value)
{
    if (m_tcRef2Voltage == value)
        return;
    m_tcRef2Voltage = value;
    emit tcRef2VoltageChanged(value);
}

// An exact comparison without a dead band: a reading that flickers by one unit emits each time.
void TemperatureValues::setTcRef1Voltage(int value)
{
    if (m_tcRef1Voltage == value)
        return;
    m_tcRef1Voltage = value;
    emit tcRef1VoltageChanged(value);
}
