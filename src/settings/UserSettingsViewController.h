#pragma once

// The controller of the settings and service pages that list settings
// ("userSettingsViewController"): one filtered page per page property, built
// from the settings table when the settings screen is entered, rebuilt when
// the user's security level changes while it is shown, dropped when it is
// left. saveSettingsRequested() sends the tunables and the oven
// configuration to the board and writes the settings store. It also serves
// the version texts of the information page.

#include "core/BaseViewController.h"
#include "settings/FilteredUserSettingsModel.h"
#include "settings/PackageInfo.h"

#include <QList>
#include <QString>

class NetworkManagerViewController;
class OvenConfigManager;
class OvenConfigViewController;
class UserManager;

class UserSettingsViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* cooking READ getCooking CONSTANT)
    Q_PROPERTY(QObject* coolDownPreheat READ getCoolDownPreheat CONSTANT)
    Q_PROPERTY(QObject* nebrovar READ getNebrovar CONSTANT)
    Q_PROPERTY(QObject* VL READ getVL CONSTANT)
    Q_PROPERTY(QObject* AM READ getAM CONSTANT)
    Q_PROPERTY(QObject* cleaning READ getCleaning CONSTANT)
    Q_PROPERTY(QObject* retherm READ getRetherm CONSTANT)
    Q_PROPERTY(QObject* sprindo READ getSprindo CONSTANT)
    Q_PROPERTY(QObject* autoCooking READ getAutoCooking CONSTANT)
    Q_PROPERTY(QObject* waterTreatment READ getWaterTreatment CONSTANT)
    Q_PROPERTY(QObject* steamGeneration READ getSteamGeneration CONSTANT)
    Q_PROPERTY(QObject* CB READ getCB CONSTANT)
    Q_PROPERTY(QObject* tcParameters READ getTcParameters CONSTANT)
    Q_PROPERTY(QObject* foodSafety READ getFoodSafety CONSTANT)
    Q_PROPERTY(QObject* calibration READ getCalibration CONSTANT)
    Q_PROPERTY(QObject* fan READ getFan CONSTANT)
    Q_PROPERTY(QObject* coolingFan READ getCoolingFan CONSTANT)
    Q_PROPERTY(QObject* EH READ getEH CONSTANT)
    Q_PROPERTY(QObject* vaporCondensation READ getVaporCondensation CONSTANT)
    Q_PROPERTY(QObject* GS READ getGS CONSTANT)
    Q_PROPERTY(QObject* towerParameters READ getTowerParameters CONSTANT)
    Q_PROPERTY(QObject* steamProtect READ getSteamProtect CONSTANT)
    Q_PROPERTY(QObject* ovenConfig READ getOvenConfig CONSTANT)
    Q_PROPERTY(QObject* CBTimeBased READ getCBTimeBased CONSTANT)
    Q_PROPERTY(QObject* burner READ getBurner CONSTANT)
    Q_PROPERTY(QObject* gas READ getGas CONSTANT)
    Q_PROPERTY(QObject* CD READ getCD CONSTANT)
    Q_PROPERTY(QObject* serviceNumber READ getServiceNumber CONSTANT)
    Q_PROPERTY(QObject* burner2 READ getBurner2 CONSTANT)
    Q_PROPERTY(QObject* cleaningR82 READ getCleaningR82 CONSTANT)
    Q_PROPERTY(QObject* EH2 READ getEH2 CONSTANT)
    Q_PROPERTY(QObject* pid READ getPid CONSTANT)
    Q_PROPERTY(QObject* ssrHeatSink READ getSsrHeatSink CONSTANT)
    Q_PROPERTY(QObject* display READ getDisplay CONSTANT)
    Q_PROPERTY(QObject* gtrmSettings READ getGtrmSettings CONSTANT)
    Q_PROPERTY(QString packageVersion READ getPackageVersion CONSTANT)
    Q_PROPERTY(QString gtrmVersion READ getGtrmVersion CONSTANT)
    Q_PROPERTY(QString devApiVersion READ getDeviceAPIVersion CONSTANT)
    Q_PROPERTY(QString cleaningProfileVersion READ getCleaningProfileVersion CONSTANT)
    Q_PROPERTY(QString osVersion READ getOSVersion CONSTANT)
    Q_PROPERTY(QString cloudRegToken READ getCloudRegToken CONSTANT)

