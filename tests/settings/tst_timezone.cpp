// Time zone and clock: the zone applied to the process and to
// "/etc/localtime" under a test root (whose zone database is the system's),
// the names refused, the clock set through stand-in "date" and "hwclock",
// the settings, and the zone list over the real database and a small one.

#include "CommandRecorder.h"
#include "SettingsRig.h"
#include "StderrCapture.h"
#include "TestRegistry.h"

#include "settings/TimeZoneManager.h"
#include "settings/TimeZoneModel.h"

#include <QAbstractItemModelTester>

#include <memory>

#include <unistd.h>

namespace {

// Drives a time zone manager and a zone list model against a directory tree that stands in for the
// board, and judges them by what they leave behind: return value, signals, the TZ variable, the
// localtime link and the stored "locale" group. A zone change runs from setTimeZone to all of
// these, and a refused or repeated one must reach none of them. The manager accepts the names the
// model's scan lists, so cases that swap the database affect both. TZ belongs to the whole
// process, so it is saved once and put back after each case.
const QString localtimeFile = QStringLiteral("/etc/localtime");

// The raw text of a link, not its resolved path.
QByteArray readLink(const QString& path)
{
    // readlink writes no terminating zero, so the array is built from the returned length. A
    // failure, such as a path that is no link, gives -1 and so an empty array; a target longer
    // than 512 bytes would be cut.
    char buffer[512];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, int(n));
}

} // namespace

// Qt Test runs init and cleanup around every data row, not just around every function, so no row
// sees the link, settings or TZ of the one before.
class TestTimeZone : public QObject
{
    Q_OBJECT

private slots:
    // The flag is kept apart from the value because qgetenv gives an empty array both for an unset
    // variable and for one set to nothing.
    void initTestCase() { m_tz = qgetenv("TZ"); m_hadTz = qEnvironmentVariableIsSet("TZ"); }
    void init();
    void cleanup();

    void zoneIsApplied();
    void utcRemovesTheLink();
    void sameZoneChangesNothing();
    void namesOutsideTheDatabaseAreRefused_data();
    void namesOutsideTheDatabaseAreRefused();
    void timeFormat();
    void setDateTime_data();
    void setDateTime();
    void reconfigure_data();
    void reconfigure();
    void modelOverTheRealDatabase();
    void modelScanRules();
    void filter_data();
    void filter();

private:
    std::unique_ptr<SettingsRig> rig;
    // Belongs to the current rig's setup and is assigned anew in init; do not use it after the rig
    // is reset.
    TimeZoneManager* zones = nullptr;
    QByteArray m_tz;
    bool m_hadTz = false;
};

void TestTimeZone::init()
{
    rig = std::make_unique<SettingsRig>();
    // The board's zone database is this machine's.
    QVERIFY(QDir().mkpath(rig->board(QStringLiteral("/usr/share"))));
    // QFile::link creates no parent folders, hence the mkpath before it. Cases that need a small
    // database remove this link and build real folders in its place.
    QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo"), rig->board(QStringLiteral("/usr/share/zoneinfo"))));
    QVERIFY(QDir().mkpath(rig->board(QStringLiteral("/etc"))));
    zones = rig->add(new TimeZoneManager(nullptr));
    // Gives the manager its settings and writes the defaults, timeFormat24=true and timezone=UTC,
    // which later cases expect in the stored file.
    rig->model->reconfigure(*rig->settings);
}

// The rig goes first, while TZ is still the case's own. The C library keeps its parsed zone, so
// tzset has to follow the change of the variable.
void TestTimeZone::cleanup()
{
    rig.reset();
    if (m_hadTz)
        qputenv("TZ", m_tz);
    else
        qunsetenv("TZ");
    ::tzset();
}

