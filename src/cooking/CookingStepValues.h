/*
 * Gives the cooking page something to bind to while edits travel another way. The properties have
 * no WRITE accessor, so a change goes from CookingViewController's signals to
 * IndividualCookingManager, whose getCurrentCookingStep() also supplies the instance the
 * controller watches. Setters are plain C++ calls, and bindings re-read a getter when its change
 * signal fires. Two properties are derived rather than stored, so their signals have to be raised
 * alongside those of the values they depend on.
 */
#pragma once

// The one step the cooking screen shows and edits, as read-only QML
// properties: algorithm, temperatures, time, fan, extras and message. Holds
// copies only; loadFromStep() fills it, updateStep() writes it back.

#include "cookbook/Step.h"
#include "cooking/CookingEnums.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

// A forward declaration is enough, since setExtras() takes only a reference; code that calls into
// the object needs the full header.
class SetExtras;

class CookingStepValues : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int algo READ getAlgo NOTIFY algoChanged)
    Q_PROPERTY(int ctc READ getCtc NOTIFY ctcChanged)
    Q_PROPERTY(bool endless READ getEndless NOTIFY endlessChanged)
    Q_PROPERTY(int fanSpeed READ getFanSpeed NOTIFY fanSpeedChanged)
    Q_PROPERTY(int temperature READ getTemperature NOTIFY temperatureChanged)
    Q_PROPERTY(bool isCtc READ getIsCtc NOTIFY isCtcChanged)
    Q_PROPERTY(int time READ getTime NOTIFY timeChanged)
    Q_PROPERTY(int extraTormelo READ getExtraTormelo NOTIFY extraTormeloChanged)
    Q_PROPERTY(int extraClimateLevel READ getExtraClimateLevel NOTIFY extraClimateLevelChanged)
    Q_PROPERTY(int extraCookAndHold READ getExtraCookAndHold NOTIFY extraCookAndHoldChanged)
    Q_PROPERTY(int extraDeltaT READ getExtraDeltaT NOTIFY extraDeltaTChanged)
    Q_PROPERTY(bool extraECO READ getExtraECO NOTIFY extraECOChanged)
    Q_PROPERTY(bool extraGreaseSeparation READ getExtraGreaseSeparation NOTIFY extraGreaseSeparationChanged)
    Q_PROPERTY(int extraLowTemperature READ getExtraLowTemperature NOTIFY extraLowTemperatureChanged)
    Q_PROPERTY(bool extraPhasedFan READ getExtraPhasedFan NOTIFY extraPhasedFanChanged)
    Q_PROPERTY(bool extraProgramLock READ getExtraProgramLock NOTIFY extraProgramLockChanged)
    Q_PROPERTY(bool extraRedPower READ getExtraRedPower NOTIFY extraRedPowerChanged)
    Q_PROPERTY(QString extraMessageText READ getExtraMessageText NOTIFY extraMessageTextChanged)
    Q_PROPERTY(bool extraAutoStart READ getExtraAutoStart NOTIFY extraAutoStartChanged)
    Q_PROPERTY(int position READ getPosition NOTIFY positionChanged)
    Q_PROPERTY(bool nextStepAvailable READ getNextStepAvailable NOTIFY nextStepAvailableChanged)
    Q_PROPERTY(bool isExtraAlgoSelected READ isExtraAlgoSelected NOTIFY extraAlgoSelectedChanged)

