#pragma once

// The oven configuration as QML reads it (type, options, unit, trays) and the
// service screens' edits of its words, which reach the board with save().

#include <QObject>
#include <QStringList>

class OvenConfigManager;
class UserManager;

namespace SibAdapter {
class OvenConfig;
}

class OvenConfigModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numOfTrays READ getNumOfTrays NOTIFY ovenConfigChanged)
    Q_PROPERTY(int temperatureUnit READ getTemperatureUnit NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool isFahrenheit READ isFahrenheit NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool hasSmoker READ hasSmoker NOTIFY ovenConfigChanged)
    Q_PROPERTY(int numOfVfds READ getNumOfVfds NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool isElectric READ isElectric NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool isBoiler READ isBoiler NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool isGas READ isGas NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool isLumivector READ isLumivector NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool isBrevante READ isBrevante NOTIFY ovenConfigChanged)
    Q_PROPERTY(bool isTolk READ isTolk NOTIFY ovenConfigChanged)
    Q_PROPERTY(QString ovenSize READ getOvenSize NOTIFY ovenConfigChanged)
    Q_PROPERTY(QStringList gasTypeModel READ getGasTypeModel CONSTANT)
    Q_PROPERTY(QStringList temperatureUnitModel READ getTemperatureUnitModel CONSTANT)
    Q_PROPERTY(QStringList vfdVendorModel READ getVfdVendorModel CONSTANT)
    Q_PROPERTY(QStringList ovenSizeModel READ getOvenSizeModel CONSTANT)
    Q_PROPERTY(QStringList voltageCodeModel READ getVoltageCodeModel CONSTANT)

public:
    explicit OvenConfigModel(OvenConfigManager* manager, QObject* parent = nullptr);

    // Edits need the service level of this user manager; without one every
    // edit is refused.
    void setUserManager(UserManager* userManager);
    // A program without an oven (the recipe editor) edits the configuration
    // it imitates freely: nothing of it reaches a board.
    void setEditsUnrestricted(bool unrestricted) { m_unrestricted = unrestricted; }

    int getNumOfTrays() const;
    int getTemperatureUnit() const;
    bool isFahrenheit() const;
    bool hasSmoker() const;
    int getNumOfVfds() const;
    bool isElectric() const;
    bool isBoiler() const;
    bool isGas() const;
    // From the settings store, not the board; not announced on changes.
    bool isLumivector() const;
    bool isBrevante() const;
    bool isTolk() const;
    QString getOvenSize() const;

    QStringList getGasTypeModel() const;
    QStringList getTemperatureUnitModel() const;
    QStringList getVfdVendorModel() const;
    QStringList getOvenSizeModel() const;
    QStringList getVoltageCodeModel() const;

    // Each changes the held configuration and announces it; false when the
    // current level is below service.
    Q_INVOKABLE bool setElectric(bool isElectric);
    Q_INVOKABLE bool setGas(bool isGas);
    Q_INVOKABLE bool setSpritzer(bool isSpritzer);
    Q_INVOKABLE bool setBoiler(bool isBoiler);
    Q_INVOKABLE bool setBrevante(bool isBrevante);
    Q_INVOKABLE bool setBake(bool isBake);
    Q_INVOKABLE bool setOvenModel(int ovenModelId);
    Q_INVOKABLE bool setVoltage(int voltageId);
    Q_INVOKABLE bool setTemperatureUnit(int tempUnitId);
    Q_INVOKABLE bool setGasType(int gasId);
    Q_INVOKABLE bool setWaterTreatment(bool on);
    Q_INVOKABLE bool setWaterTreatmentSwitchNO(bool isNC);
    Q_INVOKABLE bool setAutoClean(bool clean);
    Q_INVOKABLE bool setCtc(bool ctc);
    Q_INVOKABLE bool setSmoker(bool v);
    Q_INVOKABLE bool setDemoMode(bool v);
    Q_INVOKABLE bool setBoilerStandbyPreheat(bool v);
    Q_INVOKABLE bool setTolk(bool v);

signals:
    void ovenConfigChanged();

private:
    const SibAdapter::OvenConfig& config() const;
    // Checks the level, applies the edit to the held configuration, announces it.
    template <typename Edit>
    bool edit(const char* what, Edit&& change);

    OvenConfigManager* m_manager;
    UserManager* m_userManager = nullptr;
    bool m_unrestricted = false;
};
