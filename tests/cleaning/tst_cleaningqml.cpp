// The cleaning pages in QML over the real controller and cleaning manager
// (board, door and errors played by the test): the pages load without a
// warning, the main page offers cleaning only where the forced rinse
// exists, a cleaning is walked from Start through an add request to its
// end, the service cancel asks for a service code, and the settings page
// switches choices off. With KAVREL_CLEANING_SCREENSHOTS set to a folder,
// every state is saved there upright and turned.

#include "CleaningRig.h"
#include "StateWait.h"
#include "ControllerWithSettings.h"
#include "LayoutCheck.h"
#include "Panel.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"

#include "cleaning/CleaningViewController.h"
#include "cleaning/UserCleaningProfileManager.h"
#include "cleaning/UserCleaningProfileScheduler.h"
#include "core/BaseDomainModel.h"
#include "core/NotificationManager.h"
#include "core/NotificationViewController.h"
#include "core/OvenSound.h"
#include "core/SettingsFromFilesystem.h"
#include "core/SoundPlayerDummy.h"
#include "core/UtilitiesInitializer.h"
#include "oven/OvenViewController.h"
#include "sib/BoardModel.h"
#include "sib/RecordWindow.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>

using namespace ProfileFiles;
using namespace QmlTestSupport;

namespace {

// The page margin (Theme.margin), kept below an item scrolled into view.
constexpr qreal pageMargin = 16;

// The notification controller as the cleaning page uses it.
class FakeNotices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isDeviceBusy READ isDeviceBusy CONSTANT)
    Q_PROPERTY(int showCleaningDialog READ level CONSTANT)
public:
    bool isDeviceBusy() const { return false; }
    int level() const { return 0; }
    int notices = 0;
    int stops = 0;
    Q_INVOKABLE void setShowCleaningDialog(int) {}
signals:
    void notifyNotice();
    void stop();
    void startCleaning();
};

void writeProgramSet()
{
    ProfileStep run;
    run.duration = 600;
    run.restorePoint = true;
    ProfileStep dosing = run;
    dosing.detergent = 1;
    QVERIFY(write(QStringLiteral("e2l11011.mld"), program({run, dosing, run})));
    ProfileStep flasks;
    flasks.type = 7;
    flasks.duration = 1;
    ProfileStep descaler = flasks;
    descaler.type = 8;
    QVERIFY(write(QStringLiteral("me1011.cln"), program({run, flasks, dosing, descaler, run})));
    QVERIFY(write(QStringLiteral("fe1011.cln"), program({run})));
    QVERIFY(write(QStringLiteral("we1011.cln"), program({run})));
    // Special program 3: steps of a type the board does not know only.
    ProfileStep unknown = run;
    unknown.type = 99;
    QVERIFY(write(QStringLiteral("ce1011.sld"), program({unknown, unknown})));
}

} // namespace

class TestCleaningQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mainPageOffersCleaningWithForcedRinse_data();
    void mainPageOffersCleaningWithForcedRinse();
    void tabsAndChoices();
    void walkStartAddRequestFinish();
    void scheduledStartAsksToRemoveTheFood();
    void stopAsksFirst();
    void stopQuestionFollowsTheRun();
    void runTheOvenStoppedIsInterrupted_data();
    void runTheOvenStoppedIsInterrupted();
    void rinseAfterABoardResetSaysWhy();
    void stopTheOvenDoesNotShowSaysSo_data();
    void stopTheOvenDoesNotShowSaysSo();
    void serviceCancelAsksForServiceCode();
    void userProgramsAndSchedule();
    void settingsPageSwitchesOff();
    void failedSavesSaySo_data();
    void failedSavesSaySo();
    void turnedPanel();
    void widePanel();

private:
    // Shows the panel on the cleaning screen.
    void showCleaning();
    // From the cleaning screen: regular cleaning, level 1, started and
    // running its first step.
    void startRegularLevel1();
    QQuickItem* item(const char* name) const { return panel->item(QLatin1String(name)); }
    bool click(const char* name) { return touch(item(name)); }
    // Scrolls the item into view, waits for dialogs still fading out (they
    // take touches until they are gone), and touches it.
    bool touch(QQuickItem* target);
    void settle();
    QString uiState() const { return controller->getUiState(); }
    // Renders the panel, checks it, and keeps a picture when asked to.
    void shoot(const QString& name);
    // The panel mounted turned, once a frame of it is drawn.
    void turn();

    std::unique_ptr<UtilitiesInitializer> utilities;
    std::unique_ptr<CleaningRig> rig;
    std::unique_ptr<SettingsFromFilesystem> settings;
    std::unique_ptr<CleaningViewController> controller;
    std::unique_ptr<OvenViewController> ovenController;
    std::unique_ptr<FakeNotices> notices;
    std::unique_ptr<Panel> panel;
    QString shots;
};

void TestCleaningQml::initTestCase()
{
    prepare();
    utilities = std::make_unique<UtilitiesInitializer>();
    shots = qEnvironmentVariable("KAVREL_CLEANING_SCREENSHOTS");
}

