/*
 * Connects the cleaning screens to the cleaning manager. Signals emitted by a page run the setters
 * here, which store the choice and have the manager load the matching program, so that Start finds
 * it loaded. The manager's signals come back as one UI state string plus a few flags. User
 * programs are edited through a set of schedule fields that reach the program only on
 * saveSchedule. The compact edition skips the loading and writes its type code straight into the
 * current profile.
 */
#include "cleaning/CleaningViewController.h"

#include "cleaning/CleaningManager.h"
#include "cleaning/CleaningStatusModel.h"
#include "cleaning/UserCleaningProfileManager.h"
#include "cleaning/UserCleaningProfileModel.h"
#include "core/FileListModel.h"
#include "core/SettingsGroup.h"
#include "core/SettingsInterface.h"
#include "core/UserManager.h"

#include <cstdio>

namespace {

const QString kGroup = QStringLiteral("cleaning");
// The position of a key in these lists is the index into the matching enabled array, for reading
// in reconfigure as well as for writing in save. Reordering a list would attach stored settings to
// other switches.
const char* const kLevelKeys[] = {"level1", "level2", "level3", "level4"};
const char* const kModeKeys[] = {"eco", "regular", "express"};
const char* const kExtrasKeys[] = {"steamDisinfection", "drying"};
const char* const kTabKeys[] = {"extraModes", "auto", "manual"};

// The automatic program of a soiling level (1-4) and a detergent level (1
// eco, 2 regular, 3 express).
int automaticType(int soilingLevel, int detergentLevel)
{
    // Soiling level 3 with detergent level 2 gives 3 + 8 - 5 = 6, which is regular mode (1 x 4)
    // plus level index 2. Both levels have to be at least 1 for a real program: 0 and 0 would give
    // -5.
    return soilingLevel + 4 * detergentLevel - 5;
}

int secondsOfDay(const QTime& time)
{
    // Seconds are dropped, so schedule times are whole minutes: 10:16:40 becomes 36960, which
    // timeOfDay turns back into 10:16.
    return time.hour() * 3600 + time.minute() * 60;
}

QTime timeOfDay(int seconds)
{
    // The hour wraps at midnight: 86400, one minute after 23:59, becomes 00:00 rather than an
    // invalid time.
    return QTime((seconds / 3600) % 24, (seconds / 60) % 60);
}

} // namespace

