// The version texts of the information page: "swversions" read once at
// construction, the operating system's version, the cleaning-profile version
// and the cloud registration token read at every call, through the board's
// file system where they are board files.

#include "TestWorkDir.h"

#include "core/platform/Platform.h"
#include "settings/PackageInfo.h"

#include <QTemporaryDir>
#include <QTest>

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

private:
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestPackageInfo::init()
{
    m_work = std::make_unique<TestWorkDir>();
    m_root = std::make_unique<QTemporaryDir>();
    Platform::setRoot(m_root->path());
}

void TestPackageInfo::cleanup()
{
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
    QTest::newRow("blanks around") << QByteArray("  softwarePackageVersion \t=  4.2.1  \r\n")
                                   << QStringLiteral("4.2.1") << QString() << QString();
    QTest::newRow("second = skips the line") << QByteArray("skyvantorVersion=1.0\nskyvantorVersion=2=3\n")
                                             << QString() << QStringLiteral("1.0") << QString();
    QTest::newRow("later line wins") << QByteArray("deviceAPIVersion=1\ndeviceAPIVersion=2\n") << QString()
                                     << QString() << QStringLiteral("2");
    QTest::newRow("empty value") << QByteArray("softwarePackageVersion=1\nsoftwarePackageVersion=\n") << QString()
                                 << QString() << QString();
    QTest::newRow("names are case-sensitive") << QByteArray("SoftwarePackageVersion=9\nnoequals\n") << QString()
                                              << QString() << QString();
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

    const PackageInfo info;
    QDir root(m_root->path());
    QVERIFY(root.mkpath(QStringLiteral("etc")) && root.mkpath(QStringLiteral("tmp")));
    for (const char* path : {"etc/version", "tmp/cloud_regtoken"}) {
        QFile file(root.filePath(QLatin1String(path)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Read at the call, not at construction.
    QCOMPARE(info.getOSVersion(), expected);
    QCOMPARE(info.getCloudRegToken(), expected);
    QVERIFY(QFile::remove(root.filePath(QStringLiteral("tmp/cloud_regtoken"))));
    QVERIFY(info.getCloudRegToken().isEmpty());
}

void TestPackageInfo::cleaningVersion_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("after the =") << QByteArray("version = 2.14 \n") << QStringLiteral("2.14");
    QTest::newRow("no =") << QByteArray("2.14\n") << QString();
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

QTEST_GUILESS_MAIN(TestPackageInfo)
#include "tst_packageinfo.moc"
