// The HACCP export: every log line renumbered under one header (golden
// files), which files it reads, the folder it needs, clearing, names that
// never replace an earlier export, failures that leave nothing behind, the
// records the logger still held, a cut while the logs are cleared (no record
// in two exports, none lost), what earlier cut exports left behind and a
// stick pulled right after the export's rename.

#include "FileSizeLimit.h"
#include "HostileFiles.h"
#include "RecorderRig.h"
#include "TestRegistry.h"
#include "preload/PreloadedRun.h"

#include "core/BaseApplication.h"
#include "core/BaseDomainModel.h"
#include "core/Filesystem.h"
#include "core/SettingsFromFilesystem.h"

#include <QScopeGuard>
#include <QSet>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Files = QList<QPair<QString, QByteArray>>;

QByteArray golden(const QString& name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("data/export/") + name + QStringLiteral(".golden")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file ") + name.toUtf8();
}

// The names in a folder, hidden ones and folders included.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The oven of the header: serial number, versions of panel, board and
// cleaning profiles.
struct ExportRig : RecorderRig
{
    ExportRig()
    {
        const QByteArray serial = "R8S-4711"; // an even length: two characters a word
        for (int i = 0; i < serial.size(); i += 2)
            config.config.setWord(2 + i / 2, quint16((quint8(serial[i]) << 8) | quint8(serial.at(i + 1))));
        oven.setUiVersion(SibAdapter::Version(QStringLiteral("0.3.6"), QStringLiteral("2.0")));
        emit link.versionReceived(SibAdapter::Version(QStringLiteral("1.2.3"), QStringLiteral("4.0")));
        work.write(QStringLiteral("cleaningProfiles/version.txt"), "2.5\n");
        QDir(work.path()).mkpath(QStringLiteral("log"));
        QDir(work.path()).mkpath(QStringLiteral("stick"));
    }

    QString stick() const { return work.filePath(QStringLiteral("stick")); }
    QByteArray onStick(const QString& name) const { return work.read(QStringLiteral("stick/") + name); }
    QString exportName(const QString& suffix = QString()) const
    {
        return QStringLiteral("20190307-080509%1.HACCPEXPORT.dat").arg(suffix);
    }
};

// The records of an export without the running numbers, so that records of
// two exports compare: "kind;date;time;fields".
QSet<QByteArray> recordsOf(const QByteArray& exportFile)
{
    QSet<QByteArray> records;
    QList<QByteArray> lines = exportFile.split('\n');
    for (const QByteArray& line : lines.mid(1)) {
        QList<QByteArray> fields = line.split(';');
        if (fields.size() < 2)
            continue;
        fields.removeAt(1);
        records.insert(fields.join(';'));
    }
    return records;
}

// A later start of the program, a minute on.
QDateTime aMinuteLater()
{
    return RecorderRig::now().addSecs(60);
}

} // namespace

class TestHaccpExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void exportFile_data();
    void exportFile();
    void missingFolder_data();
    void missingFolder();
    void clearing();
    void withoutClearingRepeats();
    void failureLeavesNothing_data();
    void failureLeavesNothing();
    void cutLeavesNoPartialExport();
    void holdsWhatLoggerHeld();
    void cutWhileClearing_data();
    void cutWhileClearing();
    void foreignJournalBeforeExport_data();
    void foreignJournalBeforeExport();
    void staleExportsRemoved_data();
    void staleExportsRemoved();
    void stickPulledAfterRename_data();
    void stickPulledAfterRename();
};

void TestHaccpExport::initTestCase()
{
    qRegisterMetaType<Error>("Error");
}