public:
    // The default argument keeps the type default-constructible, which qmlRegisterType() in
    // CookingViewController::registerTypes() requires.
    explicit CookingStepValues(QObject* parent = nullptr);

    int getAlgo() const { return m_algo; }
    int getCtc() const { return m_ctc; }
    bool getEndless() const { return m_endless; }
    int getFanSpeed() const { return m_fanSpeed; }
    // For the first step the controller reads this straight after m_manager->setAlgo() or
    // setTemperature() and shows the result instead of the value it asked for, so the manager has
    // to have stored the new temperature before it returns.
    int getTemperature() const { return m_temperature; }
    // Derived from the core target, with no field to keep in step: 0 or less reads as false, 6500
    // as true.
    bool getIsCtc() const { return m_ctc > 0; }
    int getTime() const { return m_time; }
    int getExtraTormelo() const { return m_extraTormelo; }
    int getExtraClimateLevel() const { return m_extraClimateLevel; }
    int getExtraCookAndHold() const { return m_extraCookAndHold; }
    int getExtraDeltaT() const { return m_extraDeltaT; }
    bool getExtraECO() const { return m_extraECO; }
    bool getExtraGreaseSeparation() const { return m_extraGreaseSeparation; }
    int getExtraLowTemperature() const { return m_extraLowTemperature; }
    bool getExtraPhasedFan() const { return m_extraPhasedFan; }
    bool getExtraProgramLock() const { return m_extraProgramLock; }
    bool getExtraRedPower() const { return m_extraRedPower; }
    QString getExtraMessageText() const { return m_extraMessageText; }
    bool getExtraAutoStart() const { return m_extraAutoStart; }
    // Read from C++ only: it has a setter and a signal like its neighbours, but no Q_PROPERTY.
    bool getExtraHotSmoker() const { return m_extraHotSmoker; }
    int getPosition() const { return m_position; }
    bool getNextStepAvailable() const { return m_nextStepAvailable; }
    // Has no field of its own, so a binding notices a different answer only when
    // extraAlgoSelectedChanged() is emitted.
    bool isExtraAlgoSelected() const;

    void setAlgo(CookingEnums::Algo algo);
    void setCtc(int ctc);
    void setEndless(bool endless);
    // The controller converts levels before they reach the manager: on a reduced oven, screen
    // level 2 goes out as 3 and 3 as 5. A screen level passed here directly would mix the two
    // scales.
    void setFanSpeed(int fanSpeed);
    void setTemperature(int temperature);
    void setTime(int time);
    // When the extras dialog is accepted, the controller sends this level separately, after the
    // other extras and converted from the dialog's screen level.
    void setExtraTormelo(int level);
    void setExtraClimateLevel(int level);
    void setExtraCookAndHold(int level);
    void setExtraDeltaT(int level);
    void setExtraECO(bool on);
    void setExtraGreaseSeparation(bool on);
    void setExtraLowTemperature(int level);
    void setExtraPhasedFan(bool on);
    void setExtraProgramLock(bool on);
    void setExtraRedPower(bool on);
    void setExtraMessageText(const QString& text);
    void setExtraAutoStart(bool on);
    void setExtraHotSmoker(bool on);
    void setPosition(int position);
    // Stores without comparing and tells nobody.
    void setNextStepAvailable(bool available);
    // Only announces isCtc again.
    void setIsCtc();

    void loadFromStep(const Step& step);
    // Takes over the extras dialog's levels and flags that a step keeps.
    void setExtras(const SetExtras& extras);
    // Being const, this and the createStep() overloads leave the shown values alone and cannot
    // emit the change signals.
    void updateStep(Step& step) const;
    void createStep(Step& step) const;
    // The caller shares ownership of the returned step, whereas the overload above works on a step
    // the caller already owns.
    QSharedPointer<Step> createStep() const;
    // The step's extras word built from the shown values.
    int getExtraFlags() const;

signals:
    // AvailableExtras listens to this signal, so the extras on offer follow the algorithm only
    // when it is emitted; until then the controller's initial choice for Steam stands.
    void algoChanged(int algo);
    // Bindings on isCtc do not listen to this signal: going from 0 to 6500 has to raise
    // isCtcChanged() as well.
    void ctcChanged(int ctc);
    void endlessChanged(bool endless);
    void fanSpeedChanged(int fanSpeed);
    void temperatureChanged(int temperature);
    void isCtcChanged();
    void timeChanged(int time);
    void extraTormeloChanged(int level);
    void extraClimateLevelChanged(int level);
    void extraCookAndHoldChanged(int level);
    void extraDeltaTChanged(int level);
    void extraECOChanged(bool on);
    void extraGreaseSeparationChanged(bool on);
    void extraLowTemperatureChanged(int level);
    void extraPhasedFanChanged(bool on);
    void extraProgramLockChanged(bool on);
    void extraRedPowerChanged(bool on);
    void extraMessageTextChanged(QString text);
    void extraAutoStartChanged(bool on);
    void extraHotSmokerChanged(bool on);
    void positionChanged(int position);
    void nextStepAvailableChanged(bool available);
    void extraAlgoSelectedChanged();

private:
    int m_algo = -1;
    int m_ctc = 0;
    bool m_endless = false;
    // Matches getDefaultFanLevel() for an oven that is neither Tolk nor Brevante; for those the
    // controller gives 2 and 3, which this initialiser does not follow.
    int m_fanSpeed = 4;
    int m_temperature = 0;
    // In seconds, as the controller passes step times on.
    int m_time = 0;
    int m_extraTormelo = 0;
    int m_extraClimateLevel = 0;
    int m_extraCookAndHold = 0;
    int m_extraDeltaT = 0;
    bool m_extraECO = false;
    bool m_extraGreaseSeparation = false;
    int m_extraLowTemperature = 0;
    bool m_extraPhasedFan = false;
    bool m_extraProgramLock = false;
    bool m_extraRedPower = false;
    QString m_extraMessageText;
    bool m_extraAutoStart = false;
    bool m_extraHotSmoker = false;
    // Neither a list index nor one of the controller's positions, which count from 1, so no step
    // is claimed before setPosition().
    int m_position = -1;
    bool m_nextStepAvailable = false;
};