CleaningViewController::CleaningViewController(CleaningManager* manager, QObject* parent)
    : BaseViewController(parent)
    , m_manager(manager)
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_status(new CleaningStatusModel(manager, this))
    , m_userProfiles(new UserCleaningProfileModel(this))
    , m_images(new FileListModel(QStringLiteral(":/cleaningPrograms"), {QStringLiteral("*.png")}, false, this))
{
    // Stored without a signal, since nobody can be connected while the object is being built; init
    // tells the number later.
    if (UserCleaningProfileManager* programs = manager->getUserCleaningProfileManager())
        m_numOfUserProfiles = programs->getNumOfProfiles();

    // The page's signals are wired back to this object's own methods, so emitting tabSelected from
    // code has the same effect as calling setSelectedTab. clearSelection and setSelectedTab make
    // use of this.
    connect(this, &CleaningViewController::tabSelected, this, &CleaningViewController::setSelectedTab);
    connect(this, &CleaningViewController::soilingLevelSelected, this, &CleaningViewController::setSoilingLevel);
    connect(this, &CleaningViewController::detergentLevelSelected, this, &CleaningViewController::setDetergentLevel);
    connect(this, &CleaningViewController::extraDryingSelected, this, &CleaningViewController::setExtraDrying);
    connect(this, &CleaningViewController::extraDisinfectionSelected, this,
            &CleaningViewController::setExtraSteamDisinfection);
    connect(this, &CleaningViewController::specialProfileSelected, this, &CleaningViewController::setSpecialProfile);
    connect(this, &CleaningViewController::waterFlushSelected, this, &CleaningViewController::setWaterFlush);
    connect(this, &CleaningViewController::startClicked, manager, &CleaningManager::startCleaning);
    connect(this, &CleaningViewController::cancelClicked, manager, &CleaningManager::cancelCleaning);
    connect(this, &CleaningViewController::serviceCancelRequested, this, &CleaningViewController::onServiceCancel);
    connect(this, &CleaningViewController::messageConfirmedClicked, manager, &CleaningManager::userInteractionDone);
    connect(this, &CleaningViewController::finishedConfirmedClicked, this,
            &CleaningViewController::onFinishedConfirmed);
    connect(this, &CleaningViewController::interruptedConfirmedClicked, this, [this] {
        setInterrupted(false);
        setEndedUnasked(NotUnasked);
    });
    connect(this, &CleaningViewController::addNewUserProfileClicked, this,
            &CleaningViewController::onAddNewUserProfile);
    connect(this, &CleaningViewController::itemSelected, this, &CleaningViewController::onItemSelected);
    connect(this, &CleaningViewController::deleteClicked, this, &CleaningViewController::onDelete);
    connect(this, &CleaningViewController::tolkCleaningLevelSelected, this,
            &CleaningViewController::onTolkCleaningLevel);
    connect(this, &CleaningViewController::tolkDetergentLevelSelected, this,
            &CleaningViewController::onTolkDetergentLevel);
    connect(this, &CleaningViewController::tolkShiningLevelSelected, this,
            &CleaningViewController::onTolkShiningLevel);
    connect(this, &CleaningViewController::tolkCleaningTypeSelected, this,
            &CleaningViewController::onTolkCleaningType);
    // Entering the screen drops the selected row, so a later delete cannot act on a row chosen
    // during an earlier visit.
    connect(this, &BaseViewController::screenEntered, this, [this] { m_userProfiles->selectItem(-1); });
    connect(this, &CleaningViewController::startRequestTaken, this, [this] { setStartRequested(false); });
    connect(this, &CleaningViewController::startRequestDropped, this, &CleaningViewController::onStartRequestDropped);

    connect(manager, &CleaningManager::cleaningWarmstarted, this, &CleaningViewController::cleaningWarmstarted);
    connect(manager, &CleaningManager::cleaningFinishConfirmed, this, &CleaningViewController::onFinishConfirmed);
    connect(manager, &CleaningManager::configChanged, this, &CleaningViewController::configChanged);
    connect(manager, &CleaningManager::totalTimeChanged, this, &CleaningViewController::totalTimeChanged);
    connect(manager, &CleaningManager::extraMessageChanged, this, &CleaningViewController::extraMessageChanged);
    connect(manager, &CleaningManager::cleaningStateChanged, this, &CleaningViewController::calculateUiState);
    connect(manager, &CleaningManager::userInteractionStateChanged, this, &CleaningViewController::calculateUiState);
    // The flag is kept because calculateUiState needs it to tell "forcedRinse" from "normal" while
    // the manager is idle. This handler does not work out the UI state itself; that happens on the
    // manager's cleaning state and user interaction signals.
    connect(manager, &CleaningManager::forcedRinsingChanged, this, [this](bool on) {
        if (m_forcedRinsing == on)
            return;
        m_forcedRinsing = on;
        emit forcedRinsingChanged(on);
    });
    connect(manager, &CleaningManager::debugValueChanged, this, [this](int value) {
        if (m_debugValue == value)
            return;
        m_debugValue = value;
        emit debugValueChanged(value);
    });
    connect(manager, &CleaningManager::userProfilesChanged, this, &CleaningViewController::onUserProfilesChanged);
    connect(manager, &CleaningManager::userProfilesSaveFailed, this, &CleaningViewController::userProfilesSaveFailed);
    connect(manager, &CleaningManager::cleaningStartFailed, this, &CleaningViewController::cleaningStartFailed);
    connect(manager, &CleaningManager::startRequested, this, [this] { setStartRequested(true); });
    // A cleaning that started answers every request still waiting, and
    // leaves the interruption of the one before behind. The forced rinse
    // that follows a run ended unasked keeps why it ended for its own end.
    connect(manager, &CleaningManager::cleaningStarted, this, [this] {
        setStartRequested(false);
        setInterrupted(false);
        if (m_manager->getCurrentProfile()->getType() != CleaningProfile::ForcedRinse)
            setEndedUnasked(NotUnasked);
    });
    connect(manager, &CleaningManager::cleaningEndedUnasked, this,
            [this](bool boardReset) { setEndedUnasked(boardReset ? BoardReset : GivenUp); });
    // The program on the screen is the one loaded again, not the one the
    // oven stopped (nor the rinse): Start runs what the screen shows.
    connect(manager, &CleaningManager::cleaningInterrupted, this, [this] {
        loadScreenChoice();
        setInterrupted(true);
    });
    connect(manager, &CleaningManager::cancelRefused, this, &CleaningViewController::stopRefused);
    connect(manager, &CleaningManager::cancelPending, this, &CleaningViewController::stopPending);
    connect(manager, &CleaningManager::endUnseenChanged, this, &CleaningViewController::endUnseenChanged);
}

