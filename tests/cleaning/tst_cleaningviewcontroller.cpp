// The cleaning screens' controller over a recording cleaning manager: the
// selection on the three tabs and what it loads, the ui state, the user
// programs and their schedules, the settings switches, and the two models.

#include "ControllerWithSettings.h"
#include "FakeCleaningManager.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "cleaning/CleaningStatusModel.h"
#include "cleaning/CleaningViewController.h"
#include "cleaning/UserCleaningProfileModel.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UserManager.h"

#include <QAbstractItemModelTester>
#include <QDir>

#include <memory>

namespace {

// The thirteen switches of the "cleaning" settings group, spelt as they stand in the file.
// settingsDefaultTrue walks this list, so a key added here is expected to be valid and on by
// default.
const char* const kSwitchKeys[] = {"level1", "level2", "level3", "level4", "waterFlush", "eco", "regular",
                                   "express", "steamDisinfection", "drying", "extraModes", "auto", "manual"};

// Builds a user program with a full schedule that several tests read back: the days are 1 | 16 =
// 17, the start 6:00, the latest time 7:30, the interval 10. selectingCopiesTheSchedule expects
// exactly these values. The image id has no "qrc:/" in front, which the model adds when it hands
// out the picture.
UserCleaningProfile program(const QString& name, int id, int options = 0)
{
    UserCleaningProfile p;
    p.setName(name);
    p.setCleaningProfileId(id);
    p.setOptions(options);
    p.setAlarmDays(UserCleaningProfile::Monday | UserCleaningProfile::Friday);
    p.setAlarmTime(QTime(6, 0));
    p.setForceTime(QTime(7, 30));
    p.setAlarmInterval(10);
    p.setActive(true);
    p.setImageId(QStringLiteral("cleaningPrograms/water.png"));
    return p;
}

} // namespace

// Qt Test runs the private slots in order and feeds a test from the slot of the same name ending
// in _data. It calls init() before and cleanup() after every data row, so no row sees the state of
// another. The tabs go by number: 1 holds the user programs, 2 the automatic choice, 3 the special
// programs.
class TestCleaningViewController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsDefaultTrue();
    void settingsSaved();
    void failedSavesAreReported_data();
    void failedSavesAreReported();
    void switchesOfTheSettingsPage();
    void automaticTabOpensOnLevel1Regular();
    void selectionLoads_data();
    void selectionLoads();
    void waterFlushAndConfiguredLevels();
    void specialTab_data();
    void specialTab();
    void uiState_data();
    void uiState();
    void rinseFinished_data();
    void rinseFinished();
    void finishConfirmation_data();
    void finishConfirmation();
    void interruptedUntilConfirmedOrStarted_data();
    void interruptedUntilConfirmedOrStarted();
    void buttonsReachTheManager();
    void serviceCancelNeedsServiceLevel_data();
    void serviceCancelNeedsServiceLevel();
    void newUserProgram_data();
    void newUserProgram();
    void selectingCopiesTheSchedule();
    void demoProgramPresetsASchedule();
    void saveSchedule();
    void deleteUserProgram();
    void droppedStartRequestLoadsTheChoiceAgain_data();
    void droppedStartRequestLoadsTheChoiceAgain();
    void compactChoices();
    void statusModelFollowsTheManager();
    void modelsPassTheTester();

private:
    // Declared in the order in which they depend on each other. The controller holds a plain
    // pointer to the manager, so the manager has to outlive it.
    std::unique_ptr<TestWorkDir> work;
    std::unique_ptr<SettingsFromFilesystem> settings;
    std::unique_ptr<FakeCleaningManager> manager;
    std::unique_ptr<CleaningViewController> controller;
};

// Builds a fresh fixture for a test or data row. The work folder comes first, because the settings
// are given the relative path "settings", which the tests also reach through the work folder.
void TestCleaningViewController::init()
{
    work = std::make_unique<TestWorkDir>();
    settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    manager = std::make_unique<FakeCleaningManager>();
    // Gives each program type from 0 to 17 its own duration, so a total time tells which type was
    // loaded: type 4 takes 1004. The compact types above 17 get no entry here.
    for (int type = 0; type <= 17; ++type)
        manager->durations.insert(type, 1000 + type);
    controller = std::make_unique<CleaningViewController>(manager.get());
    // The controller takes its switches from the settings at this call. The levels read here are
    // also the ones that come back after a water flush.
    controller->reconfigure(*settings);
}

// Tears down in the reverse order of init(): the controller goes before the manager it points to,
// and the work folder last, after the settings that use it.
void TestCleaningViewController::cleanup()
{
    controller.reset();
    manager.reset();
    settings.reset();
    work.reset();
}

// First checks the defaults with no settings file written by the test, then that values in a file
// win over them.
void TestCleaningViewController::settingsDefaultTrue()
{
    for (const char* key : kSwitchKeys) {
        // The key is passed as the failure message, so a failing run names the switch that is not
        // valid or not on.
        const Setting& setting = settings->get(QStringLiteral("cleaning"), QLatin1String(key));
        QVERIFY2(setting.isValid() && setting.toBool(), key);
    }
    QVERIFY(controller->isLevel4Enabled());
    QVERIFY(controller->isManualModeEnabled());
    QVERIFY(controller->isTabAllowed());

    // Read from the file: a switch set off stays off.
    QVERIFY(settings->save());
    // The file holds just three of the keys. The ones left out, such as level1 and drying, must
    // still come out as true further down.
    QVERIFY(work->write(QStringLiteral("settings/cleaning"), "level2=false\nexpress=false\nmanual=false\n"));
    // A second settings object and a second controller are used, so what they report comes from
    // the file and not from values the fixture already holds.
    SettingsFromFilesystem fromFile(QStringLiteral("settings"));
    CleaningViewController other(manager.get());
    other.reconfigure(fromFile);
    QVERIFY(!other.isLevel2Enabled());
    QVERIFY(!other.isExpressEnabled());
    QVERIFY(!other.isManualModeEnabled());
    QVERIFY(other.isLevel1Enabled());
    QVERIFY(fromFile.get(QStringLiteral("cleaning.drying")).toBool());
}

