// What the root QML adds over every page: the error dialog and the main
// page's error button driven by the real error controller, the main page's
// boiler-flush question and notices (held back while errors are listed), the demo door
// switch, the settings screen with its pages and the screenshot dialog.
#include "FakeControllers.h"
#include "StateWait.h"
#include "FakeDemo.h"
#include "Panel.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"

#include "core/MoviesViewController.h"
#include "core/OvenSound.h"
#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SoundPlayerDummy.h"
#include "core/SoundSettingsViewController.h"
#include "core/UserManager.h"
#include "core/VideoPlayer.h"
#include "errors/ErrorHandler.h"
#include "errors/ErrorHandlerViewController.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>

#include <memory>

using namespace QmlTestSupport;

namespace {

const QString mainUrl = Panel::mainUrl();
const QString serviceCode = QStringLiteral("730416");

// An error handler whose errors the test sets: new ones stay unacknowledged
// until acknowledge().
class ScriptedErrorHandler : public ErrorHandler
{
    Q_OBJECT
public:
    int acknowledgements = 0;

    void raise(int mainCode)
    {
        Error error(mainCode, 1, 2, 3);
        error.setState(Error::New);
        m_errors.append(error);
        emit errorDetected(error, true);
    }

public slots:
    int getNumOfErrors() const override { return m_errors.size(); }
    bool isDeviceFullyFunctional() const override { return m_errors.isEmpty(); }
    void createError(int mainCode, int, int, int) override { raise(mainCode); }
    void clearError(int mainCode, int, int, int) override
    {
        for (int i = 0; i < m_errors.size(); ++i) {
            if (m_errors.at(i).getMainCode() == mainCode) {
                const Error error = m_errors.takeAt(i);
                emit errorCleared(error);
                return;
            }
        }
    }
    void acknowledge() override
    {
        ++acknowledgements;
        for (Error& error : m_errors)
            error.setState(Error::Acknowledged);
    }
    const QList<Error>& getErrorList() const override { return m_errors; }
    const ErrorLimits& getLimits() const override { return m_limits; }
    void addFilterMainCode(int) override {}
    void removeFilterMainCode(int) override {}
    void registerLimit(Error, Limiter) override {}
    bool hasUnacknowledgedErrors() const override
    {
        return std::any_of(m_errors.cbegin(), m_errors.cend(),
                           [](const Error& error) { return error.getState() == Error::New; });
    }

private:
    QList<Error> m_errors;
    ErrorLimits m_limits;
};

// Stands in for "Screenshot": counts the pictures asked for.
class FakeScreenshot : public QObject
{
    Q_OBJECT
public:
    int taken = 0;
public slots:
    void take() { ++taken; }
};

class NoVideo : public VideoPlayer
{
    Q_OBJECT
public:
    void play(QString, bool) override {}
    void stop() override {}
};

} // namespace

