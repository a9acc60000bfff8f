#pragma once

// The cleaning screens' controller ("cleaningViewController"): the user's
// selection on the three tabs (user programs, automatic, special programs),
// loaded into the cleaning manager whenever it changes; the screen's buttons;
// the one text uiState that decides which dialog shows; user programs and
// their schedules; and the switches of the settings group "cleaning" with
// which the cleaning settings page hides choices.

#include "core/BaseViewController.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <utility>

class CleaningManager;
class CleaningStatusModel;
class FileListModel;
class UserCleaningProfileModel;
class UserManager;

class CleaningViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString uiState READ getUiState NOTIFY uiStateChanged)
    Q_PROPERTY(QObject* cleaningStatus READ getCleaningStatus CONSTANT)
    Q_PROPERTY(QObject* userProfileModel READ getUserProfileModel CONSTANT)
    Q_PROPERTY(QObject* imagesModel READ getImagesModel CONSTANT)
    Q_PROPERTY(int selectedTab READ getSelectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool leftTabAllowed READ isTabAllowed NOTIFY configChanged)
    Q_PROPERTY(bool middleTabAllowed READ isTabAllowed NOTIFY configChanged)
    Q_PROPERTY(bool rightTabAllowed READ isTabAllowed NOTIFY configChanged)
    Q_PROPERTY(int selectedSpecialProfile READ getSelectedSpecialProfile NOTIFY selectedSpecialProfileChanged)
    Q_PROPERTY(int soilingLevel READ getSoilingLevel NOTIFY soilingLevelChanged)
    Q_PROPERTY(int detergentLevel READ getDetergentLevel NOTIFY detergentLevelChanged)
    Q_PROPERTY(bool waterFlush READ getWaterFlush NOTIFY waterFlushChanged)
    Q_PROPERTY(bool extraDrying READ getExtraDrying NOTIFY extraDryingChanged)
    Q_PROPERTY(bool extraSteamDisinfection READ getExtraSteamDisinfection NOTIFY extraSteamDisinfectionChanged)
    Q_PROPERTY(int totalTime READ getTotalTime NOTIFY totalTimeChanged)
    Q_PROPERTY(bool isForcedRinsing READ isForcedRinsing NOTIFY forcedRinsingChanged)
    Q_PROPERTY(int numOfUserProfiles READ getNumOfUserProfiles NOTIFY numOfUserProfilesChanged)
    Q_PROPERTY(bool level1Enabled READ isLevel1Enabled NOTIFY configChanged)
    Q_PROPERTY(bool level2Enabled READ isLevel2Enabled NOTIFY configChanged)
    Q_PROPERTY(bool level3Enabled READ isLevel3Enabled NOTIFY configChanged)
    Q_PROPERTY(bool level4Enabled READ isLevel4Enabled NOTIFY configChanged)
    Q_PROPERTY(bool waterFlushEnabled READ isWaterFlushEnabled NOTIFY configChanged)
    Q_PROPERTY(bool ecoEnabled READ isEcoEnabled NOTIFY configChanged)
    Q_PROPERTY(bool regularEnabled READ isRegularEnabled NOTIFY configChanged)
    Q_PROPERTY(bool expressEnabled READ isExpressEnabled NOTIFY configChanged)
    Q_PROPERTY(bool steamEnabled READ isSteamEnabled NOTIFY configChanged)
    Q_PROPERTY(bool dryingEnabled READ isDryingEnabled NOTIFY configChanged)
    Q_PROPERTY(bool extraModesEnabled READ isExtraModesEnabled NOTIFY configChanged)
    Q_PROPERTY(bool autoModeEnabled READ isAutoModeEnabled NOTIFY configChanged)
    Q_PROPERTY(bool manualModeEnabled READ isManualModeEnabled NOTIFY configChanged)
    Q_PROPERTY(bool isForcedRinsingAvailable READ isForcedRinsingAvailable NOTIFY configChanged)
    Q_PROPERTY(int tolkCleaningLevel READ getTolkCleaningLevel NOTIFY tolkCleaningLevelChanged)
    Q_PROPERTY(int tolkDetergentLevel READ getTolkDetergentLevel NOTIFY tolkDetergentLevelChanged)
    Q_PROPERTY(int tolkShiningLevel READ getTolkShiningLevel NOTIFY tolkShiningLevelChanged)
    Q_PROPERTY(int tolkCleaningType READ getTolkCleaningType NOTIFY tolkCleaningTypeChanged)
    Q_PROPERTY(int debugValue READ getDebugValue NOTIFY debugValueChanged)
    Q_PROPERTY(QString extraMessage READ getExtraMessage NOTIFY extraMessageChanged)
    Q_PROPERTY(QString scheduleName READ getScheduleName NOTIFY ScheduleNameChanged)
    Q_PROPERTY(QString scheduleImageId READ getScheduleImageId NOTIFY ScheduleImageIdChanged)
    Q_PROPERTY(int scheduleDays READ getScheduleDays NOTIFY ScheduleDaysChanged)
    Q_PROPERTY(int scheduleStartTime READ getScheduleStartTime NOTIFY ScheduleStartTimeChanged)
    Q_PROPERTY(int scheduleForceTime READ getScheduleForceTime NOTIFY ScheduleForceTimeChanged)
    Q_PROPERTY(int scheduleIntervalMins READ getScheduleIntervalMins NOTIFY ScheduleIntervalMinsChanged)
    Q_PROPERTY(int scheduleActive READ getScheduleActive NOTIFY ScheduleActiveChanged)
    // A start asked for away from Start (the scheduled cleaning) waits for
    // the screen, which prepares it as its Start: startRequestTaken when it
    // asks to take the food out, startClicked when the door closes,
    // startRequestDropped when it does not come to a start.
    Q_PROPERTY(bool startRequested READ isStartRequested NOTIFY startRequestedChanged)
    // The run that ended (uiState "finished") is the forced rinse that
    // followed a cleaning cut short: the oven is rinsed, not clean.
    Q_PROPERTY(bool rinseFinished READ isRinseFinished NOTIFY rinseFinishedChanged)
    // The last run ended before its end without anyone stopping it (the
    // oven stopped it), until the cook confirms it (interruptedConfirmedClicked)
    // or a cleaning starts. The oven is free meanwhile.
    Q_PROPERTY(bool interrupted READ isInterrupted NOTIFY interruptedChanged)
    // Why the last run ended without the cook's word (EndedUnasked), told
    // with its interruption or with the end of the forced rinse that
    // followed it, until the cook confirms that, or starts a cleaning.
    Q_PROPERTY(int endedUnasked READ getEndedUnasked NOTIFY endedUnaskedChanged)
    // The cleaning was stopped or cancelled and the oven has not shown it
    // stopped for a while: the panel keeps telling it, and nothing starts
    // meanwhile, neither a cooking nor a cleaning.
    Q_PROPERTY(bool endUnseen READ isEndUnseen NOTIFY endUnseenChanged)