// The settings page's switches reach the group "cleaning" and its file.
void TestCleaningViewController::settingsSaved()
{
    // This controller is also given the settings object to save into; the fixture's plain
    // controller is not.
    ControllerWithSettings saving(manager.get(), settings.get());
    saving.reconfigure(*settings);
    // The setters count from 0 while the keys count from 1 or have names: level 0 is "level1",
    // mode 2 is "express" and cleaning mode 0 is "extraModes".
    saving.setLevel(0, false);
    saving.setMode(2, false);
    saving.setCleaningMode(0, false);
    saving.save();
    const QByteArray file = work->read(QStringLiteral("settings/cleaning"));
    // The untouched level2 must be in the file too, so a save writes more than the switches that
    // were changed.
    QVERIFY2(file.contains("level1=false\n") && file.contains("express=false\n") && file.contains("extraModes=false\n")
                 && file.contains("level2=true\n"),
             file.constData());
}

// A save that does not reach the files is reported to the page, once, by the
// signal of what was saved; one that does is not.
void TestCleaningViewController::failedSavesAreReported_data()
{
    // The action picks the branch in the test, and blocked makes the save fail. Both failure
    // counts are checked in every row, so a failure reported by the wrong signal is caught as
    // well.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("settingsFailures");
    QTest::addColumn<int>("programFailures");

    QTest::newRow("a switch, written") << "switch" << false << 0 << 0;
    QTest::newRow("a switch, not written") << "switch" << true << 1 << 0;
    QTest::newRow("a new program, written") << "new" << false << 0 << 0;
    QTest::newRow("a new program, not written") << "new" << true << 0 << 1;
    QTest::newRow("a schedule, not written") << "schedule" << true << 0 << 1;
    QTest::newRow("a deletion, not written") << "delete" << true << 0 << 1;
}

void TestCleaningViewController::failedSavesAreReported()
{
    QFETCH(QString, action);
    QFETCH(bool, blocked);
    QFETCH(int, settingsFailures);
    QFETCH(int, programFailures);

    // The controller here must be one that can save settings. One program is added and selected
    // beforehand, because saving a schedule and deleting both need a selected program to work on.
    ControllerWithSettings saving(manager.get(), settings.get());
    saving.reconfigure(*settings);
    manager->getUserCleaningProfileManager()->addProfile(program(QStringLiteral("A"), 1));
    emit manager->userProfilesChanged();
    emit saving.itemSelected(0);

    // The spies start after the setup, so nothing that adding or selecting the program sends can
    // be counted as a failure.
    QSignalSpy settingsFailed(&saving, &CleaningViewController::settingsSaveFailed);
    QSignalSpy programsFailed(&saving, &CleaningViewController::userProfilesSaveFailed);
    // The settings file cannot be replaced while a folder holds its
    // temporary name; the user programs fail in the manager.
    if (blocked && action == QLatin1String("switch"))
        QVERIFY(QDir(QStringLiteral("settings")).mkpath(QStringLiteral("cleaning.tmp")));
    // Set for every blocked row, the switch row included. That row still expects no failure of the
    // programs, which shows that saving a switch does not go through the manager's program save.
    manager->savesFail = blocked;
    if (action == QLatin1String("switch")) {
        saving.setMode(0, false);
        saving.save();
    } else if (action == QLatin1String("new")) {
        emit saving.addNewUserProfileClicked(QStringLiteral("Evening"), QString());
    } else if (action == QLatin1String("schedule")) {
        // The program was built active, so this sets the value it already has. saveSchedule()
        // still has to try the save and report that it failed.
        saving.setScheduleActive(true);
        saving.saveSchedule();
    } else {
        emit saving.deleteClicked();
    }
    QCOMPARE(settingsFailed.count(), settingsFailures);
    QCOMPARE(programsFailed.count(), programFailures);
}

// Counts configChanged along the way. The indexed setters send it on each call made here, while
// setWaterFlushMode() sends it only when the value changes.
void TestCleaningViewController::switchesOfTheSettingsPage()
{
    QSignalSpy config(controller.get(), &CleaningViewController::configChanged);
    // Index 2 is level 3, as the setter counts from 0. The valid indexes end at 3, which is why 4
    // and -1 below hit no level.
    controller->setLevel(2, false);
    QVERIFY(!controller->isLevel3Enabled());
    controller->setLevel(4, false); // no such level: nothing but the signal
    controller->setLevel(-1, false);
    // One signal for the real change and one for each of the two indexes out of range.
    QCOMPARE(config.size(), 3);
    QVERIFY(controller->isLevel4Enabled() && controller->isLevel1Enabled());

    // Three more setters, three more signals, so the count goes from 3 to 6. Mode 0 is eco, extra
    // 1 is drying and cleaning mode 2 is the manual mode.
    controller->setMode(0, false);
    controller->setExtras(1, false);
    controller->setCleaningMode(2, false);
    QVERIFY(!controller->isEcoEnabled());
    QVERIFY(!controller->isDryingEnabled());
    QVERIFY(!controller->isManualModeEnabled());
    QCOMPARE(config.size(), 6);

    controller->setWaterFlushMode(true); // unchanged: no signal
    QCOMPARE(config.size(), 6);
    controller->setWaterFlushMode(false);
    QVERIFY(!controller->isWaterFlushEnabled());
    QCOMPARE(config.size(), 7);
}

