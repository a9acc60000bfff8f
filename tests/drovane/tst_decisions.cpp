// Resume, suspend and reject in every state of both updaters: only a waiting
// update may be put off, a waiting or postponed one installed or dropped.

#include "DrovaneBed.h"
#include "TestRegistry.h"
#include "drovane/QDrovane.h"
#include "drovane/QFirmwareUpdate.h"
#include "drovane/QPackageUpdate.h"

#include <QDir>
#include <QFile>

namespace {

// Runs one command on a fresh updater forced into the given state. Any command text other than
// "resume" or "suspend" ends up as reject, so a misspelt row would be tested as a reject.
template <class Update>
void decide(const QString& workFolder, int state, const QString& command, bool answer, int after)
{
    QDir().mkpath(workFolder);
    // The work folder needs something in it beforehand; with an empty one the last check could not
    // tell a reject that cleans up from one that does not.
    QFile leftover(workFolder + QStringLiteral("/version.txt"));
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    Update update;
    update.setState(state);
    const bool result = command == QLatin1String("resume")    ? update.resume()
                        : command == QLatin1String("suspend") ? update.suspend()
                                                              : update.reject();
    QCOMPARE(result, answer);
    QCOMPARE(update.currentState(), after);
    QCOMPARE(update.isBusy(), after != 0);
    // Only a reject that took empties the work folder.
    QCOMPARE(QDir(workFolder).isEmpty(), command == QLatin1String("reject") && answer);
}

} // namespace

class DecisionsTest : public QObject
{
    Q_OBJECT
private slots:
    void decisions_data();
    void decisions();
};

void DecisionsTest::decisions_data()
{
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("after");
    for (bool firmware : {true, false}) {
        const char* updater = firmware ? "firmware" : "package";
        // Two updaters, nine states and three commands make 54 rows. In state 3 resume leads to 6,
        // suspend to 5 and reject to 0. In state 4 suspend is refused and the state stays 4, while
        // resume and reject still work. In state 7, for example, each command answers false and
        // leaves 7.
        for (int state = 0; state <= 8; ++state) {
            const bool waiting = state == 3;
            const bool held = state == 3 || state == 4;
            QTest::addRow("%s: resume in %d", updater, state) << firmware << state << "resume" << held << (held ? 6 : state);
            QTest::addRow("%s: suspend in %d", updater, state) << firmware << state << "suspend" << waiting << (waiting ? 5 : state);
            QTest::addRow("%s: reject in %d", updater, state) << firmware << state << "reject" << held << (held ? 0 : state);
        }
    }
}

void DecisionsTest::decisions()
{
    QFETCH(bool, firmware);
    QFETCH(int, state);
    QFETCH(QString, command);
    QFETCH(bool, answer);
    QFETCH(int, after);
    DrovaneBed::Options options;
    options.images = false;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    // No QDrovane is constructed in this test, so the static boot device is set by hand before the
    // folder is asked for and the updater is built.
    QDrovane::bootDev = 0;
    if (firmware)
        decide<QFirmwareUpdate>(QFirmwareUpdate::imageFolder(), state, command, answer, after);
    else
        decide<QPackageUpdate>(QPackageUpdate::packageFolder(), state, command, answer, after);
}

KAVREL_TEST_GUILESS_MAIN(DecisionsTest)
#include "tst_decisions.moc"