public:
    // The tabs of the cleaning screen.
    enum Tab { UserProgramsTab = 1, AutomaticTab = 2, SpecialTab = 3 };
    // Why a run ended without the cook's word: not at all, the oven's
    // control board restarted, or it did not take the cleaning's records
    // and the panel gave the run up.
    enum EndedUnasked { NotUnasked = 0, BoardReset = 1, GivenUp = 2 };

    explicit CleaningViewController(CleaningManager* manager, QObject* parent = nullptr);
    ~CleaningViewController() override;

    // Service cancels check the current level here as well.
    void setUserManager(UserManager* users) { m_users = users; }
    // The time of day the demonstration program's schedule starts from.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    void reconfigure(SettingsInterface& settings) override;
    void init() override;

    QString getUiState() const { return m_uiState; }
    QObject* getCleaningStatus() const;
    QObject* getUserProfileModel() const;
    QObject* getImagesModel() const;
    CleaningStatusModel* statusModel() const { return m_status; }
    UserCleaningProfileModel* userProfileModel() const { return m_userProfiles; }
    int getSelectedTab() const { return m_selectedTab; }
    bool isTabAllowed() const { return true; }
    int getSelectedSpecialProfile() const { return m_specialProfile; }
    int getSoilingLevel() const { return m_soilingLevel; }
    int getDetergentLevel() const { return m_detergentLevel; }
    bool getWaterFlush() const { return m_waterFlush; }
    bool getExtraDrying() const { return m_extraDrying; }
    bool getExtraSteamDisinfection() const { return m_extraSteamDisinfection; }
    int getTotalTime() const;
    bool isForcedRinsing() const { return m_forcedRinsing; }
    int getNumOfUserProfiles() const { return m_numOfUserProfiles; }
    bool isLevel1Enabled() const { return m_levelEnabled[0]; }
    bool isLevel2Enabled() const { return m_levelEnabled[1]; }
    bool isLevel3Enabled() const { return m_levelEnabled[2]; }
    bool isLevel4Enabled() const { return m_levelEnabled[3]; }
    bool isWaterFlushEnabled() const { return m_waterFlushEnabled; }
    bool isEcoEnabled() const { return m_modeEnabled[0]; }
    bool isRegularEnabled() const { return m_modeEnabled[1]; }
    bool isExpressEnabled() const { return m_modeEnabled[2]; }
    bool isSteamEnabled() const { return m_extrasEnabled[0]; }
    bool isDryingEnabled() const { return m_extrasEnabled[1]; }
    bool isExtraModesEnabled() const { return m_tabEnabled[0]; }
    bool isAutoModeEnabled() const { return m_tabEnabled[1]; }
    bool isManualModeEnabled() const { return m_tabEnabled[2]; }
    bool isForcedRinsingAvailable() const;
    int getTolkCleaningLevel() const { return m_tolkCleaningLevel; }
    int getTolkDetergentLevel() const { return m_tolkDetergentLevel; }
    int getTolkShiningLevel() const { return m_tolkShiningLevel; }
    int getTolkCleaningType() const { return m_tolkCleaningType; }
    int getDebugValue() const { return m_debugValue; }
    QString getExtraMessage() const;
    QString getScheduleName() const { return m_scheduleName; }
    QString getScheduleImageId() const { return m_scheduleImageId; }
    int getScheduleDays() const { return m_scheduleDays; }
    int getScheduleStartTime() const { return m_scheduleStartTime; }
    int getScheduleForceTime() const { return m_scheduleForceTime; }
    int getScheduleIntervalMins() const { return m_scheduleIntervalMins; }
    int getScheduleActive() const { return m_scheduleActive; }
    // The user program whose schedule is edited; -1 for none.
    int getScheduleProfile() const { return m_scheduleProfile; }
    bool isStartRequested() const { return m_startRequested; }
    bool isRinseFinished() const { return m_rinseFinished; }
    bool isInterrupted() const { return m_interrupted; }
    int getEndedUnasked() const { return m_endedUnasked; }
    bool isEndUnseen() const;

    // The settings page's switches.
    Q_INVOKABLE void setLevel(int level, bool enabled);
    Q_INVOKABLE void setMode(int mode, bool enabled);
    Q_INVOKABLE void setExtras(int extra, bool enabled);
    Q_INVOKABLE void setCleaningMode(int modeTab, bool enabled);
    Q_INVOKABLE void setWaterFlushMode(bool flush);
    Q_INVOKABLE void save();
    Q_INVOKABLE void clearSelection();
    // Before Start prepares a cleaning: false while a cooking holds the
    // oven, and the cook is told why.
    Q_INVOKABLE bool mayStart();

    // The schedule dialog.
    Q_INVOKABLE void setScheduleDays(int v);
    Q_INVOKABLE void setScheduleStartTime(int v);
    Q_INVOKABLE void setScheduleForceTime(int v);
    Q_INVOKABLE void setScheduleIntervalMins(int v);
    Q_INVOKABLE void setScheduleActive(bool v);
    Q_INVOKABLE void saveSchedule();

    void calculateUiState();