// Checks the defaults that the automatic tab applies when it is entered. A new controller already
// stands on this tab without having loaded anything, so the tab has to be left and entered again
// before the defaults count.
void TestCleaningViewController::automaticTabOpensOnLevel1Regular()
{
    QSignalSpy soiling(controller.get(), &CleaningViewController::soilingLevelChanged);
    QSignalSpy detergent(controller.get(), &CleaningViewController::detergentLevelChanged);
    QSignalSpy flush(controller.get(), &CleaningViewController::waterFlushChanged);
    QSignalSpy drying(controller.get(), &CleaningViewController::extraDryingChanged);
    QSignalSpy steam(controller.get(), &CleaningViewController::extraSteamDisinfectionChanged);
    QSignalSpy tab(controller.get(), &CleaningViewController::selectedTabChanged);

    // Already the automatic tab: nothing happens.
    emit controller->tabSelected(2);
    QVERIFY(manager->loads().isEmpty());
    QCOMPARE(tab.size(), 0);

    // Going to the special tab first makes the next selection of tab 2 a real change. Other tests
    // open with the same pair of signals for this reason.
    emit controller->tabSelected(3);
    manager->calls.clear();
    emit controller->tabSelected(2);
    QCOMPARE(controller->getSoilingLevel(), 1);
    QCOMPARE(controller->getDetergentLevel(), 2);
    QVERIFY(!controller->getWaterFlush() && !controller->getExtraDrying() && !controller->getExtraSteamDisinfection());
    // The automatic types are numbered (detergent - 1) * 4 + (soiling - 1). Level 1 with detergent
    // 2 gives 4 + 0 = 4, and the second number is 0 because no extra is chosen.
    QCOMPARE(manager->loads().last(), QStringLiteral("loadProfile 4 0"));
    QCOMPARE(int(manager->getCurrentProfile()->getType()), 4);
    // Every change signal fired on the way.
    QVERIFY(soiling.size() >= 2 && detergent.size() >= 2 && flush.size() >= 2 && drying.size() >= 2
            && steam.size() >= 2);
    QCOMPARE(tab.last().first().toInt(), 2);
    // Type 4 was given the duration 1000 + 4 in init().
    QCOMPARE(controller->getTotalTime(), 1004);
}

// The expected type is (detergent - 1) * 4 + (soiling - 1): level 3 with detergent 2 gives 4 + 2 =
// 6, and level 4 with detergent 3 gives 8 + 3 = 11. The options add up as bits, 1 for steam
// disinfection and 2 for drying, so both together make 3.
void TestCleaningViewController::selectionLoads_data()
{
    QTest::addColumn<int>("soiling");
    QTest::addColumn<int>("detergent");
    QTest::addColumn<bool>("steam");
    QTest::addColumn<bool>("drying");
    QTest::addColumn<QString>("load");

    QTest::newRow("eco, level 1") << 1 << 1 << false << false << "loadProfile 0 0";
    QTest::newRow("regular, level 3") << 3 << 2 << false << false << "loadProfile 6 0";
    QTest::newRow("express, level 4, both extras") << 4 << 3 << true << true << "loadProfile 11 3";
    QTest::newRow("steam disinfection") << 2 << 2 << true << false << "loadProfile 5 1";
    QTest::newRow("drying") << 2 << 2 << false << true << "loadProfile 5 2";
}

// Makes the four choices one after the other and looks at the last load. A choice equal to the
// tab's default loads nothing, so the last load may come from an earlier step: in the row
// "drying", detergent 2 and no steam are already set.
void TestCleaningViewController::selectionLoads()
{
    QFETCH(int, soiling);
    QFETCH(int, detergent);
    QFETCH(bool, steam);
    QFETCH(bool, drying);
    QFETCH(QString, load);

    emit controller->tabSelected(3);
    emit controller->tabSelected(2);
    emit controller->soilingLevelSelected(soiling);
    emit controller->detergentLevelSelected(detergent);
    emit controller->extraDisinfectionSelected(steam);
    emit controller->extraDryingSelected(drying);
    QCOMPARE(manager->loads().last(), load);
    // The same value again loads nothing.
    const int loads = manager->loads().size();
    emit controller->soilingLevelSelected(soiling);
    QCOMPARE(manager->loads().size(), loads);
}

// Water flush and the levels exclude each other. Choosing the flush sets both chosen levels to 0
// and turns the level switches off; choosing a detergent level ends the flush and brings the
// switches back.
void TestCleaningViewController::waterFlushAndConfiguredLevels()
{
    emit controller->tabSelected(3);
    emit controller->tabSelected(2);
    QSignalSpy config(controller.get(), &CleaningViewController::configChanged);
    emit controller->waterFlushSelected(true);
    // Type 12 follows directly on the twelve automatic types 0 to 11 and is the same program that
    // the special tab loads as its first choice.
    QCOMPARE(manager->loads().last(), QStringLiteral("loadProfile 12 0"));
    QVERIFY(!controller->isLevel1Enabled() && !controller->isLevel4Enabled());
    QCOMPARE(controller->getSoilingLevel(), 0);
    QCOMPARE(controller->getDetergentLevel(), 0);
    QVERIFY(config.size() >= 4);

    // A level changed on the settings page since the last reconfigure does
    // not count: the levels come back as they were read.
    controller->setLevel(1, false);
    emit controller->detergentLevelSelected(1);
    QVERIFY(controller->isLevel1Enabled() && controller->isLevel2Enabled() && controller->isLevel4Enabled());
    QVERIFY(!controller->getWaterFlush());
}

// Choices 1 to 4 load type 11 + choice, so 2 gives 13. There is no program for 5, and the empty
// text stands for no load at all.
void TestCleaningViewController::specialTab_data()
{
    QTest::addColumn<int>("special");
    QTest::addColumn<QString>("load");

    QTest::newRow("1: water flush") << 1 << "loadProfile 12 0";
    QTest::newRow("2: multi-dosage") << 2 << "loadProfile 13 0";
    QTest::newRow("3: single-dosage") << 3 << "loadProfile 14 0";
    QTest::newRow("4: semi-automatic") << 4 << "loadProfile 15 0";
    QTest::newRow("5: nothing") << 5 << "";
}

void TestCleaningViewController::specialTab()
{
    QFETCH(int, special);
    QFETCH(QString, load);
    emit controller->tabSelected(3);
    // Entering the tab leaves no special program chosen, which is shown as -1.
    QCOMPARE(controller->getSelectedSpecialProfile(), -1);
    manager->calls.clear();
    emit controller->specialProfileSelected(special);
    // Joining the loads checks their number as well as their content: a second load would add a
    // comma and fail, and an empty list gives the empty text of row 5.
    QCOMPARE(manager->loads().join(QLatin1Char(',')), load);
    // The choice is kept even when it loads nothing, as with 5.
    QCOMPARE(controller->getSelectedSpecialProfile(), special);
}