void TestHaccpExport::exportFile_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("goldenName");

    QTest::newRow("numbers counted on from file to file")
        << Files {{QStringLiteral("00000001.log"), "a;7;x\r\nb;8\r\n"}, {QStringLiteral("00000002.log"), "c;1;y\r\n"}}
        << QStringLiteral("renumbered");
    QTest::newRow("fields kept; lines without separator not counted")
        << Files {{QStringLiteral("00000001.log"), "a;;b\r\nno separator\r\n\r\nd;9;\r\n;5\r\nx;6;y;z;"}}
        << QStringLiteral("fields");
    QTest::newRow("log files only, any case, not hidden, not below")
        << Files {{QStringLiteral("00000001.log"), "one;4;dot\r\n"},
                  {QStringLiteral("00000002.LOG"), "two;5;upper\r\n"},
                  {QStringLiteral("errorLog.dat"), "E;1;error\r\n"},
                  {QStringLiteral(".00000003.log"), "hidden;6\r\n"},
                  {QStringLiteral("old/00000004.log"), "below;7\r\n"},
                  {QStringLiteral("20190101-000000.HACCPEXPORT.dat"), "R8I9ZURIV;;;;;0.1\na;1\n"}}
        << QStringLiteral("files");
    QTest::newRow("names in plain character order")
        << Files {{QStringLiteral("a.log"), "a;1\r\n"}, {QStringLiteral("B.log"), "B;1\r\n"},
                  {QStringLiteral("9.log"), "9;1\r\n"}, {QStringLiteral("10.log"), "10;1\r\n"}}
        << QStringLiteral("order");
    QTest::newRow("no log file: the header alone") << Files {} << QStringLiteral("empty");
}

void TestHaccpExport::exportFile()
{
    QFETCH(Files, files);
    QFETCH(QString, goldenName);

    ExportRig rig;
    rig.haccp.getImpl()->disconnect(); // its own logger stays out of the folder
    for (const auto& file : qAsConst(files))
        QVERIFY(rig.work.write(QStringLiteral("log/") + file.first, file.second));

    const QString path = rig.haccp.exportHACCP(rig.stick(), false);
    QCOMPARE(path, rig.stick() + QLatin1Char('/') + rig.exportName());
    QFile result(path);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(result.readAll(), golden(goldenName));
    // Nothing of the export stays in the log folder.
    QVERIFY(!rig.work.exists(QStringLiteral("log/") + rig.exportName()));
}

void TestHaccpExport::missingFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("no such folder") << QStringLiteral("stick/gone");
    QTest::newRow("a file, not a folder") << QStringLiteral("stick/file");
    QTest::newRow("empty") << QString();
}

void TestHaccpExport::missingFolder()
{
    QFETCH(QString, folder);
    ExportRig rig;
    QVERIFY(rig.work.write(QStringLiteral("stick/file"), "x"));
    QVERIFY(rig.work.write(QStringLiteral("log/00000001.log"), "a;1\r\n"));
    QCOMPARE(rig.haccp.exportHACCP(folder, true), QString());
    QCOMPARE(namesIn(rig.work.filePath(QStringLiteral("log"))), QStringList {QStringLiteral("00000001.log")});
    QCOMPARE(namesIn(rig.stick()), QStringList {QStringLiteral("file")});
}

void TestHaccpExport::clearing()
{
    ExportRig rig;
    QVERIFY(rig.work.write(QStringLiteral("log/00000001.log"), "a;7;x\r\n"));
    QVERIFY(rig.work.write(QStringLiteral("log/00000002.log"), "b;8\r\n"));
    QVERIFY(rig.work.write(QStringLiteral("log/00000003.Log"), "c;9\r\n"));
    QVERIFY(rig.work.write(QStringLiteral("log/errorLog.dat"), "E\r\n"));
    QCOMPARE(rig.haccp.getImpl()->getLogFile(), QStringLiteral("log/00000001.log"));
    QVERIFY(rig.play(QStringLiteral("door open")));

    const QString first = rig.haccp.exportHACCP(rig.stick(), true);
    QVERIFY(!first.isEmpty());
    QVERIFY(rig.work.read(QStringLiteral("stick/") + rig.exportName()).contains("!;2;2019.3.7;08.05.09;302;0\n"));
    // The error log stays; no log file does.
    QCOMPARE(namesIn(rig.work.filePath(QStringLiteral("log"))), QStringList {QStringLiteral("errorLog.dat")});
    QCOMPARE(rig.haccp.getImpl()->getLogFile(), QStringLiteral("log/00000001.log"));

    // The next record lands in log file number 1, numbered on.
    QVERIFY(rig.play(QStringLiteral("door close")));
    const QString second = rig.haccp.exportHACCP(rig.stick(), false);
    QCOMPARE(second, rig.stick() + QLatin1Char('/') + rig.exportName(QStringLiteral("-2")));
    QCOMPARE(rig.work.read(QStringLiteral("log/00000001.log")),
             QByteArray("!;4;2019.3.7;08.05.09;303;0\r\n#;5;2019.3.7;08.05.09;18550;6420\r\n"));
    QCOMPARE(rig.work.read(QStringLiteral("stick/") + rig.exportName(QStringLiteral("-2"))),
             golden(QStringLiteral("empty")) + "!;1;2019.3.7;08.05.09;303;0\n#;2;2019.3.7;08.05.09;18550;6420\n");
}

