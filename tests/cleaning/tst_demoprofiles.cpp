// The demonstration set of cleaning profiles that the demo and the
// screenshots install for the fake oven, written by tools/cleaningprofiles:
// every program and add-on the fake oven asks for is there, reads as steps
// that run (the last one marked last), and the set carries its version.

#include "CleaningRig.h"
#include "TestRegistry.h"

#include "cleaning/CleaningProfileSerializer.h"

#include <QProcess>

namespace {

QString generator()
{
    return qEnvironmentVariable("KAVREL_SOURCE_DIR") + QStringLiteral("/tools/cleaningprofiles");
}

bool markedLastOnlyAtTheEnd(const CleaningProfile& profile)
{
    for (int i = 0; i < profile.getNumOfSteps(); ++i) {
        if (profile.getStep(i).isLastStep() != (i == profile.getNumOfSteps() - 1))
            return false;
    }
    return true;
}

} // namespace

class TestDemoProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { rig.reset(); }

    void everyProgramReads_data();
    void everyProgramReads();
    void addOnsRead_data();
    void addOnsRead();
    void versionIsShown();

private:
    std::unique_ptr<CleaningRig> rig;
};

void TestDemoProfiles::initTestCase()
{
    rig = std::make_unique<CleaningRig>();
    QProcess tool;
    tool.start(QStringLiteral("python3"), {generator(), CleaningProfileSerializer::folder()});
    QVERIFY2(tool.waitForFinished(10000), qPrintable(tool.errorString()));
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAllStandardError().constData());
    rig->configure();
    rig->manager->init();
}

void TestDemoProfiles::everyProgramReads_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("options");

    // The automatic programs with both add-ons after them.
    for (int type = 0; type <= 11; ++type)
        QTest::addRow("automatic %d", type) << type << int(CleaningProfile::SteamDisinfectionAndDrying);
    QTest::newRow("water flush") << int(CleaningProfile::WaterFlush) << 0;
    QTest::newRow("special, multi-dosage") << int(CleaningProfile::SpecialMultiDosage) << 0;
    QTest::newRow("special, single dosage") << int(CleaningProfile::SpecialSingleDosage) << 0;
    QTest::newRow("semi-automatic") << int(CleaningProfile::SemiAutomatic) << 0;
    QTest::newRow("forced rinse") << int(CleaningProfile::ForcedRinse) << 0;
}

// Each program on the fake oven's configuration, read as the manager reads it
// for the screen and for a run.
void TestDemoProfiles::everyProgramReads()
{
    QFETCH(int, type);
    QFETCH(int, options);

    const SibAdapter::OvenConfig& config = rig->oven->getConfiguration();
    CleaningProfile profile;
    CleaningProfileSerializer(config).load(profile, CleaningProfile::Type(type));
    QVERIFY2(!profile.isEmpty(), qPrintable(CleaningProfileSerializer::getProfileFileName(CleaningProfile::Type(type), config)));
    QVERIFY(profile.getDuration() > 0);
    QVERIFY(markedLastOnlyAtTheEnd(profile));
    if (type == CleaningProfile::ForcedRinse) {
        for (int i = 0; i < profile.getNumOfSteps(); ++i)
            QCOMPARE(profile.getStep(i).getMode(), int(CleaningProfile::ForcedRinse));
    }

    rig->manager->loadProfile(CleaningProfile::Type(type), CleaningProfile::Options(options));
    QVERIFY(rig->manager->getTotalCleaningDuration() >= profile.getDuration());
    if (options != 0)
        QVERIFY(rig->manager->getTotalCleaningDuration() > profile.getDuration());
}

void TestDemoProfiles::addOnsRead_data()
{
    QTest::addColumn<int>("options");
    QTest::newRow("steam disinfection") << int(CleaningProfile::SteamDisinfection);
    QTest::newRow("drying") << int(CleaningProfile::Drying);
}

void TestDemoProfiles::addOnsRead()
{
    QFETCH(int, options);
    CleaningProfile addOn;
    CleaningProfileSerializer(rig->oven->getConfiguration()).load(addOn, CleaningProfile::Options(options));
    QVERIFY(!addOn.isEmpty());
    QVERIFY(addOn.getDuration() > 0);
    QVERIFY(markedLastOnlyAtTheEnd(addOn));
}

void TestDemoProfiles::versionIsShown()
{
    QVERIFY(!rig->oven->getCleaningProfileVersion().isEmpty());
}

KAVREL_TEST_GUILESS_MAIN(TestDemoProfiles)
#include "tst_demoprofiles.moc"
