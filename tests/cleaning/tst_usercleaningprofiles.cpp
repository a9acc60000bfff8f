// The user cleaning programs in their settings-store folder: the nine keys
// of each "profile<N>" group, the order they come back in, files that are no
// programs, and deleting without losing the list on a failed save; a save
// that does not reach the files is reported.

#include "CleaningRig.h"
#include "FakeCleaningManager.h"
#include "FileSizeLimit.h"
#include "TestRegistry.h"

#include "cleaning/UserCleaningProfileManager.h"

#include <QDir>

using namespace ProfileFiles;

namespace {

const QString folder = UserCleaningProfileManager::folder();

UserCleaningProfile program(const QString& name, int id = 4)
{
    UserCleaningProfile p;
    p.setName(name);
    p.setCleaningProfileId(id);
    p.setOptions(2);
    p.setAlarmTime(QTime(6, 30, 15));
    p.setForceTime(QTime(22, 5));
    p.setAlarmDays(UserCleaningProfile::Monday | UserCleaningProfile::Sunday);
    p.setAlarmInterval(15);
    p.setActive(true);
    p.setImageId(QStringLiteral("cleaningPrograms/night.png"));
    return p;
}

QStringList files()
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QStringList names(const UserCleaningProfileManager& programs)
{
    QStringList result;
    for (const UserCleaningProfile& p : programs.getProfiles())
        result << p.getName();
    return result;
}

// The manager's list holds P0, P1 and P2, saved.
UserCleaningProfileManager* threeSaved(CleaningRig& rig)
{
    rig.manager->init();
    UserCleaningProfileManager* programs = rig.manager->getUserCleaningProfileManager();
    for (int i = 0; i < 3; ++i)
        programs->addProfile(program(QStringLiteral("P%1").arg(i)));
    rig.manager->saveUserProfiles();
    return programs;
}

} // namespace

class TestUserCleaningProfiles : public QObject
{
    Q_OBJECT

private slots:
    void newProgram();
    void nineKeysPerGroup();
    void elevenComeBackInOrder();
    void otherFilesAreNoPrograms();
    void missingKeysReadAsDefaults();
    void durationFromTheManager();
    void managerLoadsAtInit();
    void deleting_data();
    void deleting();
    void failedSaveLosesNothing();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void cutDuringDeleteLeavesOneList_data();
    void cutDuringDeleteLeavesOneList();
    void listNotCompleteLeavesTheOldOne();
};

void TestUserCleaningProfiles::newProgram()
{
    const UserCleaningProfile p;
    QCOMPARE(p.getCleaningProfileId(), -1);
    QCOMPARE(p.getOptions(), -1);
    QCOMPARE(p.getAlarmInterval(), 10);
    QCOMPARE(p.getAlarmTime(), QTime(0, 0));
    QVERIFY(!p.getActive());
    QCOMPARE(p.getAlarmDays(), 0);
}

void TestUserCleaningProfiles::nineKeysPerGroup()
{
    TestWorkDir work;
    FakeCleaningManager manager;
    UserCleaningProfileManager programs(manager);
    programs.addProfile(program(QStringLiteral("Evening clean")));
    QVERIFY(programs.save(folder));
    QCOMPARE(files(), QStringList{QStringLiteral("profile0")});
    const QByteArray text = work.read(folder + QStringLiteral("/profile0"));
    for (const char* line : {"name=Evening clean\n", "clnProfileId=4\n", "options=2\n", "alarmTime=06:30:15\n",
                             "forceTime=22:05:00\n", "alarmDays=65\n", "alarmInterval=15\n",
                             "imageId=cleaningPrograms/night.png\n", "active=true\n"})
        QVERIFY2(text.contains(line), line);
    QCOMPARE(text.count('\n'), 9);

    UserCleaningProfileManager again(manager);
    again.load(folder);
    QCOMPARE(again.getNumOfProfiles(), 1);
    const UserCleaningProfile& read = again.getProfiles().first();
    QCOMPARE(read.getName(), QStringLiteral("Evening clean"));
    QCOMPARE(read.getAlarmTime(), QTime(6, 30, 15));
    QCOMPARE(read.getForceTime(), QTime(22, 5));
    QCOMPARE(read.getAlarmDays(), 65);
    QCOMPARE(read.getAlarmInterval(), 15);
    QCOMPARE(read.getImageId(), QStringLiteral("cleaningPrograms/night.png"));
    QVERIFY(read.getActive());
}

