// The cleaning page while a cleaning runs, in the whole program of each
// edition (Kavrel, then Kiveta with its overlay and the board's cleaning
// gateway, in shards of their own) against the fake board, whose clock moves
// only when told. An error the board reports during the run shows the header's
// warning button: a tap on it opens the error list, upright and turned, and
// the service technician's double tap in the header's corner still opens
// the service code pad. A cleaning the cook stops is recorded in the HACCP
// log as that program's cancel, before the forced rinse that follows has its
// own start and end; the rinse keeps the oven busy, and its end says that
// the oven is rinsed, not clean, also after a power loss. A board reset
// during a cleaning or its rinse never keeps the cook on the page: the page
// says the cleaning was interrupted, and the oven cooks again.
// The phases are looked at upright and turned; with
// KAVREL_CLEANINGPAGE_SCREENSHOTS set to a folder, pictures of them are saved
// there: "kavrel-<phase>-portrait.png" and "-landscape.png", and for the
// compact panel "kiveta-<phase>-upright.png" and "-rotated.png".

#include "EditionProgram.h"
#include "StateWait.h"
#include "HaccpLog.h"
#include "ListCompare.h"
#include "ProfileFiles.h"

#include "core/BaseDomainModel.h"
#include "core/TaskNotification.h"
#include "sib/RecordWindow.h"

#include <QQmlContext>
#include <QScopeGuard>

namespace {

// Soiling level 1 with detergent level 2: a ten-minute step, then one that
// doses detergent; the forced rinse: five minutes, so the cook may still stop
// the cleaning in its detergent step; the water flush: one step, no
// detergent.
bool writeCleaningPrograms()
{
    ProfileFiles::ProfileStep step;
    step.duration = 600;
    ProfileFiles::ProfileStep dosing = step;
    dosing.detergent = 1;
    ProfileFiles::ProfileStep rinse;
    rinse.duration = 300;
    return ProfileFiles::write(QStringLiteral("e2l11011.mld"), ProfileFiles::program({step, dosing}))
        && ProfileFiles::write(QStringLiteral("fe1011.cln"), ProfileFiles::program({rinse}))
        && ProfileFiles::write(QStringLiteral("we1011.cln"), ProfileFiles::program({step}));
}

// The cleaning records of the HACCP log in the working folder, oldest
// first: "<kind> <program>". A cooking writes records of the same kinds
// (its start names the recipe where a cleaning's names the program); each
// kind of the cleaning's has a layout of its own: a start of 16 fields (a
// cooking's has its shelves as a 17th), a cancel naming the program (a
// cooking's has none), an end marked 1 in its sixth field (a cooking's 0).
QStringList cleaningRecords()
{
    struct Layout {
        int fields;
        int name; // the field that names the program
    };
    const QMap<QString, Layout> layouts{
        {QStringLiteral("START"), {16, 13}}, {QStringLiteral("CANCEL"), {7, 5}}, {QStringLiteral("END"), {11, 8}}};
    QStringList found;
    for (const QStringList& record : haccplog::records(QDir::currentPath())) {
        const QString kind = record.value(4);
        if (record.value(0) != QLatin1String("&") || !layouts.contains(kind))
            continue;
        const Layout layout = layouts.value(kind);
        if (record.size() != layout.fields || (kind == QLatin1String("END") && record.value(6) != QLatin1String("1")))
            continue;
        found << kind + QLatin1Char(' ') + record.value(layout.name);
    }
    return found;
}

} // namespace

class TestCleaningPage : public QObject, protected EditionProgram
{
    Q_OBJECT
public:
    TestCleaningPage() : EditionProgram("KAVREL_CLEANINGPAGE_SCREENSHOTS", 0.3) {}

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void errorButtonDuringARun_data();
    void errorButtonDuringARun();
    void stoppedCleaning_data();
    void stoppedCleaning();
    void rinseAfterAPowerLoss();
    void boardResetDuringARun_data();
    void boardResetDuringARun();

private:
    // The programs, and for a boot after a power loss during a forced
    // rinse, the warm-start record of it.
    bool prepareFolder() override;

    bool dialogOpen(const char* name) const
    {
        QQuickItem* dialog = QmlTestSupport::findItem(appWindow(), QLatin1String(name));
        return dialog && dialog->property("opened").toBool();
    }
    // Taps the button of the open dialog.
    bool answer(const char* dialog, const char* button);

