#pragma once

// The whole program of either edition in the test's process (Kavrel, or
// Kiveta with its overlay and the board's cleaning gateway), against the
// fake board whose clock moves only when told; one program at a time, each
// in a working folder of its own, with the board's file system and commands
// stood in for. What the tests of both editions do alike: boot, the shard of
// each edition, screens, the door, the chamber, Bread rolls chosen in the
// cookbook and started, and a look at the panel upright and turned.

#include "BoardCooking.h"
#include "BoardReads.h"
#include "CameraLink.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "LayoutCheck.h"
#include "ProgramPanel.h"
#include "QmlTestSupport.h"
#include "SampleCookbook.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "app/Q9StandardEdition.h"
#include "compact/TolkEdition.h"
#include "cookbook/CookbookImageManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"

#include <QDir>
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

    explicit EditionProgram(const char* screenshotVariable)
        : ProgramPanel(screenshotVariable), m_screenshotVariable(screenshotVariable) {}
    virtual ~EditionProgram() = default;

    // The board, its gateway on a port of the test's own, and the stand-ins;
    // in initTestCase().
    bool startBoard()
    {
        QmlTestSupport::prepare();
        const QVector<int> ports = FakeBoard::freePorts(1);
        if (ports.isEmpty())
            return false;
        m_gateway = QStringLiteral("tcp://127.0.0.1:%1").arg(ports.first());
        if (!m_board.startAsProgramBoard({QStringLiteral("--manual-clock"), QStringLiteral("--gateway-address"),
                                          m_gateway})) {
            qWarning("%s", qPrintable(m_board.errorString()));
            return false;
        }
        cameralink::bindAt(m_board.host());
        qputenv("KAVREL_TOLK_GATEWAY", m_gateway.toUtf8());
        if (!m_root.isValid())
            return false;
        Platform::setRoot(m_root.path());
        m_commands = std::make_unique<CommandRecorder>(QStringList{
            QStringLiteral("/usr/bin/aplay"), QStringLiteral("/usr/bin/amixer"), QStringLiteral("/bin/mountpoint"),
            QStringLiteral("/usr/bin/gst-launch-0.10"), QStringLiteral("/usr/bin/killall"), QStringLiteral("/bin/date"),
            QStringLiteral("/sbin/hwclock")});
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

    // KAVREL_TEST_SHARD "k/n", n even: CTest runs the program n times side
    // by side, the even shards for the full edition, the odd ones for the
    // compact one; true when the edition is another shard's.
    static bool otherShard(bool compact)
    {
        int k = 0;
        int n = 0;
        return shardOf(&k, &n) && k % 2 != int(compact);
    }
    // With n shards each edition's cases fall into n / 2 parts: whether
    // `part` of `parts` is this shard's (every part is, unless the shards
    // split them).
    static bool isShardPart(int part, int parts)
    {
        int k = 0;
        int n = 0;
        return !shardOf(&k, &n) || n != 2 * parts || k / 2 == part;
    }
    static bool shardOf(int* k, int* n)
    {
        const QStringList shard = qEnvironmentVariable("KAVREL_TEST_SHARD").split(QLatin1Char('/'));
        if (shard.size() != 2)
            return false;
        *k = shard.at(0).toInt();
        *n = shard.at(1).toInt();
        return *n >= 2 && *n % 2 == 0 && *k >= 0 && *k < *n;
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
        if (!QTest::qWaitFor([&] { return screen() == target; }, 3000))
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
            QTRY_VERIFY2(item(QStringLiteral("removeFoodDialog")), qPrintable(cleaningPageState()));
            QVERIFY(setDoorOpen(true));
            QVERIFY(setDoorOpen(false));
        }
        if (onBoard)
            QTRY_VERIFY2(cleaningRuns(), qPrintable(m_compact ? gatewayProgram() : boardCleaning()));
        QTRY_VERIFY(item(QStringLiteral("stopButton")));
    }
    QString boardCooking() { return boardcooking::running(m_board); }
    QStringList records() { return boardcooking::records(m_board); }

    // Once no cooking is left on the board or the page: the chamber at the
    // rolls' temperature (no pre-step), Bread rolls chosen in the cookbook.
    bool chooseRolls()
    {
        // The page follows the board's end a few cycles later.
        if (!QTest::qWaitFor([this] {
                return boardCooking().startsWith(QLatin1String("state=0"))
                    && !controller("cookingViewController")->property("isCooking").toBool();
            }, boardreads::WaitMs))
            return false;
        if (!setChamber(RollsTemperature) || !show(Q9ScreenSwitcher::Main) || !show(Q9ScreenSwitcher::Cookbook))
            return false;
        if (!tap(QStringLiteral("tab2")) || !tapTextOnce(QStringLiteral("Bread rolls")))
            return false;
        return QTest::qWaitFor([this] {
            return screen() == Q9ScreenSwitcher::Cooking && cookingPage()
                && controller("cookingViewController")->property("recipeName").toString()
                == QLatin1String("Bread rolls")
                && !status()->property("needsPreheat").toBool() && !status()->property("needsCooldown").toBool();
        }, boardreads::WaitMs);
    }

    // Start, and the oven loaded at once; true once the page shows the run.
    bool startCooking()
    {
        return tap(QStringLiteral("startStopButton"))
            && QTest::qWaitFor([this] { return panel() == QLatin1String("load"); }, 3000)
            && tap(QStringLiteral("startNowButton"))
            && QTest::qWaitFor([this] { return boardCooking().startsWith(QLatin1String("state=5")); }, boardreads::WaitMs)
            // The page a few cycles after the board.
            && QTest::qWaitFor([this] { return panel() == QLatin1String("progress"); }, boardreads::WaitMs);
    }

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
        if (!QTest::qWaitFor([&] { return m_view->size() == (turned ? QSize(480, 800) : QSize(800, 480)); }, 3000))
            return false;
        // Laid out anew on the window's next frame.
        QSignalSpy swapped(m_view, &QQuickWindow::frameSwapped);
        m_view->update();
        return swapped.wait(3000) && settle();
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
            m_edition = std::make_unique<Q9StandardEdition>();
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
        if (!QTest::qWaitForWindowExposed(m_view)
            || !QTest::qWaitFor([this] { return m_application->getQ9Model()->isBooted(); }, 15000) || !booted())
            return false;
        m_booted = true;
        return true;
    }

    const char* m_screenshotVariable;
    bool m_booted = false;
    QString m_gateway;
    QTemporaryDir m_root;
    std::unique_ptr<CommandRecorder> m_commands;
    std::unique_ptr<Q9Edition> m_edition;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
};