void TestUserCleaningProfiles::elevenComeBackInOrder()
{
    TestWorkDir work;
    FakeCleaningManager manager;
    UserCleaningProfileManager programs(manager);
    QStringList expected;
    for (int i = 0; i <= 10; ++i) {
        programs.addProfile(program(QStringLiteral("P%1").arg(i)));
        expected << QStringLiteral("P%1").arg(i);
    }
    QVERIFY(programs.save(folder));
    UserCleaningProfileManager again(manager);
    again.load(folder);
    QCOMPARE(names(again), expected);
    // Saved again under the same positions.
    QVERIFY(again.save(folder));
    QVERIFY(work.read(folder + QStringLiteral("/profile10")).contains("name=P10\n"));
    QVERIFY(work.read(folder + QStringLiteral("/profile2")).contains("name=P2\n"));
}

void TestUserCleaningProfiles::otherFilesAreNoPrograms()
{
    TestWorkDir work;
    QVERIFY(work.write(folder + QStringLiteral("/profile0"), "name=Real\n"));
    QVERIFY(work.write(folder + QStringLiteral("/notes"), "name=Stray\n"));
    QVERIFY(work.write(folder + QStringLiteral("/profile007"), "name=Padded\n"));
    QVERIFY(work.write(folder + QStringLiteral("/profile1.tmp"), "name=Leftover\n"));
    FakeCleaningManager manager;
    UserCleaningProfileManager programs(manager);
    programs.load(folder);
    QCOMPARE(names(programs), QStringList{QStringLiteral("Real")});
    QVERIFY(programs.save(folder));
    QVERIFY(programs.removeSurplusFiles(folder));
    // Left alone, and not copied into a program.
    QCOMPARE(work.read(folder + QStringLiteral("/notes")), QByteArray("name=Stray\n"));
    QVERIFY(work.exists(folder + QStringLiteral("/profile007")));
    UserCleaningProfileManager again(manager);
    again.load(folder);
    QCOMPARE(again.getNumOfProfiles(), 1);
}

void TestUserCleaningProfiles::missingKeysReadAsDefaults()
{
    TestWorkDir work;
    QVERIFY(work.write(folder + QStringLiteral("/profile0"), "name=Bare\nalarmTime=7:0\n"));
    FakeCleaningManager manager;
    UserCleaningProfileManager programs(manager);
    programs.load(folder);
    QCOMPARE(programs.getNumOfProfiles(), 1);
    const UserCleaningProfile& p = programs.getProfiles().first();
    QCOMPARE(p.getName(), QStringLiteral("Bare"));
    QCOMPARE(p.getCleaningProfileId(), 0);
    QCOMPARE(p.getOptions(), 0);
    QVERIFY(!p.getAlarmTime().isValid());
    QVERIFY(!p.getForceTime().isValid());
    QCOMPARE(p.getAlarmInterval(), 0);
    QVERIFY(!p.getActive());
}

void TestUserCleaningProfiles::durationFromTheManager()
{
    TestWorkDir work;
    FakeCleaningManager manager;
    manager.durations.insert(6, 4321);
    UserCleaningProfileManager programs(manager);
    programs.addProfile(program(QStringLiteral("A"), 6));
    QCOMPARE(programs.getProfile(0).getDuration(), 4321);
    // Without a duration of its own, it was loaded into the manager.
    QCOMPARE(manager.loads(), QStringList{QStringLiteral("loadProfile 6 2")});
    programs.removeProfile(5);
    programs.removeProfile(-1);
    QCOMPARE(programs.getNumOfProfiles(), 1);
}