    // Stop, and the question answered yes.
    void stopCleaning();
    // No error listed and no cleaning under way, as the rows before may
    // have left them.
    void idleOven();

    QObject* cleaningStatus() const
    {
        return qvariant_cast<QObject*>(controller("cleaningViewController")->property("cleaningStatus"));
    }
    bool busy() const { return m_application->getModel()->getTaskNotification()->isBusy(); }

    // The board's clock moved by the seconds left in the running step (or
    // the gateway's program), once the panel shows them (left: the seconds
    // of the steps after it); once the panel has read that nothing is left
    // of the step, the board ends it. Fails the test, saying what it waited
    // for and what the page and the board showed.
    void runOut(int seconds, int left = 0);
    // What the page and the board show of the run, for a failure's message.
    QString runShown();
    // The board reads idle after a reset: once the program has read it so
    // twice, a window of idle reads passes at once on the windows' clock.
    bool idleWindowPasses()
    {
        if (!boardreads::seenByProgram(*m_application))
            return false;
        windowClock().advance(RecordWindow::WindowMs);
        return true;
    }

    bool m_rinseOwed = false;
};

void TestCleaningPage::initTestCase_data()
{
    editionRows();
}

void TestCleaningPage::initTestCase()
{
    QVERIFY(startBoard());
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// nearly a third of the runs (at least one) on the compact edition's rows,
// which take that share of the time with a boot of each run's own, the
// others on the full edition's (isShardRow()).
void TestCleaningPage::init()
{
    QFETCH_GLOBAL(bool, compact);
    if (!isShardRow(compact))
        QSKIP("a row of another shard");
    QVERIFY(bootEdition(compact));
}

// A row that failed may leave a run behind: the next starts afresh.
void TestCleaningPage::cleanup()
{
    if (QTest::currentTestFailed())
        shutDown();
}

void TestCleaningPage::cleanupTestCase()
{
    QVERIFY(stopBoard());
    QMLTEST_VERIFY_NO_WARNINGS();
}

bool TestCleaningPage::prepareFolder()
{
    if (!writeCleaningPrograms())
        return false;
    if (!m_rinseOwed)
        return true;
    // The full oven resumes the rinse at its first step, the compact one
    // asks the gateway for a rinse.
    return m_work->write(QStringLiteral("ws/cln"),
                         m_compact ? QByteArray("1")
                                   : QByteArray("17\n0\n0\n{3f1c2a9e-5b7d-4e10-9a61-0c2d8e4b7f15}\n"));
}

bool TestCleaningPage::answer(const char* dialog, const char* button)
{
    if (!settle())
        return false;
    QQuickItem* shown = item(QLatin1String(dialog));
    QQuickItem* target = shown ? QmlTestSupport::findVisibleItem(shown, QLatin1String(button)) : nullptr;
    if (!target)
        return false;
    QmlTestSupport::tap(m_view, target);
    return true;
}

QString TestCleaningPage::runShown()
{
    return QStringLiteral("the page shows %1 s left of the run, the board \"%2\" (its step's state and seconds "
                          "left), the gateway \"%3\"; %4")
        .arg(cleaningStatus()->property("currentRemainingTime").toInt())
        .arg(boardCleaning(), gatewayProgram(), cleaningPageState());
}

void TestCleaningPage::runOut(int seconds, int left)
{
    if (m_compact) {
        QVERIFY2(advance(seconds), qPrintable(QStringLiteral("the gateway's clock not moved by %1 s: ").arg(seconds)
                                              + runShown()));
        return;
    }
    QObject* status = cleaningStatus();
    const auto shows = [status](int seconds) { return status->property("currentRemainingTime").toInt() == seconds; };
    // The page follows the board's reads.
    QTRY_VERIFY2_WITH_TIMEOUT(shows(left + seconds),
                              qPrintable(QStringLiteral("waited for the page to show the %1 s left of the run "
                                                        "before the step runs out: ")
                                             .arg(left + seconds)
                                         + runShown()),
                              boardreads::WaitMs);
    QVERIFY2(advance(seconds), qPrintable(QStringLiteral("the board's clock not moved by %1 s after two reads of "
                                                         "the program: ")
                                              .arg(seconds)
                                          + runShown()));
    QTRY_VERIFY2_WITH_TIMEOUT(shows(left),
                              qPrintable(QStringLiteral("waited for the page to show the %1 s left of the run once "
                                                        "the step ran out: ")
                                             .arg(left)
                                         + runShown()),
                              boardreads::WaitMs);
    QVERIFY2(advance(0), qPrintable(QStringLiteral("the board's clock not moved on after two reads of the program: ")
                                    + runShown()));
}

void TestCleaningPage::stopCleaning()
{
    QVERIFY(show(Q9ScreenSwitcher::Cleaning));
    QVERIFY(tap(QStringLiteral("stopButton")));
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("stopDialog"), StateWaitMs);
    QVERIFY(answer("stopDialog", "acceptButton"));
}