class TestWiring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }

    void cleanup() { QMLTEST_VERIFY_NO_WARNINGS(); }

    // Without any of the new controllers the panel loads quietly and shows
    // neither the error button nor the door switch.
    void withoutControllers()
    {
        Panel panel;
        QVERIFY(panel.load(mainUrl));
        QCOMPARE(panel.pageName(), QStringLiteral("mainPage"));
        QVERIFY(panel.item(QStringLiteral("settingsButton")));
        QVERIFY(!panel.item(QStringLiteral("errorButton")));
        QVERIFY(!panel.item(QStringLiteral("doorSwitch")));
        QVERIFY(!panel.opened(QStringLiteral("errorDialog")));
        QVERIFY(!panel.opened(QStringLiteral("screenshotDialog")));
    }

    // A new error opens the error dialog at once, unless a long process keeps
    // the oven busy: then it opens when the process ends. OK acknowledges and
    // closes it; the footer button stays while the error is listed and opens
    // the dialog again; the recovery of the last error hides the button and
    // opens nothing.
    void errorDialog_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::newRow("oven idle") << false;
        QTest::newRow("oven busy") << true;
    }

    void errorDialog()
    {
        QFETCH(bool, busy);

        ScriptedErrorHandler handler;
        ErrorHandlerViewController errors(&handler);
        FakeNotification notification;
        notification.busy = busy;
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("errorHandlerViewController"), &errors},
                            {QStringLiteral("notification"), &notification}}));
        const QString dialog = QStringLiteral("errorDialog");
        QVERIFY(!panel.item(QStringLiteral("errorButton")));

        handler.raise(17);
        QCOMPARE(panel.opened(dialog), !busy);
        QVERIFY(panel.item(QStringLiteral("errorButton")));
        if (busy) {
            notification.setBusy(false);
            QVERIFY(panel.opened(dialog));
        }
        QTRY_VERIFY_WITH_TIMEOUT(panel.item(QStringLiteral("errorRow")), StateWaitMs);
        QVERIFY(panel.visibleTexts(QStringLiteral("errorRow")).contains(QStringLiteral("E17.1.2.3")));

        QTRY_COMPARE_WITH_TIMEOUT(panel.any(dialog)->opacity(), 1.0, StateWaitMs);
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QCOMPARE(handler.acknowledgements, 1);
        QVERIFY(!panel.opened(dialog));
        QVERIFY(!errors.getUnacknowledgedErrorPresent());
        QVERIFY(panel.item(QStringLiteral("errorButton")));
        // Acknowledged, busy again and idle again: nothing new to show.
        notification.setBusy(true);
        notification.setBusy(false);
        QVERIFY(!panel.opened(dialog));

        QTRY_VERIFY_WITH_TIMEOUT(!panel.any(dialog)->isVisible(), StateWaitMs);
        QVERIFY(panel.click(QStringLiteral("errorButton")));
        QVERIFY(panel.opened(dialog));
        QTRY_COMPARE_WITH_TIMEOUT(panel.any(dialog)->opacity(), 1.0, StateWaitMs);
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QCOMPARE(handler.acknowledgements, 2);

        handler.clearError(17, 1, 2, 3);
        QVERIFY(!panel.item(QStringLiteral("errorButton")));
        QVERIFY(!panel.opened(dialog));
    }

    // The boiler flush as the cooking controller reports it: a question while
    // one is recommended (Flush now or Later), a notice when a required one
    // has started, one while it runs; each once per report, and none while
    // an error is listed, until the error is gone.
    void boilerFlush_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("errorListed");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("starts");
        QTest::addColumn<int>("ignores");

        const QString question = QStringLiteral("boilerFlushQuestion");
        const QString accept = QStringLiteral("acceptButton");
        QTest::newRow("recommended: flush now") << 1 << false << question << accept << 1 << 0;
        QTest::newRow("recommended: later") << 1 << false << question << "rejectButton" << 0 << 1;
        QTest::newRow("required: started") << 2 << false << "boilerFlushNotice" << accept << 0 << 0;
        QTest::newRow("running") << 3 << false << "boilerFlushRunning" << accept << 0 << 0;
        QTest::newRow("not needed") << 0 << false << QString() << QString() << 0 << 0;
        QTest::newRow("recommended while an error is listed") << 1 << true << question << accept << 1 << 0;
        QTest::newRow("running while an error is listed") << 3 << true << "boilerFlushRunning" << accept << 0 << 0;
    }

    void boilerFlush()
    {
        QFETCH(int, state);
        QFETCH(bool, errorListed);
        QFETCH(QString, dialog);
        QFETCH(QString, answer);
        QFETCH(int, starts);
        QFETCH(int, ignores);

        ScriptedErrorHandler handler;
        ErrorHandlerViewController errors(&handler);
        FakeCookingController cooking;
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("errorHandlerViewController"), &errors},
                                     {QStringLiteral("cookingViewController"), &cooking}}));
        QSignalSpy started(&cooking, &FakeCookingController::startBoilerFlushClicked);
        QSignalSpy ignored(&cooking, &FakeCookingController::ignoreBoilerFlushClicked);
        const QStringList dialogs{QStringLiteral("boilerFlushQuestion"), QStringLiteral("boilerFlushNotice"),
                                  QStringLiteral("boilerFlushRunning")};
        auto opened = [&] {
            QStringList names;
            for (const QString& each : dialogs) {
                if (panel.opened(each))
                    names << each;
            }
            return names;
        };
        const QStringList expected = dialog.isEmpty() ? QStringList() : QStringList{dialog};

        if (errorListed)
            handler.raise(17);
        cooking.report(state);
        if (errorListed) {
            QCOMPARE(opened(), QStringList());
            // Acknowledged, the error is still listed: still nothing.
            QQuickItem* errorDialog = panel.any(QStringLiteral("errorDialog"));
            QTRY_COMPARE_WITH_TIMEOUT(errorDialog->opacity(), 1.0, StateWaitMs);
            QVERIFY(panel.click(QmlTestSupport::findVisibleItem(errorDialog, QStringLiteral("acceptButton"))));
            QTRY_VERIFY_WITH_TIMEOUT(!errorDialog->isVisible(), StateWaitMs);
            QCOMPARE(opened(), QStringList());
            handler.clearError(17, 1, 2, 3);
        }
        QCOMPARE(opened(), expected);
        if (dialog.isEmpty())
            return;

        QQuickItem* shown = panel.any(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(shown->opacity(), 1.0, StateWaitMs);
        QVERIFY(panel.click(QmlTestSupport::findVisibleItem(shown, answer)));
        QCOMPARE(started.count(), starts);
        QCOMPARE(ignored.count(), ignores);
        QCOMPARE(opened(), QStringList());
        // Answered, it stays closed; the next report shows it again.
        cooking.report(0);
        cooking.report(state);
        QCOMPARE(opened(), expected);
    }

    // Every screen with a header shows the error button while errors are
    // listed, not only the main page; it opens the same dialog.
    void errorButtonOnEveryScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("page");
        QTest::newRow("settings") << int(Q9ScreenSwitcher::Settings) << "settingsPage";
        QTest::newRow("service") << int(Q9ScreenSwitcher::Service) << "servicePage";
        QTest::newRow("cookbook") << int(Q9ScreenSwitcher::Cookbook) << "cookbookPage";
    }

    void errorButtonOnEveryScreen()
    {
        QFETCH(int, screen);
        QFETCH(QString, page);

        ScriptedErrorHandler handler;
        ErrorHandlerViewController errors(&handler);
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("errorHandlerViewController"), &errors}}));
        panel.users.setSecurityLevel(UserManager::Service);
        emit panel.controller.setScreen(screen);
        QCOMPARE(panel.pageName(), page);
        const QString button = QStringLiteral("headerErrorButton");
        QVERIFY(!panel.item(button));

        handler.raise(17);
        QVERIFY(panel.opened(QStringLiteral("errorDialog")));
        QTRY_COMPARE_WITH_TIMEOUT(panel.any(QStringLiteral("errorDialog"))->opacity(), 1.0, StateWaitMs);
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!panel.any(QStringLiteral("errorDialog"))->isVisible(), StateWaitMs);
        QVERIFY(panel.item(button));
        QVERIFY(!panel.item(button)->property("highlighted").toBool());

        QVERIFY(panel.click(button));
        QVERIFY(panel.opened(QStringLiteral("errorDialog")));
        QCOMPARE(panel.pageName(), page);

        handler.clearError(17, 1, 2, 3);
        QVERIFY(!panel.item(button));
    }

    // Messages of other modules: shown while not empty, OK confirms; an empty
    // message closes the dialog unanswered.
    void messages()
    {
        ScriptedErrorHandler handler;
        ErrorHandlerViewController errors(&handler);
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("errorHandlerViewController"), &errors}}));
        QSignalSpy confirmed(&errors, &ErrorHandlerViewController::messageConfirmed);
        const QString dialog = QStringLiteral("messageDialog");

        emit errors.showMessageRequested(QStringLiteral("Clean the camera lens"));
        QCOMPARE(errors.getPopupMessage(), QStringLiteral("Clean the camera lens"));
        QVERIFY(panel.opened(dialog));
        QTRY_COMPARE_WITH_TIMEOUT(panel.any(dialog)->opacity(), 1.0, StateWaitMs);
        QVERIFY(panel.visibleTexts(dialog).contains(QStringLiteral("Clean the camera lens")));
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QCOMPARE(confirmed.count(), 1);
        QVERIFY(!panel.opened(dialog));

        emit errors.showMessageRequested(QStringLiteral("Again"));
        QVERIFY(panel.opened(dialog));
        emit errors.showMessageRequested(QString());
        QVERIFY(!panel.opened(dialog));
        QCOMPARE(confirmed.count(), 1);
    }

    // The door switch is a demo-mode aid only, and not on ovens with the
    // camera module.
    void doorSwitch_data()
    {
        QTest::addColumn<bool>("dummyMode");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("visible");

        QTest::newRow("demo mode") << true << false << true;
        QTest::newRow("not demo mode") << false << false << false;
        QTest::newRow("demo mode, camera oven") << true << true << false;
    }

    void doorSwitch()
    {
        QFETCH(bool, dummyMode);
        QFETCH(bool, camera);
        QFETCH(bool, visible);

        FakeDemo demo(dummyMode);
        FakeConfigController config;
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("dummyViewController"), &demo},
                            {QStringLiteral("ovenConfigViewController"), &config}}));
        // The configuration arrives from the board after the panel shows.
        QCOMPARE(!!panel.item(QStringLiteral("doorSwitch")), dummyMode);
        config.model.camera = camera;
        emit config.model.ovenConfigChanged();
        QCOMPARE(!!panel.item(QStringLiteral("doorSwitch")), visible);
    }

    // The settings screen lists its pages and the way into the service
    // section; each page opens over the list and its own back returns to it.
    void settingsScreen_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("controllers");

        QTest::newRow("sounds") << "entry_sounds" << "soundSettingsPage" << true;
        QTest::newRow("sounds, no controller") << "entry_sounds" << "soundSettingsPage" << false;
        QTest::newRow("videos") << "entry_movies" << "moviesPage" << true;
        QTest::newRow("videos, no controller") << "entry_movies" << "moviesPage" << false;
        QTest::newRow("access code") << "entry_password" << "passwordPage" << true;
    }

    void settingsScreen()
    {
        QFETCH(QString, entry);
        QFETCH(QString, page);
        QFETCH(bool, controllers);

        SoundPlayerDummy player;
        OvenSound sound(&player);
        SoundSettingsViewController sounds(&sound);
        NoVideo video;
        MoviesViewController movies(&video);
        Panel panel;
        QList<QPair<QString, QObject*>> extra;
        if (controllers)
            extra = {{QStringLiteral("soundSettingsViewController"), &sounds},
                     {QStringLiteral("moviesViewController"), &movies}};
        QVERIFY(panel.load(mainUrl, extra));

        QVERIFY(panel.click(QStringLiteral("settingsButton")));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Settings));
        QCOMPARE(panel.pageName(), QStringLiteral("settingsPage"));
        for (const char* name : {"entry_sounds", "entry_movies", "entry_password", "entry_cookbooks",
                                 "entry_modelIds", "entry_service"})
            QVERIFY2(panel.item(QLatin1String(name)) && panel.item(QLatin1String(name))->isEnabled(), name);

        QVERIFY(panel.click(entry));
        QQuickItem* shown = panel.item(page);
        QVERIFY(shown);
        // Its own header covers the section's.
        QCOMPARE(shown->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        QCOMPARE(shown->size(), QSizeF(480, 800));
        QVERIFY(!panel.item(QStringLiteral("hubList")));

        QVERIFY(panel.click(shown->findChild<QQuickItem*>(QStringLiteral("backButton"))));
        QVERIFY(!panel.item(page));
        QVERIFY(panel.item(QStringLiteral("hubList")));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Settings));
        QVERIFY(panel.click(QStringLiteral("backButton")));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Main));
    }

    // The service row leads to the service screen through the access check;
    // there the oven configuration, tunables and sensor pages are all there.
    void settingsToService()
    {
        Panel panel;
        QVERIFY(panel.load(mainUrl));
        QVERIFY(panel.click(QStringLiteral("settingsButton")));
        QVERIFY(panel.click(QStringLiteral("entry_service")));
        QVERIFY(panel.opened(QStringLiteral("accessPad")));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Settings));
        for (const QChar digit : serviceCode)
            QVERIFY(panel.click(QStringLiteral("key") + digit));
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QCOMPARE(panel.pageName(), QStringLiteral("servicePage"));
        for (const char* name : {"entry_ovenConfig", "entry_tunables", "entry_debugPanel"})
            QVERIFY2(panel.item(QLatin1String(name)) && panel.item(QLatin1String(name))->isEnabled(), name);

        // Back goes to the settings screen it came from, and from there home:
        // never round in a circle.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.item(QStringLiteral("accessPad")), StateWaitMs);
        QVERIFY(panel.click(QStringLiteral("backButton")));
        QCOMPARE(panel.pageName(), QStringLiteral("settingsPage"));
        QVERIFY(panel.click(QStringLiteral("backButton")));
        QCOMPARE(panel.pageName(), QStringLiteral("mainPage"));
    }

    // The Print key opens the screenshot dialog; the picture is taken once
    // the dialog has gone, and not at all when cancelled.
    void screenshotDialog_data()
    {
        QTest::addColumn<Qt::Key>("answer");
        QTest::addColumn<int>("taken");
        QTest::newRow("save") << Qt::Key_Return << 1;
        QTest::newRow("cancel") << Qt::Key_Escape << 0;
    }

    void screenshotDialog()
    {
        QFETCH(Qt::Key, answer);
        QFETCH(int, taken);

        FakeScreenshot shooter;
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("Screenshot"), &shooter}}));
        panel.view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(panel.view.get()));

        const QString dialog = QStringLiteral("screenshotDialog");
        QTest::keyClick(panel.view.get(), Qt::Key_Print);
        QVERIFY(panel.opened(dialog));
        QTest::keyClick(panel.view.get(), answer);
        QVERIFY(!panel.opened(dialog));
        QTRY_VERIFY_WITH_TIMEOUT(!panel.any(dialog)->isVisible(), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(shooter.taken, taken, StateWaitMs);
        auto* delay = panel.root()->findChild<QObject*>(QStringLiteral("screenshotDelay"));
        QVERIFY(delay);
        QVERIFY(!delay->property("running").toBool());
        QCOMPARE(shooter.taken, taken);
    }
};

KAVREL_TEST_MAIN(TestWiring)
#include "tst_wiring.moc"