void TestTimeZone::zoneIsApplied()
{
    QSignalSpy changed(zones, &TimeZoneManager::timeZoneChanged);
    // Replaced, never removed first: an old file is renamed over.
    QVERIFY(rig->writeBoard(localtimeFile, "TZif old"));

    QVERIFY(zones->setTimeZone(QStringLiteral("Europe/Berlin")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(zones->getCurrentTimeZone(), QStringLiteral("Europe/Berlin"));
    QCOMPARE(qgetenv("TZ"), QByteArray("Europe/Berlin"));
    // The link names the board's zone file, not the test root's.
    QCOMPARE(readLink(rig->board(localtimeFile)), QByteArray("/usr/share/zoneinfo/Europe/Berlin"));
    // A leftover temporary name would mean that the new link was made but not renamed into place.
    QVERIFY(!QFileInfo::exists(rig->board(localtimeFile) + QStringLiteral(".tmp")));
    // The whole group is compared: the time format was not touched here and comes from the
    // defaults written in init.
    QCOMPARE(rig->stored(QStringLiteral("locale")), QByteArray("timeFormat24=true\ntimezone=Europe/Berlin\n"));
    // The process keeps time in the new zone at once: 12:00 UTC in July is
    // 14:00 in Berlin.
    const QDateTime noon(QDate(2024, 7, 1), QTime(12, 0), Qt::UTC);
    QCOMPARE(noon.toLocalTime().time(), QTime(14, 0));

    // Another zone replaces the link.
    QVERIFY(zones->setTimeZone(QStringLiteral("America/Argentina/Buenos_Aires")));
    QCOMPARE(readLink(rig->board(localtimeFile)), QByteArray("/usr/share/zoneinfo/America/Argentina/Buenos_Aires"));
    // The spy counts on from the first change, so 2 means one signal for each of the two zones.
    QCOMPARE(changed.count(), 2);
}

void TestTimeZone::utcRemovesTheLink()
{
    // A zone other than the default comes first, so that there is a link for UTC to remove.
    QVERIFY(zones->setTimeZone(QStringLiteral("Europe/Berlin")));
    QVERIFY(zones->setTimeZone(QStringLiteral("UTC")));
    // Both checks are needed: QFileInfo::exists follows a link and is false for a dangling one,
    // which only isSymLink would notice.
    QVERIFY(!QFileInfo(rig->board(localtimeFile)).isSymLink());
    QVERIFY(!QFileInfo::exists(rig->board(localtimeFile)));
    QCOMPARE(qgetenv("TZ"), QByteArray("UTC"));
    QCOMPARE(rig->settings->get(QStringLiteral("locale.timezone")).toString(), QStringLiteral("UTC"));
}

// The link is removed and the stored file overwritten behind the manager's back. Any work done for
// the repeated zone would bring back the one or replace the other, so their staying as they are
// shows that the call returned early, yet with success.
void TestTimeZone::sameZoneChangesNothing()
{
    QVERIFY(zones->setTimeZone(QStringLiteral("Europe/Berlin")));
    QVERIFY(QFile::remove(rig->board(localtimeFile)));
    QVERIFY(rig->work.write(QStringLiteral("settings/locale"), "untouched\n"));
    QSignalSpy changed(zones, &TimeZoneManager::timeZoneChanged);

    QVERIFY(zones->setTimeZone(QStringLiteral("Europe/Berlin")));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFileInfo(rig->board(localtimeFile)).isSymLink());
    QCOMPARE(rig->stored(QStringLiteral("locale")), QByteArray("untouched\n"));
}

void TestTimeZone::namesOutsideTheDatabaseAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // From /usr/share/zoneinfo the three steps up end at the root, so this names an existing file;
    // a check for existence alone would not refuse it.
    QTest::newRow("climbing out") << "../../../etc/passwd";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("unknown city") << "Europe/Nowhere";
    QTest::newRow("a region") << "Europe";
    // Exists in the database, but as a folder; only the names below it are zones.
    QTest::newRow("a folder of zones") << "America/Argentina";
    QTest::newRow("empty") << "";
    QTest::newRow("outside the regions scanned") << "posixrules";
}

