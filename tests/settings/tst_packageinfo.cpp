// The version texts of the information page: "swversions" read once at
// construction, the operating system's version, the cleaning-profile version
// and the cloud registration token read at every call, through the board's
// file system where they are board files. Whatever lies in a file's place
// (a FIFO, a file longer than any such text, a link) is read without
// waiting and without filling the memory.

#include "HostileFiles.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "core/platform/Platform.h"
#include "settings/PackageInfo.h"

#include <QTemporaryDir>

#include <memory>

// QtTest calls init() and cleanup() around every row of every test, so each row starts with an
// empty working folder and an empty board root.
class TestPackageInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void swversions_data();
    void swversions();
    void swversionsReadOnce();
    void missingFiles();
    void fileTexts_data();
    void fileTexts();
    void cleaningVersion_data();
    void cleaningVersion();
    void hostileFiles_data();
    void hostileFiles();

private:
    // Holds the files with relative names, such as "swversions" and
    // "cleaningProfiles/version.txt".
    std::unique_ptr<TestWorkDir> m_work;
    // Stands for the board's "/", below which "/etc/version" and "/tmp/cloud_regtoken" are looked
    // up.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestPackageInfo::init()
{
    m_work = std::make_unique<TestWorkDir>();
    m_root = std::make_unique<QTemporaryDir>();
    // Must be set before a PackageInfo reads a board file, or the files of the machine running the
    // test would be read.
    Platform::setRoot(m_root->path());
}

void TestPackageInfo::cleanup()
{
    // The platform lets go of the root before its folder is deleted. QtTest runs this after a
    // failed test too, so the root does not leak into the next one.
    Platform::reset();
    m_root.reset();
    m_work.reset();
}

void TestPackageInfo::swversions_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QString>("gtrm");
    QTest::addColumn<QString>("deviceApi");

    QTest::newRow("plain") << QByteArray("softwarePackageVersion=4.2.1\nskyvantorVersion=1.7\ndeviceAPIVersion=3\n")
                           << QStringLiteral("4.2.1") << QStringLiteral("1.7") << QStringLiteral("3");
    // Blanks are removed around both the name and the value, and the carriage return goes with
    // them.
    QTest::newRow("blanks around") << QByteArray("  softwarePackageVersion \t=  4.2.1  \r\n")
                                   << QStringLiteral("4.2.1") << QString() << QString();
    // The second line has two "=" and is skipped as a whole, so the 1.0 of the first line stays.
    QTest::newRow("second = skips the line") << QByteArray("skyvantorVersion=1.0\nskyvantorVersion=2=3\n")
                                             << QString() << QStringLiteral("1.0") << QString();
    QTest::newRow("later line wins") << QByteArray("deviceAPIVersion=1\ndeviceAPIVersion=2\n") << QString()
                                     << QString() << QStringLiteral("2");
    // An empty value counts as a value: the later line replaces the 1 with nothing.
    QTest::newRow("empty value") << QByteArray("softwarePackageVersion=1\nsoftwarePackageVersion=\n") << QString()
                                 << QString() << QString();
    QTest::newRow("names are case-sensitive") << QByteArray("SoftwarePackageVersion=9\nnoequals\n") << QString()
                                              << QString() << QString();
    // The zero byte ends only its own line, and the next line is still read. QByteArrayLiteral is
    // needed because it keeps the full length, while the QByteArray constructor from a plain
    // string would stop at the zero byte.
    QTest::newRow("cut at a zero byte") << QByteArrayLiteral("deviceAPIVersion=7\0junk\nskyvantorVersion=5")
                                        << QString() << QStringLiteral("5") << QStringLiteral("7");
    QTest::newRow("utf-8") << QByteArray("softwarePackageVersion=r\xc3\xa9v 1\n") << QStringLiteral("r\u00e9v 1")
                           << QString() << QString();
}

