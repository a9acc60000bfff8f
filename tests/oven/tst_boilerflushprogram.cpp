// A boiler flush in the whole program (the full edition) against the fake
// board, whose clock moves only when told. The board recommends a flush, the
// cook has it flushed now on the main page, and while it runs the oven counts as busy and the page
// header shows it. The flush then runs to its end, or the board is reset in
// the middle of it (its flush status reads 0 afterwards). Either way the
// flush ends on the panel: the busy task ends, the header's sign goes, and an
// error the board reports next opens its dialog at once. The HACCP log has
// the flush's start, then its end only when the board said it was done, and
// its cancel otherwise.

#include "EditionProgram.h"
#include "StateWait.h"
#include "HaccpLog.h"

#include "core/BaseDomainModel.h"
#include "core/TaskNotification.h"

namespace {

// The board's boiler-flush status word.
constexpr int BoilerFlush = 242;
constexpr quint16 FlushRecommended = 1;
constexpr quint16 FlushStarted = 4;
// The fake board's flush takes five seconds of its clock.
constexpr int FlushSeconds = 5;

// The codes of the boiler-flush records of the HACCP log in the working
// folder, oldest first: 500 started, 501 finished, 502 canceled.
QStringList flushRecords()
{
    const QStringList flush{QStringLiteral("500"), QStringLiteral("501"), QStringLiteral("502")};
    QStringList codes;
    for (const QStringList& record : haccplog::records(QDir::currentPath())) {
        if (record.value(0) == QLatin1String("!") && flush.contains(record.value(4)))
            codes << record.value(4);
    }
    return codes;
}

} // namespace

class TestBoilerFlushProgram : public QObject, protected EditionProgram
{
    Q_OBJECT
public:
    TestBoilerFlushProgram() : EditionProgram("KAVREL_BOILERFLUSH_SCREENSHOTS") {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void flushEnds_data();
    void flushEnds();

private:
    bool busy() const { return m_application->getModel()->getTaskNotification()->isBusy(); }
    bool flushShown() const { return controller("ovenViewController")->property("isBoilerFlushRunning").toBool(); }
    bool dialogOpen(const char* name) const
    {
        QQuickItem* dialog = QmlTestSupport::findItem(appWindow(), QLatin1String(name));
        return dialog && dialog->property("opened").toBool();
    }
    // Taps the button of the open dialog.
    bool answer(const char* dialog, const char* button)
    {
        if (!settle())
            return false;
        QQuickItem* shown = item(QLatin1String(dialog));
        QQuickItem* target = shown ? QmlTestSupport::findVisibleItem(shown, QLatin1String(button)) : nullptr;
        return target && QmlTestSupport::tap(m_view, target);
    }
};

void TestBoilerFlushProgram::initTestCase()
{
    QVERIFY(startBoard());
}

// Each row boots the program afresh, on a board at its power-on image.
void TestBoilerFlushProgram::init()
{
    QVERIFY(bootEdition(false));
}

void TestBoilerFlushProgram::cleanup()
{
    shutDown();
}

void TestBoilerFlushProgram::cleanupTestCase()
{
    QVERIFY(stopBoard());
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestBoilerFlushProgram::flushEnds_data()
{
    QTest::addColumn<bool>("reset"); // the board is reset a second into the flush
    QTest::addColumn<QStringList>("records");

    QTest::newRow("runs to its end") << false << QStringList{QStringLiteral("500"), QStringLiteral("501")};
    QTest::newRow("board reset") << true << QStringList{QStringLiteral("500"), QStringLiteral("502")};
}

void TestBoilerFlushProgram::flushEnds()
{
    QFETCH(bool, reset);
    QFETCH(QStringList, records);

    QVERIFY(show(Q9ScreenSwitcher::Main));
    QVERIFY(!busy());
    QVERIFY(flushRecords().isEmpty());

    // The board recommends a flush, the cook has it flushed now, and the
    // board runs it; the cook closes the notice that it runs.
    QVERIFY(m_board.setRegister(BoilerFlush, FlushRecommended));
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("boilerFlushQuestion"), boardreads::WaitMs);
    QVERIFY(answer("boilerFlushQuestion", "acceptButton"));
    QTRY_VERIFY_WITH_TIMEOUT(m_board.registerValue(BoilerFlush) == FlushStarted, boardreads::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(busy(), boardreads::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("boilerFlushRunning"), boardreads::WaitMs);
    QVERIFY(answer("boilerFlushRunning", "acceptButton"));
    QTRY_VERIFY_WITH_TIMEOUT(flushShown(), StateWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("boilerFlushSign")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(flushRecords(), QStringList{QStringLiteral("500")}, boardreads::WaitMs);
    QVERIFY(advance(1));

    if (reset) {
        QVERIFY(m_board.powerUp());
        QCOMPARE(m_board.registerValue(BoilerFlush), 0);
    } else {
        QVERIFY(advance(FlushSeconds - 1));
        QCOMPARE(m_board.registerValue(BoilerFlush), 6);
    }
    QTRY_VERIFY2_WITH_TIMEOUT(!busy(), "the flush's busy task is still on", boardreads::WaitMs);
    QVERIFY(!flushShown());
    QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("boilerFlushSign")), StateWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(flushRecords(), records, boardreads::WaitMs);

    // A new error opens its dialog, held back by nothing.
    QVERIFY(!dialogOpen("errorDialog"));
    QVERIFY(m_board.command(QStringLiteral("error 3.1.0.0")));
    QTRY_VERIFY_WITH_TIMEOUT(dialogOpen("errorDialog"), boardreads::WaitMs);
    // Nothing more came of the flush.
    QCOMPARE(flushRecords(), records);
    QVERIFY(!busy());
}

QTEST_MAIN(TestBoilerFlushProgram)
#include "tst_boilerflushprogram.moc"