void TestUserCleaningProfiles::managerLoadsAtInit()
{
    CleaningRig rig;
    QVERIFY(write(QStringLiteral("e2l11011.mld"), program({ProfileStep(), ProfileStep()})));
    rig.configure();
    QVERIFY(rig.work.write(folder + QStringLiteral("/profile0"), "name=Kept\nclnProfileId=4\noptions=0\n"));
    QSignalSpy changed(rig.manager.get(), &CleaningManager::userProfilesChanged);
    rig.manager->init();
    QCOMPARE(changed.size(), 1);
    UserCleaningProfileManager* programs = rig.manager->getUserCleaningProfileManager();
    QCOMPARE(names(*programs), QStringList{QStringLiteral("Kept")});
    QCOMPARE(programs->getProfile(0).getDuration(), 120);
    // Nothing was loaded into the manager for it.
    QVERIFY(rig.manager->getCurrentProfile()->isEmpty());
}

void TestUserCleaningProfiles::deleting_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("the middle one") << 3 << 1 << QStringList{"P0", "P2"};
    QTest::newRow("the first one") << 3 << 0 << QStringList{"P1", "P2"};
    QTest::newRow("the only one") << 1 << 0 << QStringList{};
    QTest::newRow("outside the list") << 2 << 5 << QStringList{"P0", "P1"};
}

void TestUserCleaningProfiles::deleting()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QStringList, left);

    CleaningRig rig;
    rig.manager->init();
    UserCleaningProfileManager* programs = rig.manager->getUserCleaningProfileManager();
    for (int i = 0; i < count; ++i)
        programs->addProfile(program(QStringLiteral("P%1").arg(i)));
    rig.manager->saveUserProfiles();
    QCOMPARE(files().size(), count);

    QSignalSpy changed(rig.manager.get(), &CleaningManager::userProfilesChanged);
    rig.manager->deleteUserCleaningProfile(index);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(names(*programs), left);
    QStringList expectedFiles;
    for (int i = 0; i < left.size(); ++i)
        expectedFiles << QStringLiteral("profile%1").arg(i);
    QCOMPARE(files(), expectedFiles);
    UserCleaningProfileManager again(*rig.manager);
    again.load(folder);
    QCOMPARE(names(again), left);
}

void TestUserCleaningProfiles::failedSaveLosesNothing()
{
    CleaningRig rig;
    threeSaved(rig);
    // A folder in the place of a temporary file: the second group cannot be
    // written. The files beyond the shorter list stay, so every program left
    // is still on the disk.
    QVERIFY(QDir(folder).mkdir(QStringLiteral("profile1.tmp")));
    rig.manager->deleteUserCleaningProfile(0);
    QVERIFY(QDir(folder).rmdir(QStringLiteral("profile1.tmp")));
    QCOMPARE(files().size(), 3);
    UserCleaningProfileManager again(*rig.manager);
    again.load(folder);
    QVERIFY(names(again).contains(QStringLiteral("P1")));
    QVERIFY(names(again).contains(QStringLiteral("P2")));
}

void TestUserCleaningProfiles::failedSaveIsReported_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<bool>("blocked");

    QTest::newRow("a new program, written") << false << false;
    QTest::newRow("a new program, not written") << false << true;
    QTest::newRow("a deletion, written") << true << false;
    QTest::newRow("a deletion, not written") << true << true;
}