void TestCleaningQml::init()
{
    rig = std::make_unique<CleaningRig>();
    writeProgramSet();
    rig->configure();
    rig->manager->init();
    settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    controller = std::make_unique<ControllerWithSettings>(rig->manager.get(), settings.get());
    controller->reconfigure(*settings);
    controller->setUserManager(nullptr);
    ovenController = std::make_unique<OvenViewController>(*rig->oven);
    notices = std::make_unique<FakeNotices>();
    connect(notices.get(), &FakeNotices::notifyNotice, this, [this] { ++notices->notices; });
    connect(notices.get(), &FakeNotices::stop, this, [this] { ++notices->stops; });
    panel = std::make_unique<Panel>();
    controller->setUserManager(&panel->users);
}

void TestCleaningQml::cleanup()
{
    QMLTEST_VERIFY_NO_WARNINGS();
    panel.reset();
    notices.reset();
    ovenController.reset();
    controller.reset();
    settings.reset();
    rig.reset();
}

void TestCleaningQml::showCleaning()
{
    QVERIFY(panel->load(Panel::mainUrl(), {{QStringLiteral("cleaningViewController"), controller.get()},
                                           {QStringLiteral("ovenViewController"), ovenController.get()},
                                           {QStringLiteral("notification"), notices.get()}}));
    QVERIFY(click("cleaningButton"));
    QCOMPARE(panel->pageName(), QStringLiteral("cleaningPage"));
    QVERIFY(controller->isInScreen());
}

void TestCleaningQml::startRegularLevel1()
{
    showCleaning();
    QVERIFY(click("soilingLevel1"));
    QVERIFY(click("detergentLevel2"));
    QVERIFY(click("startButton"));
    rig->link.door(true);
    rig->link.door(false);
    rig->link.board(1, 600);
    QVERIFY(rig->manager->isRunning());
}

void TestCleaningQml::settle()
{
    for (QQuickItem* i : allItems(panel->root())) {
        const QVariant opened = i->property("opened");
        if (!opened.isValid())
            continue;
        if (opened.toBool())
            QTRY_COMPARE_WITH_TIMEOUT(i->opacity(), qreal(1), StateWaitMs);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!i->isVisible(), StateWaitMs);
    }
}

bool TestCleaningQml::touch(QQuickItem* target)
{
    if (!target || !target->isEnabled())
        return false;
    settle();
    // Positioners place items that just appeared while a frame is prepared.
    renderFrame(panel->view.get());
    for (QQuickItem* up = target->parentItem(); up; up = up->parentItem()) {
        if (!up->inherits("QQuickFlickable"))
            continue;
        auto* content = up->property("contentItem").value<QQuickItem*>();
        const QPointF at = target->mapToItem(content, QPointF(0, 0));
        const qreal height = up->height();
        const qreal contentY = up->property("contentY").toReal();
        if (at.y() < contentY || at.y() + target->height() > contentY + height) {
            const qreal most = qMax(0.0, up->property("contentHeight").toReal() - height);
            up->setProperty("contentY", qBound(0.0, at.y() + target->height() - height + pageMargin, most));
        }
        break;
    }
    renderFrame(panel->view.get());
    tap(panel->view.get(), target);
    return true;
}

void TestCleaningQml::shoot(const QString& name)
{
    settle();
    const QImage frame = renderFrame(panel->view.get());
    QVERIFY(!frame.isNull());
    const QStringList problems = LayoutCheck::problems(panel->any(QStringLiteral("appWindow")));
    QVERIFY2(problems.isEmpty(), qPrintable(name + QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
    if (!shots.isEmpty())
        QVERIFY(frame.save(QDir(shots).filePath(name + QStringLiteral(".png"))));
}

void TestCleaningQml::turn()
{
    QSignalSpy swapped(panel->view.get(), &QQuickWindow::frameSwapped);
    panel->view->rootContext()->setContextProperty(QStringLiteral("systemRotation"), true);
    QTRY_COMPARE_WITH_TIMEOUT(panel->view->size(), QSize(800, 480), StateWaitMs);
    panel->view->update();
    QTRY_VERIFY_WITH_TIMEOUT(!swapped.isEmpty(), StateWaitMs);
}

void TestCleaningQml::mainPageOffersCleaningWithForcedRinse_data()
{
    QTest::addColumn<bool>("rinseFile");
    QTest::newRow("forced rinse installed") << true;
    QTest::newRow("no forced rinse") << false;
}

void TestCleaningQml::mainPageOffersCleaningWithForcedRinse()
{
    QFETCH(bool, rinseFile);
    if (!rinseFile) {
        QVERIFY(QFile::remove(QStringLiteral("cleaningProfiles/fe1011.cln")));
        rig->configure();
    }
    QVERIFY(panel->load(Panel::mainUrl(), {{QStringLiteral("cleaningViewController"), controller.get()}}));
    QCOMPARE(panel->item(QStringLiteral("cleaningButton")) != nullptr, rinseFile);
    QQuickItem* cookbook = item("cookbookButton");
    QVERIFY(cookbook);
    // Alone, the cookbook takes the row.
    QCOMPARE(cookbook->width() > panel->root()->width() / 2, !rinseFile);
}

void TestCleaningQml::tabsAndChoices()
{
    showCleaning();
    // Nothing chosen yet: Start says why it waits.
    QVERIFY(!item("startButton")->isEnabled());
    QVERIFY(!panel->text(QStringLiteral("startHint")).isEmpty());
    shoot(QStringLiteral("cleaning-automatic-empty"));

    QVERIFY(click("soilingLevel1"));
    QVERIFY(click("detergentLevel2"));
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 4);
    QVERIFY(item("startButton")->isEnabled());
    QCOMPARE(panel->text(QStringLiteral("startHint")), QString());
    QVERIFY(click("steamDisinfection"));
    QCOMPARE(int(rig->manager->getCurrentProfile()->getOptions()), 1);
    shoot(QStringLiteral("cleaning-automatic"));

    QVERIFY(click("waterFlush"));
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 12);
    QVERIFY(!item("soilingLevel1")->isEnabled());
    shoot(QStringLiteral("cleaning-water-flush"));

    QVERIFY(click("tab3"));
    QCOMPARE(controller->getSelectedTab(), 3);
    QVERIFY(!item("startButton")->isEnabled());
    QVERIFY(click("special4"));
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 15);
    shoot(QStringLiteral("cleaning-special"));

    QVERIFY(click("tab1"));
    QVERIFY(item("noPrograms"));
    shoot(QStringLiteral("cleaning-my-programs-empty"));

    // A program not installed on this oven, or one whose steps the board
    // cannot run: Start says so, and no duration is shown.
    QVERIFY(click("tab3"));
    for (const char* special : {"special2", "special3"}) {
        QVERIFY(click(special));
        QVERIFY2(!item("startButton")->isEnabled(), special);
        QVERIFY2(panel->text(QStringLiteral("startHint")).contains(QLatin1String("not installed")), special);
        QVERIFY2(!item("totalTime"), special);
    }
    shoot(QStringLiteral("cleaning-special-not-installed"));
}

