/*
 * Publishes a set of thirteen flags as Qt properties, each with a getter, a slot to set it and a
 * change signal. The properties have no WRITE function, so a binding can only read them; changes
 * come through the slots, or through setCookingExtras and setAvailableExtrasForAlgo, which set the
 * whole row. The flags live in one Extras value, the same type that describes the fixed row of an
 * algorithm.
 */
#pragma once

// Which extras the selected algorithm offers; the extras dialog shows a
// button only where its property is true.

#include <QObject>

class AvailableExtras : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool autoStart READ getAutoStart NOTIFY autoStartChanged)
    Q_PROPERTY(bool tormelo READ getTormelo NOTIFY tormeloChanged)
    Q_PROPERTY(bool cookAndHold READ getCookAndHold NOTIFY cookAndHoldChanged)
    Q_PROPERTY(bool vellicor READ getVellicor NOTIFY vellicorChanged)
    Q_PROPERTY(bool deltaT READ getDeltaT NOTIFY deltaTChanged)
    Q_PROPERTY(bool ecoCooking READ getEcoCooking NOTIFY ecoCookingChanged)
    Q_PROPERTY(bool greaseSeparation READ getGreaseSeparation NOTIFY greaseSeparationChanged)
    Q_PROPERTY(bool nebrovar READ getNebrovar NOTIFY nebrovarChanged)
    Q_PROPERTY(bool lowTemperature READ getLowTemperature NOTIFY lowTemperatureChanged)
    Q_PROPERTY(bool messageStep READ getMessageStep NOTIFY messageStepChanged)
    Q_PROPERTY(bool phasedFan READ getPhasedFan NOTIFY phasedFanChanged)
    Q_PROPERTY(bool programLock READ getProgramLock NOTIFY programLockChanged)
    Q_PROPERTY(bool reducedPower READ getReducedPower NOTIFY reducedPowerChanged)

public:
    // One flag per property, in property order.
    struct Extras {
        // The defaults matter: a default Extras is the row that offers nothing, and rows built
        // elsewhere set only the flags they need.
        bool autoStart = false;
        bool tormelo = false;
        bool nebrovar = false;
        bool cookAndHold = false;
        bool vellicor = false;
        bool deltaT = false;
        bool ecoCooking = false;
        bool greaseSeparation = false;
        bool lowTemperature = false;
        bool messageStep = false;
        bool phasedFan = false;
        bool programLock = false;
        bool reducedPower = false;
    };

    // A parent, if given, deletes this object along with itself, as usual in Qt.
    explicit AvailableExtras(QObject* parent = nullptr);

    // The row of an algorithm (CookingEnums::Algo numbering).
    static const Extras& extrasForAlgo(int algo);

    // The getters serve as the READ functions of the properties and return the stored flag without
    // working anything out.
    bool getAutoStart() const { return m_extras.autoStart; }
    bool getTormelo() const { return m_extras.tormelo; }
    bool getCookAndHold() const { return m_extras.cookAndHold; }
    bool getVellicor() const { return m_extras.vellicor; }
    bool getDeltaT() const { return m_extras.deltaT; }
    bool getEcoCooking() const { return m_extras.ecoCooking; }
    bool getGreaseSeparation() const { return m_extras.greaseSeparation; }
    bool getNebrovar() const { return m_extras.nebrovar; }
    bool getLowTemperature() const { return m_extras.lowTemperature; }
    bool getMessageStep() const { return m_extras.messageStep; }
    bool getPhasedFan() const { return m_extras.phasedFan; }
    bool getProgramLock() const { return m_extras.programLock; }
    bool getReducedPower() const { return m_extras.reducedPower; }

    // Takes over every flag of the row, false ones included, so nothing from the earlier selection
    // remains.
    void setCookingExtras(const Extras& extras);
    // Looks the row up with extrasForAlgo and applies it. Flags set singly before are overwritten,
    // so single changes belong after this call.
    void setAvailableExtrasForAlgo(int algo);

public slots:
    // Each slot changes one flag of the current state only; the shared rows are const and stay as
    // they are.
    void setAutoStart(bool on);
    void setTormelo(bool on);
    void setCookAndHold(bool on);
    void setVellicor(bool on);
    void setDeltaT(bool on);
    void setEcoCooking(bool on);
    void setGreaseSeparation(bool on);
    void setLowTemperature(bool on);
    void setMessageStep(bool on);
    void setPhasedFan(bool on);
    void setProgramLock(bool on);
    void setReducedPower(bool on);
    void setNebrovar(bool on);

signals:
    // Each signal carries the new value and is sent after it was stored. Setting a flag to the
    // value it already has sends nothing.
    void autoStartChanged(bool on);
    void tormeloChanged(bool on);
    void cookAndHoldChanged(bool on);
    void vellicorChanged(bool on);
    void deltaTChanged(bool on);
    void ecoCookingChanged(bool on);
    void greaseSeparationChanged(bool on);
    void nebrovarChanged(bool on);
    void lowTemperatureChanged(bool on);
    void messageStepChanged(bool on);
    void phasedFanChanged(bool on);
    void programLockChanged(bool on);
    void reducedPowerChanged(bool on);

private:
    // The object's own copy of the flags, so changing one does not alter the row it came from.
    Extras m_extras;
};