// Berlin is set first so that there is a state to lose: a refusal must leave the current zone, the
// link and the stored value at Berlin. The capture starts after that accepted change, so the
// message can only come from the refused one.
void TestTimeZone::namesOutsideTheDatabaseAreRefused()
{
    QFETCH(QString, name);
    QVERIFY(zones->setTimeZone(QStringLiteral("Europe/Berlin")));
    QSignalSpy changed(zones, &TimeZoneManager::timeZoneChanged);
    StderrCapture errors;

    QVERIFY(!zones->setTimeZone(name));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(zones->getCurrentTimeZone(), QStringLiteral("Europe/Berlin"));
    QCOMPARE(readLink(rig->board(localtimeFile)), QByteArray("/usr/share/zoneinfo/Europe/Berlin"));
    QCOMPARE(rig->settings->get(QStringLiteral("locale.timezone")).toString(), QStringLiteral("Europe/Berlin"));
    QVERIFY(errors.text().contains("refused"));
}

void TestTimeZone::timeFormat()
{
    QSignalSpy changed(zones, &TimeZoneManager::timeFormat24Changed);
    // 24-hour format is already the default, so setting it again must stay silent.
    zones->setTimeFormat24(true);
    QCOMPARE(changed.count(), 0);
    zones->setTimeFormat24(false);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), false);
    QCOMPARE(zones->getTimeFormat24(), false);
    QCOMPARE(rig->stored(QStringLiteral("locale")), QByteArray("timeFormat24=false\ntimezone=UTC\n"));
    // Not a zone change: the environment is left alone.
    QVERIFY(!QFileInfo(rig->board(localtimeFile)).isSymLink());
}

void TestTimeZone::setDateTime_data()
{
    QTest::addColumn<int>("dateExit");
    QTest::newRow("date succeeds") << 0;
    // A failing date must not stop the second command, so both rows expect the same two calls.
    QTest::newRow("date fails, hwclock all the same") << 1;
}

void TestTimeZone::setDateTime()
{
    QFETCH(int, dateExit);
    CommandRecorder commands({QStringLiteral("/bin/date"), QStringLiteral("/sbin/hwclock")});
    QVERIFY(commands.isValid());
    // With one log for both commands the order between them can be checked, which two separate
    // logs would not show.
    commands.shareLog(QStringLiteral("date"), QStringLiteral("clock"));
    commands.shareLog(QStringLiteral("hwclock"), QStringLiteral("clock"));
    commands.setExitCode(QStringLiteral("date"), dateExit);

    zones->setDateTime(QDateTime(QDate(2024, 3, 7), QTime(14, 5, 9)));
    const QList<CommandRecorder::Call> calls = commands.calls(QStringLiteral("clock"));
    QCOMPARE(calls.size(), 2);
    // The digits are month, day, hour, minute, year and, after the point, seconds: 03 07 14 05
    // 2024 .09 for 7 March 2024, 14:05:09.
    QCOMPARE(calls.at(0).arguments, QStringList{QStringLiteral("030714052024.09")});
    // Writes the system time to the hardware clock, kept in UTC; it has to come after date, or the
    // old time would be written.
    QCOMPARE(calls.at(1).arguments, QStringList({QStringLiteral("-u"), QStringLiteral("-w")}));

    // In the program's local time, also when given in another one.
    QFile::remove(commands.path() + QStringLiteral("/clock.calls"));
    QVERIFY(zones->setTimeZone(QStringLiteral("Europe/Berlin")));
    zones->setDateTime(QDateTime(QDate(2024, 3, 7), QTime(13, 5, 9), Qt::UTC));
    // Berlin is one hour ahead of UTC in early March, so 13:05:09 UTC gives the same 14:05 digits
    // as before. value(0) yields an empty call if nothing was logged, so the comparison fails
    // instead of reading past the list.
    QCOMPARE(commands.calls(QStringLiteral("clock")).value(0).arguments, QStringList{QStringLiteral("030714052024.09")});
}

void TestTimeZone::reconfigure_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("format24");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("first start") << QByteArray() << "UTC" << true << QByteArray("timeFormat24=true\ntimezone=UTC\n");
    QTest::newRow("stored") << QByteArray("timeFormat24=false\ntimezone=Asia/Tokyo\n") << "Asia/Tokyo" << false
                            << QByteArray("timeFormat24=false\ntimezone=Asia/Tokyo\n");
    // A key of another owner in the group is kept, and only the missing time format is filled in.
    QTest::newRow("language beside") << QByteArray("language=deu\ntimezone=Europe/Paris\n") << "Europe/Paris" << true
                                     << QByteArray("language=deu\ntimeFormat24=true\ntimezone=Europe/Paris\n");
}