void TestCleaningQml::walkStartAddRequestFinish()
{
    showCleaning();
    QVERIFY(click("tab3"));
    QVERIFY(click("special4"));
    QVERIFY(click("startButton"));
    QVERIFY(panel->opened(QStringLiteral("removeFoodDialog")));
    QCOMPARE(notices->notices, 1);
    shoot(QStringLiteral("cleaning-remove-food"));
    QVERIFY(rig->link.records.isEmpty());

    // Food out, door closed: the cleaning starts.
    rig->link.door(true);
    QVERIFY(panel->opened(QStringLiteral("removeFoodDialog")));
    rig->link.door(false);
    QVERIFY(!panel->opened(QStringLiteral("removeFoodDialog")));
    QCOMPARE(notices->stops, 1);
    QCOMPARE(rig->link.records.size(), 1);
    QCOMPARE(uiState(), QStringLiteral("progress"));
    rig->link.board(1, 300);
    QVERIFY(item("progressPanel"));
    QVERIFY(item("stopButton"));
    shoot(QStringLiteral("cleaning-progress"));

    // The add request: a dialog, confirmed on the panel.
    rig->link.board(3, 0);
    QCOMPARE(uiState(), QStringLiteral("addDetergent"));
    QVERIFY(panel->opened(QStringLiteral("stateDialog")));
    shoot(QStringLiteral("cleaning-add-detergent"));
    QVERIFY(touch(QmlTestSupport::findVisibleItem(item("stateDialog"), QStringLiteral("acceptButton"))));
    QCOMPARE(rig->link.processWords(), (QList<int>{0, 7, 0}));
    QCOMPARE(uiState(), QStringLiteral("progress"));
    QVERIFY(!panel->opened(QStringLiteral("stateDialog")));

    // Detergent dosed: stopping now means a forced rinse; the stop asks so.
    rig->link.board(1, 200);
    QVERIFY(rig->manager->isForcedRinseNeeded());
    rig->link.board(3, 0);
    QCOMPARE(uiState(), QStringLiteral("addRinse"));
    shoot(QStringLiteral("cleaning-add-care"));
    QVERIFY(touch(QmlTestSupport::findVisibleItem(item("stateDialog"), QStringLiteral("acceptButton"))));
    rig->link.board(1, 100);
    rig->link.board(5, 0);
    QCOMPARE(uiState(), QStringLiteral("finished"));
    QVERIFY(panel->opened(QStringLiteral("stateDialog")));
    shoot(QStringLiteral("cleaning-finished"));
    QVERIFY(touch(QmlTestSupport::findVisibleItem(item("stateDialog"), QStringLiteral("acceptButton"))));
    QCOMPARE(rig->link.records.last(), SibAdapter::CleaningProcess::createStopCleaning());
    QCOMPARE(uiState(), QStringLiteral("normal"));
    QVERIFY(item("tabs"));
}

