// The settings pages in the whole program (as Kavrel -s) against the fake
// board, touched as a technician does: edits of a configuration bit, a
// tunable and the heating method reach the board's registers and the store's
// files with the save of the settings menus and not before; a level change
// while the pages are shown rebuilds them; the automated-cooking setting
// shows its page at the next filtering, the gas pages only after the
// settings screen is entered again; the device counts as busy while the
// settings screen is shown. No page complains.

#include "CameraLink.h"
#include "StateWait.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"
#include "TestShard.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "cookbook/CookbookImageManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/TaskNotification.h"
#include "core/UtilitiesInitializer.h"
#include "ovenconfig/OvenConfigManager.h"
#include "settings/UserSettingAccessFilter.h"
#include "settings/UserSettingsModel.h"
#include "settings/UserSettingsViewController.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>

namespace {

const QString serviceCode = QStringLiteral("730416");
constexpr int configRegisters = 360;
constexpr int tunableRegisters = 480;
constexpr int shelvesTunable = 7;

} // namespace

class TestSettingsProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pagesShowWithoutComplaint();
    void editsGoOutWithTheSave();
    void typedNumbersKeepToTheRange();
    void configurationGoesOutWithTheSave();
    void levelChangeRebuildsThePages();
    void automatedCookingShowsItsPage();
    void gasPagesAfterEnteringAgain();

private:
    QQuickItem* window() const { return QmlTestSupport::findItem(m_view->rootObject(), QStringLiteral("appWindow")); }
    QObject* controller(const char* name) const
    {
        return qvariant_cast<QObject*>(m_view->rootContext()->contextProperty(QLatin1String(name)));
    }
    UserSettingsViewController* settings() const
    {
        return qobject_cast<UserSettingsViewController*>(controller("userSettingsViewController"));
    }
    UserSettingAccessFilter* page(const char* name) const
    {
        return qobject_cast<UserSettingAccessFilter*>(settings()->property(name).value<QObject*>());
    }
    // The screen through the access controller, the code pad answered with
    // the service code when it asks.
    bool show(int screen);
    bool answerPad();
    // Scrolls the item into view and touches it; false when it is not there.
    bool tap(const QString& name);
    bool tapItem(QQuickItem* item);
    bool settle();
    int boardWord(int address) { return m_board.registerValue(address); }
    bool written(int address) { return !m_board.writesTo(address).isEmpty(); }

    TestShard m_shard;
    FakeBoard m_board;
    std::unique_ptr<TestWorkDir> m_work;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    BaseView* m_view = nullptr;
};

void TestSettingsProgram::initTestCase()
{
    QmlTestSupport::prepare();
    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());

    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(QStringList{
        QStringLiteral("/usr/bin/aplay"), QStringLiteral("/usr/bin/amixer"), QStringLiteral("/bin/mountpoint"),
        QStringLiteral("/usr/bin/gst-launch-0.10"), QStringLiteral("/usr/bin/killall"),
        QStringLiteral("/bin/systemctl")});
    QVERIFY(m_commands->isValid());
    Platform::setCommandDir(m_commands->path());
    QVERIFY(m_work->write(QStringLiteral("settings/system"), "demoModeIp=" + m_board.host().toUtf8() + "\n"));

    QVERIFY(QDir().mkpath(QStringLiteral("log")));
    CookbookImageManager::get();
    m_utilities = std::make_unique<UtilitiesInitializer>();
    m_settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    Q9Options options;
    options.setSibSimulation(true);
    m_application = std::make_unique<Q9Application>(m_settings.get(), options);
    m_view = m_application->getView();
    QVERIFY(m_view);
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_application->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), StateWaitMs);
    QVERIFY(settings());
    QMLTEST_VERIFY_NO_WARNINGS();
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard) after a boot of its own. Each case
// begins on the main screen.
void TestSettingsProgram::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
    QVERIFY(show(Q9ScreenSwitcher::Main));
    QVERIFY(m_board.clearWrites());
}