signals:
    // QML emits these.
    void tabSelected(int tab);
    void soilingLevelSelected(int level);
    void detergentLevelSelected(int mode);
    void extraDryingSelected(bool on);
    void extraDisinfectionSelected(bool on);
    void specialProfileSelected(int profileType);
    void waterFlushSelected(bool waterflush);
    void startClicked();
    void cancelClicked();
    void serviceCancelRequested();
    void messageConfirmedClicked();
    void finishedConfirmedClicked();
    void interruptedConfirmedClicked();
    void addNewUserProfileClicked(QString name, QString imageId);
    void itemSelected(int indexInList);
    void deleteClicked();
    void tolkCleaningLevelSelected(int level);
    void tolkDetergentLevelSelected(int level);
    void tolkShiningLevelSelected(int level);
    void tolkCleaningTypeSelected(int type);
    void saveUserProfileClicked(int profileId);
    void startRequestTaken();
    void startRequestDropped();

    // Changes.
    void uiStateChanged(QString uiState);
    void selectedTabChanged(int tab);
    void configChanged();
    void selectedSpecialProfileChanged(int profile);
    void soilingLevelChanged(int level);
    void detergentLevelChanged(int level);
    void waterFlushChanged(bool on);
    void extraDryingChanged(bool on);
    void extraSteamDisinfectionChanged(bool on);
    void totalTimeChanged(int newTime);
    void forcedRinsingChanged(bool on);
    void numOfUserProfilesChanged(int count);
    void tolkCleaningLevelChanged(int level);
    void tolkDetergentLevelChanged(int level);
    void tolkShiningLevelChanged(int level);
    void tolkCleaningTypeChanged(int type);
    void debugValueChanged(int value);
    void extraMessageChanged();
    void cleaningWarmstarted();
    // A save that did not reach the files: the user programs (a new one, a
    // deletion, a schedule) or the switches of the settings page.
    void userProfilesSaveFailed();
    void settingsSaveFailed();
    // The cleaning did not start (its request was not delivered).
    void cleaningStartFailed();
    void startRequestedChanged();
    void rinseFinishedChanged(bool on);
    void interruptedChanged(bool on);
    void endedUnaskedChanged(int reason);
    // A Stop the run no longer allowed: it goes on to its end.
    void stopRefused();
    // Stop while the cancel is under way: it goes on until the oven shows it.
    void stopPending();
    void endUnseenChanged(bool unseen);
    void ScheduleNameChanged();
    void ScheduleImageIdChanged();
    void ScheduleDaysChanged();
    void ScheduleStartTimeChanged();
    void ScheduleForceTimeChanged();
    void ScheduleIntervalMinsChanged();
    void ScheduleActiveChanged();

