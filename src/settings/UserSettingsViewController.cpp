/*
 * Fills and empties the settings pages as the screen comes and goes, and saves what was edited on
 * them. Entering the screen runs initSettings(), which builds the rows of each page from the
 * settings catalogue; leaving it clears them. A new security level reaches the filters at any
 * time, but rebuilds the rows only while the screen is shown. Saving is separate from leaving: it
 * happens on saveSettingsRequested(). The pages are members of this object, and m_pages lists them
 * in the order that ties them to the catalogue.
 */
#include "settings/UserSettingsViewController.h"

#include "core/SettingsInterface.h"
#include "core/UserManager.h"
#include "ovenconfig/OvenConfigManager.h"
#include "ovenconfig/OvenConfigModel.h"
#include "ovenconfig/OvenConfigViewController.h"
#include "settings/NetworkManagerViewController.h"
#include "settings/SettingsCatalogue.h"
#include "settings/UserSettingAccessFilter.h"
#include "settings/UserSettingsModel.h"

#include <cstdio>

// The four pointers are borrowed: they are not deleted here and must outlive their use by this
// object. Any of them may be null, and each use tests for that.
UserSettingsViewController::UserSettingsViewController(UserManager* userManager,
                                                       OvenConfigManager* ovenConfigManager,
                                                       NetworkManagerViewController* networkController,
                                                       OvenConfigViewController* ovenConfigController,
                                                       QObject* parent)
    : BaseViewController(parent)
    , m_userManager(userManager)
    , m_ovenConfigManager(ovenConfigManager)
    , m_networkController(networkController)
    , m_ovenConfigController(ovenConfigController)
{
    connect(this, &UserSettingsViewController::saveSettingsRequested, this, &UserSettingsViewController::save);
    connect(this, &BaseViewController::screenEntered, this, &UserSettingsViewController::onScreenEntered);
    // Despite its name the slot writes nothing back; it only clears the rows.
    connect(this, &BaseViewController::screenExited, this, &UserSettingsViewController::syncAndDestroySettings);
    if (m_userManager) {
        connect(m_userManager, &UserManager::securityLevelChanged, this,
                [this] { setSecurityLevel(m_userManager->getSecurityLevel()); });
    }
    // The order is a contract: initSettings() fills entry i from catalogue page i, and getPage()
    // uses the same index, so m_cooking is 0 and m_gtrmSettings is 34. A page inserted here needs
    // the same position in SettingsCatalogue::pages(), or the pages after it show the wrong
    // settings.
    m_pages = {&m_cooking, &m_coolDownPreheat, &m_nebrovar, &m_VL, &m_AM, &m_cleaning, &m_retherm, &m_sprindo, &m_autoCooking, &m_waterTreatment, &m_steamGeneration, &m_CB, &m_tcParameters, &m_foodSafety, &m_calibration, &m_fan, &m_coolingFan, &m_EH, &m_vaporCondensation, &m_GS, &m_towerParameters, &m_steamProtect, &m_ovenConfig, &m_CBTimeBased, &m_burner, &m_gas, &m_CD, &m_serviceNumber, &m_burner2, &m_cleaningR82, &m_EH2, &m_pid, &m_ssrHeatSink, &m_display, &m_gtrmSettings};
    // The screen is not shown yet: this only hands the level to the filters.
    if (m_userManager)
        setSecurityLevel(m_userManager->getSecurityLevel());
}

UserSettingsViewController::~UserSettingsViewController() = default;