// The scheduler's reminder over the real notifications: its Start opens the
// cleaning screen on the remove-food step, and only the door closed after it
// starts the program; given up there, the screen's own choice is what Start
// runs.
void TestCleaningQml::scheduledStartAsksToRemoveTheFood()
{
    UserCleaningProfile evening;
    evening.setName(QStringLiteral("Evening"));
    evening.setAlarmDays(UserCleaningProfile::AllDays);
    evening.setAlarmTime(QTime(6, 0));
    evening.setForceTime(QTime(7, 0));
    evening.setAlarmInterval(10);
    evening.setCleaningProfileId(15);
    evening.setOptions(0);
    evening.setActive(true);
    rig->manager->getUserCleaningProfileManager()->addProfile(evening);

    BaseDomainModel model;
    OvenSound sound(new SoundPlayerDummy(&model), nullptr);
    NotificationManager notifications(&sound, new ManualTimer, nullptr);
    NotificationViewController reminders(&notifications, model.getTaskNotification());
    QDateTime now(QDate(2024, 3, 4), QTime(5, 59));
    auto* timer = new ManualTimer;
    auto* scheduler = new UserCleaningProfileScheduler(rig->manager.get(), &notifications, [&now] { return now; }, timer);
    model.addManager(scheduler);
    scheduler->init();
    QCoreApplication::processEvents();

    // The view goes before the objects it shows.
    const auto dropView = qScopeGuard([this] { panel->view.reset(); });
    QVERIFY(panel->load(Panel::mainUrl(), {{QStringLiteral("cleaningViewController"), controller.get()},
                                           {QStringLiteral("ovenViewController"), ovenController.get()},
                                           {QStringLiteral("notification"), &reminders}}));
    // The clock runs to the next reminder; its dialog opens.
    const auto remind = [&] {
        now = now.addMSecs(timer->interval());
        return timer->fire() && QTest::qWaitFor([this] { return panel->opened(QStringLiteral("cleaningDialog")); });
    };
    QVERIFY(remind());
    shoot(QStringLiteral("cleaning-scheduled-reminder"));
    QVERIFY(touch(findVisibleItem(item("cleaningDialog"), QStringLiteral("acceptButton"))));
    QCOMPARE(panel->pageName(), QStringLiteral("cleaningPage"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->opened(QStringLiteral("removeFoodDialog")), StateWaitMs);
    QVERIFY(rig->link.records.isEmpty());
    QVERIFY(!rig->manager->isRunning());
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 15);
    shoot(QStringLiteral("cleaning-scheduled-remove-food"));

    // Given up: Start runs what the screen shows, not the program asked for.
    QVERIFY(touch(item("removeFoodCancel")));
    QVERIFY(!panel->opened(QStringLiteral("removeFoodDialog")));
    QVERIFY(click("soilingLevel1"));
    QVERIFY(click("detergentLevel2"));
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 4);
    QVERIFY(rig->link.records.isEmpty());
    // One that does not run on this oven is refused; the banner says why.
    emit rig->manager->cleaningStartFailed();
    QCOMPARE(panel->any(QStringLiteral("warningBanner"))->property("message").toString(),
             QStringLiteral("This program is not installed on this oven."));
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 4);

    // The next reminder, on a panel mounted turned, accepted: the door
    // closed after the food is out starts the scheduled program.
    panel->view->rootContext()->setContextProperty(QStringLiteral("systemRotation"), true);
    QVERIFY(remind());
    shoot(QStringLiteral("cleaning-scheduled-reminder-rotated"));
    QVERIFY(touch(findVisibleItem(item("cleaningDialog"), QStringLiteral("acceptButton"))));
    QTRY_VERIFY_WITH_TIMEOUT(panel->opened(QStringLiteral("removeFoodDialog")), StateWaitMs);
    QVERIFY(rig->link.records.isEmpty());
    shoot(QStringLiteral("cleaning-scheduled-remove-food-rotated"));
    rig->link.door(true);
    QVERIFY(rig->link.records.isEmpty());
    rig->link.door(false);
    QVERIFY(!panel->opened(QStringLiteral("removeFoodDialog")));
    QVERIFY(rig->manager->isRunning());
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 15);
    QCOMPARE(rig->link.records.size(), 1);
    QCOMPARE(uiState(), QStringLiteral("progress"));
}

// Detergent is in when the board is reset: the forced rinse follows, and
// the page tells why the cleaning did not run to its end with the rinse's
// end, until the cook confirms it.
void TestCleaningQml::rinseAfterABoardResetSaysWhy()
{
    startRegularLevel1();
    rig->link.board(3, 0);
    rig->link.board(1, 600);
    QVERIFY(rig->manager->isForcedRinseNeeded());
    rig->link.reportReset();
    rig->boardFor(0, 500);
    QVERIFY(rig->manager->isForcedRinsing());
    QCOMPARE(controller->getEndedUnasked(), int(CleaningViewController::BoardReset));
    rig->link.board(1, 500);
    QVERIFY(item("progressPanel"));
    rig->link.board(5, 0);
    QCOMPARE(uiState(), QStringLiteral("finished"));
    QVERIFY(panel->opened(QStringLiteral("stateDialog")));
    QQuickItem* dialog = item("stateDialog");
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Rinsing finished"));
    QVERIFY2(dialog->property("text").toString().startsWith(QLatin1String("The oven's control board has restarted. The "
                                                                          "cleaning did not run to its end.")),
             qPrintable(dialog->property("text").toString()));
    shoot(QStringLiteral("cleaning-rinse-after-reset"));
    QVERIFY(touch(findVisibleItem(dialog, QStringLiteral("acceptButton"))));
    QCOMPARE(uiState(), QStringLiteral("normal"));
    QCOMPARE(controller->getEndedUnasked(), int(CleaningViewController::NotUnasked));
}

