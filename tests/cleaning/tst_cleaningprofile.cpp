// Cleaning steps, profiles and the profile files: which file holds which
// program on which oven, and how a file is read.

#include "ProfileFiles.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "cleaning/CleaningProfile.h"
#include "cleaning/CleaningProfileSerializer.h"

using namespace ProfileFiles;

namespace {

// Checks cleaning steps and profiles at byte level and through small profile files the tests write
// themselves. A ProfileStep describes one step; stepOf() turns it into a CleaningStep directly,
// while write() with file() or program() puts it on disk for CleaningProfileSerializer to load.
// The direct way shows what steps and profiles compute, the way over the disk what loading
// changes, appends or refuses. Tests that load files first create a TestWorkDir, since the
// serializer's paths are relative to the working directory. File names are checked without a disk,
// from a type and an oven configuration alone.
CleaningStep stepOf(const ProfileStep& s)
{
    CleaningStep step;
    // The qualifier is needed: the local variable step hides the function of the same name.
    const QByteArray bytes = ProfileFiles::step(s);
    // The bytes go in unchanged, without the set point correction that load() makes. Nothing
    // bounds the copy here, so step() must not yield more bytes than a CleaningStep holds.
    std::copy(bytes.cbegin(), bytes.cend(), step.data());
    return step;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// test it is named after. Each test builds its own profile and files, so none depends on another
// having run.
class TestCleaningProfile : public QObject
{
    Q_OBJECT

private slots:
    void newStep();
    void setToNotEnd_data();
    void setToNotEnd();
    void fixSetPoint_data();
    void fixSetPoint();
    void profileDurationsAndDosing();
    void modeAndLevel_data();
    void modeAndLevel();
    void compactTypes_data();
    void compactTypes();
    void fileNames_data();
    void fileNames();
    void addonPaths_data();
    void addonPaths();
    void readFile_data();
    void readFile();
    void forcedRinseMarksEveryStep();
    void addonsAppend();
};

void TestCleaningProfile::newStep()
{
    const CleaningStep step;
    // A new step is not all zeros: its set point already has the lowest value that load() lets
    // through.
    QCOMPARE(step.getSetPoint(), 3000);
    QCOMPARE(step.getProcessType(), 0);
    QCOMPARE(step.getDuration(), 0u);
    QVERIFY(step.isLastStep()); // 0 and 0
    QVERIFY(!step.isRestorePoint());
    QVERIFY(!step.isDetergentUsed());
    QCOMPARE(CleaningProfile().getType(), CleaningProfile::Type(0));
    QCOMPARE(CleaningProfile().getOptions(), CleaningProfile::NoOptions);
    QVERIFY(CleaningProfile().isEmpty());
}

// The expected value is last | (last + 1), which is not always last + 1: 4 | 5 is 5, but 1 | 2 is
// 3. For 255 the result 511 keeps only its low byte, 255 again. The row 2 of 8 shows that the new
// value comes from the last index, not from the step's own.
void TestCleaningProfile::setToNotEnd_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("expected");

    QTest::newRow("4 of 4 -> 4 | 5") << 4 << 4 << 5;
    QTest::newRow("6 of 6 -> 6 | 7") << 6 << 6 << 7;
    QTest::newRow("1 of 1 -> 1 | 2") << 1 << 1 << 3;
    QTest::newRow("255 stays") << 255 << 255 << 255;
    QTest::newRow("2 of 8 -> 8 | 9") << 2 << 8 << 9;
}

void TestCleaningProfile::setToNotEnd()
{
    QFETCH(int, index);
    QFETCH(int, last);
    QFETCH(int, expected);
    ProfileStep s;
    s.index = index;
    s.last = last;
    CleaningStep step = stepOf(s);
    step.setToNotEnd();
    QCOMPARE(step.getLastStepIndex(), expected);
    QCOMPARE(step.getStepIndex(), index);
}

// Loading raises a set point below 3000 to 3000 and keeps any other. The row 65535 also pins the
// value as unsigned: read as signed 16 bits it would be -1 and come out as 3000.
void TestCleaningProfile::fixSetPoint_data()
{
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("sent");

    QTest::newRow("0") << 0 << 3000;
    QTest::newRow("2999") << 2999 << 3000;
    QTest::newRow("3000") << 3000 << 3000;
    QTest::newRow("3001") << 3001 << 3001;
    QTest::newRow("65535") << 65535 << 65535;
}

void TestCleaningProfile::fixSetPoint()
{
    QFETCH(int, read);
    QFETCH(int, sent);
    TestWorkDir work;
    ProfileStep s;
    s.setPoint = read;
    // write() takes the name inside the profile folder, load() the path including it.
    QVERIFY(write(QStringLiteral("p"), file({step(s)})));
    CleaningProfile profile;
    CleaningProfileSerializer::load(&profile, QStringLiteral("cleaningProfiles/p"));
    QCOMPARE(profile.getNumOfSteps(), 1);
    QCOMPARE(profile.getStep(0).getSetPoint(), sent);
}

void TestCleaningProfile::profileDurationsAndDosing()
{
    CleaningProfile profile;
    QCOMPARE(profile.getDuration(), 0);
    QCOMPARE(profile.getDetergentStepIndex(), 0);

    ProfileStep s;
    s.duration = 100;
    profile.add(stepOf(s));
    s.duration = 200;
    profile.add(stepOf(s));
    // Without dosing the first index is 0, as for dosing in the first step.
    QCOMPARE(profile.getDetergentStepIndex(), 0);
    // The same s is reused, so care is set from this third step on; the two steps added before
    // stay without dosing.
    s.duration = 300;
    s.care = 1;
    profile.add(stepOf(s));

    QCOMPARE(profile.getDuration(), 600);
    // The argument is the first step counted, so this is the time left from there: 200 + 300. An
    // index at or past the end gives 0.
    QCOMPARE(profile.getDuration(1), 500);
    QCOMPARE(profile.getDuration(2), 300);
    QCOMPARE(profile.getDuration(3), 0);
    QCOMPARE(profile.getDuration(99), 0);
    // Care alone counts as dosing; this step sets no detergent.
    QCOMPARE(profile.getDetergentStepIndex(), 2);

    // Copies carry their own steps.
    CleaningProfile copy = profile;
    // Changing the copy must not reach the original, even if the step storage is shared until
    // written to.
    copy.getStep(0).setMode(17);
    QCOMPARE(profile.getStep(0).getMode(), 0);
    QCOMPARE(copy.getStep(0).getMode(), 17);
}

// Four levels make up a mode: the mode is type / 4 and the level type % 4 + 1, so 6 gives 1 and 3.
// The mode stops at 3: 17 / 4 would be 4, yet 3 is expected, while its level still follows the
// remainder, 17 % 4 + 1 = 2.
void TestCleaningProfile::modeAndLevel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("level");