CleaningViewController::~CleaningViewController() = default;

QObject* CleaningViewController::getCleaningStatus() const { return m_status; }
QObject* CleaningViewController::getUserProfileModel() const { return m_userProfiles; }
QObject* CleaningViewController::getImagesModel() const { return m_images; }
int CleaningViewController::getTotalTime() const { return m_manager->getTotalCleaningDuration(); }
bool CleaningViewController::isForcedRinsingAvailable() const { return m_manager->isForcedRinsingAvailable(); }
QString CleaningViewController::getExtraMessage() const { return m_manager->getExtraMessage(); }

// ------------------------------------------------------------- settings

void CleaningViewController::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(kGroup);
    const auto read = [&group](const char* key, bool& value) {
        group.getValueOrSetSetting(QLatin1String(key), value, true);
    };
    for (int i = 0; i < 4; ++i)
        read(kLevelKeys[i], m_levelEnabled[i]);
    read("waterFlush", m_waterFlushEnabled);
    for (int i = 0; i < 3; ++i)
        read(kModeKeys[i], m_modeEnabled[i]);
    for (int i = 0; i < 2; ++i)
        read(kExtrasKeys[i], m_extrasEnabled[i]);
    for (int i = 0; i < 3; ++i)
        read(kTabKeys[i], m_tabEnabled[i]);
    // Water flush switches the four levels off in m_levelEnabled. This copy is what
    // setDetergentLevel puts back when the cook returns to a detergent level, and it is taken only
    // here, not in setLevel.
    for (int i = 0; i < 4; ++i)
        m_configuredLevels[i] = m_levelEnabled[i];
    emit configChanged();
}

void CleaningViewController::init()
{
    BaseViewController::init();
    // Listeners connected since construction get the count that the constructor stored silently.
    emit numOfUserProfilesChanged(m_numOfUserProfiles);
}

void CleaningViewController::setLevel(int level, bool enabled)
{
    // The index is zero-based, so 0 stands for the key "level1". An index out of range changes
    // nothing, yet configChanged is still sent; the next three setters with an index work the same
    // way.
    if (level >= 0 && level < 4)
        m_levelEnabled[level] = enabled;
    emit configChanged();
}

void CleaningViewController::setMode(int mode, bool enabled)
{
    if (mode >= 0 && mode < 3)
        m_modeEnabled[mode] = enabled;
    emit configChanged();
}

void CleaningViewController::setExtras(int extra, bool enabled)
{
    if (extra >= 0 && extra < 2)
        m_extrasEnabled[extra] = enabled;
    emit configChanged();
}

void CleaningViewController::setCleaningMode(int modeTab, bool enabled)
{
    if (modeTab >= 0 && modeTab < 3)
        m_tabEnabled[modeTab] = enabled;
    emit configChanged();
}

void CleaningViewController::setWaterFlushMode(bool flush)
{
    if (m_waterFlushEnabled == flush)
        return;
    m_waterFlushEnabled = flush;
    emit configChanged();
}

void CleaningViewController::save()
{
    SettingsInterface* settings = getSettings();
    if (!settings)
        return;
    SettingsGroup& group = settings->getGroup(kGroup);
    for (int i = 0; i < 4; ++i)
        group.set(QLatin1String(kLevelKeys[i]), m_levelEnabled[i]);
    group.set(QStringLiteral("waterFlush"), m_waterFlushEnabled);
    for (int i = 0; i < 3; ++i)
        group.set(QLatin1String(kModeKeys[i]), m_modeEnabled[i]);
    for (int i = 0; i < 2; ++i)
        group.set(QLatin1String(kExtrasKeys[i]), m_extrasEnabled[i]);
    for (int i = 0; i < 3; ++i)
        group.set(QLatin1String(kTabKeys[i]), m_tabEnabled[i]);
    // On failure the switches keep their new values in memory, and the screen is told through
    // settingsSaveFailed.
    if (!settings->save()) {
        std::fputs("warning: the cleaning settings could not be saved\n", stderr);
        emit settingsSaveFailed();
    }
}