void TestCleaningPage::idleOven()
{
    QObject* errors = controller("errorHandlerViewController");
    if (errors->property("errorPresent").toBool()) {
        QVERIFY(m_board.command(QStringLiteral("clearerror")));
        QTRY_VERIFY_WITH_TIMEOUT(!errors->property("errorPresent").toBool(), StateWaitMs);
    }
    if (cleaningRuns()) {
        stopCleaning();
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(!cleaningRuns(), StateWaitMs);
        // Its cancel is in the log before a row counts records.
        QTRY_VERIFY_WITH_TIMEOUT(cleaningRecords().value(cleaningRecords().size() - 1)
                                     .startsWith(QLatin1String("CANCEL ")),
                                 StateWaitMs);
    }
    QVERIFY(show(Q9ScreenSwitcher::Cleaning));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("startButton")), StateWaitMs);
}

void TestCleaningPage::errorButtonDuringARun_data()
{
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("pictured");
    QTest::newRow("upright") << false << true;
    QTest::newRow("turned") << true << false;
}

// A cleaning runs and the board reports an error: the oven is busy, so the
// error list waits for the cook. The warning button in the page's header
// opens it; in the header's corner beside it, a double tap opens the
// service code pad.
void TestCleaningPage::errorButtonDuringARun()
{
    QFETCH(bool, turned);
    QFETCH(bool, pictured);

    // The run of the row before goes on.
    if (!cleaningRuns()) {
        startCleaning();
        if (QTest::currentTestFailed())
            return;
    }
    QObject* errors = controller("errorHandlerViewController");
    // A fan error; the compact oven's cleaning stops at any error that
    // limits the oven, so there the water treatment's, which limits nothing.
    if (!errors->property("errorPresent").toBool())
        QVERIFY(m_board.command(m_compact ? QStringLiteral("error 10.0.0.0") : QStringLiteral("error 3.1.0.0")));
    QTRY_VERIFY_WITH_TIMEOUT(errors->property("errorPresent").toBool(), StateWaitMs);
    QVERIFY(turn(turned));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("headerErrorButton")), StateWaitMs);
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Cleaning));
    QVERIFY(item(QStringLiteral("progressPanel")));
    QVERIFY(!dialogOpen("errorDialog"));
    if (pictured) {
        lookAt(QStringLiteral("cleaning-error-button"));
        QVERIFY(turn(turned));
    }

    QVERIFY(tap(QStringLiteral("headerErrorButton")));
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("errorDialog"), StateWaitMs);
    QVERIFY(!dialogOpen("servicePad"));
    if (pictured) {
        lookAt(QStringLiteral("cleaning-error-list"));
        QVERIFY(turn(turned));
    }
    QVERIFY(answer("errorDialog", "acceptButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("errorDialog")), StateWaitMs);
    // Acknowledged, the error is still listed, and the run goes on.
    QVERIFY(item(QStringLiteral("headerErrorButton")));
    QVERIFY(cleaningRuns());

    // The technician's double tap, in the corner beside the warning button.
    QQuickItem* corner = QmlTestSupport::findItem(appWindow(), QStringLiteral("serviceCorner"));
    QQuickItem* button = item(QStringLiteral("headerErrorButton"));
    QVERIFY(corner);
    const QRectF cornerArea = corner->mapRectToScene(QRectF(0, 0, corner->width(), corner->height()));
    const QRectF buttonArea = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    QVERIFY2(cornerArea.left() < buttonArea.left(), "the corner has no room beside the warning button");
    const QPoint at((cornerArea.left() + buttonArea.left()) / 2, cornerArea.center().y());
    QVERIFY(settle());
    QTest::mouseDClick(m_view, Qt::LeftButton, {}, at);
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("servicePad"), StateWaitMs);
    QVERIFY(!dialogOpen("errorDialog"));
    if (pictured) {
        lookAt(QStringLiteral("cleaning-service-pad"));
        QVERIFY(turn(turned));
    }
    QVERIFY(answer("servicePad", "rejectButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("servicePad")), StateWaitMs);
    QVERIFY(cleaningRuns());
    QVERIFY(turn(false));
}

void TestCleaningPage::stoppedCleaning_data()
{
    QTest::addColumn<bool>("compact");      // the edition the row is of
    QTest::addColumn<bool>("detergentStep"); // stopped in the step that doses detergent
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("lag"); // ms each write of the panel's takes to act on the board

    const QString program = QStringLiteral("e2l11011.mld");
    QTest::newRow("Kavrel, before the detergent")
        << false << false << QStringList{"START " + program, "CANCEL " + program} << 0;
    // The board shows the cancel a few status cycles after it.
    QTest::newRow("Kavrel, before the detergent, the board late")
        << false << false << QStringList{"START " + program, "CANCEL " + program} << 300;
    // The rinse has its own start and end, after the cancel of the program.
    QTest::newRow("Kavrel, in the detergent step: the forced rinse follows")
        << false << true
        << QStringList{"START " + program, "CANCEL " + program, QStringLiteral("START fe1011.cln"),
                       QStringLiteral("END fe1011.cln")}
        << 0;
    // The compact oven's cancel starts no rinse.
    QTest::newRow("Kiveta") << true << false
                            << QStringList{QStringLiteral("START L2 D1 S1"), QStringLiteral("CANCEL L2 D1 S1")} << 0;
}

// The cook stops a cleaning. The HACCP log has the program's start and its
// cancel, naming it; where detergent is in, the forced rinse that follows
// keeps the oven busy, has a start and an end of its own, and its end says
// the oven is rinsed, not clean.
void TestCleaningPage::stoppedCleaning()
{
    QFETCH(bool, compact);
    QFETCH(bool, detergentStep);
    QFETCH(QStringList, records);
    QFETCH(int, lag);
    if (compact != m_compact)
        QSKIP("a row of the other edition");

    idleOven();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_board.command(QStringLiteral("lag %1").arg(lag)));
    const auto onTime = qScopeGuard([this] { m_board.command(QStringLiteral("lag 0")); });
    const int before = cleaningRecords().size();
    startCleaning();
    if (QTest::currentTestFailed())
        return;
    QObject* status = cleaningStatus();
    if (detergentStep) {
        // The first step runs out; the next doses detergent.
        runOut(600, 600);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(status->property("currentStepIndex").toInt(), 1, StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(status->property("isForcedRinseNeeded").toBool(), StateWaitMs);
        QVERIFY(status->property("isStoppable").toBool());
    }
    stopCleaning();
    if (QTest::currentTestFailed())
        return;

    QObject* cleaning = controller("cleaningViewController");
    if (detergentStep) {
        QTRY_VERIFY_WITH_TIMEOUT(cleaning->property("isForcedRinsing").toBool(), StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(boardCleaning(), QStringLiteral("1 300"), StateWaitMs);
        TRY_COMPARE_LISTS(cleaningRecords().mid(before), records.mid(0, 3));
        QVERIFY(item(QStringLiteral("progressPanel")));
        // The rinse is a process of the oven like the cleaning it replaces.
        QVERIFY(busy());
        runOut(300);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(cleaning->property("uiState").toString(), QStringLiteral("finished"), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("stateDialog"), StateWaitMs);
        QQuickItem* dialog = item(QStringLiteral("stateDialog"));
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Rinsing finished"));
        QCOMPARE(dialog->property("text").toString(),
                 QStringLiteral("The cleaning did not run to its end. The oven is rinsed, but not clean. "
                                "Open and close the door, or confirm here."));
        QVERIFY(item(QStringLiteral("progressPanel")));
        lookAt(QStringLiteral("rinse-finished"));
        QVERIFY(answer("stateDialog", "acceptButton"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!cleaningRuns(), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("startButton")), StateWaitMs);
    TRY_COMPARE_LISTS(cleaningRecords().mid(before), records);
}

// The panel comes back from a power loss during a forced rinse: the rinse
// runs again, and its end says the oven is rinsed, not clean.
void TestCleaningPage::rinseAfterAPowerLoss()
{
    shutDown();
    m_rinseOwed = true;
    const bool booted = bootEdition(m_compact);
    m_rinseOwed = false;
    QVERIFY(booted);
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Cleaning), StateWaitMs);
    QTRY_VERIFY2_WITH_TIMEOUT(cleaningRuns(), qPrintable(m_compact ? gatewayProgram() : boardCleaning()), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("progressPanel")), StateWaitMs);
    runOut(m_compact ? 600 : 300);
    if (QTest::currentTestFailed())
        return;

    const char* dialogName = m_compact ? "finishedDialog" : "stateDialog";
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen(dialogName), StateWaitMs);
    QQuickItem* dialog = item(QLatin1String(dialogName));
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Rinsing finished"));
    QCOMPARE(dialog->property("text").toString(),
             m_compact ? QStringLiteral("The cleaning did not run to its end. The oven is rinsed, but not clean. Confirm here.")
                       : QStringLiteral("The cleaning did not run to its end. The oven is rinsed, but not clean. "
                                        "Open and close the door, or confirm here."));
    lookAt(QStringLiteral("rinse-finished-after-power-loss"));
    QVERIFY(answer(dialogName, "acceptButton"));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("startButton")), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("ws/cln")), StateWaitMs);
}