    QTest::newRow("0: eco, level 1") << 0 << 0 << 1;
    QTest::newRow("6: regular, level 3") << 6 << 1 << 3;
    QTest::newRow("11: express, level 4") << 11 << 2 << 4;
    QTest::newRow("12: water flush") << 12 << 3 << 1;
    QTest::newRow("13") << 13 << 3 << 2;
    QTest::newRow("17: forced rinse") << 17 << 3 << 2;
}

void TestCleaningProfile::modeAndLevel()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(int, level);
    CleaningProfile profile;
    profile.setType(CleaningProfile::Type(type));
    QCOMPARE(profile.getMode(), mode);
    QCOMPARE(profile.getLevel(), level);
}

// Types 19 to 54 pack three levels as 19 + 12 * (cleaning - 1) + 3 * detergent + shining. For 2,
// 1, 1 that is 19 + 12 + 3 + 1 = 35. Cleaning counts from 1, the other two from 0, so three zeros
// mean that the type carries no levels.
void TestCleaningProfile::compactTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("cleaning");
    QTest::addColumn<int>("detergent");
    QTest::addColumn<int>("shining");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("special");

    QTest::newRow("19: 1, 0, 0") << 19 << 1 << 0 << 0 << true << false;
    QTest::newRow("54: 3, 3, 2") << 54 << 3 << 3 << 2 << true << false;
    QTest::newRow("35: 2, 1, 1") << 35 << 2 << 1 << 1 << true << false;
    QTest::newRow("18: outside") << 18 << 0 << 0 << 0 << false << false;
    QTest::newRow("55: not used") << 55 << 0 << 0 << 0 << false << false;
    QTest::newRow("56: forced rinse") << 56 << 0 << 0 << 0 << false << true;
    QTest::newRow("58: express") << 58 << 0 << 0 << 0 << false << true;
}