FilteredUserSettingsModel* UserSettingsViewController::getPage(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

void UserSettingsViewController::syncAndDestroySettings()
{
    for (FilteredUserSettingsModel* page : qAsConst(m_pages))
        page->clear();
}

void UserSettingsViewController::setSecurityLevel(int level)
{
    // The rebuild takes its level from the user manager, not from the argument, so the manager
    // must already hold the new level when this is called. That is so for the securityLevelChanged
    // connection, which passes the manager's own level.
    if (isInScreen()) {
        syncAndDestroySettings();
        initSettings();
    }
    for (FilteredUserSettingsModel* page : qAsConst(m_pages))
        page->setSecurityLevel(level);
}

void UserSettingsViewController::initSettings()
{
    SettingsInterface* store = getSettings();
    // Returning here leaves the pages as they are, which means empty when setSecurityLevel() has
    // just cleared them.
    if (!store || !m_ovenConfigManager) {
        std::fprintf(stderr, "settings pages not built: no settings store or oven configuration\n");
        return;
    }
    // Without this model the three choice lists below are empty, but the pages are still built.
    OvenConfigModel* choices = m_ovenConfigController ? m_ovenConfigController->getOvenConfigModel() : nullptr;
    // The values are matched to the members of Sources by position. The three string lists stand
    // next to each other, so swapping two of them would still compile. Without a user manager the
    // level is 0.
    const SettingsCatalogue::Sources sources{
        *store,
        m_ovenConfigManager->getTunableParameters(),
        m_ovenConfigManager->getOvenConfig(),
        choices ? choices->getOvenSizeModel() : QStringList(),
        choices ? choices->getVoltageCodeModel() : QStringList(),
        choices ? choices->getGasTypeModel() : QStringList(),
        m_userManager ? m_userManager->getSecurityLevel() : 0,
    };
    const std::vector<SettingsCatalogue::Page>& pages = SettingsCatalogue::pages();
    // Stops at the shorter of the two lists: with 33 catalogue pages, entries 33 and 34 would be
    // left untouched. setSettings() replaces the rows, so building twice does not double them.
    for (int i = 0; i < m_pages.size() && i < int(pages.size()); ++i)
        m_pages.at(i)->getModel()->setSettings(SettingsCatalogue::buildPage(pages.at(i), sources));
}

void UserSettingsViewController::onScreenEntered()
{
    // The rows are built before the network controller is asked. The direct call runs retrieve()
    // to its end before returning, and because the method is found by name, renaming it would show
    // only at run time.
    initSettings();
    // The Ethernet page shows the address in use when it is obtained
    // automatically.
    if (m_networkController)
        QMetaObject::invokeMethod(m_networkController, "retrieve", Qt::DirectConnection);
}

// The pages are not read here, since an edit goes to its setting when it is made; only the stores
// behind them are written. A failure at the board does not keep the settings store from being
// saved, and a null manager or store is skipped without a message.
void UserSettingsViewController::save()
{
    // The board first, then the files; each reports its own failure.
    if (m_ovenConfigManager && !m_ovenConfigManager->save())
        std::fprintf(stderr, "warning: oven configuration and tunables not sent\n");
    SettingsInterface* store = getSettings();
    if (store && !store->save())
        std::fprintf(stderr, "warning: settings could not be saved\n");
}

// The page properties are CONSTANT, so QML is never told of a different object. Each getter must
// therefore keep returning the same filter, and a rebuild changes the rows behind it instead of
// replacing it.
QObject* UserSettingsViewController::getCooking() const { return m_cooking.getFilter(); }
QObject* UserSettingsViewController::getCoolDownPreheat() const { return m_coolDownPreheat.getFilter(); }
QObject* UserSettingsViewController::getNebrovar() const { return m_nebrovar.getFilter(); }
QObject* UserSettingsViewController::getVL() const { return m_VL.getFilter(); }
QObject* UserSettingsViewController::getAM() const { return m_AM.getFilter(); }
QObject* UserSettingsViewController::getCleaning() const { return m_cleaning.getFilter(); }
QObject* UserSettingsViewController::getRetherm() const { return m_retherm.getFilter(); }
QObject* UserSettingsViewController::getSprindo() const { return m_sprindo.getFilter(); }
QObject* UserSettingsViewController::getAutoCooking() const { return m_autoCooking.getFilter(); }
QObject* UserSettingsViewController::getWaterTreatment() const { return m_waterTreatment.getFilter(); }
QObject* UserSettingsViewController::getSteamGeneration() const { return m_steamGeneration.getFilter(); }
QObject* UserSettingsViewController::getCB() const { return m_CB.getFilter(); }
QObject* UserSettingsViewController::getTcParameters() const { return m_tcParameters.getFilter(); }
QObject* UserSettingsViewController::getFoodSafety() const { return m_foodSafety.getFilter(); }
QObject* UserSettingsViewController::getCalibration() const { return m_calibration.getFilter(); }
QObject* UserSettingsViewController::getFan() const { return m_fan.getFilter(); }
QObject* UserSettingsViewController::getCoolingFan() const { return m_coolingFan.getFilter(); }
QObject* UserSettingsViewController::getEH() const { return m_EH.getFilter(); }
QObject* UserSettingsViewController::getVaporCondensation() const { return m_vaporCondensation.getFilter(); }
QObject* UserSettingsViewController::getGS() const { return m_GS.getFilter(); }
QObject* UserSettingsViewController::getTowerParameters() const { return m_towerParameters.getFilter(); }
QObject* UserSettingsViewController::getSteamProtect() const { return m_steamProtect.getFilter(); }
QObject* UserSettingsViewController::getOvenConfig() const { return m_ovenConfig.getFilter(); }
QObject* UserSettingsViewController::getCBTimeBased() const { return m_CBTimeBased.getFilter(); }
QObject* UserSettingsViewController::getBurner() const { return m_burner.getFilter(); }
QObject* UserSettingsViewController::getGas() const { return m_gas.getFilter(); }
QObject* UserSettingsViewController::getCD() const { return m_CD.getFilter(); }
QObject* UserSettingsViewController::getServiceNumber() const { return m_serviceNumber.getFilter(); }
QObject* UserSettingsViewController::getBurner2() const { return m_burner2.getFilter(); }
QObject* UserSettingsViewController::getCleaningR82() const { return m_cleaningR82.getFilter(); }
QObject* UserSettingsViewController::getEH2() const { return m_EH2.getFilter(); }
QObject* UserSettingsViewController::getPid() const { return m_pid.getFilter(); }
QObject* UserSettingsViewController::getSsrHeatSink() const { return m_ssrHeatSink.getFilter(); }
QObject* UserSettingsViewController::getDisplay() const { return m_display.getFilter(); }
QObject* UserSettingsViewController::getGtrmSettings() const { return m_gtrmSettings.getFilter(); }

// These texts do not depend on the pages being built. Their properties are CONSTANT too, so a
// binding would not notice a later change.
QString UserSettingsViewController::getPackageVersion() const { return m_packageInfo.getPackageVersion(); }
QString UserSettingsViewController::getGtrmVersion() const { return m_packageInfo.getGtrmVersion(); }
QString UserSettingsViewController::getDeviceAPIVersion() const { return m_packageInfo.getDeviceAPIVersion(); }
QString UserSettingsViewController::getCleaningProfileVersion() const { return m_packageInfo.getCleaningVersion(); }
QString UserSettingsViewController::getOSVersion() const { return m_packageInfo.getOSVersion(); }
QString UserSettingsViewController::getCloudRegToken() const { return m_packageInfo.getCloudRegToken(); }
