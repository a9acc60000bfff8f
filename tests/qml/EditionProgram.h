#pragma once

// The whole program of either edition in the test's process (Kavrel, or
// Kiveta with its overlay and the board's cleaning gateway), against the
// fake board whose clock moves only when told; one program at a time, each
// in a working folder of its own, with the board's file system and commands
// stood in for. What the tests of both editions do alike: boot, the shard of
// each edition, screens, the door, the chamber, Bread rolls chosen in the
// cookbook and started, and a look at the panel upright and turned. The
// full edition's cleaning times its records' windows on the test's clock
// (windowClock()), which runs with real time unless the test holds it or
// moves it on.

#include "BoardCooking.h"
#include "StateWait.h"
#include "BoardReads.h"
#include "CameraLink.h"
#include "ClockedStandardEdition.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "LayoutCheck.h"
#include "ProgramPanel.h"
#include "QmlTestSupport.h"
#include "SampleCookbook.h"
#include "TestShard.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "compact/TolkEdition.h"
#include "cookbook/CookbookImageManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>

class EditionProgram : protected ProgramPanel
{
protected:
    // Registers of the fake board.
    static constexpr int Chamber = 159; // 1/100 K
    static constexpr int KelvinOffset = 27315;
    static constexpr int DoorInputs = 166;
    static constexpr int DoorClosed = 0x0002;
    // Bread rolls: convection at 180 C for 18 minutes.
    static constexpr int RollsTemperature = 18000;
    static constexpr int RollsSeconds = 18 * 60;

    // With KAVREL_TEST_SHARD, that share of the runs (at least one) take the
    // compact edition's rows, the others the full edition's (see
    // isShardRow()): as the editions' rows take time.
    explicit EditionProgram(const char* screenshotVariable, double compactShare = 0.5)
        : ProgramPanel(screenshotVariable), m_screenshotVariable(screenshotVariable), m_compactShare(compactShare) {}
    virtual ~EditionProgram() = default;

    // The board, its gateway on the board's own address, and the stand-ins;
    // in initTestCase().
    bool startBoard()
    {
        QmlTestSupport::prepare();
        if (!m_board.startAsProgramBoard({QStringLiteral("--manual-clock")}, &m_gateway)) {
            qWarning("%s", qPrintable(m_board.errorString()));
            return false;
        }
        cameralink::bindAt(m_board.host());
        qputenv("KAVREL_TOLK_GATEWAY", m_gateway.toUtf8());
        if (!m_root.isValid())
            return false;
        Platform::setRoot(m_root.path());
        m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
        if (!m_commands->isValid())
            return false;
        Platform::setCommandDir(m_commands->path());
        return true;
    }

    // In cleanupTestCase(): true when the board ended cleanly.
    bool stopBoard()
    {
        shutDown();
        m_commands.reset();
        Platform::reset();
        return m_board.stop();
    }

    // The editions as a test's global rows, "Kavrel" then "Kiveta", in the
    // column "compact"; in initTestCase_data().
    static void editionRows()
    {
        QTest::addColumn<bool>("compact");
        QTest::newRow("Kavrel") << false;
        QTest::newRow("Kiveta") << true;
    }

    // KAVREL_TEST_SHARD "k/n" (TestShard): CTest runs the program n times
    // side by side. Of two or more runs the last, the compact share of them
    // (see the constructor), take the compact edition's rows, the others the
    // full edition's; each run takes every m-th row of its edition from its
    // own on (m: the runs of that edition), the rows counted in the order Qt
    // Test runs them, so that no run is long. Unset, or one run, every row.
    // In init(), once per row.
    bool isShardRow(bool compact)
    {
        const int n = m_shard.shards();
        if (!m_shard.verify() || n == 1)
            return true;
        const int k = m_shard.shard();
        const int compactRuns = qBound(1, qRound(n * m_compactShare), n - 1);
        const int fullRuns = n - compactRuns;
        if ((k >= fullRuns) != compact)
            return false;
        const int runs = compact ? compactRuns : fullRuns;
        const int run = compact ? k - fullRuns : k;
        return m_editionRows[compact]++ % runs == run;
    }

    // The program of the edition, booted unless it runs already.
    bool bootEdition(bool compact)
    {
        if (m_booted && m_compact == compact)
            return true;
        shutDown();
        return boot(compact);
    }

    // What a test puts into the working folder beyond the cookbook and the
    // sounds, before the program starts.
    virtual bool prepareFolder() { return true; }
    // What a test takes from the program once it has booted.
    virtual bool booted() { return true; }

