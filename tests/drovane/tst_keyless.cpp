// A service built without a signature key (no key named at configure time):
// every archive, however well signed, is refused, with one clear log line.
// This program alone is linked without the development key.

#include "DrovaneBed.h"
#include "LogCapture.h"
#include "ManualClock.h"
#include "TestRegistry.h"
#include "drovane/QDrovane.h"
#include "drovane/QFirmwareUpdate.h"
#include "drovane/QPackageUpdate.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

class KeylessTest : public QObject
{
    Q_OBJECT
private slots:
    void firmwareRefused();
    void packageRefused();
};

void KeylessTest::firmwareRefused()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    // These are static fields that outlast a test, so each test sets them itself before it makes
    // an updater.
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString archive = bed.scratch(QStringLiteral("client")) + QStringLiteral("/firmware.tar");
    QVERIFY(DrovaneBed::tarUp(bed.firmwareFolder(), archive));

    LogCapture log;
    ManualClock clock;
    QFirmwareUpdate update(nullptr, UpdateTimings(), clock);
    QSignalSpy checks(&update, &QFirmwareUpdate::firmwareCheckResults);
    QSignalSpy forcedChecks(&update, &QFirmwareUpdate::forcedFirmwareChecked);
    QSignalSpy announced(&update, &QFirmwareUpdate::newFirmwareAvailable);
    update.start(archive);
    // The loop ends when the updater is idle, when it waits for a decision, or after ten steps.
    // Reaching Waiting would mean the archive was accepted, and the state check below then fails.
    for (int i = 0; i < 10 && update.isBusy() && update.currentState() != QFirmwareUpdate::Waiting; ++i)
        update.step();
    QCOMPARE(update.currentState(), int(QFirmwareUpdate::Idle));
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.at(0).at(1).toString(), QStringLiteral("Invalid Signature"));
    QCOMPARE(forcedChecks.size(), 1);
    QCOMPARE(forcedChecks.at(0).at(0).toBool(), false);
    QCOMPARE(announced.size(), 0);
    const QStringList keyLines = log.matching(QStringLiteral("signature key"));
    // Exactly one line may name the key problem; on a mismatch the whole captured log is printed.
    QVERIFY2(keyLines.size() == 1, qPrintable(log.lines().join('\n')));
    QVERIFY2(keyLines.first().startsWith(QStringLiteral("Critical: ")), qPrintable(keyLines.first()));
    // A missing key must not be reported as a wrong signature as well, which would send the reader
    // of the log after the archive.
    QVERIFY(log.matching(QStringLiteral("isn't correct")).isEmpty());
    QVERIFY(QDir(QFirmwareUpdate::imageFolder()).isEmpty());
    // The client's file stays: nothing of it was trusted.
    QVERIFY(QFile::exists(archive));
}

void KeylessTest::packageRefused()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    QDrovane::currentPartition = 0;
    const QString package = bed.packageFolder(QStringLiteral("kappa"), QStringLiteral("1"), QStringLiteral("true\n"),
                                              QStringLiteral("true\n"));
    // This archive lies on the stick, unlike the firmware one in the client folder, so no forced
    // signal is watched here.
    const QString archive = bed.packageFolderOnStick(QStringLiteral("sda1")) + QStringLiteral("kappa.tar");
    QVERIFY(DrovaneBed::tarUp(package, archive));

    LogCapture log;
    ManualClock clock;
    QPackageUpdate update(nullptr, UpdateTimings(), clock);
    QSignalSpy checks(&update, &QPackageUpdate::packageCheckResults);
    QSignalSpy announced(&update, &QPackageUpdate::newPackageAvailable);
    update.start(archive);
    for (int i = 0; i < 10 && update.isBusy() && update.currentState() != QPackageUpdate::Waiting; ++i)
        update.step();
    QCOMPARE(update.currentState(), int(QPackageUpdate::Idle));
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.at(0).at(1).toString(), QStringLiteral("Invalid Signature"));
    QCOMPARE(announced.size(), 0);
    const QStringList keyLines = log.matching(QStringLiteral("signature key"));
    QVERIFY2(keyLines.size() == 1, qPrintable(log.lines().join('\n')));
    QVERIFY(log.matching(QStringLiteral("isn't correct")).isEmpty());
    // The payload would have put this file in place, so its absence shows that nothing was
    // unpacked into the root.
    QVERIFY(!QFile::exists(bed.root() + QStringLiteral("/usr/share/kappa/data")));
}

KAVREL_TEST_GUILESS_MAIN(KeylessTest)
#include "tst_keyless.moc"