void TestHaccpExport::withoutClearingRepeats()
{
    ExportRig rig;
    rig.haccp.getImpl()->disconnect();
    QVERIFY(rig.work.write(QStringLiteral("log/00000001.log"), "a;7;x\r\nb;8\r\n"));
    QVERIFY(rig.work.write(QStringLiteral("log/00000002.log"), "c;1;y\r\n"));

    // Three exports within one second: each its own file, none replaced.
    QStringList paths;
    for (int i = 0; i < 3; ++i)
        paths << rig.haccp.exportHACCP(rig.stick(), false);
    QCOMPARE(paths, QStringList({rig.stick() + QLatin1Char('/') + rig.exportName(),
                                 rig.stick() + QLatin1Char('/') + rig.exportName(QStringLiteral("-2")),
                                 rig.stick() + QLatin1Char('/') + rig.exportName(QStringLiteral("-3"))}));
    for (const QString& path : qAsConst(paths)) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), golden(QStringLiteral("renumbered")));
    }
    QCOMPARE(namesIn(rig.work.filePath(QStringLiteral("log"))),
             QStringList({QStringLiteral("00000001.log"), QStringLiteral("00000002.log")}));
}

void TestHaccpExport::failureLeavesNothing_data()
{
    QTest::addColumn<QString>("target");   // empty: the stick
    QTest::addColumn<int>("sizeLimit");    // bytes any file may grow to; 0: none

    // procfs takes no new file, not even from root: the move fails.
    QTest::newRow("move fails") << QStringLiteral("/proc/self/fd") << 0;
    QTest::newRow("disk full while writing") << QString() << 100;
}

void TestHaccpExport::failureLeavesNothing()
{
    QFETCH(QString, target);
    QFETCH(int, sizeLimit);

    ExportRig rig;
    const QString logFile = rig.haccp.getImpl()->getLogFile();
    const QByteArray first = "a;7;x\r\nb;8\r\nc;9;a long line that takes the export past the limit\r\n";
    QVERIFY(rig.work.write(QStringLiteral("log/00000001.log"), first));
    QString result = QStringLiteral("unset");
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (sizeLimit > 0) {
            limit = std::make_unique<FileSizeLimit>(rlim_t(sizeLimit));
            QVERIFY(limit->isActive());
        }
        result = rig.haccp.exportHACCP(target.isEmpty() ? rig.stick() : target, true);
    }
    QCOMPARE(result, QString());
    // The logs stay, nothing half-written stays anywhere, and the recorder
    // goes on in its file.
    QCOMPARE(namesIn(rig.work.filePath(QStringLiteral("log"))), QStringList {QStringLiteral("00000001.log")});
    QCOMPARE(rig.work.read(QStringLiteral("log/00000001.log")), first);
    QCOMPARE(namesIn(rig.stick()), QStringList());
    QCOMPARE(rig.haccp.getImpl()->getLogFile(), logFile);
}

// The program dies while the export is written (a child of the test, killed
// by the write that passes a size limit, as by a power cut): nothing stays in
// the log folder, nothing half-written carries the export's name, and the
// next export writes it whole.
void TestHaccpExport::cutLeavesNoPartialExport()
{
    ExportRig rig;
    rig.haccp.getImpl()->disconnect();
    QByteArray lines;
    for (int i = 1; lines.size() < 48 * 1024; ++i)
        lines += "!;" + QByteArray::number(i) + ";2019.3.7;08.05.09;302;0\r\n";
    QVERIFY(rig.work.write(QStringLiteral("log/00000001.log"), lines));
    QVERIFY(rig.work.write(QStringLiteral("log/00000002.log"), lines));
    const int lineCount = 2 * lines.count('\n');

    std::fflush(nullptr);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {64 * 1024, 64 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) == 0)
            rig.haccp.exportHACCP(rig.stick(), true);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ, "the export was not cut while writing");

    QCOMPARE(namesIn(rig.work.filePath(QStringLiteral("log"))),
             QStringList({QStringLiteral("00000001.log"), QStringLiteral("00000002.log")}));
    QCOMPARE(rig.work.read(QStringLiteral("log/00000002.log")), lines);
    const QString target = rig.stick() + QLatin1Char('/') + rig.exportName();
    QVERIFY(!QFileInfo::exists(target));

    QCOMPARE(rig.haccp.exportHACCP(rig.stick(), false), target);
    QCOMPARE(namesIn(rig.stick()), QStringList {rig.exportName()});
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 1 + lineCount);
}