void TestCleaningProfile::compactTypes()
{
    QFETCH(int, type);
    QFETCH(int, cleaning);
    QFETCH(int, detergent);
    QFETCH(int, shining);
    QFETCH(bool, normal);
    QFETCH(bool, special);

    CleaningProfile profile;
    profile.setType(CleaningProfile::Type(type));
    QCOMPARE(profile.isTolkNormalAutoClean(), normal);
    QCOMPARE(profile.isTolkSpecialType(), special);
    QCOMPARE(profile.getTolkCleaningLevel(), cleaning);
    QCOMPARE(profile.getTolkDetergentLevel(), detergent);
    QCOMPARE(profile.getTolkShiningLevel(), shining);
    // Only the normal types can be encoded back; the other rows expect zeros, which are no valid
    // cleaning level.
    if (normal) {
        CleaningProfile encoded;
        encoded.setTolkLevels(cleaning, detergent, shining);
        QCOMPARE(int(encoded.getType()), type);
    }
    // The special types count up to -1: 56 - 59 is -3 and 58 - 59 is -1.
    if (special)
        QCOMPARE(profile.getTolkSpecialType(), type - 59);

    // Each setter replaces the type the one before it left, so the row's own type no longer
    // matters from here.
    profile.setTolkForcedRinse();
    QVERIFY(profile.isTolkForcesRinse());
    QCOMPARE(profile.getTolkSpecialType(), -3);
    profile.setTolkWaterFlush();
    QVERIFY(profile.isTolkWaterFlush());
    QCOMPARE(profile.getTolkSpecialType(), -2);
    profile.setTolkExpress();
    QVERIFY(profile.isTolkExpress());
    QCOMPARE(profile.getTolkSpecialType(), -1);
}

// Ordinary names are built from e or g, the mode number type / 4 + 1, the level type % 4 + 1 and
// the model. Type 6 gives e2l3. Unlike getMode(), the mode number is not held at a highest value,
// so 16 gives 5. For -1 the division truncates to 0 and the remainder is -1, which gives e1l0.
void TestCleaningProfile::fileNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("electric");
    QTest::addColumn<bool>("singleDosage");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("name");

    const int m1011 = SibAdapter::OvenConfig::Model10x11;
    QTest::newRow("6 on the fake oven") << 6 << true << false << m1011 << "e2l31011.mld";
    QTest::newRow("0") << 0 << true << false << m1011 << "e1l11011.mld";
    QTest::newRow("11") << 11 << true << false << m1011 << "e3l41011.mld";
    QTest::newRow("16: mode number 5, level 1") << 16 << true << false << m1011 << "e5l11011.mld";
    QTest::newRow("single dosage") << 4 << true << true << m1011 << "e2l11011.sld";
    QTest::newRow("gas") << 4 << false << false << int(SibAdapter::OvenConfig::Model20x21) << "g2l12021.mld";
    QTest::newRow("12 water flush") << 12 << true << false << m1011 << "we1011.cln";
    // The dosage setting is the opposite of the extension in this row and the next: types 13 and
    // 14 fix the extension themselves.
    QTest::newRow("13 multi-dosage special") << 13 << true << true << m1011 << "ce1011.mld";
    QTest::newRow("14 single-dosage special") << 14 << true << false << m1011 << "ce1011.sld";
    QTest::newRow("15 semi-automatic") << 15 << false << false << m1011 << "mg1011.cln";
    QTest::newRow("17 forced rinse") << 17 << true << false << m1011 << "fe1011.cln";
    QTest::newRow("-1 falls to the pattern") << -1 << true << false << m1011 << "e1l01011.mld";
    QTest::newRow("unknown model") << 4 << true << false << 9 << "e2l1unkown.mld";
}

void TestCleaningProfile::fileNames()
{
    QFETCH(int, type);
    QFETCH(bool, electric);
    QFETCH(bool, singleDosage);
    QFETCH(int, model);
    QFETCH(QString, name);

    SibAdapter::OvenConfig config;
    config.setElectric(electric);
    config.setSingleDosageClean(singleDosage);
    config.setOvenModel(SibAdapter::OvenConfig::OvenModel(model));
    QCOMPARE(CleaningProfileSerializer::getProfileFileName(CleaningProfile::Type(type), config), name);
    QCOMPARE(CleaningProfileSerializer::getProfileFilePathName(CleaningProfile::Type(type), config),
             QStringLiteral("cleaningProfiles/") + name);
}

// The options are compared as a whole, not bit by bit: -1 has the bits of both add-ons set and
// still gives the bare folder.
void TestCleaningProfile::addonPaths_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("path");

    QTest::newRow("0: the folder") << 0 << "cleaningProfiles/";
    QTest::newRow("1: steam disinfection") << 1 << "cleaningProfiles/se1011.cln";
    QTest::newRow("2: drying") << 2 << "cleaningProfiles/de1011.cln";
    QTest::newRow("3: both") << 3 << "cleaningProfiles/sde1011.cln";
    QTest::newRow("4: the folder") << 4 << "cleaningProfiles/";
    QTest::newRow("-1: the folder") << -1 << "cleaningProfiles/";
}

void TestCleaningProfile::addonPaths()
{
    QFETCH(int, options);
    QFETCH(QString, path);
    QCOMPARE(CleaningProfileSerializer::getProfileAddonFilePathName(CleaningProfile::Options(options), fakeOven()),
             path);
}