// ------------------------------------------------------------ selection

void CleaningViewController::updateCleaning()
{
    // Water flush takes precedence over the two levels. The extras add up to the option bits, 1
    // for steam disinfection and 2 for drying, so both together give 3. The user programs tab
    // loads nothing here, because its program is loaded when a row is selected.
    if (m_selectedTab == AutomaticTab) {
        const int type = m_waterFlush ? int(CleaningProfile::WaterFlush) : automaticType(m_soilingLevel, m_detergentLevel);
        const int options = (m_extraSteamDisinfection ? 1 : 0) + (m_extraDrying ? 2 : 0);
        m_manager->loadProfile(CleaningProfile::Type(type), CleaningProfile::Options(options));
    } else if (m_selectedTab == SpecialTab) {
        // Choices 1 to 4 map to types 12 to 15, for example 3 to 12 + 3 - 1 = 14, the single
        // dosage program. With another value, such as the -1 of a fresh tab, the profile loaded
        // before stays.
        if (m_specialProfile >= 1 && m_specialProfile <= 4)
            m_manager->loadProfile(CleaningProfile::Type(CleaningProfile::WaterFlush + m_specialProfile - 1),
                                   CleaningProfile::NoOptions);
    }
}

void CleaningViewController::setSoilingLevel(int level)
{
    if (m_soilingLevel == level)
        return;
    // The field is stored first because updateCleaning reads the fields, and the signal goes out
    // last, when the new program has been asked for. The setters below keep this order, and their
    // equality guards end the calls they make to one another.
    m_soilingLevel = level;
    updateCleaning();
    emit soilingLevelChanged(level);
}

void CleaningViewController::setExtraDrying(bool on)
{
    if (m_extraDrying == on)
        return;
    m_extraDrying = on;
    updateCleaning();
    emit extraDryingChanged(on);
}

void CleaningViewController::setExtraSteamDisinfection(bool on)
{
    if (m_extraSteamDisinfection == on)
        return;
    m_extraSteamDisinfection = on;
    updateCleaning();
    emit extraSteamDisinfectionChanged(on);
}

void CleaningViewController::setSpecialProfile(int profile)
{
    if (m_specialProfile == profile)
        return;
    m_specialProfile = profile;
    updateCleaning();
    emit selectedSpecialProfileChanged(profile);
}

void CleaningViewController::setDetergentLevel(int level)
{
    if (m_detergentLevel == level)
        return;
    m_detergentLevel = level;
    // A positive level also means leaving water flush. m_detergentLevel is already set, so the
    // load inside setWaterFlush uses the new level. Level 0 has to skip this block, because
    // setWaterFlush(true) itself calls with 0 and would be undone at once.
    if (level > 0) {
        // Back from water flush: the levels as configured.
        for (int i = 0; i < 4; ++i)
            m_levelEnabled[i] = m_configuredLevels[i];
        emit configChanged();
        setWaterFlush(false);
    }
    updateCleaning();
    emit detergentLevelChanged(level);
}

void CleaningViewController::setWaterFlush(bool on)
{
    if (m_waterFlush == on)
        return;
    // Set before the levels are cleared: on the automatic tab the nested setters load a program
    // each time, and with the flag up they load WaterFlush instead of an automatic type worked out
    // from level 0.
    m_waterFlush = on;
    if (on) {
        for (int i = 0; i < 4; ++i) {
            m_levelEnabled[i] = false;
            emit configChanged();
        }
        setSoilingLevel(0);
        setDetergentLevel(0);
    }
    updateCleaning();
    emit waterFlushChanged(on);
}

void CleaningViewController::setSelectedTab(int tab)
{
    if (m_selectedTab == tab)
        return;
    // Stored before the setters below run, since each of them loads a program according to the
    // selected tab.
    m_selectedTab = tab;
    if (tab == AutomaticTab) {
        // Every change signal fires, and the tab opens on soiling level 1,
        // regular, without extras.
        setSoilingLevel(0);
        setDetergentLevel(1);
        // Turning water flush on also sets both levels to 0, so the calls with 1 and 2 further
        // down are real changes and get past the equality guards.
        setWaterFlush(true);
        setExtraDrying(true);
        setExtraSteamDisinfection(true);
        setSoilingLevel(1);
        // Level 2 restores the configured levels and turns water flush off by itself, so the next
        // call returns at its guard. The tab ends on type 1 + 4 x 2 - 5 = 4 with options 0.
        setDetergentLevel(2);
        setWaterFlush(false);
        setExtraDrying(false);
        setExtraSteamDisinfection(false);
    } else if (tab == SpecialTab) {
        // With no special program chosen, updateCleaning below loads nothing until the cook picks
        // one.
        setSpecialProfile(-1);
    } else if (tab == UserProgramsTab) {
        UserCleaningProfileManager* programs = m_manager->getUserCleaningProfileManager();
        // Goes to onItemSelected, which clears the row and returns before loading a program or
        // touching the schedule fields.
        if (programs && programs->getNumOfProfiles() > 0)
            emit itemSelected(-1);
    }
    updateCleaning();
    emit selectedTabChanged(tab);
}

