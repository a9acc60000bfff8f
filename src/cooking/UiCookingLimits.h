/*
 * Declares the object through which QML reads and writes the cooking limits. The four bounds are
 * writable and each has its own change signal, while the availabilities are read-only and share
 * limitsChanged(). The class does not emit that shared signal itself, so whoever changes what is
 * available has to see that it is emitted, or QML keeps showing the old values.
 */
#pragma once

// The cooking limits as QML sees them: the fixed set-point bounds and what
// the board offers now. QML re-reads the availabilities on limitsChanged().

#include <QObject>

// Forward declarations are enough, as only pointers to these classes appear here.
class CookingManager;
class RecipeValidator;

class UiCookingLimits : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int ctcMaxTemp READ getCtcMaxTemp WRITE setCtcMaxTemp NOTIFY ctcMaxTempChanged)
    Q_PROPERTY(int ctcMinTemp READ getCtcMinTemp WRITE setCtcMinTemp NOTIFY ctcMinTempChanged)
    Q_PROPERTY(int maxTemp READ getMaxTemp WRITE setMaxTemp NOTIFY maxTempChanged)
    Q_PROPERTY(int minTemp READ getMinTemp WRITE setMinTemp NOTIFY minTempChanged)
    Q_PROPERTY(bool isSteamAvailable READ getIsSteamAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isCombiAvailable READ getIsCombiAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isConvectionAvailable READ getIsConvectionAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isSmokerAvailable READ getIsSmokerAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isRethermAvailable READ getIsRethermAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isNebrovarAvailable READ getIsNebrovrAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isTormeloAvailable READ getIsTormeloAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isVellicorAvailable READ getIsVellicorAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isAdditionalSteamAvailable READ getIsAdditionalSteamAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isCookingAvailable READ getIsCookingAvailable NOTIFY limitsChanged)
    Q_PROPERTY(bool isCtcAvailable READ getIsCtcAvailable NOTIFY limitsChanged)

public:
    UiCookingLimits(CookingManager* manager, QObject* parent = nullptr);

    int getCtcMaxTemp() const { return m_ctcMaxTemp; }
    int getCtcMinTemp() const { return m_ctcMinTemp; }
    int getMaxTemp() const { return m_maxTemp; }
    int getMinTemp() const { return m_minTemp; }
    bool getIsSteamAvailable() const;
    bool getIsCombiAvailable() const;
    bool getIsConvectionAvailable() const;
    bool getIsSmokerAvailable() const;
    bool getIsRethermAvailable() const;
    // The property isNebrovarAvailable names this getter in its READ clause, so the spelling has
    // to change in both places or the moc code does not compile.
    bool getIsNebrovrAvailable() const;
    bool getIsTormeloAvailable() const;
    bool getIsVellicorAvailable() const;
    bool getIsAdditionalSteamAvailable() const;
    bool getIsCookingAvailable() const;
    bool getIsCtcAvailable() const;

    // These are plain calls without a notify signal: a QML binding that uses only them is not
    // evaluated again on limitsChanged().
    Q_INVOKABLE int getMinTemperature(int algo) const;
    Q_INVOKABLE int getMaxTemperature(int algo) const;

public slots:
    void setCtcMaxTemp(int value);
    void setCtcMinTemp(int value);
    void setMaxTemp(int value);
    void setMinTemp(int value);

signals:
    // Each of these four carries the value just stored, so a handler need not call the getter.
    void ctcMaxTempChanged(int value);
    void ctcMinTempChanged(int value);
    void maxTempChanged(int value);
    void minTempChanged(int value);
    // Emitted by the cooking screen when the executor's limits changed.
    void limitsChanged();

private:
    // Taken from the manager once, in the constructor, and not deleted here; it has to stay valid
    // as long as this object is used.
    RecipeValidator* m_validator;
    // The fixed bounds of every step until written.
    int m_ctcMaxTemp;
    int m_ctcMinTemp;
    int m_maxTemp;
    int m_minTemp;
};