    void shutDown()
    {
        m_booted = false;
        m_application.reset();
        m_view = nullptr;
        m_edition.reset();
        m_settings.reset();
        m_utilities.reset();
        m_work.reset();
    }

    int screen() const { return controller("screenSwitcher")->property("screen").toInt(); }
    QQuickItem* cookingPage() const { return item(QStringLiteral("cookingPage")); }
    QString panel() const { return cookingPage() ? cookingPage()->property("panel").toString() : QString(); }
    QObject* status() const
    {
        return qvariant_cast<QObject*>(controller("cookingViewController")->property("cookingStatus"));
    }

    // The screen, drawn once before it is touched.
    bool show(int target)
    {
        QMetaObject::invokeMethod(controller("passwordViewController"), "setScreen", Q_ARG(int, target));
        if (!QTest::qWaitFor([&] { return screen() == target; }, FadeWaitMs))
            return false;
        QmlTestSupport::renderFrame(m_view);
        return settle();
    }

    bool setDoorOpen(bool open)
    {
        return m_board.setRegister(DoorInputs, open ? 0 : DoorClosed) && QTest::qWaitFor([&] {
            return controller("ovenViewController")->property("isDoorOpen").toBool() == open;
        }, boardreads::WaitMs);
    }

    // The chamber at the temperature, once the cooking page reads it.
    bool setChamber(int temperature)
    {
        return m_board.setRegister(Chamber, quint16(KelvinOffset + temperature)) && QTest::qWaitFor([&] {
            return status()->property("chamberTemperature").toInt() == temperature;
        }, boardreads::WaitMs);
    }

    // The board's clock runs on once the program has seen what it shows.
    bool advance(int seconds)
    {
        return boardreads::seenByProgram(*m_application)
            && m_board.command(QStringLiteral("advance %1").arg(seconds));
    }