void CleaningViewController::clearSelection()
{
    // The fields are written directly instead of through the setters, so no program is loaded from
    // a half-cleared selection and the loaded profile stays. The specialProfileSelected signal
    // below leads back to setSpecialProfile, which returns at its guard because the field is
    // already -1.
    m_detergentLevel = -1;
    m_soilingLevel = -1;
    m_specialProfile = -1;
    m_waterFlush = false;
    m_extraDrying = false;
    m_extraSteamDisinfection = false;
    emit specialProfileSelected(-1);
    emit soilingLevelChanged(m_soilingLevel);
    emit detergentLevelChanged(m_detergentLevel);
    emit waterFlushChanged(m_waterFlush);
    emit extraDryingChanged(m_extraDrying);
    emit extraSteamDisinfectionChanged(m_extraSteamDisinfection);
}

// ----------------------------------------------------------- the run

void CleaningViewController::calculateUiState()
{
    // The index is the manager's notification state, so the order is fixed by those values. A null
    // entry has no page of its own.
    static const char* const byNotification[] = {nullptr,         "closeDoor",      "coolDownOpenDoor", "forcedRinse",
                                                 "addDetergent",  "addRinse",       "addFlask",         "addDescaler",
                                                 "needsWater",    "needsDetergent", "needsCare",        nullptr,
                                                 "openDoor",      "removeFood",     "safeCooldown"};
    // Starting from the present state means that a notification without an entry, or a cleaning
    // state not handled below, leaves the screen as it is.
    QString state = m_uiState;
    const int n = m_manager->getNotificationState();
    // A notification outranks the cleaning state: 12 shows "openDoor" even while the cleaning
    // state is Running. The cleaning state decides only when the notification is 0.
    if (n != 0) {
        if (n > 0 && n < int(sizeof byNotification / sizeof byNotification[0]) && byNotification[n])
            state = QLatin1String(byNotification[n]);
    } else {
        switch (m_manager->getCleaningState()) {
        case CleaningManager::Idle:
            state = m_forcedRinsing ? QStringLiteral("forcedRinse") : QStringLiteral("normal");
            break;
        case CleaningManager::Running:
            state = QStringLiteral("progress");
            break;
        case CleaningManager::Finished:
            state = QStringLiteral("finished");
            break;
        case CleaningManager::Problem:
            state = QStringLiteral("disabled");
            break;
        case CleaningManager::DoorInteraction:
            state = QStringLiteral("cooldown");
            break;
        default:
            break;
        }
    }
    // Told before the state, so that a page showing the end reads both at
    // once. Only the forced rinse (either edition's) follows a cleaning cut
    // short; it stays loaded until its end is confirmed.
    const CleaningProfile* profile = m_manager->getCurrentProfile();
    const bool rinse = state == QLatin1String("finished") && profile
        && (profile->getType() == CleaningProfile::ForcedRinse || profile->isTolkForcesRinse());
    // Compared on its own, ahead of the early return below, so the flag is still told when the
    // state string does not change.
    if (rinse != m_rinseFinished) {
        m_rinseFinished = rinse;
        emit rinseFinishedChanged(rinse);
    }
    if (state == m_uiState)
        return;
    m_uiState = state;
    emit uiStateChanged(state);
}

void CleaningViewController::onFinishedConfirmed()
{
    // A confirmation that arrives in another state, for instance while a cleaning is Running, is
    // dropped, so a late tap cannot stop the run.
    const int state = m_manager->getCleaningState();
    if (state != CleaningManager::Idle && state != CleaningManager::Finished && state != 3)
        return;
    // The run is stopped before the confirmation is announced, because onFinishConfirmed loads a
    // program again. The manager's own signal is emitted, so its other listeners hear of the
    // confirmation as well.
    m_manager->stopCleaning();
    // The selection comes back with the confirmation (onFinishConfirmed).
    emit m_manager->cleaningFinishConfirmed();
}