void TestHaccpExport::holdsWhatLoggerHeld()
{
    ExportRig rig;
    rig.haccp.getImpl()->disconnect();
    SettingsFromFilesystem settings(rig.work.filePath(QStringLiteral("settings")));
    BaseApplication app(&settings);
    auto* model = new BaseDomainModel;
    app.setModel(model);
    auto* haccp = new HaccpManager(&rig.oven, &rig.individual, nullptr, &rig.parallel, &rig.cooking, nullptr,
                                   &rig.cleaning, &rig.errors, &rig.shutdown, nullptr, new ManualTimer,
                                   &RecorderRig::now, nullptr, rig.stick());
    model->addManager(haccp);
    model->start(); // the logger moves to the background thread
    QVERIFY(rig.play(QStringLiteral("door open")));

    // The logger syncs every 30 s only; the export does not wait for that.
    const QString path = haccp->exportHACCP(rig.stick(), true);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), golden(QStringLiteral("empty"))
                                 + "!;1;2019.3.7;08.05.09;404;0\n!;2;2019.3.7;08.05.09;302;0\n"
                                   "#;3;2019.3.7;08.05.09;18550;6420\n");
    QCOMPARE(namesIn(rig.work.filePath(QStringLiteral("log"))), QStringList());
}

void TestHaccpExport::cutWhileClearing_data()
{
    QTest::addColumn<int>("cutAt");     // the removal the program dies at, from 0
    QTest::addColumn<QString>("then");  // what happens to the stick before the next start

    // 250 log files: removals 0 to 249 take them, the next ends the export.
    QTest::newRow("before the first log goes") << 0 << QString();
    QTest::newRow("before log 200 goes") << 199 << QString();
    QTest::newRow("after the last log went") << 250 << QString();
    // Whether the export reached the stick is told once the stick is back.
    QTest::newRow("stick out at the next start") << 199 << QStringLiteral("out");
    // Without the export its records stay in the logs.
    QTest::newRow("export removed from the stick") << 0 << QStringLiteral("export removed");
}