    // "<state> <seconds>" of the board's cleaning.
    QString boardCleaning()
    {
        QStringList answer;
        return m_board.command(QStringLiteral("cleaning"), &answer) ? answer.join(QLatin1Char(' ')) : QString();
    }
    // The compact oven's cleaning program on the gateway: "<running> <seconds>".
    QString gatewayProgram()
    {
        QStringList answer;
        return m_board.command(QStringLiteral("gateway"), &answer) ? answer.join(QLatin1Char(' ')) : QString();
    }
    // A cleaning runs on the board, or on the compact oven's gateway.
    bool cleaningRuns()
    {
        return m_compact ? gatewayProgram().startsWith(QLatin1String("1 "))
                         : !boardCleaning().isEmpty() && !boardCleaning().startsWith(QLatin1String("0 "));
    }
    // What the cleaning page shows, for a failure's message.
    QString cleaningPageState() const
    {
        QQuickItem* page = item(QStringLiteral("cleaningPage"));
        QQuickItem* banner = item(QStringLiteral("warningBanner"));
        return QStringLiteral("screen %1, page state \"%2\", start blocked \"%3\", notice \"%4\"")
            .arg(screen())
            .arg(page ? page->property("uiState").toString() : QStringLiteral("none"))
            .arg(page ? page->property("startBlocked").toString() : QString())
            .arg(banner ? banner->property("message").toString() : QString());
    }
    // The automatic program chosen and started on the cleaning page, as a
    // cook does (the food out, the door closed); once it runs, unless the
    // board is not to take it. The tests' cleaning programs of level 1 with
    // detergent level 2, and Medium on the compact oven.
    void startCleaning(bool onBoard = true)
    {
        QVERIFY(show(Q9ScreenSwitcher::Cleaning));
        QVERIFY(tap(QStringLiteral("tab2")));
        if (m_compact) {
            QVERIFY(tap(QStringLiteral("tolkLevel2")));
            QVERIFY(tap(QStringLiteral("startButton")));
        } else {
            QVERIFY(tap(QStringLiteral("soilingLevel1")));
            QVERIFY(tap(QStringLiteral("detergentLevel2")));
            QVERIFY(tap(QStringLiteral("startButton")));
            // The food out, the door closed: the cleaning starts.
            QTRY_VERIFY2_WITH_TIMEOUT(item(QStringLiteral("removeFoodDialog")), qPrintable(cleaningPageState()),
                                      StateWaitMs);
            QVERIFY(setDoorOpen(true));
            QVERIFY(setDoorOpen(false));
        }
        if (onBoard)
            QTRY_VERIFY2_WITH_TIMEOUT(cleaningRuns(), qPrintable(m_compact ? gatewayProgram() : boardCleaning()),
                                      StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("stopButton")), StateWaitMs);
    }
    QString boardCooking() { return boardcooking::running(m_board); }
    QStringList records() { return boardcooking::records(m_board); }

    bool pageCooks() const { return controller("cookingViewController")->property("isCooking").toBool(); }
    // What the cooking page and the board show, for a failure's message.
    QString cookingShown()
    {
        return QStringLiteral("screen %1, cooking panel \"%2\", recipe \"%3\", the page %4, chamber %5 (1/100 C), "
                              "preheat %6, cool-down %7; the board \"%8\"")
            .arg(screen())
            .arg(panel(), controller("cookingViewController")->property("recipeName").toString(),
                 pageCooks() ? QStringLiteral("cooking") : QStringLiteral("not cooking"))
            .arg(status()->property("chamberTemperature").toInt())
            .arg(status()->property("needsPreheat").toBool())
            .arg(status()->property("needsCooldown").toBool())
            .arg(boardCooking());
    }
    // "after <s> s: " for a failure's message.
    static QString after(const QElapsedTimer& waited)
    {
        return QStringLiteral("after %1 s: ").arg(double(waited.elapsed()) / 1000, 0, 'f', 1);
    }

    // Once no cooking is left on the board or the page: the chamber at the
    // rolls' temperature (no pre-step), Bread rolls chosen in the cookbook.
    // Fails the test, saying what it waited for and what it saw.
    void chooseRolls()
    {
        QElapsedTimer waited;
        waited.start();
        // The page follows the board's end a few cycles later.
        QTRY_VERIFY2_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=0")) && !pageCooks(),
                                  qPrintable(QStringLiteral("waited for no cooking on the board nor on the page ")
                                             + after(waited) + cookingShown()),
                                  boardreads::WaitMs);
        waited.restart();
        QVERIFY2(setChamber(RollsTemperature),
                 qPrintable(QStringLiteral("waited for the page to read the chamber at the rolls' 180 C ")
                            + after(waited) + cookingShown()));
        QVERIFY2(show(Q9ScreenSwitcher::Main), qPrintable(QStringLiteral("waited for the main screen, drawn and "
                                                                         "settled: screen %1").arg(screen())));
        QVERIFY2(show(Q9ScreenSwitcher::Cookbook),
                 qPrintable(QStringLiteral("waited for the cookbook, drawn and settled: screen %1").arg(screen())));
        QVERIFY2(tap(QStringLiteral("tab2")), "waited for the cookbook's second tab to show, enabled");
        waited.restart();
        QVERIFY2(tapTextOnce(QStringLiteral("Bread rolls")),
                 qPrintable(QStringLiteral("waited for \"Bread rolls\" in the cookbook's lists ") + after(waited)
                            + QStringLiteral("not shown")));
        waited.restart();
        QTRY_VERIFY2_WITH_TIMEOUT(screen() == Q9ScreenSwitcher::Cooking && cookingPage()
                                      && controller("cookingViewController")->property("recipeName").toString()
                                          == QLatin1String("Bread rolls")
                                      && !status()->property("needsPreheat").toBool()
                                      && !status()->property("needsCooldown").toBool(),
                                  qPrintable(QStringLiteral("waited for the cooking page with Bread rolls, "
                                                            "neither preheat nor cool-down asked ")
                                             + after(waited) + cookingShown()),
                                  boardreads::WaitMs);
    }

    // Start, and the oven loaded at once, until the page shows the run.
    // Fails the test, saying what it waited for and what it saw.
    void startCooking()
    {
        QVERIFY2(tap(QStringLiteral("startStopButton")), "waited for the cooking page's Start to show, enabled");
        QTRY_VERIFY2_WITH_TIMEOUT(panel() == QLatin1String("load"),
                                  qPrintable(QStringLiteral("waited for the page to ask for the oven loaded: ")
                                             + cookingShown()),
                                  boardreads::WaitMs);
        QVERIFY2(tap(QStringLiteral("startNowButton")), "waited for \"start now\" to show, enabled");
        QTRY_VERIFY2_WITH_TIMEOUT(boardCooking().startsWith(QLatin1String("state=5")),
                                  qPrintable(QStringLiteral("waited for the board to cook: ") + cookingShown()),
                                  boardreads::WaitMs);
        // The page a few cycles after the board.
        QTRY_VERIFY2_WITH_TIMEOUT(panel() == QLatin1String("progress"),
                                  qPrintable(QStringLiteral("waited for the page to show the run: ") + cookingShown()),
                                  boardreads::WaitMs);
    }

    // The clock of the full edition's cleaning records' windows.
    WindowClock& windowClock() { return m_windowClock; }

    // The phase as the panel shows it upright and turned (pictures saved
    // when asked: "kavrel-<phase>-portrait.png" and "-landscape.png", for
    // the compact panel, mounted upright or on its side,
    // "kiveta-<phase>-upright.png" and "-rotated.png"), checked for cut-off
    // texts; upright again afterwards.
    void lookAt(const QString& phase)
    {
        if (!m_compact) {
            look(QStringLiteral("kavrel-") + phase);
            return;
        }
        const QString folder = qEnvironmentVariable(m_screenshotVariable);
        for (const bool turned : {false, true}) {
            QVERIFY(turn(turned));
            const QImage frame = QmlTestSupport::renderFrame(m_view);
            QVERIFY(!frame.isNull());
            if (!folder.isEmpty()) {
                const QString name = QStringLiteral("kiveta-%1-%2.png")
                                         .arg(phase, turned ? QLatin1String("rotated") : QLatin1String("upright"));
                QVERIFY(QDir().mkpath(folder));
                QVERIFY(frame.save(QDir(folder).filePath(name)));
            }
            const QStringList problems = LayoutCheck::problems(appWindow());
            QVERIFY2(problems.isEmpty(), qPrintable(phase + QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
        }
        QVERIFY(turn(false));
    }

    // The panel as it hangs (upright) or turned: the full panel upright in
    // portrait; the compact one keeps its landscape geometry, and mounted on
    // its side the whole root turns.
    bool turn(bool turned)
    {
        if (!m_compact)
            return turned ? setOrientation(800, 480) : setOrientation(480, 800);
        m_view->rootContext()->setContextProperty(QStringLiteral("systemRotation"), turned);
        if (!QTest::qWaitFor([&] { return m_view->size() == (turned ? QSize(480, 800) : QSize(800, 480)); },
                             FadeWaitMs))
            return false;
        // Laid out anew on the window's next frame.
        QSignalSpy swapped(m_view, &QQuickWindow::frameSwapped);
        m_view->update();
        return swapped.wait(FadeWaitMs) && settle();
    }

    bool m_compact = false;
    FakeBoard m_board;
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<Q9Application> m_application;

private:
    bool boot(bool compact)
    {
        m_compact = compact;
        m_work = std::make_unique<TestWorkDir>();
        if (!m_work->write(QStringLiteral("settings/system"), "demoModeIp=" + m_board.host().toUtf8() + "\n")
            || !QDir().mkpath(QStringLiteral("cookbooks")) || !QDir().mkpath(QStringLiteral("log"))
            || !SampleCookbook::write(QStringLiteral("cookbooks/cookbook.db")) || !prepareFolder())
            return false;
        for (const char* sound : {"finishAlarm.wav", "doorAlarm.wav"}) {
            if (!m_work->write(QStringLiteral("sounds/") + QLatin1String(sound), QByteArray()))
                return false;
        }
        // The board as at power-on, whatever the program before left on it.
        if (!m_board.powerUp())
            return false;
        CookbookImageManager::get().clear();
        m_utilities = std::make_unique<UtilitiesInitializer>();
        m_settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
        if (compact)
            m_edition = std::make_unique<TolkEdition>();
        else
            m_edition = std::make_unique<ClockedStandardEdition>(m_windowClock);
        // A row that failed may have left it held.
        m_windowClock.release();
        // As "Kavrel -s" and "Kiveta -s".
        Q9Options options;
        options.setSibSimulation(true);
        options.setWidth(m_edition->defaultSize().width());
        options.setHeight(m_edition->defaultSize().height());
        m_application = std::make_unique<Q9Application>(m_settings.get(), options, *m_edition);
        m_view = m_application->getView();
        if (!m_view)
            return false;
        m_application->start();
        if (!QTest::qWaitForWindowExposed(m_view, StateWaitMs)
            || !QTest::qWaitFor([this] { return m_application->getQ9Model()->isBooted(); }, BootWaitMs)
            || !booted())
            return false;
        m_booted = true;
        return true;
    }

    const char* m_screenshotVariable;
    const double m_compactShare;
    const TestShard m_shard;
    int m_editionRows[2] = {0, 0};
    bool m_booted = false;
    QString m_gateway;
    WindowClock m_windowClock;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<Q9Edition> m_edition;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
};