// Read, with defaults written; the zone is not applied at start.
void TestTimeZone::reconfigure()
{
    QFETCH(QByteArray, group);
    QFETCH(QString, zone);
    QFETCH(bool, format24);
    QFETCH(QByteArray, saved);

    // Init has already written defaults into its rig, so a fresh one is needed. The explicit reset
    // destroys the old rig before the new one is built; a plain assignment would do it the other
    // way round. From here on zones is stale, hence the local manager.
    rig.reset();
    rig = std::make_unique<SettingsRig>();
    if (!group.isEmpty())
        QVERIFY(rig->work.write(QStringLiteral("settings/locale"), group));
    // The group file has to be in place before the load, and the load before reconfigure, which
    // fills in what is missing.
    rig->settings->load();
    // No row uses New York, so any zone applied by reconfigure would show in TZ.
    qputenv("TZ", "America/New_York");
    auto* manager = rig->add(new TimeZoneManager(nullptr));
    rig->model->reconfigure(*rig->settings);
    QCOMPARE(manager->getCurrentTimeZone(), zone);
    QCOMPARE(manager->getTimeFormat24(), format24);
    QCOMPARE(rig->stored(QStringLiteral("locale")), saved);
    QCOMPARE(qgetenv("TZ"), QByteArray("America/New_York"));
    QVERIFY(!QFileInfo(rig->board(localtimeFile)).isSymLink());
}

void TestTimeZone::modelOverTheRealDatabase()
{
    // Drops the test root, so that the model scans this machine's own database.
    Platform::reset();
    TimeZoneModel model;
    // Attached before the filter changes, so it also checks the signals and row counts of the
    // model while rows come and go.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Only a lower bound, as the number of zones differs between installed databases.
    QVERIFY(model.rowCount() > 300);
    QCOMPARE(model.getNumOfEntries(), model.rowCount());
    // 257 is Qt::UserRole + 1.
    QCOMPARE(model.roleNames().value(257), QByteArray("timeZone"));
    QCOMPARE(model.data(model.index(0, 0), 257).toString(), QStringLiteral("UTC"));
    // The name is the row's value for any role a view asks with.
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("UTC"));
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole + 40).toString(), QStringLiteral("UTC"));
    const QStringList all = TimeZoneModel::allZoneNames();
    QCOMPARE(all.first(), QStringLiteral("UTC"));
    QVERIFY(all.contains(QStringLiteral("Europe/Berlin")));
    QVERIFY(all.contains(QStringLiteral("America/Argentina/Buenos_Aires")));
    QVERIFY(!all.contains(QStringLiteral("America/Argentina")));
    QVERIFY(!all.contains(QStringLiteral("Europe")));
    // Regions in their order, names sorted within.
    QVERIFY(all.indexOf(QStringLiteral("Africa/Abidjan")) < all.indexOf(QStringLiteral("America/Adak")));
    // Alphabetically Etc would come before Europe, so this shows that the regions are not simply
    // sorted.
    QVERIFY(all.indexOf(QStringLiteral("Europe/Zurich")) < all.indexOf(QStringLiteral("Etc/GMT")));

    QSignalSpy filterChanged(&model, &TimeZoneModel::filterChanged);
    model.setProperty("filter", QStringLiteral("berlin"));
    QCOMPARE(filterChanged.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0), 257).toString(), QStringLiteral("Europe/Berlin"));
    QCOMPARE(model.getIndexOf(QStringLiteral("Europe/Berlin")), 0);
    // A name that is filtered out gives 0, the same as the first row, so the index alone does not
    // tell whether the name is shown.
    QCOMPARE(model.getIndexOf(QStringLiteral("UTC")), 0); // not visible
    model.setFilter(QStringLiteral("berlin"));
    QCOMPARE(filterChanged.count(), 1);

    model.setFilter(QStringLiteral("eur"));
    QVERIFY(model.rowCount() > 30);
    for (int row = 0; row < model.rowCount(); ++row)
        QVERIFY(model.data(model.index(row, 0), 257).toString().contains(QStringLiteral("eur"), Qt::CaseInsensitive));
    // Above 0, because 0 would also be the answer for a name not found.
    QVERIFY(model.getIndexOf(QStringLiteral("Europe/Paris")) > 0);

    model.setFilter(QString());
    QCOMPARE(model.rowCount(), all.size());
    QCOMPARE(model.getIndexOf(QStringLiteral("Europe/Berlin")), all.indexOf(QStringLiteral("Europe/Berlin")));
    // Rows end at size - 1, so this index is invalid and gives no value.
    QVERIFY(!model.data(model.index(all.size(), 0), 257).isValid());
}