void TestCleaningQml::stopAsksFirst()
{
    startRegularLevel1();
    rig->link.board(3, 0);
    rig->link.board(1, 600);
    QVERIFY(click("stopButton"));
    QVERIFY(panel->opened(QStringLiteral("stopDialog")));
    shoot(QStringLiteral("cleaning-stop"));
    QVERIFY(touch(QmlTestSupport::findVisibleItem(item("stopDialog"), QStringLiteral("acceptButton"))));
    // Dosed already: the forced rinse replaces the run, and cannot be left.
    QVERIFY(rig->manager->isForcedRinsing());
    rig->link.board(1, 500);
    QCOMPARE(uiState(), QStringLiteral("forcedRinse"));
    QVERIFY(item("progressPanel"));
    QVERIFY(!item("stopButton"));
    QVERIFY(!item("backButton"));
    QVERIFY(!item("homeButton")->isEnabled());
    shoot(QStringLiteral("cleaning-forced-rinse"));
}

// The cook taps Stop while the run can still be stopped, and the run comes
// to where it no longer can before the answer: the question says so and
// offers only to go on; a stop the manager refuses all the same is told in
// the banner. Nothing is cancelled either way.
void TestCleaningQml::stopQuestionFollowsTheRun()
{
    startRegularLevel1();
    QSignalSpy canceled(rig->manager.get(), &CleaningManager::cleaningCanceled);
    // The last step, more left than the rinse takes (600 s).
    rig->link.board(3, 0);
    rig->link.board(1, 600);
    rig->link.board(3, 0);
    rig->link.board(1, 900);
    QVERIFY(click("stopButton"));
    QVERIFY(panel->opened(QStringLiteral("stopDialog")));
    QQuickItem* dialog = item("stopDialog");
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Stop the cleaning?"));
    QVERIFY(findVisibleItem(dialog, QStringLiteral("rejectButton")));

    rig->link.board(1, 600);
    QVERIFY(!rig->manager->isStoppable());
    QVERIFY(panel->opened(QStringLiteral("stopDialog")));
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("The cleaning can no longer be stopped"));
    QCOMPARE(dialog->property("text").toString(),
             QStringLiteral("Less time is left than the rinse after a stop would take, so the cleaning runs to its "
                            "end."));
    QVERIFY(!findVisibleItem(dialog, QStringLiteral("rejectButton")));
    shoot(QStringLiteral("cleaning-stop-too-late"));
    turn();
    shoot(QStringLiteral("cleaning-stop-too-late-rotated"));
    const int records = rig->link.records.size();
    QVERIFY(touch(findVisibleItem(dialog, QStringLiteral("acceptButton"))));
    QVERIFY(!panel->opened(QStringLiteral("stopDialog")));
    QCOMPARE(rig->link.records.size(), records);
    QVERIFY(rig->manager->isRunning());
    QCOMPARE(canceled.count(), 0);

    // A stop that reaches the manager too late.
    emit controller->cancelClicked();
    QCOMPARE(panel->any(QStringLiteral("warningBanner"))->property("message").toString(),
             QStringLiteral("The cleaning can no longer be stopped: it runs to its end."));
    shoot(QStringLiteral("cleaning-stop-refused-rotated"));
    QCOMPARE(rig->link.records.size(), records);
    QCOMPARE(canceled.count(), 0);
}

void TestCleaningQml::runTheOvenStoppedIsInterrupted_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("why");
    QTest::newRow("the board reset") << true << "The oven's control board has restarted.";
    QTest::newRow("the records given up") << false << "The oven's control board did not take the panel's orders.";
}

// The board shows the water flush no more (it was reset), or takes none of
// its records until the panel gives the run up: the page says the oven
// stopped the cleaning and why, Home works, and once confirmed Start runs
// what the screen shows.
void TestCleaningQml::runTheOvenStoppedIsInterrupted()
{
    QFETCH(bool, reset);
    QFETCH(QString, why);

    showCleaning();
    QVERIFY(click("waterFlush"));
    QVERIFY(click("startButton"));
    rig->link.door(true);
    if (!reset)
        rig->link.failCleaningWrites = 50;
    rig->link.door(false);
    if (reset) {
        rig->link.board(1, 600);
        QVERIFY(rig->manager->isRunning());
        QCOMPARE(uiState(), QStringLiteral("progress"));
        // The board's flag tells the reset.
        rig->link.reportReset();
        rig->boardFor(0, 500);
    } else {
        // Three tries a window apart, given up a lag after the last.
        rig->boardFor(0, RecordWindow::MaxTries * RecordWindow::WindowMs + BoardModel::MaxLagMs + 1000);
        // The board takes writes again: the give-up's stop, gone again, is
        // shown.
        rig->link.failCleaningWrites = 0;
        rig->boardFor(0, BoardModel::MaxLagMs + 500);
    }
    QVERIFY(controller->isInterrupted());
    QVERIFY(!rig->manager->holdsOven());
    QCOMPARE(uiState(), QStringLiteral("normal"));
    QVERIFY(panel->opened(QStringLiteral("stateDialog")));
    QQuickItem* dialog = item("stateDialog");
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Cleaning interrupted"));
    QCOMPARE(dialog->property("text").toString(),
             why + QStringLiteral(" The oven stopped the cleaning. It did not run to its end: the oven is not clean."));
    QVERIFY(panel->any(QStringLiteral("homeButton"))->isEnabled());
    const QString shot = reset ? QStringLiteral("cleaning-interrupted") : QStringLiteral("cleaning-given-up");
    shoot(shot);
    turn();
    shoot(shot + QStringLiteral("-rotated"));

    QVERIFY(touch(findVisibleItem(dialog, QStringLiteral("acceptButton"))));
    QVERIFY(!panel->opened(QStringLiteral("stateDialog")));
    QVERIFY(!controller->isInterrupted());
    QVERIFY(item("tabs"));
    // The screen's choice is loaded again, not the program the oven stopped.
    QCOMPARE(int(rig->manager->getCurrentProfile()->getType()), 4);
    QVERIFY(item("startButton")->isEnabled());
    QVERIFY(click("homeButton"));
    QVERIFY(panel->pageName() != QLatin1String("cleaningPage"));
}