void TestUserCleaningProfiles::failedSaveIsReported()
{
    QFETCH(bool, deleting);
    QFETCH(bool, blocked);

    CleaningRig rig;
    UserCleaningProfileManager* programs = threeSaved(rig);
    QCOMPARE(files().size(), 3);

    QSignalSpy changed(rig.manager.get(), &CleaningManager::userProfilesChanged);
    QSignalSpy failed(rig.manager.get(), &CleaningManager::userProfilesSaveFailed);
    // A folder in the place of a temporary file: that group cannot be written.
    if (blocked)
        QVERIFY(QDir(folder).mkdir(QStringLiteral("profile1.tmp")));
    if (deleting) {
        rig.manager->deleteUserCleaningProfile(0);
    } else {
        programs->addProfile(program(QStringLiteral("P3")));
        rig.manager->saveUserProfiles();
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(failed.count(), blocked ? 1 : 0);
}

// The power goes while a deletion is written: the group file at the given
// position is the one being written then (it cannot be, so the save stops
// there, as the cut would stop it). The next start finds the old list or
// the new one, never a program twice with its schedule; whether the file
// can be written by then or not.
void TestUserCleaningProfiles::cutDuringDeleteLeavesOneList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("cutAt");
    QTest::addColumn<bool>("writableAgain");

    for (int index : {0, 1}) {
        for (int cutAt = 0; cutAt < 3; ++cutAt) {
            for (bool writable : {true, false}) {
                QTest::newRow(qPrintable(QStringLiteral("delete P%1, cut at profile%2%3")
                                             .arg(index)
                                             .arg(cutAt)
                                             .arg(writable ? QString() : QStringLiteral(", still blocked"))))
                    << index << cutAt << writable;
            }
        }
    }
}

void TestUserCleaningProfiles::cutDuringDeleteLeavesOneList()
{
    QFETCH(int, index);
    QFETCH(int, cutAt);
    QFETCH(bool, writableAgain);

    const QStringList before = {"P0", "P1", "P2"};
    QStringList after = before;
    after.removeAt(index);
    {
        CleaningRig rig;
        threeSaved(rig);
        const QString blocked = QStringLiteral("profile%1.tmp").arg(cutAt);
        QVERIFY(QDir(folder).mkdir(blocked));
        rig.manager->deleteUserCleaningProfile(index);
        if (writableAgain)
            QVERIFY(QDir(folder).rmdir(blocked));

        // The next start.
        UserCleaningProfileManager again(*rig.manager);
        again.load(folder);
        const QStringList found = names(again);
        QVERIFY2(found == before || found == after, qPrintable(found.join(QLatin1Char(','))));
        // And the one after it.
        UserCleaningProfileManager third(*rig.manager);
        third.load(folder);
        QCOMPARE(names(third), found);
    }
}

// Before the new list is complete it is not the list: what a cut leaves of
// it is thrown away at the next start, and a list that cannot be written
// whole (the disk is full) changes nothing on the disk, and says so.
void TestUserCleaningProfiles::listNotCompleteLeavesTheOldOne()
{
    const QStringList before = {"P0", "P1", "P2"};
    CleaningRig rig;
    threeSaved(rig);
    const QString staging = folder + QStringLiteral("/.staging");
    QVERIFY(rig.work.write(staging + QStringLiteral("/profile0"), "name=P1\n"));
    UserCleaningProfileManager again(*rig.manager);
    again.load(folder);
    QCOMPARE(names(again), before);
    QVERIFY(!rig.work.exists(staging));

    QSignalSpy failed(rig.manager.get(), &CleaningManager::userProfilesSaveFailed);
    {
        FileSizeLimit full(0);
        QVERIFY(full.isActive());
        rig.manager->deleteUserCleaningProfile(1);
    }
    QCOMPARE(failed.size(), 1);
    UserCleaningProfileManager third(*rig.manager);
    third.load(folder);
    QCOMPARE(names(third), before);

    // Saved again once the disk takes it; a file in the way of the new list
    // does not keep it out.
    QVERIFY(rig.work.write(staging, "in the way\n"));
    rig.manager->saveUserProfiles();
    QCOMPARE(failed.size(), 1);
    UserCleaningProfileManager fourth(*rig.manager);
    fourth.load(folder);
    QCOMPARE(names(fourth), (QStringList{"P0", "P2"}));
}

KAVREL_TEST_GUILESS_MAIN(TestUserCleaningProfiles)
#include "tst_usercleaningprofiles.moc"