// A small database: files and links listed, a folder only through its
// entries and only one level down, hidden entries not at all.
void TestTimeZone::modelScanRules()
{
    const QString db = rig->board(QStringLiteral("/usr/share/zoneinfo"));
    // Removes the link only, not what it points to. It must happen before the files are written,
    // which would otherwise go through the link into the system's database.
    QVERIFY(QFile::remove(db));
    for (const char* file : {"Europe/Paris", "Europe/Berlin", "Europe/.hidden", "America/Argentina/Salta",
                             "America/Argentina/Deep/Inner", "America/Adak", "Asia/Eureka", "Brazil/East"}) {
        QVERIFY(rig->writeBoard(QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(file), "TZif"));
    }
    QVERIFY(QFile::link(db + QStringLiteral("/Europe/Paris"), db + QStringLiteral("/Europe/Monaco")));

    TimeZoneModel model;
    // Deep is listed as a name although it is a folder, because the scan does not look further at
    // what it finds one level down; its Inner is left out. Brazil is not among the regions
    // scanned, and the link Monaco counts like a file.
    QCOMPARE(TimeZoneModel::allZoneNames(),
             QStringList({"UTC", "America/Adak", "America/Argentina/Deep", "America/Argentina/Salta", "Asia/Eureka",
                          "Europe/Berlin", "Europe/Monaco", "Europe/Paris"}));
    QCOMPARE(model.rowCount(), 8);
    model.setFilter(QStringLiteral("EUR"));
    // Asia/Eureka and the three Europe names: the filter matches anywhere in the name, not just at
    // the start.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.data(model.index(0, 0), 257).toString(), QStringLiteral("Asia/Eureka"));

    // Only what the scan lists can be chosen.
    QVERIFY(zones->setTimeZone(QStringLiteral("Asia/Eureka")));
    // The file exists, so it is the missing region in the scan that refuses it. The manager dates
    // from before this database was built, yet it goes by the new names.
    QVERIFY(!zones->setTimeZone(QStringLiteral("Brazil/East")));
    QVERIFY(!zones->setTimeZone(QStringLiteral("America/Argentina/Deep/Inner")));
}

void TestTimeZone::filter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("rows");
    // UTC heads the list without a file of its own, so two zone files make three rows.
    QTest::newRow("empty") << "" << 3;
    QTest::newRow("any case") << "pARIS" << 1;
    QTest::newRow("nothing matches") << "Atlantis" << 0;
    // Matches the end of "Europe/" in both names but not UTC, so the filter sees the full name
    // with its region.
    QTest::newRow("a slash") << "e/" << 2;
}

void TestTimeZone::filter()
{
    QFETCH(QString, filter);
    QFETCH(int, rows);
    const QString db = rig->board(QStringLiteral("/usr/share/zoneinfo"));
    QVERIFY(QFile::remove(db));
    QVERIFY(rig->writeBoard(QStringLiteral("/usr/share/zoneinfo/Europe/Paris"), "TZif"));
    QVERIFY(rig->writeBoard(QStringLiteral("/usr/share/zoneinfo/Europe/Rome"), "TZif"));
    TimeZoneModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setFilter(filter);
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.getNumOfEntries(), rows);
}

KAVREL_TEST_GUILESS_MAIN(TestTimeZone)
#include "tst_timezone.moc"
