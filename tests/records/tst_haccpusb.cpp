// The logbook's HACCP entry end to end: the import/export manager over the
// real HACCP recorder writes the export onto the stick folder (behind the
// platform seam) and clears the log files; without a stick nothing moves.

#include "CommandRecorder.h"
#include "StateWait.h"
#include "RecorderRig.h"
#include "TestRegistry.h"

#include "core/platform/Platform.h"
#include "core/UsbMonitor.h"
#include "records/ImportExportManager.h"

// Runs one HACCP export per row, with and without a mounted stick, and compares what ends up in
// the stick folder and in the log folder. The recorded mountpoint command supplies the mount
// state, and a timer fired by hand makes the monitor ask for it. The check has to be through
// before the export starts, because the manager is given that monitor.
class TestHaccpUsb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<Error>("Error"); }

    void exportToStick_data()
    {
        QTest::addColumn<bool>("mounted");
        QTest::addColumn<QString>("result");
        QTest::newRow("stick mounted") << true << "finished";
        QTest::newRow("no stick") << false << "failed";
    }

    void exportToStick()
    {
        QFETCH(bool, mounted);
        QFETCH(QString, result);
        RecorderRig rig;
        rig.haccp.getImpl()->disconnect(); // its own logger stays out of the folder
        QVERIFY(rig.work.write(QStringLiteral("log/00000001.log"), "a;7;x\r\nb;8\r\n"));
        QVERIFY(rig.work.write(QStringLiteral("log/errorLog.dat"), "kept"));
        Platform::setRoot(rig.work.filePath(QStringLiteral("board")));
        const QString stick = Platform::path(QStringLiteral("/media/usbstorage/sda1"));
        QVERIFY(QDir().mkpath(stick));
        CommandRecorder commands({QStringLiteral("/bin/mountpoint")});
        commands.setExitCode(QStringLiteral("mountpoint"), mounted ? 0 : 1);
        auto* poll = new ManualTimer;
        UsbMonitor usb(stick, poll, nullptr);
        poll->fire();
        // Waiting for the call comes first: without a stick, isDetected() may already be false
        // before the check has run.
        QTRY_COMPARE_WITH_TIMEOUT(commands.calls(QStringLiteral("mountpoint")).size(), 1, StateWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(usb.isDetected(), mounted, StateWaitMs);

        ImportExportManager manager(&usb, &rig.cookbooks, &rig.haccp);
        QStringList results;
        connect(&manager, &ImportExportManager::finished, [&] { results << QStringLiteral("finished"); });
        connect(&manager, &ImportExportManager::failed, [&] { results << QStringLiteral("failed"); });
        manager.exportHaccp();
        // Before the call returns.
        QCOMPARE(results, QStringList{result});

        // Both listings are taken before Platform::reset() and before the early return, so the
        // seam is restored for either row.
        const QStringList exported = QDir(stick).entryList(QDir::Files | QDir::Hidden);
        const QStringList logs = QDir(rig.work.filePath(QStringLiteral("log"))).entryList(QDir::Files | QDir::Hidden);
        Platform::reset();
        if (!mounted) {
            QVERIFY(exported.isEmpty());
            QCOMPARE(logs, (QStringList{"00000001.log", "errorLog.dat"}));
            return;
        }
        QCOMPARE(exported.size(), 1);
        QVERIFY(exported.first().endsWith(QLatin1String(".HACCPEXPORT.dat")));
        // The stick path is absolute while the work folder reads relative ones, hence the
        // conversion.
        const QList<QByteArray> lines = rig.work.read(QDir(rig.work.path()).relativeFilePath(stick + QLatin1Char('/') + exported.first())).split('\n');
        QVERIFY(lines.first().startsWith("R8I9ZURIV;"));
        // Input "a;7;x" and "b;8" comes out as "a;1;x" and "b;2", without the carriage returns;
        // the last "" is what split() yields after the final newline.
        QCOMPARE(lines.mid(1), (QList<QByteArray>{"a;1;x", "b;2", ""}));
        QCOMPARE(logs, QStringList{"errorLog.dat"});
    }
};

KAVREL_TEST_GUILESS_MAIN(TestHaccpUsb)
#include "tst_haccpusb.moc"