// A notification other than 0 decides the screen over the cleaning state. The notification rows
// all run with cleaning state 1, which alone would show "progress".
void TestCleaningViewController::uiState_data()
{
    QTest::addColumn<int>("notification");
    QTest::addColumn<int>("cleaning");
    QTest::addColumn<bool>("forcedRinsing");
    QTest::addColumn<QString>("uiState");

    // The position in this list is the notification's number, so entries must not be moved or
    // dropped. Position 0 is a filler that the loop skips, and 11 is blank because its expected
    // value is set in the loop.
    const QStringList byNotification = {"",         "closeDoor",      "coolDownOpenDoor", "forcedRinse",
                                        "addDetergent", "addRinse",   "addFlask",         "addDescaler",
                                        "needsWater", "needsDetergent", "needsCare",      "",
                                        "openDoor",   "removeFood",   "safeCooldown"};
    for (int n = 1; n < byNotification.size(); ++n) {
        // 11 keeps what was shown.
        QTest::newRow(qPrintable(QStringLiteral("notification %1").arg(n)))
            << n << 1 << false << (n == 11 ? QStringLiteral("progress") : byNotification.at(n));
    }
    QTest::newRow("idle") << 0 << 0 << false << "normal";
    QTest::newRow("idle, forced rinse loaded") << 0 << 0 << true << "forcedRinse";
    QTest::newRow("running") << 0 << 1 << false << "progress";
    QTest::newRow("finished") << 0 << 2 << false << "finished";
    QTest::newRow("problem") << 0 << 5 << false << "disabled";
    QTest::newRow("door interaction") << 0 << 8 << false << "cooldown";
    // These states have no screen of their own. The test starts from "progress", so keeping what
    // was shown comes out as "progress" here.
    for (int s : {3, 4, 6, 7})
        QTest::newRow(qPrintable(QStringLiteral("cleaning state %1 keeps").arg(s))) << 0 << s << false << "progress";
}

// Brings the controller to "progress" first, then applies the row's states and checks both the new
// screen and whether it was announced.
void TestCleaningViewController::uiState()
{
    QFETCH(int, notification);
    QFETCH(int, cleaning);
    QFETCH(bool, forcedRinsing);
    QFETCH(QString, uiState);

    QCOMPARE(controller->getUiState(), QString());
    // Sent before the states, because the idle state looks at this flag: idle shows "forcedRinse"
    // with it and "normal" without.
    emit manager->forcedRinsingChanged(forcedRinsing);
    QCOMPARE(controller->isForcedRinsing(), forcedRinsing);
    manager->setStates(1, 0);
    QCOMPARE(controller->getUiState(), QStringLiteral("progress"));
    QSignalSpy changed(controller.get(), &CleaningViewController::uiStateChanged);
    manager->setStates(cleaning, notification);
    QCOMPARE(controller->getUiState(), uiState);
    // The signal comes only for a real change. A row that ends in "progress" stays where the
    // baseline was and must be silent.
    QCOMPARE(changed.size(), uiState == QLatin1String("progress") ? 0 : 1);
}

// Two things have to meet: the loaded type is a forced rinse, 17 or the compact 56, and the
// cleaning state is 2. The last two rows have the right type but are running or stopped by a
// problem.
void TestCleaningViewController::rinseFinished_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("cleaning");
    QTest::addColumn<bool>("rinse");

    QTest::newRow("automatic program finished") << 4 << 2 << false;
    QTest::newRow("water flush finished") << 12 << 2 << false;
    QTest::newRow("forced rinse finished") << 17 << 2 << true;
    QTest::newRow("compact forced rinse finished") << 56 << 2 << true;
    QTest::newRow("forced rinse running") << 17 << 1 << false;
    QTest::newRow("forced rinse stopped by a problem") << 17 << 5 << false;
}

// A finished forced rinse is told apart from a finished cleaning, already
// when the page learns of the end; the confirmation ends it.
void TestCleaningViewController::rinseFinished()
{
    QFETCH(int, type);
    QFETCH(int, cleaning);
    QFETCH(bool, rinse);

    // Loaded straight at the manager, past the screen's selection, since what counts is the
    // program the manager holds when the run ends.
    manager->loadProfile(CleaningProfile::Type(type), CleaningProfile::NoOptions);
    manager->setStates(1, 0);
    QVERIFY(!controller->isRinseFinished());
    QList<bool> seenWithState;
    // Serves as the context of the connection below. When it goes out of scope the connection
    // ends, so a later signal of the controller, which lives on until cleanup(), cannot reach the
    // local list.
    QObject listener;
    // Reads the flag from inside the signal. This proves the order: the flag has to be set before
    // the new ui state is announced, or a page that reacts to the state would read the old value.
    connect(controller.get(), &CleaningViewController::uiStateChanged, &listener,
            [&] { seenWithState << controller->isRinseFinished(); });
    QSignalSpy changed(controller.get(), &CleaningViewController::rinseFinishedChanged);
    manager->setStates(cleaning, 0);
    QCOMPARE(controller->isRinseFinished(), rinse);
    QCOMPARE(changed.size(), rinse ? 1 : 0);
    // Checked only for finished runs, where exactly one ui state change is expected. The other
    // rows differ: the problem row changes the screen without a finished run, and the running row
    // changes nothing.
    if (cleaning == 2)
        QCOMPARE(seenWithState, QList<bool>{rinse});
    manager->setStates(0, 0);
    QVERIFY(!controller->isRinseFinished());
}

// The confirmation is accepted in the states 0, 2 and 3. In 1 and 6 it must do nothing, neither
// stop the manager nor touch the selection.
void TestCleaningViewController::finishConfirmation_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("idle") << 0 << true;
    QTest::newRow("finished") << 2 << true;
    QTest::newRow("state 3") << 3 << true;
    QTest::newRow("running: nothing") << 1 << false;
    QTest::newRow("waiting: nothing") << 6 << false;
}