void TestCleaningQml::stopTheOvenDoesNotShowSaysSo_data()
{
    QTest::addColumn<bool>("turned");
    QTest::newRow("upright") << false;
    QTest::newRow("turned") << true;
}

// The oven does not show the cook's stop: the page keeps the run with its
// Stop, and once a window has passed says that the panel keeps telling the
// oven; Stop again says the same and sends nothing new. The end of a
// finished run the oven does not show: the programs come back, and Start
// waits, saying why. Once the oven shows it, the page is as after any end.
void TestCleaningQml::stopTheOvenDoesNotShowSaysSo()
{
    QFETCH(bool, turned);
    const QString suffix = turned ? QStringLiteral("-rotated") : QString();
    startRegularLevel1();
    if (turned)
        turn();
    rig->link.failCleaningWrites = 100;
    QVERIFY(click("stopButton"));
    QVERIFY(panel->opened(QStringLiteral("stopDialog")));
    QVERIFY(touch(findVisibleItem(item("stopDialog"), QStringLiteral("acceptButton"))));
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Canceled));
    QVERIFY(!panel->text(QStringLiteral("runNote")).contains(QLatin1String("has not shown")));
    rig->boardFor(3, 3000, 0);
    QVERIFY(controller->isEndUnseen());
    QVERIFY(item("progressPanel"));
    QVERIFY(item("stopButton"));
    QCOMPARE(panel->text(QStringLiteral("runNote")),
             QStringLiteral("The oven has not shown the stop yet. The panel keeps telling it to stop."));
    const int records = rig->link.records.size();
    QVERIFY(click("stopButton"));
    QVERIFY(touch(findVisibleItem(item("stopDialog"), QStringLiteral("acceptButton"))));
    QCOMPARE(panel->any(QStringLiteral("warningBanner"))->property("message").toString(),
             QStringLiteral("The cleaning is being stopped. The panel keeps telling the oven until it shows it."));
    QCOMPARE(rig->link.records.size(), records);
    shoot(QStringLiteral("cleaning-stop-not-shown") + suffix);
    rig->link.failCleaningWrites = 0;
    rig->boardFor(3, 3000, 0);
    rig->link.board(0, 0);
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(!controller->isEndUnseen());
    QVERIFY(item("tabs"));
    QVERIFY(item("startButton")->isEnabled());

    // A water flush runs to its end; its end, confirmed, does not show.
    QVERIFY(click("waterFlush"));
    QVERIFY(click("startButton"));
    rig->link.door(true);
    rig->link.door(false);
    rig->link.board(1, 600);
    rig->link.board(5, 0);
    QVERIFY(panel->opened(QStringLiteral("stateDialog")));
    rig->link.failCleaningWrites = 100;
    QVERIFY(touch(findVisibleItem(item("stateDialog"), QStringLiteral("acceptButton"))));
    QCOMPARE(rig->manager->getCleaningState(), int(CleaningManager::Idle));
    QVERIFY(item("tabs"));
    rig->boardFor(5, 3000, 0);
    QVERIFY(controller->isEndUnseen());
    QVERIFY(rig->manager->holdsOven());
    QVERIFY(!item("startButton")->isEnabled());
    QCOMPARE(panel->text(QStringLiteral("startHint")),
             QStringLiteral("The oven has not shown the cleaning stopped yet. The panel keeps telling it; cooking and "
                            "cleaning can start once it has."));
    shoot(QStringLiteral("cleaning-end-not-shown") + suffix);
    rig->link.failCleaningWrites = 0;
    rig->boardFor(5, 3000, 0);
    rig->link.board(0, 0);
    QVERIFY(!controller->isEndUnseen());
    QVERIFY(!rig->manager->holdsOven());
    QVERIFY(item("startButton")->isEnabled());
    QVERIFY(panel->text(QStringLiteral("startHint")).isEmpty());
}

