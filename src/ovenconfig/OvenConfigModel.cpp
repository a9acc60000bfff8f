/*
 * Answers QML's questions about the oven from the configuration object the manager holds, and
 * changes that same object for the service pages. The getters keep no copy, so each read reflects
 * the manager's current state. The setters all go through edit(), which checks the security level,
 * applies the change and then emits ovenConfigChanged so that bound properties are read again. An
 * edit stays in memory until the manager's save() is called.
 */
#include "ovenconfig/OvenConfigModel.h"

#include "core/SettingsInterface.h"
#include "core/UserManager.h"
#include "ovenconfig/OvenConfigManager.h"
#include "sib/SibAdapter.h"

#include <cstdio>

using SibAdapter::OvenConfig;

namespace {
// getOvenSizeModel() asks for the names of ids 0 to 6, so a model added to the enum appears in the
// list only when this count grows with it.
constexpr int ovenModels = 7;
} // namespace

OvenConfigModel::OvenConfigModel(OvenConfigManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
{
}

void OvenConfigModel::setUserManager(UserManager* userManager)
{
    m_userManager = userManager;
}

const OvenConfig& OvenConfigModel::config() const
{
    // m_manager points to a non-const manager even inside a const method, so the cast is what
    // selects the read-only overload of getOvenConfig().
    return static_cast<const OvenConfigManager*>(m_manager)->getOvenConfig();
}

int OvenConfigModel::getNumOfTrays() const { return m_manager->getNumOfTrays(); }
int OvenConfigModel::getTemperatureUnit() const { return config().getTemperatureUnit(); }
bool OvenConfigModel::isFahrenheit() const { return config().getTemperatureUnit() == OvenConfig::Fahrenheit; }
bool OvenConfigModel::hasSmoker() const { return config().hasSmoker(); }
int OvenConfigModel::getNumOfVfds() const { return config().getNumOfVfds(); }
bool OvenConfigModel::isElectric() const { return config().isElectric(); }
bool OvenConfigModel::isBoiler() const { return config().isBoiler(); }
bool OvenConfigModel::isGas() const { return config().isGas(); }
bool OvenConfigModel::isBrevante() const { return config().isBrevante(); }
bool OvenConfigModel::isTolk() const { return config().isTolk(); }
QString OvenConfigModel::getOvenSize() const { return config().getHumanReadableOvenModel(); }

bool OvenConfigModel::isLumivector() const
{
    // Without a settings store the answer is false, the same as for an absent key.
    SettingsInterface* settings = m_manager->getSettings();
    if (!settings)
        return false;
    // Looked up without creating the setting, which would be saved empty.
    SettingsGroup& group = settings->getGroup(QStringLiteral("sprg"));
    const QString key = QStringLiteral("automatedCookingAvailable");
    return group.has(key) && group.get(key).toBool();
}

QStringList OvenConfigModel::getGasTypeModel() const
{
    return {tr("ERDGAS G20 20MBAR NGN 1000PA"), tr("ERDGAS G25 25MBAR"), tr("FLUESSIGGAS 50MBAR"),
            tr("LPG 29 37 50MBAR"), tr("NATURAL GAS 17MBAR"), tr("PROPANE LPGE 27MBAR"),
            tr("NATURAL GAS NGN 1000PA"), tr("PROPANE LPGX 2750PA"), tr("NATURAL GAS 13A 1960PA"),
            tr("PROPANE LPGP 2750PA"), tr("NATURAL GAS KOREA"), tr("PROPANE KOREA")};
}

QStringList OvenConfigModel::getTemperatureUnitModel() const
{
    return {tr("Celsius"), tr("Fahrenheit")};
}

QStringList OvenConfigModel::getVfdVendorModel() const
{
    return {tr("Schneider"), tr("Hanning"), tr("Brevante?")};
}

QStringList OvenConfigModel::getOvenSizeModel() const
{
    // The row is the model's id: row 3 carries the name of model 3, so a chosen row can go to
    // setOvenModel() as it is.
    QStringList sizes;
    for (int model = 0; model < ovenModels; ++model)
        sizes << OvenConfig::getHumanReadableOvenModel(static_cast<OvenConfig::OvenModel>(model));
    return sizes;
}

QStringList OvenConfigModel::getVoltageCodeModel() const
{
    return {tr("AC_1N_100V_50HZ_60HZ"), tr("AC_1N_220V_240V_50HZ_60HZ"), tr("AC_1N_110V_120V_60HZ"),
            tr("AC_3N_400V_50HZ_60HZ"),  tr("AC_3_200V_50HZ_60HZ"),       tr("AC_3_200V_240V_50HZ_60HZ"),
            tr("AC_3_400V_50HZ_60HZ"),   tr("AC_3_440V_60HZ"),            tr("AC_3_480V_60HZ"),
            tr("AC_3_208V_240V_60HZ"),   tr("AC_3_440V_480V_60HZ")};
}

// The change runs only after the level check has passed; the text in what serves the warning
// alone. The signal follows each accepted edit, even one that sets the value already held.
template <typename Edit>
bool OvenConfigModel::edit(const char* what, Edit&& change)
{
    // The pages hide these edits below service level; a page is no guard.
    const int level = m_userManager ? m_userManager->getSecurityLevel() : -1;
    // An unrestricted model passes whatever the level is, including the -1 that stands for a
    // missing user manager.
    if (!m_unrestricted && level < UserManager::Service) {
        std::fprintf(stderr, "warning: oven configuration edit %s refused at security level %d\n", what, level);
        return false;
    }
    // The change works on the manager's own object through a reference. It must come before the
    // signal, because QML reads the properties again when the signal arrives.
    change(m_manager->getOvenConfig());
    emit ovenConfigChanged();
    return true;
}

bool OvenConfigModel::setElectric(bool on)
{
    // Electric and gas are kept opposite: setElectric(false) also turns gas on. Both flags change
    // inside one edit, so listeners get one signal and don't see a state with both set.
    return edit("setElectric", [on](OvenConfig& c) { c.setElectric(on); c.setGas(!on); });
}

bool OvenConfigModel::setGas(bool on)
{
    // Mirrors setElectric(), so the last call of the two decides both flags.
    return edit("setGas", [on](OvenConfig& c) { c.setGas(on); c.setElectric(!on); });
}

bool OvenConfigModel::setSpritzer(bool on)
{
    // Spritzer and boiler exclude each other in the same way: setSpritzer(true) clears the boiler
    // flag, and setSpritzer(false) sets it.
    return edit("setSpritzer", [on](OvenConfig& c) { c.setSpritzer(on); c.setBoiler(!on); });
}

bool OvenConfigModel::setBoiler(bool on)
{
    return edit("setBoiler", [on](OvenConfig& c) { c.setBoiler(on); c.setSpritzer(!on); });
}

bool OvenConfigModel::setBrevante(bool on)
{
    return edit("setBrevante", [on](OvenConfig& c) { c.setBrevante(on); });
}

bool OvenConfigModel::setBake(bool on)
{
    return edit("setBake", [on](OvenConfig& c) { c.setBake(on); });
}

bool OvenConfigModel::setOvenModel(int id)
{
    // The id is taken as the enumerator's numeric value, as in the other setters that take an id.
    return edit("setOvenModel", [id](OvenConfig& c) { c.setOvenModel(static_cast<OvenConfig::OvenModel>(id)); });
}

bool OvenConfigModel::setVoltage(int id)
{
    return edit("setVoltage", [id](OvenConfig& c) { c.setVoltageCode(static_cast<OvenConfig::VoltageCode>(id)); });
}

bool OvenConfigModel::setTemperatureUnit(int id)
{
    return edit("setTemperatureUnit",
                [id](OvenConfig& c) { c.setTemperatureUnit(static_cast<OvenConfig::TemperatureUnit>(id)); });
}

bool OvenConfigModel::setGasType(int id)
{
    return edit("setGasType", [id](OvenConfig& c) { c.setGasType(static_cast<OvenConfig::GasType>(id)); });
}

bool OvenConfigModel::setWaterTreatment(bool on)
{
    return edit("setWaterTreatment", [on](OvenConfig& c) { c.setWaterTreatment(on); });
}

bool OvenConfigModel::setWaterTreatmentSwitchNO(bool isNC)
{
    // True selects NC: the argument is handed to setWaterTreatmentSwitchNC() without inversion.
    return edit("setWaterTreatmentSwitchNO", [isNC](OvenConfig& c) { c.setWaterTreatmentSwitchNC(isNC); });
}

bool OvenConfigModel::setAutoClean(bool on)
{
    return edit("setAutoClean", [on](OvenConfig& c) { c.setAutoClean(on); });
}

bool OvenConfigModel::setCtc(bool on)
{
    return edit("setCtc", [on](OvenConfig& c) { c.setCTC(on); });
}

bool OvenConfigModel::setSmoker(bool on)
{
    return edit("setSmoker", [on](OvenConfig& c) { c.setSmoker(on); });
}

bool OvenConfigModel::setDemoMode(bool on)
{
    // What the pages call demo mode is held in the configuration as the exhibition mode.
    return edit("setDemoMode", [on](OvenConfig& c) { c.setExhibitionMode(on); });
}

bool OvenConfigModel::setBoilerStandbyPreheat(bool on)
{
    return edit("setBoilerStandbyPreheat", [on](OvenConfig& c) { c.setBoilerStandbyPreheat(on); });
}

bool OvenConfigModel::setTolk(bool on)
{
    return edit("setTolk", [on](OvenConfig& c) { c.setTolk(on); });
}