void TestCleaningPage::boardResetDuringARun_data()
{
    QTest::addColumn<bool>("detergent"); // the run has dosed detergent: a forced rinse is owed
    QTest::addColumn<QStringList>("records");
    // The dialog the page ends with.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString program = QStringLiteral("e2l11011.mld");
    QTest::newRow("the water flush's last step")
        << false << QStringList{QStringLiteral("START we1011.cln"), QStringLiteral("CANCEL we1011.cln")}
        << QStringLiteral("Cleaning interrupted")
        << QStringLiteral("The oven's control board has restarted. The oven stopped the cleaning. It did not run to "
                          "its end: the oven is not clean.");
    // The rinse runs as after a cancel; reset during the rinse, it runs again
    // from its start, to its end.
    QTest::newRow("the last step after detergent, then the rinse")
        << true
        << QStringList{"START " + program, "CANCEL " + program, QStringLiteral("START fe1011.cln"),
                       QStringLiteral("CANCEL fe1011.cln"), QStringLiteral("START fe1011.cln"),
                       QStringLiteral("END fe1011.cln")}
        << QStringLiteral("Rinsing finished")
        << QStringLiteral("The oven's control board has restarted. The cleaning did not run to its end. The oven "
                          "is rinsed, but not clean. Open and close the door, or confirm here.");
}