void TestCleaningQml::serviceCancelAsksForServiceCode()
{
    startRegularLevel1();

    QQuickItem* corner = panel->any(QStringLiteral("serviceCorner"));
    QVERIFY(corner);
    const QPoint at = corner->mapToScene(QPointF(corner->width() / 2, corner->height() / 2)).toPoint();
    settle();
    QTest::mouseDClick(panel->view.get(), Qt::LeftButton, {}, at);
    QVERIFY(panel->opened(QStringLiteral("servicePad")));
    shoot(QStringLiteral("cleaning-service-code"));
    // A manager's level is not enough.
    panel->any(QStringLiteral("servicePad"))->setProperty("code", QStringLiteral("0000"));
    QMetaObject::invokeMethod(panel->any(QStringLiteral("servicePad")), "accept");
    QVERIFY(panel->opened(QStringLiteral("servicePad")));
    QVERIFY(!rig->link.processWords().contains(13));
    panel->any(QStringLiteral("servicePad"))->setProperty("code", QStringLiteral("730416"));
    QMetaObject::invokeMethod(panel->any(QStringLiteral("servicePad")), "accept");
    QCOMPARE(rig->link.processWords().last(), 13);
}

void TestCleaningQml::userProgramsAndSchedule()
{
    showCleaning();
    QVERIFY(click("soilingLevel1"));
    QVERIFY(click("detergentLevel2"));
    QVERIFY(click("saveAsProgram"));
    QVERIFY(item("newProgramDialog"));
    panel->any(QStringLiteral("programName"))->setProperty("text", QStringLiteral("Evening <b>clean</b>"));
    QVERIFY(touch(panel->item(QStringLiteral("picture2"))));
    shoot(QStringLiteral("cleaning-new-program"));
    QVERIFY(click("keepButton"));
    UserCleaningProfileManager* programs = rig->manager->getUserCleaningProfileManager();
    QCOMPARE(programs->getNumOfProfiles(), 1);
    QCOMPARE(programs->getProfile(0).getCleaningProfileId(), 4);
    QVERIFY(programs->getProfile(0).getImageId().startsWith(QLatin1String("cleaningPrograms/")));

    QVERIFY(click("tab1"));
    QVERIFY(!item("scheduleButton")->isEnabled());
    QVERIFY(click("userProgram0"));
    QVERIFY(item("scheduleButton")->isEnabled());
    // The name is shown as it was typed.
    QVERIFY(panel->visibleTexts(QStringLiteral("userPrograms")).contains(QStringLiteral("Evening <b>clean</b>")));
    shoot(QStringLiteral("cleaning-my-programs"));

    QVERIFY(click("scheduleButton"));
    QVERIFY(item("scheduleDialog"));
    QCOMPARE(panel->text(QStringLiteral("scheduleName")), QStringLiteral("Evening <b>clean</b>"));
    QVERIFY(click("day2"));
    QVERIFY(click("scheduleActive"));
    QQuickItem* start = item("startTime");
    QVERIFY(touch(findVisibleItem(start, QStringLiteral("hourUp"))));
    QVERIFY(touch(findVisibleItem(start, QStringLiteral("minuteUp"))));
    shoot(QStringLiteral("cleaning-schedule"));
    QVERIFY(click("saveScheduleButton"));
    const UserCleaningProfile& saved = programs->getProfile(0);
    QCOMPARE(saved.getAlarmDays(), 4);
    QVERIFY(saved.getActive());
    QCOMPARE(saved.getAlarmTime(), QTime(1, 5));
    QVERIFY(!item("scheduleDialog"));

    QVERIFY(click("userProgram0"));
    QVERIFY(click("deleteButton"));
    QVERIFY(panel->opened(QStringLiteral("deleteDialog")));
    QVERIFY(touch(QmlTestSupport::findVisibleItem(item("deleteDialog"), QStringLiteral("acceptButton"))));
    QCOMPARE(programs->getNumOfProfiles(), 0);
    QVERIFY(item("noPrograms"));
}

void TestCleaningQml::settingsPageSwitchesOff()
{
    QVERIFY(panel->load(Panel::mainUrl(), {{QStringLiteral("cleaningViewController"), controller.get()}}));
    QVERIFY(click("settingsButton"));
    QVERIFY(click("entry_cleaning"));
    QVERIFY(item("cleaningSettingsPage"));
    shoot(QStringLiteral("cleaning-settings"));
    QVERIFY(click("switch_expressEnabled"));
    QVERIFY(!controller->isExpressEnabled());
    QVERIFY(click("switch_manualModeEnabled"));
    QVERIFY(!controller->isManualModeEnabled());

    // The cleaning screen no longer offers them.
    panel->switcher.setScreen(Q9ScreenSwitcher::Cleaning);
    QCoreApplication::processEvents();
    QVERIFY(!item("tab3"));
    QVERIFY(item("detergentLevel2"));
    QVERIFY(!item("detergentLevel3"));
}

// A program or a switch that does not reach its file: the banner says so.
void TestCleaningQml::failedSavesSaySo_data()
{
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QString>("message");

    const QString programs = QStringLiteral("Your programs could not be saved. The change is lost at the next start.");
    const QString switches = QStringLiteral("The cleaning settings could not be saved. The switches go back to their "
                                            "saved state at the next start.");
    QTest::newRow("a new program, written") << true << false << QString();
    QTest::newRow("a new program, not written") << true << true << programs;
    QTest::newRow("a switch, written") << false << false << QString();
    QTest::newRow("a switch, not written") << false << true << switches;
}