void CleaningViewController::onFinishConfirmed()
{
    // However the end was confirmed (here, or by closing the door), the
    // program on the screen is the one loaded again: a forced rinse that ran
    // must not stay loaded for the next Start. Why the run before it ended
    // has been told with it.
    loadScreenChoice();
    setEndedUnasked(NotUnasked);
    // These are display values only: the fields go back to 0 without applyTolkLevels, so the
    // profile's type code is not rewritten from them. The signals are sent even where a value was
    // 0 already.
    m_tolkCleaningLevel = 0;
    emit tolkCleaningLevelChanged(0);
    m_tolkDetergentLevel = 0;
    emit tolkDetergentLevelChanged(0);
    m_tolkCleaningType = 0;
    emit tolkCleaningTypeChanged(0);
    m_tolkShiningLevel = 0;
    emit tolkShiningLevelChanged(0);
}

void CleaningViewController::loadScreenChoice()
{
    const int tab = m_selectedTab;
    // Going through -1 gets past the equality guard of setSelectedTab, which would otherwise
    // ignore the tab already shown. The tab is then opened afresh, so the automatic tab returns to
    // its opening choice and not to the levels picked earlier, and selectedTabChanged is sent
    // twice.
    setSelectedTab(-1);
    setSelectedTab(tab);
}

void CleaningViewController::setInterrupted(bool on)
{
    if (m_interrupted == on)
        return;
    m_interrupted = on;
    emit interruptedChanged(on);
}

void CleaningViewController::setEndedUnasked(int reason)
{
    // The guard lets callers set NotUnasked freely; the screen hears of it only when a reason was
    // actually showing.
    if (m_endedUnasked == reason)
        return;
    m_endedUnasked = reason;
    emit endedUnaskedChanged(reason);
}

bool CleaningViewController::isEndUnseen() const
{
    return m_manager->isEndUnseen();
}

bool CleaningViewController::mayStart()
{
    return m_manager->mayStartCleaning();
}

void CleaningViewController::setStartRequested(bool on)
{
    if (m_startRequested == on)
        return;
    m_startRequested = on;
    emit startRequestedChanged();
}

void CleaningViewController::onStartRequestDropped()
{
    setStartRequested(false);
    // The program asked for is loaded in place of the screen's choice: Start
    // runs what the screen shows again.
    if (m_selectedTab != UserProgramsTab) {
        // updateCleaning is enough here and, unlike loadScreenChoice, it keeps the levels and
        // extras the cook has chosen.
        updateCleaning();
        return;
    }
    // Without a selected row there is no choice to restore, and the loaded profile stays.
    const int row = m_userProfiles->getSelectedProfile();
    if (row >= 0 && row < m_userProfiles->rowCount())
        m_manager->loadUserProfile(m_userProfiles->get(row));
}

void CleaningViewController::onServiceCancel()
{
    // The screen asks for a service code first; the level is checked here too.
    const int level = m_users ? m_users->getSecurityLevel() : -1;
    if (level < UserManager::Service) {
        std::fprintf(stderr, "warning: service cancel of the cleaning refused at security level %d\n", level);
        return;
    }
    m_manager->cancelCleaningByService();
}

// ---------------------------------------------------------- user programs

void CleaningViewController::updateNumOfUserProfiles()
{
    UserCleaningProfileManager* programs = m_manager->getUserCleaningProfileManager();
    m_numOfUserProfiles = programs ? programs->getNumOfProfiles() : 0;
    emit numOfUserProfilesChanged(m_numOfUserProfiles);
}

void CleaningViewController::onUserProfilesChanged()
{
    UserCleaningProfileManager* programs = m_manager->getUserCleaningProfileManager();
    // The rows are filled from the manager's list in its order, because onDelete and saveSchedule
    // use a row number as the manager's program index. Sorting or filtering the rows here would
    // make them act on the wrong program.
    m_userProfiles->setProfiles(programs ? programs->getProfiles() : QList<UserCleaningProfile>());
    updateNumOfUserProfiles();
}