void TestCleaningProfile::readFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("message");

    ProfileStep s;
    s.duration = 10;
    QList<QByteArray> many;
    for (int i = 0; i < 255; ++i) {
        // A different pattern in each step makes the records distinguishable.
        s.pattern = i;
        many << step(s);
    }
    // 254 is the highest count accepted. From 255 on nothing is loaded, not even the steps that
    // are there, and a message is printed.
    QTest::newRow("count 254 loads 254") << file(many.mid(0, 254)) << 254 << false;
    QTest::newRow("count 255 loads none") << file(many) << 0 << true;
    QTest::newRow("count 65535 loads none") << file({}, 65535) << 0 << true;
    QTest::newRow("count 0") << file({}) << 0 << false;
    // The second argument of file() replaces the count that would otherwise follow from the list,
    // so count and content can disagree.
    QTest::newRow("bytes after the last step ignored") << file(many.mid(0, 2), 1) << 1 << false;
    QTest::newRow("shorter than its count") << file(many.mid(0, 1), 3) << 3 << false;
    QTest::newRow("one byte") << QByteArray(1, '\x02') << 0 << false;
    QTest::newRow("empty") << QByteArray() << 0 << false;
}

void TestCleaningProfile::readFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, steps);
    QFETCH(bool, message);

    TestWorkDir work;
    QVERIFY(write(QStringLiteral("p"), bytes));
    CleaningProfile profile;
    // The capture must exist before load(), or the message would be missed.
    StderrCapture err;
    CleaningProfileSerializer::load(&profile, QStringLiteral("cleaningProfiles/p"));
    QCOMPARE(profile.getNumOfSteps(), steps);
    QCOMPARE(err.text().contains("New CleaningProfile not implemented yet!\n"), message);
    // A whole first step needs the 2 bytes of the count and 100 bytes of data. The bytes match
    // only while the step's set point is at least 3000, since load() would raise a lower one.
    if (steps > 0 && bytes.size() >= 102)
        QCOMPARE(QByteArray(profile.getStep(0).data(), CleaningStep::Size), bytes.mid(2, 100));
    // Only the row whose file is shorter than its count expects three steps: one from the file and
    // two filled in.
    if (steps == 3) {
        // Steps the file did not hold are new steps.
        QCOMPARE(profile.getStep(2), CleaningStep());
        QCOMPARE(profile.getStep(1), CleaningStep());
    }

    // A missing file adds nothing and says nothing.
    CleaningProfileSerializer::load(&profile, QStringLiteral("cleaningProfiles/missing"));
    // The steps from the first load are still there, so a failed load does not clear the profile
    // either.
    QCOMPARE(profile.getNumOfSteps(), steps);
}

void TestCleaningProfile::forcedRinseMarksEveryStep()
{
    TestWorkDir work;
    QVERIFY(write(QStringLiteral("fe1011.cln"), program({ProfileStep(), ProfileStep()})));
    // The name belongs to type 4 on the fake oven: mode number 4 / 4 + 1 = 2, level 4 % 4 + 1 = 1.
    QVERIFY(write(QStringLiteral("e2l11011.mld"), program({ProfileStep()})));
    const SibAdapter::OvenConfig config = fakeOven();
    const CleaningProfileSerializer serializer(config);

    CleaningProfile profile;
    serializer.load(profile, CleaningProfile::Type(4));
    QCOMPARE(profile.getStep(0).getMode(), 0);
    serializer.load(profile, CleaningProfile::ForcedRinse);
    QCOMPARE(profile.getNumOfSteps(), 3);
    // Loading the forced rinse appends its two steps and then gives mode 17 to the whole profile,
    // including step 0, which came from the regular program and had mode 0 until then.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(profile.getStep(i).getMode(), 17);
    // The serializer leaves type and options to its caller.
    QCOMPARE(int(profile.getType()), 0);
}

void TestCleaningProfile::addonsAppend()
{
    TestWorkDir work;
    ProfileStep s;
    s.duration = 111;
    QVERIFY(write(QStringLiteral("se1011.cln"), program({s})));
    s.duration = 222;
    QVERIFY(write(QStringLiteral("de1011.cln"), program({s, s})));
    const SibAdapter::OvenConfig config = fakeOven();
    const CleaningProfileSerializer serializer(config);

    CleaningProfile profile;
    serializer.load(profile, CleaningProfile::SteamDisinfection);
    serializer.load(profile, CleaningProfile::Drying);
    // No option leads to the bare folder as path, and loading it must add no step.
    serializer.load(profile, CleaningProfile::NoOptions);
    QCOMPARE(profile.getNumOfSteps(), 3);
    // 111 from the first file and twice 222 from the second.
    QCOMPARE(profile.getDuration(), 555);
}

KAVREL_TEST_GUILESS_MAIN(TestCleaningProfile)
#include "tst_cleaningprofile.moc"