// The board is reset during the last step of a cleaning: the page says the
// cleaning was interrupted and why, Home leads away, and a cooking starts.
// Where detergent is in, the rinse runs instead, and a reset during it
// starts it again: the cook stays with the rinse until it has run to its
// end, which the page then says, and why. The HACCP log has each program's start and cancel,
// and the rinse's end.
void TestCleaningPage::boardResetDuringARun()
{
    QFETCH(bool, detergent);
    QFETCH(QStringList, records);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (m_compact)
        QSKIP("the full edition's cleaning");

    idleOven();
    if (QTest::currentTestFailed())
        return;
    const int before = cleaningRecords().size();
    QObject* cleaning = controller("cleaningViewController");
    if (detergent) {
        startCleaning();
        if (QTest::currentTestFailed())
            return;
        // The first step runs out; the last one doses detergent.
        runOut(600, 600);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(cleaningStatus()->property("isForcedRinseNeeded").toBool(), StateWaitMs);
    } else {
        QVERIFY(show(Q9ScreenSwitcher::Cleaning));
        QVERIFY(tap(QStringLiteral("tab2")));
        QVERIFY(tap(QStringLiteral("waterFlush")));
        QVERIFY(tap(QStringLiteral("startButton")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("removeFoodDialog")), StateWaitMs);
        QVERIFY(setDoorOpen(true));
        QVERIFY(setDoorOpen(false));
        QTRY_VERIFY2_WITH_TIMEOUT(cleaningRuns(), qPrintable(boardCleaning()), StateWaitMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("progressPanel")), StateWaitMs);
    // Reset once the panel has seen the board run the last step (a second
    // into it): a record not shown yet would go again, and the board run it.
    QTRY_COMPARE_WITH_TIMEOUT(boardCleaning(), QStringLiteral("1 600"), StateWaitMs);
    QVERIFY(advance(1));
    QTRY_COMPARE_WITH_TIMEOUT(cleaningStatus()->property("currentRemainingTime").toInt(), 599, StateWaitMs);

    QVERIFY(m_board.powerUp());
    QVERIFY(idleWindowPasses());
    if (detergent) {
        // A window of idle reads later the rinse runs, and the board is reset
        // again.
        QTRY_VERIFY_WITH_TIMEOUT(cleaning->property("isForcedRinsing").toBool(), boardreads::WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(boardCleaning(), QStringLiteral("1 300"), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("progressPanel")), StateWaitMs);
        QVERIFY(advance(1));
        QTRY_COMPARE_WITH_TIMEOUT(cleaningStatus()->property("currentRemainingTime").toInt(), 299, StateWaitMs);
        QVERIFY(busy());
        QVERIFY(m_board.powerUp());
        QVERIFY(idleWindowPasses());
        // Detergent is still in: a window of idle reads later the rinse runs
        // again from its start, and the cook stays with it.
        TRY_COMPARE_LISTS_WITH_TIMEOUT(cleaningRecords().mid(before), records.mid(0, 5), boardreads::WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(boardCleaning(), QStringLiteral("1 300"), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("progressPanel")), StateWaitMs);
        QVERIFY(cleaning->property("isForcedRinsing").toBool());
        QVERIFY(!dialogOpen("stateDialog"));
        QVERIFY(!item(QStringLiteral("homeButton"))->isEnabled());
        QCOMPARE(screen(), int(Q9ScreenSwitcher::Cleaning));
        QVERIFY(busy());
        lookAt(QStringLiteral("rinse-again"));
        runOut(300);
        if (QTest::currentTestFailed())
            return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("stateDialog"), boardreads::WaitMs);
    QQuickItem* dialog = item(QStringLiteral("stateDialog"));
    QCOMPARE(dialog->property("title").toString(), title);
    QCOMPARE(dialog->property("text").toString(), text);
    QVERIFY(!cleaning->property("isForcedRinsing").toBool());
    // The interrupted cleaning's task has ended; a finished rinse's ends as
    // the cook confirms it.
    if (!detergent)
        QTRY_VERIFY2_WITH_TIMEOUT(!busy(), "the oven is still busy", boardreads::WaitMs);
    TRY_COMPARE_LISTS(cleaningRecords().mid(before), records);
    lookAt(detergent ? QStringLiteral("rinse-finished-after-reset") : QStringLiteral("cleaning-interrupted"));
    QVERIFY(answer("stateDialog", "acceptButton"));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("startButton")), StateWaitMs);
    // Nothing keeps the oven busy: the cleaning's task has ended, and so has
    // any boiler flush the run asked for, which the reset ended on the board.
    QTRY_VERIFY2_WITH_TIMEOUT(!busy(), "the oven is still busy", boardreads::WaitMs);
    QVERIFY(item(QStringLiteral("homeButton"))->isEnabled());
    QVERIFY(tap(QStringLiteral("homeButton")));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), int(Q9ScreenSwitcher::Main), StateWaitMs);

    // The oven is free: a cooking starts.
    chooseRolls();
    if (QTest::currentTestFailed())
        return;
    startCooking();
    if (QTest::currentTestFailed())
        return;
    // The cooking's own records, its start first, do not count as the
    // cleaning's.
    const auto rollsStarted = [] {
        for (const QStringList& record : haccplog::records(QDir::currentPath())) {
            if (record.value(0) == QLatin1String("&") && record.value(4) == QLatin1String("START")
                && record.value(13) == QLatin1String("Bread rolls"))
                return true;
        }
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(rollsStarted(), "waited for the cooking's start record in the HACCP log",
                              boardreads::WaitMs);
    COMPARE_LISTS(cleaningRecords().mid(before), records);
    // The next row starts on an oven without a cooking.
    shutDown();
}

QTEST_MAIN(TestCleaningPage)
#include "tst_cleaningpage.moc"
