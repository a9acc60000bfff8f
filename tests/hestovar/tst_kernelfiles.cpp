// Reading and writing the kernel's text files through the platform seam.

#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "core/platform/Platform.h"
#include "hestovar/KernelFiles.h"

#include <QFile>

// The tests point the platform root at a scratch folder and then call readFileLine and
// writeFileText with absolute kernel paths, which land inside that folder. Reading is checked by
// the line returned, writing by the file's content and by the returned success flag. The root is
// process-wide state, so it is set before and reset after every test function and row.
class TestKernelFiles : public QObject
{
    Q_OBJECT

private slots:
    void init() { Platform::setRoot(m_board.path()); }
    void cleanup() { Platform::reset(); }

    void readsTheFirstLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("line");
        QTest::newRow("kernel value") << QByteArray("45000\n") << QStringLiteral("45000");
        QTest::newRow("no line end") << QByteArray("300") << QStringLiteral("300");
        QTest::newRow("two lines") << QByteArray("first\nsecond\n") << QStringLiteral("first");
        // A line end alone, an empty file and a file that cannot be opened all read as an empty
        // string; a caller cannot tell them apart.
        QTest::newRow("line end only") << QByteArray("\n") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void readsTheFirstLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, line);
        // The scratch folder takes a relative path, the function under test the absolute one; both
        // name the same file.
        QVERIFY(m_board.write(QStringLiteral("sys/value"), content));
        QCOMPARE(readFileLine(QStringLiteral("/sys/value")), line);
    }

    void aFileThatCannotBeOpenedReadsEmpty()
    {
        QCOMPARE(readFileLine(QStringLiteral("/sys/missing")), QString());
        // A folder exists but cannot be opened as a text file, a different failure from a missing
        // path.
        QVERIFY(QDir(m_board.path()).mkpath(QStringLiteral("sys/folder")));
        QCOMPARE(readFileLine(QStringLiteral("/sys/folder")), QString());
    }

    void writesExactlyTheText()
    {
        // The old text is longer than the new one, so a write without truncation would leave
        // "0onger old content" behind.
        QVERIFY(m_board.write(QStringLiteral("sys/brightness"), "longer old content\n"));
        QVERIFY(writeFileText(QStringLiteral("/sys/brightness"), QStringLiteral("0")));
        QCOMPARE(m_board.read(QStringLiteral("sys/brightness")), QByteArray("0"));
    }

    // sysfs refuses a value when the data are flushed; the caller must learn
    // of it however late it comes.
    void aWriteThatFailsReportsIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << QStringLiteral("missing");
        QTest::newRow("cannot open") << QStringLiteral("folder");
        // /dev/full can be opened, but writes to it fail for lack of space. With buffered output
        // that shows only when the data are flushed.
        QTest::newRow("refused at close") << QStringLiteral("full");
    }
    void aWriteThatFailsReportsIt()
    {
        QFETCH(QString, kind);
        const QString boardPath = QStringLiteral("/sys/") + kind + QStringLiteral("/unbind");
        const QString target = m_board.path() + boardPath;
        // Only "missing" leaves out the parent folder; the other kinds need it to hold the folder
        // or link made below.
        if (kind != QLatin1String("missing"))
            QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(target));
        if (kind == QLatin1String("full"))
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), target));
        QVERIFY(!writeFileText(boardPath, QStringLiteral("2184000.usb")));
    }

private:
    TestWorkDir m_board{false};
};

KAVREL_TEST_GUILESS_MAIN(TestKernelFiles)
#include "tst_kernelfiles.moc"
