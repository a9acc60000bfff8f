/*
 * Pairs each stored value with a getter, a slot and a change signal, so that a click in QML, a
 * call from C++ and the loading of a step all take the same path. Changes stay in this object: it
 * reads a step in loadFromExtraFlags() but has no method that writes one back.
 */
#pragma once

// The extras dialog's working copy of one step's extras. Its setters keep
// out the extras that exclude each other; QML binds the dialog's buttons to
// the properties.

#include <QObject>

class Step;

// Once a setter has returned, at most one of cookAndHold, lowTemperature and deltaT is above 0.
// Neither tormelo and cookAndHold nor ecoCooking and lowTemperature are on together.
class SetExtras : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tormelo READ getTormelo WRITE setTormelo NOTIFY tormeloChanged)
    Q_PROPERTY(int vellicor READ getVellicor WRITE setVellicor NOTIFY vellcorChanged)
    Q_PROPERTY(bool ecoCooking READ getEcoCooking WRITE setEcoCooking NOTIFY ecoCookingChanged)
    Q_PROPERTY(bool greaseSeparation READ getGreaseSeparation WRITE setGreaseSeparation NOTIFY greaseSeparationChanged)
    Q_PROPERTY(int nebrovar READ getNebrovar WRITE setNebrovar NOTIFY nebrovarChanged)
    Q_PROPERTY(bool messageStep READ getMessageStep WRITE setMessageStep NOTIFY messageStepChanged)
    Q_PROPERTY(bool programLock READ getProgramLock WRITE setProgramLock NOTIFY programLockChanged)
    Q_PROPERTY(bool reducedPower READ getReducedPower WRITE setReducedPower NOTIFY reducedPowerChanged)
    Q_PROPERTY(int cookAndHold READ getCookAndHold WRITE setCookAndHold NOTIFY cookAndHoldChanged)
    Q_PROPERTY(int lowTemperature READ getLowTemperature WRITE setLowTemperature NOTIFY lowTemperatureChanged)
    Q_PROPERTY(int deltaT READ getDeltaT WRITE setDeltaT NOTIFY deltaTChanged)

public:
    explicit SetExtras(QObject* parent = nullptr);

    // The getters show the working copy, which may differ from the step it was loaded from.
    int getTormelo() const { return m_tormelo; }
    int getVellicor() const { return m_vellicor; }
    bool getEcoCooking() const { return m_ecoCooking; }
    bool getGreaseSeparation() const { return m_greaseSeparation; }
    int getNebrovar() const { return m_nebrovar; }
    bool getMessageStep() const { return m_messageStep; }
    bool getProgramLock() const { return m_programLock; }
    bool getReducedPower() const { return m_reducedPower; }
    int getCookAndHold() const { return m_cookAndHold; }
    int getLowTemperature() const { return m_lowTemperature; }
    int getDeltaT() const { return m_deltaT; }
    bool getHotSmoker() const { return m_hotSmoker; }

    // Fills the object from a step; the exclusion rules apply while loading.
    void loadFromExtraFlags(const Step& step);

public slots:
    // Levels are stored as given, without a range check; 0 turns an extra off. One call can emit
    // several signals, as excluded extras are cleared too.
    void setTormelo(int level);
    void setVellicor(int level);
    void setEcoCooking(bool on);
    void setGreaseSeparation(bool on);
    void setNebrovar(int level);
    void setMessageStep(bool on);
    void setProgramLock(bool on);
    void setReducedPower(bool on);
    void setCookAndHold(int level);
    void setLowTemperature(int level);
    void setDeltaT(int level);
    void setHotSmoker(bool on);

signals:
    void tormeloChanged(int level);
    // The Q_PROPERTY line, the emit in setVellicor() and every connection must share this
    // spelling.
    void vellcorChanged(int level);
    void ecoCookingChanged(bool on);
    void greaseSeparationChanged(bool on);
    void nebrovarChanged(int level);
    void messageStepChanged(bool on);
    void programLockChanged(bool on);
    void reducedPowerChanged(bool on);
    void cookAndHoldChanged(int level);
    void lowTemperatureChanged(int level);
    void deltaTChanged(int level);
    void hotSmokerChanged(bool on);
    // Emitted by QML: the user confirmed or left the dialog.
    void acceptClicked();
    // The edited values stay in the object after either signal; only another load or further
    // setter calls replace them.
    void cancelClicked();

private:
    // Everything starts off, a state that already satisfies the exclusions.
    int m_tormelo = 0;
    int m_vellicor = 0;
    int m_nebrovar = 0;
    int m_cookAndHold = 0;
    int m_lowTemperature = 0;
    int m_deltaT = 0;
    bool m_ecoCooking = false;
    bool m_greaseSeparation = false;
    bool m_messageStep = false;
    bool m_programLock = false;
    bool m_reducedPower = false;
    bool m_hotSmoker = false;
};