void TestCleaningQml::failedSavesSaySo()
{
    QFETCH(bool, program);
    QFETCH(bool, blocked);
    QFETCH(QString, message);
    const QString longName = QStringLiteral("Weekend deep clean after the banquet and the late service");

    // A folder in the place of the temporary file keeps the file as it was.
    if (blocked) {
        QVERIFY(QDir().mkpath(program ? UserCleaningProfileManager::folder() + QStringLiteral("/profile0.tmp")
                                      : QStringLiteral("settings/cleaning.tmp")));
    }
    if (program) {
        showCleaning();
        QVERIFY(click("soilingLevel1"));
        QVERIFY(click("detergentLevel2"));
        QVERIFY(click("saveAsProgram"));
        panel->any(QStringLiteral("programName"))->setProperty("text", longName);
        QVERIFY(click("keepButton"));
        // The name is kept as long as it was typed.
        QCOMPARE(rig->manager->getUserCleaningProfileManager()->getProfile(0).getName(), longName);
    } else {
        QVERIFY(panel->load(Panel::mainUrl(), {{QStringLiteral("cleaningViewController"), controller.get()}}));
        QVERIFY(click("settingsButton"));
        QVERIFY(click("entry_cleaning"));
        QVERIFY(click("switch_expressEnabled"));
    }
    QQuickItem* banner = panel->any(QStringLiteral("warningBanner"));
    QCOMPARE(banner->property("shown").toBool(), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(panel->any(QStringLiteral("bannerText"))->property("text").toString(), message);
    // The store's own line about the file it could not write, and nothing else.
    const QStringList warnings = QmlTestSupport::takeWarnings();
    QCOMPARE(warnings.size(), blocked ? 1 : 0);
    for (const QString& warning : warnings)
        QVERIFY2(warning.startsWith(QLatin1String("settings: cannot write")), qPrintable(warning));
}

void TestCleaningQml::turnedPanel()
{
    showCleaning();
    QVERIFY(click("soilingLevel1"));
    QVERIFY(click("detergentLevel2"));
    panel->view->rootContext()->setContextProperty(QStringLiteral("systemRotation"), true);
    QCoreApplication::processEvents();
    QCOMPARE(panel->root()->width(), qreal(800));
    shoot(QStringLiteral("cleaning-automatic-rotated"));
    QVERIFY(click("tab3"));
    QVERIFY(click("special3"));
    QVERIFY(panel->text(QStringLiteral("startHint")).contains(QLatin1String("not installed")));
    shoot(QStringLiteral("cleaning-special-not-installed-rotated"));
    QVERIFY(click("tab2"));
    QVERIFY(click("startButton"));
    rig->link.door(true);
    rig->link.door(false);
    rig->link.board(1, 420);
    shoot(QStringLiteral("cleaning-progress-rotated"));
    rig->link.board(6, 0);
    QCOMPARE(uiState(), QStringLiteral("disabled"));
    shoot(QStringLiteral("cleaning-problem-rotated"));
}

// A panel mounted across: 800 x 480, the same pages laid out wide.
void TestCleaningQml::widePanel()
{
    showCleaning();
    QQmlContext* context = panel->view->rootContext();
    context->setContextProperty(QStringLiteral("systemWidth"), 800);
    context->setContextProperty(QStringLiteral("systemHeight"), 480);
    QTRY_COMPARE_WITH_TIMEOUT(panel->view->size(), QSize(800, 480), StateWaitMs);
    shoot(QStringLiteral("cleaning-empty-wide"));
    QVERIFY(click("soilingLevel1"));
    QVERIFY(click("detergentLevel2"));
    QVERIFY(click("steamDisinfection"));
    shoot(QStringLiteral("cleaning-automatic-wide"));
    QVERIFY(click("tab3"));
    shoot(QStringLiteral("cleaning-special-wide"));
    QVERIFY(click("tab2"));
    QVERIFY(click("saveAsProgram"));
    shoot(QStringLiteral("cleaning-new-program-wide"));
    panel->any(QStringLiteral("programName"))->setProperty("text", QStringLiteral("Wide"));
    QVERIFY(click("keepButton"));
    QVERIFY(click("tab1"));
    QVERIFY(click("userProgram0"));
    shoot(QStringLiteral("cleaning-my-programs-wide"));
    QVERIFY(click("scheduleButton"));
    shoot(QStringLiteral("cleaning-schedule-wide"));
    QVERIFY(click("saveScheduleButton"));
    // The saved list comes back without a selection.
    QVERIFY(!item("startButton")->isEnabled());
    QVERIFY(click("userProgram0"));
    QVERIFY(click("startButton"));
    shoot(QStringLiteral("cleaning-remove-food-wide"));
    rig->link.door(true);
    rig->link.door(false);
    rig->link.board(1, 600);
    shoot(QStringLiteral("cleaning-progress-wide"));
    rig->link.board(6, 0);
    shoot(QStringLiteral("cleaning-problem-wide"));
}

KAVREL_TEST_MAIN(TestCleaningQml)
#include "tst_cleaningqml.moc"