// The program dies (a child of the test, killed at a chosen removal, as by a
// power cut) while the export's logs are cleared. The export on the stick is
// whole; the next start finishes the clearing, so the next export holds no
// record of this one, and no record is lost.
void TestHaccpExport::cutWhileClearing()
{
    QFETCH(int, cutAt);
    QFETCH(QString, then);

    ExportRig rig;
    rig.haccp.getImpl()->disconnect();
    QSet<QByteArray> logged;
    for (int file = 1; file <= 250; ++file) {
        QByteArray lines;
        for (int k = 2 * file - 1; k <= 2 * file; ++k) {
            lines += "!;" + QByteArray::number(k) + ";2019.3.7;08.05.09;302;" + QByteArray::number(k) + "\r\n";
            logged.insert("!;2019.3.7;08.05.09;302;" + QByteArray::number(k));
        }
        QVERIFY(rig.work.write(QStringLiteral("log/%1.log").arg(file, 8, 10, QLatin1Char('0')), lines));
    }

    std::fflush(nullptr);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        int removals = 0;
        rig.haccp.getImpl()->setRemover([&removals, cutAt](const QString& path) {
            if (removals++ == cutAt)
                ::raise(SIGKILL);
            return Filesystem::deleteFile(path);
        });
        rig.haccp.exportHACCP(rig.stick(), true);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the export was not cut while clearing");
    const QSet<QByteArray> first = recordsOf(rig.onStick(rig.exportName()));
    QCOMPARE(first, logged);

    const QString away = rig.work.filePath(QStringLiteral("away"));
    if (then == QLatin1String("out"))
        QVERIFY(QDir().rename(rig.stick(), away));
    else if (then == QLatin1String("export removed"))
        QVERIFY(QFile::remove(rig.stick() + QLatin1Char('/') + rig.exportName()));

    // The next start, a minute later.
    HaccpManager next(&rig.oven, &rig.individual, nullptr, &rig.parallel, &rig.cooking, nullptr, &rig.cleaning,
                      &rig.errors, &rig.shutdown, nullptr, new ManualTimer, &aMinuteLater, new ManualTimer,
                      rig.stick());
    const QStringList logs = QDir(rig.work.filePath(QStringLiteral("log"))).entryList({QStringLiteral("*.log")});
    if (then == QLatin1String("out")) {
        // Nothing is decided without the stick: the logs left stay.
        QCOMPARE(logs.size(), 51);
        QCOMPARE(logs.first(), QStringLiteral("00000200.log"));
        QVERIFY(QDir().rename(away, rig.stick()));
    } else if (then == QLatin1String("export removed")) {
        QCOMPARE(logs.size(), 250);
    } else {
        QCOMPARE(logs, QStringList());
        QCOMPARE(next.getImpl()->getLogFile(), QStringLiteral("log/00000001.log"));
    }

    QVERIFY(rig.play(QStringLiteral("door open")));
    const QString second = next.exportHACCP(rig.stick(), true);
    QCOMPARE(second, rig.stick() + QStringLiteral("/20190307-080609.HACCPEXPORT.dat"));
    QSet<QByteArray> expected {"!;2019.3.7;08.06.09;302;0", "#;2019.3.7;08.06.09;18550;6420"};
    if (then == QLatin1String("export removed"))
        expected += logged;
    QCOMPARE(recordsOf(rig.onStick(QFileInfo(second).fileName())), expected);
    QCOMPARE(namesIn(rig.work.filePath(QStringLiteral("log"))), QStringList());
}

void TestHaccpExport::foreignJournalBeforeExport_data()
{
    QTest::addColumn<QString>("kind"); // text or fifo
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("a FIFO") << "fifo" << QByteArray();
    QTest::newRow("a NUL after a file's name")
        << "text" << QByteArray(R"({"export": "notes.db\u0000", "logs": []})");
    // Log 9 holds records no export has: removed first, they were lost.
    QTest::newRow("an export not on the stick")
        << "text"
        << QByteArray(R"({"export": "{work}/copy/20190307-080500.HACCPEXPORT.dat", "logs": ["00000009.log"]})");
    QTest::newRow("a file on the stick not named as an export")
        << "text" << QByteArray(R"({"export": "{stick}/notes.db", "logs": ["00000009.log"]})");
    QTest::newRow("a log in another folder")
        << "text"
        << QByteArray(R"({"export": "{stick}/20190307-080500.HACCPEXPORT.dat", "logs": ["00000009.log", "../x.log"]})");
    QTest::newRow("a NUL in a listed log")
        << "text"
        << QByteArray(
               R"({"export": "{stick}/20190307-080500.HACCPEXPORT.dat", "logs": ["00000009.log\u0000.log"]})");
    QTest::newRow("fields of other types")
        << "text" << QByteArray(R"({"export": 20190307, "logs": "00000009.log"})");
}

