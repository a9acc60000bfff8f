// The cleaning page while a cleaning runs, in the whole program of each
// edition (Kavrel, then Kiveta with its overlay and the board's cleaning
// gateway, one shard each) against the fake board, whose clock moves only
// when told. An error the board reports during the run shows the header's
// warning button: a tap on it opens the error list, upright and turned, and
// the service technician's double tap in the header's corner still opens
// the service code pad.
// The phases are looked at upright and turned; with
// KAVREL_CLEANINGPAGE_SCREENSHOTS set to a folder, pictures of them are saved
// there: "kavrel-<phase>-portrait.png" and "-landscape.png", and for the
// compact panel "kiveta-<phase>-upright.png" and "-rotated.png".

#include "EditionProgram.h"
#include "ProfileFiles.h"

#include <QQmlContext>

namespace {

// Soiling level 1 with detergent level 2: two ten-minute steps; the forced
// rinse: one.
bool writeCleaningPrograms()
{
    ProfileFiles::ProfileStep step;
    step.duration = 600;
    return ProfileFiles::write(QStringLiteral("e2l11011.mld"), ProfileFiles::program({step, step}))
        && ProfileFiles::write(QStringLiteral("fe1011.cln"), ProfileFiles::program({step}));
}

} // namespace

class TestCleaningPage : public QObject, protected EditionProgram
{
    Q_OBJECT
public:
    TestCleaningPage() : EditionProgram("KAVREL_CLEANINGPAGE_SCREENSHOTS") {}

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void errorButtonDuringARun_data();
    void errorButtonDuringARun();

private:
    bool prepareFolder() override { return writeCleaningPrograms(); }

    // "<state> <seconds>" of the board's cleaning.
    QString boardCleaning();
    // The compact oven's cleaning program on the gateway: "<running> <seconds>".
    QString gatewayProgram();
    bool cleaningRuns();
    bool dialogOpen(const char* name) const
    {
        QQuickItem* dialog = QmlTestSupport::findItem(appWindow(), QLatin1String(name));
        return dialog && dialog->property("opened").toBool();
    }
    // Taps the button of the open dialog.
    bool answer(const char* dialog, const char* button);

    // The panel as it hangs (upright) or turned: the full panel upright in
    // portrait, the compact one in landscape.
    bool turn(bool turned);

    // The automatic program chosen and started on the cleaning page, as a
    // cook does (the food out, the door closed); once it runs.
    void startCleaning();
};

void TestCleaningPage::initTestCase_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("Kavrel") << false;
    QTest::newRow("Kiveta") << true;
}

void TestCleaningPage::initTestCase()
{
    QVERIFY(startBoard());
}

// KAVREL_TEST_SHARD "k/2": CTest runs this program twice side by side, once
// per edition.
void TestCleaningPage::init()
{
    QFETCH_GLOBAL(bool, compact);
    if (otherShard(compact))
        QSKIP("the other edition's shard");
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

QString TestCleaningPage::boardCleaning()
{
    QStringList answer;
    return m_board.command(QStringLiteral("cleaning"), &answer) ? answer.join(QLatin1Char(' ')) : QString();
}

QString TestCleaningPage::gatewayProgram()
{
    QStringList answer;
    return m_board.command(QStringLiteral("gateway"), &answer) ? answer.join(QLatin1Char(' ')) : QString();
}

bool TestCleaningPage::cleaningRuns()
{
    return m_compact ? gatewayProgram().startsWith(QLatin1String("1 "))
                     : !boardCleaning().isEmpty() && !boardCleaning().startsWith(QLatin1String("0 "));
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

bool TestCleaningPage::turn(bool turned)
{
    if (!m_compact)
        return turned ? setOrientation(800, 480) : setOrientation(480, 800);
    m_view->rootContext()->setContextProperty(QStringLiteral("systemRotation"), turned);
    if (!QTest::qWaitFor([&] { return m_view->size() == (turned ? QSize(480, 800) : QSize(800, 480)); }, 3000))
        return false;
    QSignalSpy swapped(m_view, &QQuickWindow::frameSwapped);
    m_view->update();
    return swapped.wait(3000) && settle();
}

void TestCleaningPage::startCleaning()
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
        QTRY_VERIFY(dialogOpen("removeFoodDialog"));
        QVERIFY(setDoorOpen(true));
        QVERIFY(setDoorOpen(false));
    }
    QTRY_VERIFY2(cleaningRuns(), qPrintable(m_compact ? gatewayProgram() : boardCleaning()));
    QTRY_VERIFY(item(QStringLiteral("stopButton")));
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
    QTRY_VERIFY(errors->property("errorPresent").toBool());
    QVERIFY(turn(turned));
    QTRY_VERIFY(item(QStringLiteral("headerErrorButton")));
    QCOMPARE(screen(), int(Q9ScreenSwitcher::Cleaning));
    QVERIFY(item(QStringLiteral("progressPanel")));
    QVERIFY(!dialogOpen("errorDialog"));
    if (pictured) {
        lookAt(QStringLiteral("cleaning-error-button"));
        QVERIFY(turn(turned));
    }

    QVERIFY(tap(QStringLiteral("headerErrorButton")));
    QTRY_VERIFY(dialogOpen("errorDialog"));
    QVERIFY(!dialogOpen("servicePad"));
    if (pictured) {
        lookAt(QStringLiteral("cleaning-error-list"));
        QVERIFY(turn(turned));
    }
    QVERIFY(answer("errorDialog", "acceptButton"));
    QTRY_VERIFY(!item(QStringLiteral("errorDialog")));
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
    QTRY_VERIFY(dialogOpen("servicePad"));
    QVERIFY(!dialogOpen("errorDialog"));
    if (pictured) {
        lookAt(QStringLiteral("cleaning-service-pad"));
        QVERIFY(turn(turned));
    }
    QVERIFY(answer("servicePad", "rejectButton"));
    QTRY_VERIFY(!item(QStringLiteral("servicePad")));
    QVERIFY(cleaningRuns());
    QVERIFY(turn(false));
}

QTEST_MAIN(TestCleaningPage)
#include "tst_cleaningpage.moc"