// Moves the selection away from the defaults first, level 3 and compact level 2, so that a reset
// by the confirmation can be seen.
void TestCleaningViewController::finishConfirmation()
{
    QFETCH(int, state);
    QFETCH(bool, confirmed);

    emit controller->tabSelected(3);
    emit controller->tabSelected(2);
    emit controller->soilingLevelSelected(3);
    emit controller->tolkCleaningLevelSelected(2);
    manager->setStates(state, 0);
    // Cleared after the setup, so the first recorded call belongs to the confirmation. It has to
    // be the stop, with the load of the default program coming after it.
    manager->calls.clear();
    QSignalSpy finishConfirmed(manager.get(), &CleaningManager::cleaningFinishConfirmed);
    QSignalSpy tolk(controller.get(), &CleaningViewController::tolkCleaningLevelChanged);
    emit controller->finishedConfirmedClicked();
    QCOMPARE(manager->calls.contains(QStringLiteral("stopCleaning")), confirmed);
    QCOMPARE(finishConfirmed.size(), confirmed ? 1 : 0);
    if (confirmed) {
        QCOMPARE(manager->calls.first(), QStringLiteral("stopCleaning"));
        // The tab's defaults again.
        QCOMPARE(controller->getSoilingLevel(), 1);
        QCOMPARE(manager->loads().last(), QStringLiteral("loadProfile 4 0"));
        QCOMPARE(controller->getTolkCleaningLevel(), 0);
        // The compact level goes from 2 to 0 in one step and is announced once.
        QCOMPARE(tolk.size(), 1);
    }
}

void TestCleaningViewController::interruptedUntilConfirmedOrStarted_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("confirmed") << "confirm";
    QTest::newRow("a cleaning started") << "start";
}

// A run the oven stopped: the screen's choice is loaded again at once (not
// the program that stopped, nor a rinse), and the page tells the cook until
// the cook confirms it or a cleaning starts. A refused stop is passed on.
void TestCleaningViewController::interruptedUntilConfirmedOrStarted()
{
    QFETCH(QString, end);

    emit controller->tabSelected(3);
    emit controller->tabSelected(2);
    // Level 3 would be type 6. The load expected after the interruption is type 4, the choice the
    // automatic tab opens with, so neither the level chosen here nor the rinse loaded next
    // survives.
    emit controller->soilingLevelSelected(3);
    manager->loadProfile(CleaningProfile::ForcedRinse, CleaningProfile::NoOptions);
    manager->calls.clear();
    QSignalSpy changed(controller.get(), &CleaningViewController::interruptedChanged);
    emit manager->cleaningInterrupted();
    QVERIFY(controller->isInterrupted());
    QCOMPARE(changed.size(), 1);
    // value() with the index size - 1 gives an empty text when nothing was loaded, so the
    // comparison fails cleanly where last() on an empty list would not be allowed.
    QCOMPARE(manager->loads().value(manager->loads().size() - 1), QStringLiteral("loadProfile 4 0"));
    // The run has already ended at this point. Unlike confirming a finished cleaning, an
    // interruption must not send a stop to the manager.
    QVERIFY(!manager->calls.contains(QStringLiteral("stopCleaning")));

    if (end == QLatin1String("confirm"))
        emit controller->interruptedConfirmedClicked();
    else
        emit manager->cleaningStarted();
    QVERIFY(!controller->isInterrupted());
    // One change when the interruption came and one when it was cleared, whichever way the row
    // ends it.
    QCOMPARE(changed.size(), 2);

    QSignalSpy refused(controller.get(), &CleaningViewController::stopRefused);
    emit manager->cancelRefused();
    QCOMPARE(refused.size(), 1);
}

// Compares the whole list of calls, so the order counts and a further call would fail the test.
// That is how the signal without a connection is shown to do nothing.
void TestCleaningViewController::buttonsReachTheManager()
{
    emit controller->startClicked();
    emit controller->cancelClicked();
    emit controller->messageConfirmedClicked();
    emit controller->saveUserProfileClicked(3); // nothing is connected to it
    QCOMPARE(manager->calls,
             (QStringList{"startCleaning", "cancelCleaning", "userInteractionDone"}));
    QSignalSpy warm(controller.get(), &CleaningViewController::cleaningWarmstarted);
    emit manager->cleaningWarmstarted();
    QCOMPARE(warm.size(), 1);
    // init() announces the number of programs even though there are none and nothing has changed.
    QSignalSpy init(controller.get(), &CleaningViewController::numOfUserProfilesChanged);
    controller->init();
    QCOMPARE(init.size(), 1);
}

// The border lies between 2 and 3: level 3 and above may cancel as service, the levels below may
// not.
void TestCleaningViewController::serviceCancelNeedsServiceLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("canceled");

    QTest::newRow("clerk") << 1 << false;
    QTest::newRow("manager") << 2 << false;
    QTest::newRow("service") << 3 << true;
    QTest::newRow("developer") << 4 << true;
}

void TestCleaningViewController::serviceCancelNeedsServiceLevel()
{
    QFETCH(int, level);
    QFETCH(bool, canceled);

    // Without a user manager nothing is let through.
    emit controller->serviceCancelRequested();
    QVERIFY(manager->calls.isEmpty());

    // The switcher is declared first because the user manager is given its address. Locals are
    // destroyed in reverse order, so the pointer stays valid for as long as the user manager
    // exists.
    Q9ScreenSwitcher switcher;
    UserManager users(&switcher);
    users.setSecurityLevel(level);
    controller->setUserManager(&users);
    emit controller->serviceCancelRequested();
    QCOMPARE(manager->calls.contains(QStringLiteral("cancelCleaningByService")), canceled);
    // The user manager is a local object while the controller lives until cleanup(), so the
    // pointer has to be taken back before the function ends.
    controller->setUserManager(nullptr);
}