void CleaningViewController::onItemSelected(int index)
{
    m_userProfiles->selectItem(index);
    if (index < 0 || index >= m_userProfiles->rowCount())
        return;
    const UserCleaningProfile profile = m_userProfiles->get(index);
    m_manager->loadUserProfile(profile);

    // From here on the schedule fields are a working copy of this program. The setters change the
    // copy, and saveSchedule writes it back to the index remembered here.
    m_scheduleProfile = index;
    m_scheduleName = profile.getName();
    m_scheduleImageId = profile.getImageId();
    if (profile.getName() == QLatin1String("demo")) {
        // A schedule to watch: every day, reminding each minute from the
        // next minute on.
        const QTime start = m_clock().time().addSecs(60);
        m_scheduleDays = 127;
        m_scheduleIntervalMins = 1;
        m_scheduleActive = 1;
        m_scheduleStartTime = secondsOfDay(start);
        m_scheduleForceTime = m_scheduleStartTime + 60;
        return;
    }
    m_scheduleDays = profile.getAlarmDays();
    m_scheduleStartTime = secondsOfDay(profile.getAlarmTime());
    m_scheduleForceTime = secondsOfDay(profile.getForceTime());
    m_scheduleIntervalMins = profile.getAlarmInterval();
    m_scheduleActive = profile.getActive() ? 1 : 0;
}

void CleaningViewController::onAddNewUserProfile(const QString& name, const QString& imageId)
{
    m_userProfiles->selectItem(-1);
    UserCleaningProfile profile;
    profile.setName(name);
    // Soiling 2 with detergent 3 is saved as 2 + 12 - 5 = 9, plus the extras. If either level is
    // below 1, as with water flush or after clearSelection, the type of the loaded profile is
    // saved instead and the options are left untouched.
    if (m_detergentLevel >= 1 && m_soilingLevel >= 1) {
        profile.setCleaningProfileId(automaticType(m_soilingLevel, m_detergentLevel));
        profile.setOptions((m_extraSteamDisinfection ? 1 : 0) + (m_extraDrying ? 2 : 0));
    } else {
        profile.setCleaningProfileId(int(m_manager->getCurrentProfile()->getType()));
    }
    if (imageId.size() > 1) {
        // The resource prefix is cut off: "qrc:/cleaningPrograms/a.png" has ":/" at 3 and becomes
        // "cleaningPrograms/a.png". Without ":/" the first character is dropped, so "/a.png"
        // becomes "a.png".
        const int at = imageId.lastIndexOf(QLatin1String(":/"));
        profile.setImageId(at >= 0 ? imageId.mid(at + 2) : imageId.mid(1));
    }
    if (UserCleaningProfileManager* programs = m_manager->getUserCleaningProfileManager())
        programs->addProfile(profile);
    m_manager->saveUserProfiles();
    updateNumOfUserProfiles();
}

void CleaningViewController::onDelete()
{
    // Read before the selection is overwritten below, because the manager needs the row that was
    // selected.
    const int row = m_userProfiles->getSelectedProfile();
    if (row < 0)
        return;
    m_userProfiles->setSelectedProfile(-2);
    // The rows move up: no schedule edit may land on the next program.
    m_scheduleProfile = -1;
    m_manager->deleteUserCleaningProfile(row);
    updateNumOfUserProfiles();
}

// ---------------------------------------------------------- schedule

void CleaningViewController::setScheduleDays(int v)
{
    if (m_scheduleDays == v)
        return;
    // Changes the working copy only; the stored program stays as it is until saveSchedule. The
    // same holds for the other schedule setters.
    m_scheduleDays = v;
    emit ScheduleDaysChanged();
}

void CleaningViewController::setScheduleStartTime(int v)
{
    if (m_scheduleStartTime == v)
        return;
    m_scheduleStartTime = v;
    emit ScheduleStartTimeChanged();
}

void CleaningViewController::setScheduleForceTime(int v)
{
    if (m_scheduleForceTime == v)
        return;
    m_scheduleForceTime = v;
    emit ScheduleForceTimeChanged();
}

void CleaningViewController::setScheduleIntervalMins(int v)
{
    if (m_scheduleIntervalMins == v)
        return;
    m_scheduleIntervalMins = v;
    emit ScheduleIntervalMinsChanged();
}

void CleaningViewController::setScheduleActive(bool v)
{
    // The field is an int, so the flag is brought to 0 or 1 before it is compared.
    const int active = v ? 1 : 0;
    if (m_scheduleActive == active)
        return;
    m_scheduleActive = active;
    emit ScheduleActiveChanged();
}