// A record of a clearing that no export on the stick wrote, found when an
// export with clearing starts: it removes nothing and is set aside; the
// export takes every log and clears them.
void TestHaccpExport::foreignJournalBeforeExport()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, text);

    ExportRig rig;
    rig.haccp.getImpl()->disconnect();
    QVERIFY(rig.work.write(QStringLiteral("notes.db"), "notes\n"));
    QVERIFY(rig.work.write(QStringLiteral("copy/20190307-080500.HACCPEXPORT.dat"), "R8I9ZURIV;;;;;0.1\n"));
    QVERIFY(rig.work.write(QStringLiteral("stick/20190307-080500.HACCPEXPORT.dat"), "R8I9ZURIV;;;;;0.1\n"));
    QVERIFY(rig.work.write(QStringLiteral("stick/notes.db"), "notes\n"));
    QVERIFY(rig.work.write(QStringLiteral("log/00000009.log"), "!;5;2019.3.7;08.05.00;302;0\r\n"));
    const QString journal = rig.work.filePath(QStringLiteral("log/.exportclearing"));
    std::unique_ptr<FifoGuard> fifo;
    if (kind == QLatin1String("fifo"))
        QVERIFY(fifo = HostileFiles::placeFifo(journal));
    else
        QVERIFY(rig.work.write(QStringLiteral("log/.exportclearing"), text.replace("{work}", rig.work.path().toUtf8())
                                                                          .replace("{stick}", rig.stick().toUtf8())));

    const QString written = rig.haccp.exportHACCP(rig.stick(), true);
    QCOMPARE(written, rig.stick() + QLatin1Char('/') + rig.exportName());
    if (fifo)
        QVERIFY2(!fifo->release(), "the export waited on a FIFO");
    QCOMPARE(recordsOf(rig.onStick(rig.exportName())), QSet<QByteArray> {"!;2019.3.7;08.05.00;302;0"});
    QCOMPARE(rig.work.read(QStringLiteral("notes.db")), QByteArray("notes\n"));
    QCOMPARE(rig.work.read(QStringLiteral("copy/20190307-080500.HACCPEXPORT.dat")),
             QByteArray("R8I9ZURIV;;;;;0.1\n"));
    QCOMPARE(rig.work.read(QStringLiteral("stick/notes.db")), QByteArray("notes\n"));
    // The FIFO too.
    const QDir log(rig.work.filePath(QStringLiteral("log")));
    QCOMPARE(log.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral(".exportclearing.rejected")});
}

void TestHaccpExport::staleExportsRemoved_data()
{
    QTest::addColumn<QString>("name"); // a trailing "/": a folder
    QTest::addColumn<bool>("removed");

    QTest::newRow("a cut export") << "20190306-235959.HACCPEXPORT.dat.tmp" << true;
    QTest::newRow("a cut second export of its second") << "20190307-080508-2.HACCPEXPORT.dat.tmp" << true;
    QTest::newRow("a whole export") << "20190306-235959.HACCPEXPORT.dat" << false;
    QTest::newRow("another temporary name") << "notes.tmp" << false;
    QTest::newRow("no time stamp") << "HACCPEXPORT.dat.tmp" << false;
    QTest::newRow("another kind of stamp") << "2019-03-06.HACCPEXPORT.dat.tmp" << false;
    QTest::newRow("hidden") << ".20190306-235959.HACCPEXPORT.dat.tmp" << false;
    QTest::newRow("other letters") << "20190306-235959.haccpexport.dat.tmp" << false;
    QTest::newRow("more after the name") << "20190306-235959.HACCPEXPORT.dat.tmp.1" << false;
    QTest::newRow("a folder of that name") << "20190306-235959.HACCPEXPORT.dat.tmp/" << false;
}

// An export cut on an earlier day left its temporary file on the stick: the
// next export to the stick removes it, and nothing else.
void TestHaccpExport::staleExportsRemoved()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    ExportRig rig;
    rig.haccp.getImpl()->disconnect();
    QVERIFY(rig.work.write(QStringLiteral("log/00000001.log"), "a;7;x\r\nb;8\r\n"));
    const bool folder = name.endsWith(QLatin1Char('/'));
    const QString left = QStringLiteral("stick/") + name;
    if (folder)
        QVERIFY(QDir(rig.work.path()).mkpath(left));
    else
        QVERIFY(rig.work.write(left, "R8I9ZURIV;R8S-4711;0.3.6;1.2.3;2.5;0.1\na;1;x\n"));

    QCOMPARE(rig.haccp.exportHACCP(rig.stick(), false), rig.stick() + QLatin1Char('/') + rig.exportName());
    QCOMPARE(rig.work.exists(left), !removed);
    QStringList expected {rig.exportName()};
    if (!removed)
        expected << name.chopped(folder ? 1 : 0);
    expected.sort();
    QCOMPARE(namesIn(rig.stick()), expected);
}

void TestHaccpExport::stickPulledAfterRename_data()
{
    QTest::addColumn<QString>("faults"); // what goes wrong on the stick (support/preload/stickfaults.cpp)

    QTest::newRow("folder sync fails, new name lost") << "sync,rename";
    QTest::newRow("folder sync fails, new name kept") << "sync";
    QTest::newRow("new name lost, folder sync passes") << "rename";
}