void TestPackageInfo::swversions()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, package);
    QFETCH(QString, gtrm);
    QFETCH(QString, deviceApi);

    QVERIFY(m_work->write(QStringLiteral("swversions"), content));
    // Has to be created after the file is written, since swversions is read in the constructor.
    const PackageInfo info;
    QCOMPARE(info.getPackageVersion(), package);
    QCOMPARE(info.getGtrmVersion(), gtrm);
    QCOMPARE(info.getDeviceAPIVersion(), deviceApi);
}

void TestPackageInfo::swversionsReadOnce()
{
    QVERIFY(m_work->write(QStringLiteral("swversions"), "softwarePackageVersion=1\n"));
    const PackageInfo info;
    QVERIFY(m_work->write(QStringLiteral("swversions"), "softwarePackageVersion=2\n"));
    QCOMPARE(info.getPackageVersion(), QStringLiteral("1"));
}

void TestPackageInfo::missingFiles()
{
    const PackageInfo info;
    // isNull() is stricter than a comparison with QString(), as Qt holds a null and an empty
    // string to be equal.
    QVERIFY(info.getPackageVersion().isNull());
    QVERIFY(info.getGtrmVersion().isNull());
    QVERIFY(info.getDeviceAPIVersion().isNull());
    QVERIFY(info.getOSVersion().isNull());
    QVERIFY(info.getCleaningVersion().isNull());
    QVERIFY(info.getCloudRegToken().isNull());
}

void TestPackageInfo::fileTexts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trimmed") << QByteArray("  Kavrel Linux 5.4.2 \n") << QStringLiteral("Kavrel Linux 5.4.2");
    QTest::newRow("cut at a zero byte") << QByteArrayLiteral("abc\0def") << QStringLiteral("abc");
    QTest::newRow("empty") << QByteArray("\n") << QString();
}

void TestPackageInfo::fileTexts()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    // Created before the files exist, so texts that are found below cannot come from the
    // constructor.
    const PackageInfo info;
    QDir root(m_root->path());
    QVERIFY(root.mkpath(QStringLiteral("etc")) && root.mkpath(QStringLiteral("tmp")));
    // Both files get the same content because the same rules hold for both. Each QFile is closed
    // at the end of its turn, which flushes the text before it is read.
    for (const char* path : {"etc/version", "tmp/cloud_regtoken"}) {
        QFile file(root.filePath(QLatin1String(path)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Read at the call, not at construction.
    QCOMPARE(info.getOSVersion(), expected);
    QCOMPARE(info.getCloudRegToken(), expected);
    // With the file gone the token is gone too, so the earlier text is not kept.
    QVERIFY(QFile::remove(root.filePath(QStringLiteral("tmp/cloud_regtoken"))));
    QVERIFY(info.getCloudRegToken().isEmpty());
}

void TestPackageInfo::cleaningVersion_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("after the =") << QByteArray("version = 2.14 \n") << QStringLiteral("2.14");
    // Unlike the operating system's version, this text needs a "=". A bare number gives nothing.
    QTest::newRow("no =") << QByteArray("2.14\n") << QString();
    // Here a second "=" only ends the value, whereas in swversions it makes the whole line void.
    QTest::newRow("between two =") << QByteArray("version=2.14=beta") << QStringLiteral("2.14");
    QTest::newRow("empty after =") << QByteArray("version=") << QString();
}

void TestPackageInfo::cleaningVersion()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    QVERIFY(m_work->write(QStringLiteral("cleaningProfiles/version.txt"), content));
    QCOMPARE(PackageInfo().getCleaningVersion(), expected);
}

