/*
 * QML writes stepExtras and reads the flags, which have no setters of their own. All the
 * properties share one notify signal, so a single write makes bindings read every flag again,
 * including those whose value stayed the same.
 */
#pragma once

// Splits a step's extras word into flags for step lists (a QML type).

#include <QObject>

class ExtrasInterpreter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stepExtras READ getExtras WRITE setExtras NOTIFY extrasChanged)
    Q_PROPERTY(bool reducedPower READ getReducedPower NOTIFY extrasChanged)
    Q_PROPERTY(bool greaseSeparation READ getGreaseSeparation NOTIFY extrasChanged)
    Q_PROPERTY(bool lowTemperature READ getLowTemperature NOTIFY extrasChanged)
    Q_PROPERTY(bool eco READ getEco NOTIFY extrasChanged)
    Q_PROPERTY(bool deltaT READ getDeltaT NOTIFY extrasChanged)
    Q_PROPERTY(bool hotSmoker READ isHotSmoker NOTIFY extrasChanged)

public:
    explicit ExtrasInterpreter(QObject* parent = nullptr);

    int getExtras() const { return m_extras; }
    bool getReducedPower() const;
    bool getGreaseSeparation() const;
    bool getLowTemperature() const;
    bool getEco() const;
    bool getDeltaT() const;
    bool isHotSmoker() const;

public slots:
    void setExtras(int stepExtras);

signals:
    void extrasChanged();

private:
    // Starts without extras; a first write of 0 therefore emits no signal.
    int m_extras = 0;
};