// The steps of a selection are written as "what:value". While levels are chosen they decide the
// id, even on the special tab: level 2 with detergent 3 gives 8 + 1 = 9 and not the special
// program's 15. After a water flush the levels are 0, so the loaded type 12 is taken, with -1 as
// its options.
void TestCleaningViewController::newUserProgram_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("imageId");

    // The picture arrives as a resource path and is stored without its front part. The rows cover
    // "qrc:/", ":/" and a bare "/", and a text of one character gives no picture.
    QTest::newRow("automatic: the levels") << QStringList{"soiling:3", "detergent:1", "drying"}
                                           << "qrc:/cleaningPrograms/water.png" << 2 << 2
                                           << "cleaningPrograms/water.png";
    QTest::newRow("after water flush: the loaded program, options -1")
        << QStringList{"flush"} << ":/cleaningPrograms/night.png" << 12 << -1 << "cleaningPrograms/night.png";
    QTest::newRow("special tab with levels still chosen: the levels")
        << QStringList{"soiling:2", "detergent:3", "special:4"} << "/night.png" << 9 << 0 << "night.png";
    QTest::newRow("one character: no picture") << QStringList{"soiling:1", "detergent:1"} << "x" << 0 << 0 << "";
}

void TestCleaningViewController::newUserProgram()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, image);
    QFETCH(int, id);
    QFETCH(int, options);
    QFETCH(QString, imageId);

    emit controller->tabSelected(3);
    emit controller->tabSelected(2);
    for (const QString& step : selection) {
        // A step without a colon, such as "drying", has an empty second section, which toInt()
        // turns into 0. The value is not used for those steps.
        const QString what = step.section(QLatin1Char(':'), 0, 0);
        const int value = step.section(QLatin1Char(':'), 1).toInt();
        if (what == QLatin1String("soiling"))
            emit controller->soilingLevelSelected(value);
        else if (what == QLatin1String("detergent"))
            emit controller->detergentLevelSelected(value);
        else if (what == QLatin1String("drying"))
            emit controller->extraDryingSelected(true);
        else if (what == QLatin1String("flush"))
            emit controller->waterFlushSelected(true);
        else if (what == QLatin1String("special")) {
            // The special programs need their own tab, so this step changes to it first. The
            // levels chosen before stay in place, which the third row relies on.
            emit controller->tabSelected(3);
            emit controller->specialProfileSelected(value);
        }
    }
    QSignalSpy count(controller.get(), &CleaningViewController::numOfUserProfilesChanged);
    emit controller->addNewUserProfileClicked(QStringLiteral("Evening"), image);
    UserCleaningProfileManager* programs = manager->getUserCleaningProfileManager();
    QCOMPARE(programs->getNumOfProfiles(), 1);
    const UserCleaningProfile& added = programs->getProfile(0);
    QCOMPARE(added.getName(), QStringLiteral("Evening"));
    QCOMPARE(added.getCleaningProfileId(), id);
    QCOMPARE(added.getOptions(), options);
    QCOMPARE(added.getImageId(), imageId);
    QVERIFY(manager->calls.contains(QStringLiteral("saveUserProfiles")));
    // The test does not send userProfilesChanged here. Adding the program has to bring the
    // controller's count and the model's rows up to date without that help.
    QCOMPARE(controller->getNumOfUserProfiles(), 1);
    QVERIFY(!count.isEmpty());
    QCOMPARE(controller->userProfileModel()->rowCount(), 1);
}

// Selecting a program loads it and copies its schedule into the controller's edit fields. Two
// programs are used so that a copy from the wrong row would show in the name, the id and the
// options.
void TestCleaningViewController::selectingCopiesTheSchedule()
{
    UserCleaningProfileManager* programs = manager->getUserCleaningProfileManager();
    programs->addProfile(program(QStringLiteral("Morning"), 5, 1));
    programs->addProfile(program(QStringLiteral("Evening"), 9, 2));
    emit manager->userProfilesChanged();
    QCOMPARE(controller->getNumOfUserProfiles(), 2);

    QSignalSpy days(controller.get(), &CleaningViewController::ScheduleDaysChanged);
    // The argument is the row in the list, counted from 0, and not the id of the cleaning program.
    // Row 1 is "Evening" with type 9 and option 2.
    emit controller->itemSelected(1);
    QCOMPARE(manager->loads().last(), QStringLiteral("loadProfile 9 2"));
    QCOMPARE(controller->getScheduleProfile(), 1);
    QCOMPARE(controller->getScheduleName(), QStringLiteral("Evening"));
    QCOMPARE(controller->getScheduleImageId(), QStringLiteral("cleaningPrograms/water.png"));
    // Times are handed out as seconds since midnight, so 6:00 is 21600 and 7:30 is 27000. The days
    // are a bit set, with 1 for Monday and 16 for Friday.
    QCOMPARE(controller->getScheduleDays(), 1 | 16);
    QCOMPARE(controller->getScheduleStartTime(), 6 * 3600);
    QCOMPARE(controller->getScheduleForceTime(), 7 * 3600 + 30 * 60);
    QCOMPARE(controller->getScheduleIntervalMins(), 10);
    QCOMPARE(controller->getScheduleActive(), 1);
    QCOMPARE(days.size(), 0); // copied without change signals
    QCOMPARE(controller->userProfileModel()->getSelectedProfile(), 1);

    // Entering the screen clears the selection.
    emit controller->screenEntered();
    QCOMPARE(controller->userProfileModel()->getSelectedProfile(), -1);

    // The user tab with programs clears it too.
    emit controller->itemSelected(0);
    emit controller->tabSelected(1);
    QCOMPARE(controller->userProfileModel()->getSelectedProfile(), -1);
}

// A program named "demo" does not get its stored schedule copied. It is preset to start at the
// next full minute on all days, whatever program() put into it.
void TestCleaningViewController::demoProgramPresetsASchedule()
{
    // A fixed clock makes the result predictable. From 14:37:50 the seconds are dropped and a
    // minute is added, giving 14:38 as the start, and the latest time follows one minute later at
    // 14:39.
    controller->setClock([] { return QDateTime(QDate(2024, 3, 4), QTime(14, 37, 50)); });
    manager->getUserCleaningProfileManager()->addProfile(program(QStringLiteral("demo"), 4));
    emit manager->userProfilesChanged();
    emit controller->itemSelected(0);
    // 127 has the lowest seven bits set, one for each day of the week.
    QCOMPARE(controller->getScheduleDays(), 127);
    QCOMPARE(controller->getScheduleIntervalMins(), 1);
    QCOMPARE(controller->getScheduleActive(), 1);
    QCOMPARE(controller->getScheduleStartTime(), 14 * 3600 + 38 * 60);
    QCOMPARE(controller->getScheduleForceTime(), 14 * 3600 + 39 * 60);
}

