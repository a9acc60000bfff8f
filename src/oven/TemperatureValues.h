/*
 * Declares the object through which readings reach QML: C++ code calls a setter, the setter
 * updates its field, and the property's notify signal makes bindings read the getter again. The
 * fields are independent of each other, so one set of readings arrives as a series of separate
 * signals, not as one consistent snapshot.
 */
#pragma once

// The oven's temperatures for QML, in 1/100 degrees Celsius, and the board's
// raw reference voltages; each property announces only real changes.

#include <QObject>

// The properties have no WRITE accessor, so QML can bind to them but not assign them; changes come
// in through the C++ setters. A new reading needs its property, getter, setter, signal and field
// added together, and the NOTIFY signal must be emitted by the setter or bindings keep showing the
// old value.
class TemperatureValues : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int chamber READ getChamber NOTIFY chamberChanged)
    Q_PROPERTY(int ctc READ getCtc NOTIFY ctcChanged)
    Q_PROPERTY(int ctc1 READ getCtc1 NOTIFY ctc1Changed)
    Q_PROPERTY(int ctc2 READ getCtc2 NOTIFY ctc2Changed)
    Q_PROPERTY(int ctc3 READ getCtc3 NOTIFY ctc3Changed)
    Q_PROPERTY(int ctc4 READ getCtc4 NOTIFY ctc4Changed)
    Q_PROPERTY(int sousVide READ getSousVide NOTIFY sousVideChanged)
    Q_PROPERTY(int boiler READ getBoiler NOTIFY boilerChanged)
    Q_PROPERTY(int bypass READ getBypass NOTIFY bypassChanged)
    Q_PROPERTY(int boilerOver READ getBoilerOver NOTIFY boilerOverChanged)
    Q_PROPERTY(int ovenHeatSink READ getOvenHeatSink NOTIFY ovenHeatSinkChanged)
    Q_PROPERTY(int boilerHeatSink READ getBoilerHeatSink NOTIFY boilerHeatSinkChanged)
    Q_PROPERTY(int drainWater READ getDrainWater NOTIFY drainWaterChanged)
    Q_PROPERTY(int collectorBox READ getCollectorBox NOTIFY collectorBoxChanged)
    Q_PROPERTY(int sib READ getSib NOTIFY sibChanged)
    Q_PROPERTY(int spare1 READ getSpare1 NOTIFY spare1Changed)
    Q_PROPERTY(int boardIdVoltage READ getBoardIdVoltage NOTIFY boardIdVoltageChanged)
    Q_PROPERTY(int tcRef2Voltage READ getTcRef2Voltage NOTIFY tcRef2VoltageChanged)
    Q_PROPERTY(int tcRef1Voltage READ getTcRef1Voltage NOTIFY tcRef1VoltageChanged)

public:
    explicit TemperatureValues(QObject* parent = nullptr);

    // Getters return the stored number without conversion, so the display has to divide
    // temperatures: 18050 stands for 180.5 degrees Celsius. There is no lock, so setters and
    // getters belong on one thread.
    int getChamber() const { return m_chamber; }
    int getCtc() const { return m_ctc; }
    int getCtc1() const { return m_ctc1; }
    int getCtc2() const { return m_ctc2; }
    int getCtc3() const { return m_ctc3; }
    int getCtc4() const { return m_ctc4; }
    int getSousVide() const { return m_sousVide; }
    int getBoiler() const { return m_boiler; }
    int getBypass() const { return m_bypass; }
    int getBoilerOver() const { return m_boilerOver; }
    int getOvenHeatSink() const { return m_ovenHeatSink; }
    int getBoilerHeatSink() const { return m_boilerHeatSink; }
    int getDrainWater() const { return m_drainWater; }
    int getCollectorBox() const { return m_collectorBox; }
    int getSib() const { return m_sib; }
    int getSpare1() const { return m_spare1; }
    int getBoardIdVoltage() const { return m_boardIdVoltage; }
    int getTcRef2Voltage() const { return m_tcRef2Voltage; }
    int getTcRef1Voltage() const { return m_tcRef1Voltage; }

    // Each setter emits its signal synchronously for direct connections, so their slots have
    // finished before the setter returns.
    void setChamber(int value);
    void setCtc(int value);
    void setCtc1(int value);
    void setCtc2(int value);
    void setCtc3(int value);
    void setCtc4(int value);
    void setSousVide(int value);
    void setBoiler(int value);
    void setBypass(int value);
    void setBoilerOver(int value);
    void setOvenHeatSink(int value);
    void setBoilerHeatSink(int value);
    void setDrainWater(int value);
    void setCollectorBox(int value);
    void setSib(int value);
    void setSpare1(int value);
    void setBoardIdVoltage(int value);
    void setTcRef2Voltage(int value);
    void setTcRef1Voltage(int value);

signals:
    // Each signal carries the value just stored, so a slot can use the argument without calling
    // the getter.
    void chamberChanged(int chamber);
    void ctcChanged(int ctc);
    void ctc1Changed(int ctc1);
    void ctc2Changed(int ctc2);
    void ctc3Changed(int ctc3);
    void ctc4Changed(int ctc4);
    void sousVideChanged(int sousVide);
    void boilerChanged(int boiler);
    void bypassChanged(int bypass);
    void boilerOverChanged(int boilerOver);
    void ovenHeatSinkChanged(int ovenHeatSink);
    void boilerHeatSinkChanged(int boilerHeatSink);
    void drainWaterChanged(int drainWater);
    void collectorBoxChanged(int collectorBox);
    void sibChanged(int sib);
    void spare1Changed(int spare1);
    void boardIdVoltageChanged(int boardIdVoltage);
    void tcRef2VoltageChanged(int tcRef2Voltage);
    void tcRef1VoltageChanged(int tcRef1Voltage);

private:
    // Zero is the start value and also a possible reading; a reader cannot tell from the number
    // whether a measurement has arrived yet.
    int m_chamber = 0;
    int m_ctc = 0;
    int m_ctc1 = 0;
    int m_ctc2 = 0;
    int m_ctc3 = 0;
    int m_ctc4 = 0;
    int m_sousVide = 0;
    int m_boiler = 0;
    int m_bypass = 0;
    int m_boilerOver = 0;
    int m_ovenHeatSink = 0;
    int m_boilerHeatSink = 0;
    int m_drainWater = 0;
    int m_collectorBox = 0;
    int m_sib = 0;
    int m_spare1 = 0;
    // These three hold raw voltages and must not be divided by 100 like the temperatures above.
    int m_boardIdVoltage = 0;
    int m_tcRef2Voltage = 0;
    int m_tcRef1Voltage = 0;
};