void CleaningViewController::saveSchedule()
{
    UserCleaningProfileManager* programs = m_manager->getUserCleaningProfileManager();
    // No program was selected to edit: there is nothing to write into.
    if (!programs || m_scheduleProfile < 0 || m_scheduleProfile >= programs->getNumOfProfiles())
        return;
    // A reference into the manager's list: the setters below change the stored program itself, and
    // saveUserProfiles then has it written.
    UserCleaningProfile& profile = programs->getProfile(m_scheduleProfile);
    profile.setAlarmDays(m_scheduleDays);
    profile.setAlarmTime(timeOfDay(m_scheduleStartTime));
    profile.setForceTime(timeOfDay(m_scheduleForceTime));
    profile.setAlarmInterval(m_scheduleIntervalMins);
    profile.setActive(m_scheduleActive != 0);
    m_manager->saveUserProfiles();
}

// ------------------------------------------------------ compact edition

void CleaningViewController::setTolkValue(int& field, int value, void (CleaningViewController::*changed)(int))
{
    // Shared guard for the compact edition's fields. The caller has to pass the field together
    // with its own change signal, as nothing ties the two to each other here.
    if (field == value)
        return;
    field = value;
    emit(this->*changed)(value);
}

void CleaningViewController::applyTolkLevels()
{
    // The code is written into the manager's current profile in place, without loadProfile, so the
    // steps held there do not change. Levels 2, 1, 1 give 24 + 3 + 1 + 7 = 35.
    m_manager->getCurrentProfile()->setTolkLevels(m_tolkCleaningLevel, m_tolkDetergentLevel, m_tolkShiningLevel);
}

void CleaningViewController::onTolkCleaningLevel(int level)
{
    if (m_tolkCleaningLevel == level)
        return;
    m_tolkCleaningLevel = level;
    emit tolkCleaningLevelChanged(level);
    // A new cleaning level ends a special type and puts the other two levels at 1. The code is
    // built last, from the settled fields: level 3 gives 36 + 3 + 1 + 7 = 47.
    setTolkValue(m_tolkCleaningType, 0, &CleaningViewController::tolkCleaningTypeChanged);
    setTolkValue(m_tolkDetergentLevel, 1, &CleaningViewController::tolkDetergentLevelChanged);
    setTolkValue(m_tolkShiningLevel, 1, &CleaningViewController::tolkShiningLevelChanged);
    applyTolkLevels();
}

void CleaningViewController::onTolkDetergentLevel(int level)
{
    if (m_tolkDetergentLevel == level)
        return;
    m_tolkDetergentLevel = level;
    emit tolkDetergentLevelChanged(level);
    // The cleaning and shining levels stay as they are; only a special type is dropped, since a
    // level and a special type share the one type code.
    setTolkValue(m_tolkCleaningType, 0, &CleaningViewController::tolkCleaningTypeChanged);
    applyTolkLevels();
}

void CleaningViewController::onTolkShiningLevel(int level)
{
    if (m_tolkShiningLevel == level)
        return;
    m_tolkShiningLevel = level;
    emit tolkShiningLevelChanged(level);
    setTolkValue(m_tolkCleaningType, 0, &CleaningViewController::tolkCleaningTypeChanged);
    applyTolkLevels();
}

void CleaningViewController::onTolkCleaningType(int type)
{
    CleaningProfile* profile = m_manager->getCurrentProfile();
    // A value outside 1 to 3 leaves the type code as it was. There is no equality guard, so
    // choosing the same type again writes the code once more.
    if (type == 1)
        profile->setTolkForcedRinse();
    else if (type == 2)
        profile->setTolkWaterFlush();
    else if (type == 3)
        profile->setTolkExpress();
    setTolkValue(m_tolkCleaningType, type, &CleaningViewController::tolkCleaningTypeChanged);
    // The three levels are cleared before the first of their signals, so a slot that reads them
    // sees no mix of old and new. applyTolkLevels must not follow, as it would replace the special
    // code just set.
    m_tolkCleaningLevel = 0;
    m_tolkDetergentLevel = 0;
    m_tolkShiningLevel = 0;
    emit tolkCleaningLevelChanged(0);
    emit tolkDetergentLevelChanged(0);
    emit tolkShiningLevelChanged(0);
}