// Saving writes the edit fields back into the selected program, turning seconds since midnight
// into times. Without a selected program nothing is written and the manager is not asked to save.
void TestCleaningViewController::saveSchedule()
{
    UserCleaningProfileManager* programs = manager->getUserCleaningProfileManager();
    programs->addProfile(program(QStringLiteral("Morning"), 5));
    emit manager->userProfilesChanged();

    // Nothing selected since the start: there is nothing to write into.
    controller->setScheduleDays(127);
    controller->saveSchedule();
    QVERIFY(!manager->calls.contains(QStringLiteral("saveUserProfiles")));

    // Selecting overwrites the edit fields with the program's own schedule, including the days set
    // above. The changes to be saved therefore have to come after the selection.
    emit controller->itemSelected(0);
    QSignalSpy changed(controller.get(), &CleaningViewController::ScheduleForceTimeChanged);
    controller->setScheduleDays(64);
    controller->setScheduleStartTime(22 * 3600 + 15 * 60);
    controller->setScheduleForceTime(23 * 3600);
    // The same value a second time must not be announced, so the spy counts one change for the two
    // calls.
    controller->setScheduleForceTime(23 * 3600);
    controller->setScheduleIntervalMins(5);
    controller->setScheduleActive(false);
    QCOMPARE(changed.size(), 1);
    controller->saveSchedule();
    QVERIFY(manager->calls.contains(QStringLiteral("saveUserProfiles")));
    const UserCleaningProfile& saved = programs->getProfile(0);
    QCOMPARE(saved.getAlarmDays(), 64);
    // 22 * 3600 + 15 * 60 = 80100 seconds comes back as 22:15, so hours and minutes both survive
    // the way there and back.
    QCOMPARE(saved.getAlarmTime(), QTime(22, 15));
    QCOMPARE(saved.getForceTime(), QTime(23, 0));
    QCOMPARE(saved.getAlarmInterval(), 5);
    QVERIFY(!saved.getActive());
}

// Deleting works on the selected row. Without a selection no delete call reaches the manager, and
// after a deletion the selection is cleared.
void TestCleaningViewController::deleteUserProgram()
{
    UserCleaningProfileManager* programs = manager->getUserCleaningProfileManager();
    programs->addProfile(program(QStringLiteral("A"), 1));
    programs->addProfile(program(QStringLiteral("B"), 2));
    emit manager->userProfilesChanged();

    emit controller->deleteClicked();
    QVERIFY(manager->calls.filter(QStringLiteral("delete")).isEmpty());

    // Selects the last of the two rows. Once it is gone row 1 does not exist any more, so a
    // selection left at 1 would point past the end of the list.
    emit controller->itemSelected(1);
    emit controller->deleteClicked();
    QCOMPARE(manager->calls.filter(QStringLiteral("delete")), QStringList{QStringLiteral("deleteUserCleaningProfile 1")});
    QCOMPARE(programs->getNumOfProfiles(), 1);
    QCOMPARE(controller->getNumOfUserProfiles(), 1);
    QCOMPARE(controller->userProfileModel()->getSelectedProfile(), -1);
    // The schedule edit no longer points at a program.
    controller->saveSchedule();
    QVERIFY(!manager->calls.contains(QStringLiteral("saveUserProfiles")));
}

// A start asked for elsewhere loads its own program; when it does not come
// to that start, the screen's choice is loaded again, so Start runs what the
// screen shows. A cleaning that starts answers the request too.
void TestCleaningViewController::droppedStartRequestLoadsTheChoiceAgain_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("choice"); // the special program, or the user program's row
    QTest::addColumn<QString>("reloaded");

    QTest::newRow("automatic") << 2 << -1 << "loadProfile 4 0";
    QTest::newRow("special") << 3 << 2 << "loadProfile 13 0";
    QTest::newRow("a user program chosen") << 1 << 1 << "loadProfile 6 2";
    QTest::newRow("no user program chosen") << 1 << -1 << QString();
}

void TestCleaningViewController::droppedStartRequestLoadsTheChoiceAgain()
{
    QFETCH(int, tab);
    QFETCH(int, choice);
    QFETCH(QString, reloaded);

    manager->getUserCleaningProfileManager()->addProfile(program(QStringLiteral("Noon"), 5));
    manager->getUserCleaningProfileManager()->addProfile(program(QStringLiteral("Night"), 6, 2));
    manager->saveUserProfiles();
    emit controller->tabSelected(tab);
    if (tab == 3) {
        emit controller->specialProfileSelected(choice);
    } else if (tab == 1) {
        emit controller->itemSelected(choice);
    } else {
        // The automatic tab is the one the controller starts on, so selecting it above did nothing
        // and its defaults were not applied. The levels have to be chosen here one by one, and 1
        // with 2 gives type 4.
        emit controller->soilingLevelSelected(1);
        emit controller->detergentLevelSelected(2);
    }

    QSignalSpy changed(controller.get(), &CleaningViewController::startRequestedChanged);
    // Type 10 with drying is not the expected load of any row, so it cannot be mistaken for the
    // screen's choice being loaded again.
    manager->loadProfile(CleaningProfile::Type(10), CleaningProfile::Drying);
    manager->requestStart();
    QVERIFY(controller->isStartRequested());
    // Taking the request clears the flag. The drop further down arrives when the flag is already
    // off and still has to load the choice again.
    emit controller->startRequestTaken();
    QVERIFY(!controller->isStartRequested());
    QCOMPARE(changed.size(), 2);

    // Forgets the loads of the setup and of the request, so the comparison below sees only what
    // the drop itself loads.
    manager->calls.clear();
    emit controller->startRequestDropped();
    QCOMPARE(manager->loads(), reloaded.isEmpty() ? QStringList() : QStringList{reloaded});

    manager->requestStart();
    QVERIFY(controller->isStartRequested());
    emit manager->cleaningStarted();
    QVERIFY(!controller->isStartRequested());
}