// The stick goes right after the export's rename: the sync of its folder
// fails, or the export does not stand under its name. The export fails, no
// log loses a line, nothing left behind clears them at the next start, and
// the next export to a sound stick takes every record and clears the logs.
void TestHaccpExport::stickPulledAfterRename()
{
    QFETCH(QString, faults);
    if (!PreloadedRun::isLoaded("kavrelStickFaults")) {
        QVERIFY(PreloadedRun::inChild(QStringLiteral(KAVREL_STICK_FAULTS_LIB)));
        return;
    }

    ExportRig rig;
    rig.haccp.getImpl()->disconnect();
    // Three logs, 28 lines.
    QMap<QString, QByteArray> logs;
    QSet<QByteArray> logged;
    for (int k = 1; k <= 28; ++k) {
        const QString name = QStringLiteral("0000000%1.log").arg(k <= 10 ? 1 : k <= 20 ? 2 : 3);
        logs[name] += "!;" + QByteArray::number(k) + ";2019.3.7;08.05.09;302;" + QByteArray::number(k) + "\r\n";
        logged.insert("!;2019.3.7;08.05.09;302;" + QByteArray::number(k));
    }
    for (auto log = logs.cbegin(); log != logs.cend(); ++log)
        QVERIFY(rig.work.write(QStringLiteral("log/") + log.key(), log.value()));
    const auto logsNow = [&rig] {
        QMap<QString, QByteArray> now;
        for (const QString& name : namesIn(rig.work.filePath(QStringLiteral("log"))))
            now[name] = rig.work.read(QStringLiteral("log/") + name);
        return now;
    };

    const QString faultLog = rig.work.filePath(QStringLiteral("stick faults"));
    qputenv("KAVREL_STICK_FOLDER", rig.stick().toUtf8());
    qputenv("KAVREL_STICK_FAULTS", faults.toUtf8());
    qputenv("KAVREL_STICK_LOG", faultLog.toUtf8());
    auto stickBack = qScopeGuard([] {
        qunsetenv("KAVREL_STICK_FOLDER");
        qunsetenv("KAVREL_STICK_FAULTS");
        qunsetenv("KAVREL_STICK_LOG");
    });
    QCOMPARE(rig.haccp.exportHACCP(rig.stick(), true), QString());
    qunsetenv("KAVREL_STICK_FAULTS");
    // Each fault did happen.
    QStringList happened;
    for (const QByteArray& line : rig.work.read(QStringLiteral("stick faults")).split('\n')) {
        if (!line.isEmpty())
            happened << QString::fromUtf8(line.left(line.indexOf(' ')));
    }
    happened.removeDuplicates();
    happened.sort();
    QStringList expected = faults.split(QLatin1Char(','));
    expected.sort();
    QCOMPARE(happened, expected);

    // Every log with every line; no record of a clearing.
    QCOMPARE(logsNow().keys(), logs.keys());
    QCOMPARE(logsNow(), logs);
    // Nothing of the failed export stays on the stick.
    QCOMPARE(namesIn(rig.stick()), QStringList());

    // The next start clears nothing.
    HaccpManager next(&rig.oven, &rig.individual, nullptr, &rig.parallel, &rig.cooking, nullptr, &rig.cleaning,
                      &rig.errors, &rig.shutdown, nullptr, new ManualTimer, &aMinuteLater, new ManualTimer,
                      rig.stick());
    QCOMPARE(logsNow().keys(), logs.keys());
    QCOMPARE(logsNow(), logs);

    // Once the stick is sound, the export holds every record.
    const QString second = next.exportHACCP(rig.stick(), true);
    QCOMPARE(second, rig.stick() + QStringLiteral("/20190307-080609.HACCPEXPORT.dat"));
    QCOMPARE(namesIn(rig.stick()), QStringList {QFileInfo(second).fileName()});
    QCOMPARE(recordsOf(rig.onStick(QFileInfo(second).fileName())), logged);
    QCOMPARE(rig.onStick(QFileInfo(second).fileName()).count('\n'), 1 + 28);
    QCOMPARE(logsNow().keys(), QStringList());
}

KAVREL_TEST_GUILESS_MAIN(TestHaccpExport)
#include "tst_haccpexport.moc"