void TestSettingsProgram::cleanup()
{
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestSettingsProgram::cleanupTestCase()
{
    m_application.reset();
    m_settings.reset();
    m_commands.reset();
    Platform::reset();
    QVERIFY(m_board.stop());
}

bool TestSettingsProgram::answerPad()
{
    QQuickItem* pad = QmlTestSupport::findItem(window(), QStringLiteral("accessPad"));
    if (!pad || !pad->property("opened").toBool())
        return false;
    pad->setProperty("code", serviceCode);
    QMetaObject::invokeMethod(pad, "accept");
    return true;
}

bool TestSettingsProgram::show(int screen)
{
    QObject* access = controller("passwordViewController");
    QSignalSpy required(access, SIGNAL(passwordRequired()));
    QMetaObject::invokeMethod(access, "setScreen", Q_ARG(int, screen));
    if (!required.isEmpty() && !answerPad())
        return false;
    settle();
    return controller("screenSwitcher")->property("screen").toInt() == screen;
}

bool TestSettingsProgram::settle()
{
    // Every dialog faded fully in or out, then a frame: positioners place
    // their children when one is prepared.
    const bool settled = QmlTestSupport::waitForDialogs(window(), StateWaitMs);
    return !QmlTestSupport::renderFrame(m_view).isNull() && settled;
}

bool TestSettingsProgram::tapItem(QQuickItem* target)
{
    if (!target || !target->isEnabled())
        return false;
    QmlTestSupport::scrollIntoView(target);
    QmlTestSupport::tap(m_view, target);
    return settle();
}

bool TestSettingsProgram::tap(const QString& name)
{
    return tapItem(QmlTestSupport::findVisibleItem(window(), name));
}

void TestSettingsProgram::pagesShowWithoutComplaint()
{
    auto* notification = controller("notification");
    QVERIFY(!notification->property("isDeviceBusy").toBool());
    QVERIFY(!page("cooking")->hasContent());

    QVERIFY(show(Q9ScreenSwitcher::Settings));
    // The device is busy while the settings screen is shown.
    QTRY_VERIFY_WITH_TIMEOUT(notification->property("isDeviceBusy").toBool(), StateWaitMs);
    QVERIFY(page("cooking")->hasContent());
    QVERIFY(tap(QStringLiteral("entry_operatingSettings")));
    // A tunable page, a page of the store and one with a configuration bit.
    const QStringList pages = {QStringLiteral("cooking"), QStringLiteral("sprindo"), QStringLiteral("calibration")};
    for (const QString& name : pages) {
        QVERIFY2(tap(QStringLiteral("page_") + name), qPrintable(name));
        QVERIFY2(QmlTestSupport::findVisibleItem(window(), QStringLiteral("setting_0")), qPrintable(name));
        QVERIFY(tap(QStringLiteral("backButton")));
    }
    QVERIFY(tap(QStringLiteral("backButton")));
    QVERIFY(tap(QStringLiteral("entry_information")));
    QVERIFY(QmlTestSupport::findVisibleItem(window(), QStringLiteral("info_uiVersion")));
    QVERIFY(tap(QStringLiteral("backButton")));

    QVERIFY(show(Q9ScreenSwitcher::Main));
    QVERIFY(!page("cooking")->hasContent());
    QTRY_VERIFY_WITH_TIMEOUT(!notification->property("isDeviceBusy").toBool(), StateWaitMs);
}

void TestSettingsProgram::editsGoOutWithTheSave()
{
    QCOMPARE(boardWord(configRegisters + 33) & 0x0040, 0x0040); // the fake has a probe
    QVERIFY(show(Q9ScreenSwitcher::Settings));
    QVERIFY(tap(QStringLiteral("entry_operatingSettings")));

    // The probe off on page 15.
    QVERIFY(tap(QStringLiteral("page_calibration")));
    QVERIFY(tap(QStringLiteral("setting_0")));
    QVERIFY(tap(QStringLiteral("choice_1"))); // Off
    QVERIFY(tap(QStringLiteral("backButton")));
    // Ten shelves on page 1.
    QVERIFY(tap(QStringLiteral("page_cooking")));
    QVERIFY(tap(QStringLiteral("setting_0")));
    QVERIFY(tap(QStringLiteral("key1")));
    QVERIFY(tap(QStringLiteral("key0")));
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QCOMPARE(page("cooking")->data(page("cooking")->index(0, 0), UserSettingsModel::ValueRole), QVariant(10));
    QVERIFY(tap(QStringLiteral("backButton")));
    // Three trays on page 8, a setting of the store.
    QVERIFY(tap(QStringLiteral("page_sprindo")));
    QVERIFY(tap(QStringLiteral("setting_1")));
    QVERIFY(tap(QStringLiteral("key3")));
    QVERIFY(tap(QStringLiteral("acceptButton")));
    QVERIFY(tap(QStringLiteral("backButton")));

    // Nothing has gone out yet.
    QTest::qWait(300);
    QVERIFY(!written(configRegisters + 33));
    QVERIFY(!written(tunableRegisters + shelvesTunable));
    QVERIFY(!m_work->read(QStringLiteral("settings/sprg")).contains("trays=3"));

    // Back from the menu saves.
    QVERIFY(tap(QStringLiteral("backButton")));
    QTRY_VERIFY_WITH_TIMEOUT(written(configRegisters + 33), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(written(tunableRegisters + shelvesTunable), StateWaitMs);
    QCOMPARE(boardWord(configRegisters + 33) & 0x0040, 0);
    QCOMPARE(boardWord(tunableRegisters + shelvesTunable), 10);
    QVERIFY(m_work->read(QStringLiteral("settings/sprg")).contains("trays=3\n"));
}

// Numbers typed past 32 bits keep to the nearest end of the row's range; a
// text that is no number changes nothing, and the page says so.
void TestSettingsProgram::typedNumbersKeepToTheRange()
{
    QVERIFY(show(Q9ScreenSwitcher::Settings));
    QVERIFY(tap(QStringLiteral("entry_operatingSettings")));
    QVERIFY(tap(QStringLiteral("page_sprindo")));
    const auto value = [this](int row) {
        return page("sprindo")->data(page("sprindo")->index(row, 0), UserSettingsModel::ValueRole);
    };
    const auto type = [this](const QString& digits) {
        for (const QChar digit : digits) {
            if (!tap(QStringLiteral("key") + digit))
                return false;
        }
        return tap(QStringLiteral("acceptButton"));
    };
    // Idle temperature, 30 to 250 degrees.
    QVERIFY(tap(QStringLiteral("setting_0")));
    QVERIFY(type(QStringLiteral("9999999999")));
    QCOMPARE(value(0), QVariant(25000));
    // Trays, 1 to 20.
    QVERIFY(tap(QStringLiteral("setting_1")));
    QVERIFY(type(QStringLiteral("2147483648")));
    QCOMPARE(value(1), QVariant(20));

    QQuickItem* refused = QmlTestSupport::findItem(window(), QStringLiteral("refusedDialog"));
    QVERIFY(refused);
    QVERIFY(!refused->property("opened").toBool());
    emit page("sprindo")->settingChanged(1, QVariant(QStringLiteral("abc")));
    QVERIFY(settle());
    QCOMPARE(value(1), QVariant(20));
    QVERIFY(refused->property("opened").toBool());
    QCOMPARE(refused->property("title").toString(), QStringLiteral("Trays"));
    QVERIFY(refused->property("text").toString().contains(QStringLiteral("not a number")));
    QVERIFY(tapItem(QmlTestSupport::findVisibleItem(refused, QStringLiteral("acceptButton"))));
    QVERIFY(!refused->property("opened").toBool());

    QVERIFY(tap(QStringLiteral("backButton")));
    QVERIFY(tap(QStringLiteral("backButton"))); // saves
    QTRY_VERIFY_WITH_TIMEOUT(m_work->read(QStringLiteral("settings/sprg")).contains("trays=20\n"), StateWaitMs);
    QVERIFY(m_work->read(QStringLiteral("settings/sprindo")).contains("preheatTemperature=25000\n"));
}

void TestSettingsProgram::configurationGoesOutWithTheSave()
{
    // Gas on the system configuration page of the service section.
    QVERIFY(show(Q9ScreenSwitcher::Settings));
    // The service section asks for the service code.
    QVERIFY(tap(QStringLiteral("entry_service")));
    QVERIFY(answerPad());
    QVERIFY(settle());
    QCOMPARE(controller("screenSwitcher")->property("screen").toInt(), int(Q9ScreenSwitcher::Service));
    QVERIFY(tap(QStringLiteral("entry_systemConfiguration")));
    QVERIFY(tap(QStringLiteral("setting_1"))); // Heating method
    QVERIFY(tap(QStringLiteral("choice_1")));  // Gas
    QVERIFY(tap(QStringLiteral("backButton")));
    QVERIFY(tap(QStringLiteral("backButton"))); // to the settings screen
    QTest::qWait(300);
    QVERIFY(!written(configRegisters + 33));
    QVERIFY(tap(QStringLiteral("backButton"))); // from the settings screen: saves
    QTRY_VERIFY_WITH_TIMEOUT(written(configRegisters + 33), StateWaitMs);
    QCOMPARE(boardWord(configRegisters + 33) & 0x0003, 0x0002);
}

void TestSettingsProgram::levelChangeRebuildsThePages()
{
    // The main screen sets the manager level; the settings screen keeps it.
    QVERIFY(show(Q9ScreenSwitcher::Settings));
    QVERIFY(tap(QStringLiteral("entry_operatingSettings")));
    QVERIFY(tap(QStringLiteral("page_cooking")));
    QQuickItem* label = QmlTestSupport::findVisibleItem(window(), QStringLiteral("settingLabel"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), QStringLiteral("numberOfShelves"));

    QSignalSpy resets(settings()->getPage(0)->getModel(), &QAbstractItemModel::modelReset);
    QMetaObject::invokeMethod(controller("passwordViewController"), "authenticate");
    QVERIFY(answerPad());
    QVERIFY(settle());
    QCOMPARE(resets.size(), 2);
    label = QmlTestSupport::findVisibleItem(window(), QStringLiteral("settingLabel"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), QStringLiteral(" 10 07 numberOfShelves"));
}

void TestSettingsProgram::automatedCookingShowsItsPage()
{
    QVERIFY(show(Q9ScreenSwitcher::Settings));
    QVERIFY(tap(QStringLiteral("entry_operatingSettings")));
    QVERIFY(!QmlTestSupport::findVisibleItem(window(), QStringLiteral("page_autoCooking")));
    m_settings->get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(QStringLiteral("true"));
    // The next filtering: back from any page.
    QVERIFY(tap(QStringLiteral("page_cooking")));
    QVERIFY(tap(QStringLiteral("backButton")));
    QVERIFY(tap(QStringLiteral("page_autoCooking")));
    QCOMPARE(page("autoCooking")->rowCount(), 23);
    QVERIFY(tap(QStringLiteral("backButton")));
    m_settings->get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(QStringLiteral("false"));
    QVERIFY(tap(QStringLiteral("page_cooking")));
    QVERIFY(tap(QStringLiteral("backButton")));
    QVERIFY(!QmlTestSupport::findVisibleItem(window(), QStringLiteral("page_autoCooking")));
}

void TestSettingsProgram::gasPagesAfterEnteringAgain()
{
    // An electric oven again.
    OvenConfigManager* manager = m_application->getQ9Model()->findChild<OvenConfigManager*>();
    QVERIFY(manager);
    QVERIFY(m_board.setRegister(configRegisters + 33, quint16((boardWord(configRegisters + 33) & ~0x3) | 0x1)));
    manager->request();
    QTRY_VERIFY_WITH_TIMEOUT(!manager->getOvenConfig().isGas(), StateWaitMs);

    QVERIFY(show(Q9ScreenSwitcher::Settings));
    // The configuration page needs the service level.
    QMetaObject::invokeMethod(controller("passwordViewController"), "authenticate");
    QVERIFY(answerPad());
    QVERIFY(settle());
    QVERIFY(tap(QStringLiteral("entry_operatingSettings")));
    QVERIFY(!QmlTestSupport::findVisibleItem(window(), QStringLiteral("page_burner")));
    // Gas, as the system configuration page sets it, while the menu is shown.
    emit page("ovenConfig")->settingChanged(1, QVariant(QStringLiteral("1")));
    QVERIFY(manager->getOvenConfig().isGas());
    QVERIFY(tap(QStringLiteral("page_cooking")));
    QVERIFY(tap(QStringLiteral("backButton")));
    QVERIFY(!QmlTestSupport::findVisibleItem(window(), QStringLiteral("page_burner")));

    // Entered again: built for the gas oven.
    QVERIFY(show(Q9ScreenSwitcher::Main));
    QVERIFY(show(Q9ScreenSwitcher::Settings));
    QVERIFY(tap(QStringLiteral("entry_operatingSettings")));
    QVERIFY(QmlTestSupport::findVisibleItem(window(), QStringLiteral("page_burner")));
    QVERIFY(QmlTestSupport::findVisibleItem(window(), QStringLiteral("page_gas")));
}

KAVREL_TEST_MAIN(TestSettingsProgram)
#include "tst_settingsprogram.moc"