// The compact choices depend on each other. Picking a level sets detergent and shining to 1,
// picking the water flush type sets the level and detergent back to 0, and picking a level again
// leaves the water flush.
void TestCleaningViewController::compactChoices()
{
    QSignalSpy type(controller.get(), &CleaningViewController::tolkCleaningTypeChanged);
    QSignalSpy detergent(controller.get(), &CleaningViewController::tolkDetergentLevelChanged);
    emit controller->tolkCleaningLevelSelected(2);
    QCOMPARE(controller->getTolkDetergentLevel(), 1);
    QCOMPARE(controller->getTolkShiningLevel(), 1);
    // The sum is 35, the type held by the manager for level 2 with detergent 1 and shining 1.
    QCOMPARE(int(manager->getCurrentProfile()->getType()), 2 * 12 + 3 + 1 + 7);
    emit controller->tolkDetergentLevelSelected(3);
    QCOMPARE(manager->getCurrentProfile()->getTolkDetergentLevel(), 3);
    emit controller->tolkShiningLevelSelected(0);
    QCOMPARE(manager->getCurrentProfile()->getTolkShiningLevel(), 0);
    // None of the level choices so far has left the cleaning type at anything but 0, so its change
    // has not been announced.
    QCOMPARE(type.size(), 0);

    emit controller->tolkCleaningTypeSelected(2);
    QVERIFY(manager->getCurrentProfile()->isTolkWaterFlush());
    QCOMPARE(controller->getTolkCleaningType(), 2);
    QCOMPARE(controller->getTolkCleaningLevel(), 0);
    QCOMPARE(detergent.last().first().toInt(), 0);
    // A level cannot stand next to the water flush type, so the type falls back to 0 and this time
    // it is announced.
    emit controller->tolkCleaningLevelSelected(1);
    QCOMPARE(controller->getTolkCleaningType(), 0);
    QCOMPARE(type.last().first().toInt(), 0);
}

// The status model repeats what the manager signals. The two spies show a difference: a step index
// is passed on only when it changes, a remaining time every time it arrives.
void TestCleaningViewController::statusModelFollowsTheManager()
{
    CleaningStatusModel* status = controller->statusModel();
    QCOMPARE(status->getCurrentStepIndex(), 0);
    QVERIFY(status->isStoppable());
    QSignalSpy step(status, &CleaningStatusModel::currentStepIndexChanged);
    QSignalSpy remaining(status, &CleaningStatusModel::currentRemainingTimeChanged);
    emit manager->stepIndexChanged(0); // unchanged: not told
    emit manager->stepIndexChanged(3);
    emit manager->remainingTimeChanged(50);
    emit manager->remainingTimeChanged(50); // told every time
    emit manager->isStoppableChanged(false);
    emit manager->isForcedRinseNeededChanged(true);
    emit manager->isCleaningProblemChanged(true);
    emit manager->totalTimeChanged(900);
    QCOMPARE(step.size(), 1);
    QCOMPARE(remaining.size(), 2);
    QCOMPARE(status->getCurrentStepIndex(), 3);
    QCOMPARE(status->getCurrentRemainingTime(), 50);
    QVERIFY(!status->isStoppable());
    QVERIFY(status->isForcedRinseNeeded());
    QVERIFY(status->isCleaningProblem());
    QCOMPARE(status->getTotalTime(), 900);
    // No number of steps was signalled in this test, so it still has its starting value.
    QCOMPARE(status->getNumberOfSteps(), 0);
}

void TestCleaningViewController::modelsPassTheTester()
{
    UserCleaningProfileModel* model = controller->userProfileModel();
    // The tester checks the model whenever it signals a change and reports a broken rule as a test
    // failure. It is created before any row exists so that the filling, the selections and the
    // removal below are all watched.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    UserCleaningProfileManager* programs = manager->getUserCleaningProfileManager();
    for (const char* name : {"A", "B", "C"})
        programs->addProfile(program(QLatin1String(name), 4));
    // The programs are added behind the model's back. It takes them over on this signal, as it
    // does the removal further down.
    emit manager->userProfilesChanged();
    QCOMPARE(model->rowCount(), 3);
    QSignalSpy data(model, &QAbstractItemModel::dataChanged);
    model->selectItem(1);
    model->selectItem(2);
    // Moving the selection touches two rows, the one that loses it and the one that gets it. The
    // first selection had no old row and sent one signal, hence 1 + 2 = 3.
    QCOMPARE(data.size(), 3); // row 1; then rows 1 and 2
    QVERIFY(model->isSelected());
    QCOMPARE(model->data(model->index(2), UserCleaningProfileModel::IsSelectedRole).toBool(), true);
    QCOMPARE(model->data(model->index(0), UserCleaningProfileModel::NameRole).toString(), QStringLiteral("A"));
    // The time is the duration of the program's type, here 1000 + 4 from init().
    QCOMPARE(model->data(model->index(0), UserCleaningProfileModel::TimeInSecondsRole).toInt(), 1004);
    QCOMPARE(model->data(model->index(0), UserCleaningProfileModel::ImageRole).toString(),
             QStringLiteral("qrc:/cleaningPrograms/water.png"));
    QVERIFY(!model->data(model->index(0), Qt::DisplayRole).isValid());
    // The roles start at 256, which is Qt::UserRole. The numbers are checked as well as the names,
    // so putting a new role in front of these would fail here.
    QCOMPARE(model->roleNames().value(256), QByteArray("name"));
    QCOMPARE(model->roleNames().value(259), QByteArray("image"));
    programs->removeProfile(0);
    emit manager->userProfilesChanged();
    QCOMPARE(model->rowCount(), 2);
    // Row 2 was selected and two rows are left, so the old index would lie outside the list. The
    // model has to drop the selection when the programs change.
    QVERIFY(!model->isSelected());
}

// The class with Q_OBJECT is declared in a source file and not in a header, so its moc file has to
// be included below, after the class.
KAVREL_TEST_GUILESS_MAIN(TestCleaningViewController)
#include "tst_cleaningviewcontroller.moc"