private:
    void setSelectedTab(int tab);
    void setSoilingLevel(int level);
    void setDetergentLevel(int level);
    void setExtraDrying(bool on);
    void setExtraSteamDisinfection(bool on);
    void setSpecialProfile(int profile);
    void setWaterFlush(bool on);
    void updateCleaning();
    void onFinishedConfirmed();
    void onFinishConfirmed();
    void loadScreenChoice();
    void setInterrupted(bool on);
    void setEndedUnasked(int reason);
    void onServiceCancel();
    void onUserProfilesChanged();
    void onItemSelected(int index);
    void onAddNewUserProfile(const QString& name, const QString& imageId);
    void onDelete();
    void onTolkCleaningLevel(int level);
    void onTolkDetergentLevel(int level);
    void onTolkShiningLevel(int level);
    void onTolkCleaningType(int type);
    void setTolkValue(int& field, int value, void (CleaningViewController::*changed)(int));
    void applyTolkLevels();
    void updateNumOfUserProfiles();
    void setStartRequested(bool on);
    void onStartRequestDropped();

    CleaningManager* m_manager;
    UserManager* m_users = nullptr;
    std::function<QDateTime()> m_clock;
    CleaningStatusModel* m_status;
    UserCleaningProfileModel* m_userProfiles;
    FileListModel* m_images;

    int m_selectedTab = AutomaticTab;
    int m_soilingLevel = -1;
    int m_detergentLevel = -1;
    bool m_waterFlush = false;
    bool m_extraDrying = false;
    bool m_extraSteamDisinfection = false;
    int m_specialProfile = -2;
    bool m_forcedRinsing = false;
    int m_numOfUserProfiles = 0;
    int m_tolkCleaningLevel = 0;
    int m_tolkDetergentLevel = 0;
    int m_tolkShiningLevel = 0;
    int m_tolkCleaningType = 0;
    QString m_uiState;
    int m_debugValue = 0;
    bool m_startRequested = false;
    bool m_rinseFinished = false;
    bool m_interrupted = false;
    int m_endedUnasked = NotUnasked;

    bool m_levelEnabled[4] = {true, true, true, true};
    bool m_configuredLevels[4] = {true, true, true, true};
    bool m_waterFlushEnabled = true;
    bool m_modeEnabled[3] = {true, true, true};
    bool m_extrasEnabled[2] = {true, true};
    bool m_tabEnabled[3] = {true, true, true};

    int m_scheduleProfile = -1;
    QString m_scheduleName;
    QString m_scheduleImageId;
    int m_scheduleDays = 15;
    int m_scheduleStartTime = 0;
    int m_scheduleForceTime = 0;
    int m_scheduleIntervalMins = 11;
    int m_scheduleActive = 0;
};