void TestPackageInfo::hostileFiles_data()
{
    QTest::addColumn<QString>("file"); // below the board's root when it starts with "/"
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");

    // Four files with four kinds each give 16 rows, and three rows for links to ordinary files
    // follow.
    const QStringList files{"swversions", "/etc/version", "cleaningProfiles/version.txt", "/tmp/cloud_regtoken"};
    for (const QString& file : files) {
        QTest::newRow(qPrintable(file + QStringLiteral(": a FIFO"))) << file << "fifo" << QString();
        QTest::newRow(qPrintable(file + QStringLiteral(": a link to a FIFO"))) << file << "fifo link" << QString();
        // A file that is too long gives no text at all, not its first part.
        QTest::newRow(qPrintable(file + QStringLiteral(": 1 MiB of text"))) << file << "long" << QString();
        QTest::newRow(qPrintable(file + QStringLiteral(": 3 GiB"))) << file << "sparse" << QString();
    }
    // Where the cloud agent writes, anyone may: a link there shows nothing of
    // what it points to. The installed files may be links.
    QTest::newRow("/tmp/cloud_regtoken: a link to a file") << "/tmp/cloud_regtoken" << "link" << QString();
    // The link is followed, and the whole line is the version, "v=" included. The cleaning version
    // in the next row takes only what stands after the "=".
    QTest::newRow("/etc/version: a link to a file") << "/etc/version" << "link" << "v=7";
    QTest::newRow("cleaningProfiles/version.txt: a link to a file") << "cleaningProfiles/version.txt" << "link"
                                                                   << "7";
}

void TestPackageInfo::hostileFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    const bool board = file.startsWith(QLatin1Char('/'));
    // A name with a leading "/" is put below the board's root, any other into the working folder.
    const QString path = board ? m_root->path() + file : m_work->filePath(file);
    const QString elsewhere = m_work->filePath(QStringLiteral("elsewhere"));
    // Each text as its file holds it, then a megabyte more.
    QByteArray name = "v=";
    // swversions needs a known name before the "=". With "v=" the version would be empty in any
    // case, and the rows would pass without proving anything.
    if (file == QLatin1String("swversions"))
        name = "softwarePackageVersion=";
    // Stays null for the kinds without a FIFO, which is why both later uses test it first.
    std::unique_ptr<FifoGuard> guard;
    if (kind == QLatin1String("fifo")) {
        guard = HostileFiles::placeFifo(path);
        QVERIFY(guard);
    } else if (kind == QLatin1String("fifo link")) {
        guard = HostileFiles::placeFifo(path, elsewhere);
        QVERIFY(guard);
    } else if (kind == QLatin1String("long")) {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The name and the line feed come on top of the 1048576 bytes of text, so a complete write
        // returns more than that.
        QVERIFY(out.write(name + QByteArray(1 << 20, 'x') + '\n') > (1 << 20));
    } else if (kind == QLatin1String("sparse")) {
        // The cast comes before the shift because 3 << 30 is 3221225472, which does not fit into a
        // 32-bit int.
        QVERIFY(HostileFiles::makeSparse(path, qint64(3) << 30));
    } else {
        QVERIFY(m_work->write(QStringLiteral("elsewhere"), name + "7\n"));
        QVERIFY(HostileFiles::makeLink(path, elsewhere));
    }
    // The FIFO must be held before anything reads it, or the check at the end would say nothing.
    QVERIFY(!guard || guard->isHeld());

    // Each branch creates its PackageInfo only now, with the file in place, as the constructor
    // itself already reads swversions.
    QString text;
    if (file == QLatin1String("swversions"))
        text = PackageInfo().getPackageVersion();
    else if (file == QLatin1String("/etc/version"))
        text = PackageInfo().getOSVersion();
    else if (file == QLatin1String("cleaningProfiles/version.txt"))
        text = PackageInfo().getCleaningVersion();
    else
        text = PackageInfo().getCloudRegToken();
    QCOMPARE(text, expected);
    // The text alone is not enough for a FIFO: an empty result could also come after a wait.
    // release() tells whether there was one, and true means failure.
    if (guard)
        QVERIFY2(!guard->release(), "the FIFO was waited on");
}

KAVREL_TEST_GUILESS_MAIN(TestPackageInfo)
#include "tst_packageinfo.moc"