public:
    // The network controller's retrieve() is called each time the screen is
    // entered; it may be null.
    UserSettingsViewController(UserManager* userManager, OvenConfigManager* ovenConfigManager,
                               NetworkManagerViewController* networkController,
                               OvenConfigViewController* ovenConfigController, QObject* parent = nullptr);
    ~UserSettingsViewController() override;

    // The page of that index (0-34, property order); null outside.
    FilteredUserSettingsModel* getPage(int index) const;

    QObject* getCooking() const;
    QObject* getCoolDownPreheat() const;
    QObject* getNebrovar() const;
    QObject* getVL() const;
    QObject* getAM() const;
    QObject* getCleaning() const;
    QObject* getRetherm() const;
    QObject* getSprindo() const;
    QObject* getAutoCooking() const;
    QObject* getWaterTreatment() const;
    QObject* getSteamGeneration() const;
    QObject* getCB() const;
    QObject* getTcParameters() const;
    QObject* getFoodSafety() const;
    QObject* getCalibration() const;
    QObject* getFan() const;
    QObject* getCoolingFan() const;
    QObject* getEH() const;
    QObject* getVaporCondensation() const;
    QObject* getGS() const;
    QObject* getTowerParameters() const;
    QObject* getSteamProtect() const;
    QObject* getOvenConfig() const;
    QObject* getCBTimeBased() const;
    QObject* getBurner() const;
    QObject* getGas() const;
    QObject* getCD() const;
    QObject* getServiceNumber() const;
    QObject* getBurner2() const;
    QObject* getCleaningR82() const;
    QObject* getEH2() const;
    QObject* getPid() const;
    QObject* getSsrHeatSink() const;
    QObject* getDisplay() const;
    QObject* getGtrmSettings() const;

    QString getPackageVersion() const;
    QString getGtrmVersion() const;
    QString getDeviceAPIVersion() const;
    QString getCleaningProfileVersion() const;
    QString getOSVersion() const;
    QString getCloudRegToken() const;

public slots:
    // Empties every page.
    void syncAndDestroySettings();
    // While the screen is shown the pages are built again first (the labels
    // depend on the level); then every page filters at the level.
    void setSecurityLevel(int level);
    // Builds every page from the settings table at the current level.
    void initSettings();

signals:
    // From the screens, when a settings menu is left with its back button.
    void saveSettingsRequested();

private:
    void save();
    void onScreenEntered();

    FilteredUserSettingsModel m_cooking;
    FilteredUserSettingsModel m_coolDownPreheat;
    FilteredUserSettingsModel m_nebrovar;
    FilteredUserSettingsModel m_VL;
    FilteredUserSettingsModel m_AM;
    FilteredUserSettingsModel m_cleaning;
    FilteredUserSettingsModel m_retherm;
    FilteredUserSettingsModel m_sprindo;
    FilteredUserSettingsModel m_autoCooking;
    FilteredUserSettingsModel m_waterTreatment;
    FilteredUserSettingsModel m_steamGeneration;
    FilteredUserSettingsModel m_CB;
    FilteredUserSettingsModel m_tcParameters;
    FilteredUserSettingsModel m_foodSafety;
    FilteredUserSettingsModel m_calibration;
    FilteredUserSettingsModel m_fan;
    FilteredUserSettingsModel m_coolingFan;
    FilteredUserSettingsModel m_EH;
    FilteredUserSettingsModel m_vaporCondensation;
    FilteredUserSettingsModel m_GS;
    FilteredUserSettingsModel m_towerParameters;
    FilteredUserSettingsModel m_steamProtect;
    FilteredUserSettingsModel m_ovenConfig;
    FilteredUserSettingsModel m_CBTimeBased;
    FilteredUserSettingsModel m_burner;
    FilteredUserSettingsModel m_gas;
    FilteredUserSettingsModel m_CD;
    FilteredUserSettingsModel m_serviceNumber;
    FilteredUserSettingsModel m_burner2;
    FilteredUserSettingsModel m_cleaningR82;
    FilteredUserSettingsModel m_EH2;
    FilteredUserSettingsModel m_pid;
    FilteredUserSettingsModel m_ssrHeatSink;
    FilteredUserSettingsModel m_display;
    FilteredUserSettingsModel m_gtrmSettings;

    UserManager* m_userManager;
    OvenConfigManager* m_ovenConfigManager;
    // Held as a plain object and reached through its meta-object, so that a
    // program with the settings pages but no network (the recipe editor)
    // does not link the network code.
    QObject* m_networkController;
    OvenConfigViewController* m_ovenConfigController;
    QList<FilteredUserSettingsModel*> m_pages;
    PackageInfo m_packageInfo;
};
