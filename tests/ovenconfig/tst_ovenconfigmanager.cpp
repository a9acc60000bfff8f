// The oven configuration manager against a recording link: reading both
// blocks, what save() writes and when, the reset, and the "upd/reg" update
// from its entries to the board's confirmation.

#include "ManualTimer.h"
#include "RecordingLink.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"
#include "ovenconfig/ConfigUpdater.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/TunableParameters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <memory>

using SibAdapter::OvenConfig;
using SibAdapter::TunablesBlock;

namespace {

// Relative to the working directory: the tests pass it to the work directory's helpers and also
// straight to QFile and QFileInfo, so both ways have to lead to the same folder.
const QString updateFolder = QStringLiteral("upd/reg");

// The board of most cases: an electric boiler oven, 10 trays, a telephone
// number, a negative core-probe offset and a flag register holding 2.
void fillBoard(RecordingLink& link)
{
    // Both blocks start fresh, so a register not set below reads 0. Several cases count on that,
    // for example the refused entries for registers 1 and 8.
    link.boardConfig = OvenConfig();
    link.boardConfig.setOvenModel(OvenConfig::Model10x11);
    link.boardConfig.setValueByIndex(33, 0x0005); // electric, boiler
    link.boardTunables = TunablesBlock();
    link.boardTunables.setValueByIndex(0, 16);
    // Any value but 0 and 1 shows whether a flag is normalised: it reads as 2 but is saved as 1.
    // Cases that need a save without side effects put 1 here first.
    link.boardTunables.setValueByIndex(6, 2);
    link.boardTunables.setValueByIndex(7, 10);
    link.boardTunables.setValueByIndex(14, 9700);
    // 65531 is 65536 - 5, the 16-bit two's complement form of -5, so a missing sign conversion
    // shows up at once.
    link.boardTunables.setValueByIndex(26, 65531);
    link.boardTunables.setServiceTelephoneNumber(QStringLiteral("+49 30 1234"));
}

// A manager wired to a recording link and a hand-fired timer, inside its own work directory.
// Members are built in declaration order and destroyed in reverse: the directory is there before
// the manager and outlasts it, and the link and timer pointer exist when the manager's constructor
// receives them. Moving the manager up would hand it members not yet built.
struct Fixture
{
    explicit Fixture(bool compact = false)
        : timer(new ManualTimer)
        , manager(&link, compact, nullptr, timer)
    {
        // Runs after the manager was built, so the manager gets these values through a read and
        // not from its constructor. Until request() is answered it holds no board data.
        fillBoard(link);
    }

    // The result of findTunable() is used unchecked, so the name must be one the tunables table
    // knows. Before the first read the returned QVariant is invalid.
    QVariant value(const char* name) { return manager.getTunableParameters().findTunable(QString::fromLatin1(name))->getValue(); }
    // Changes the panel's copy; the board's block stays as it was until save() sends it.
    void set(const char* name, const QVariant& v)
    {
        manager.getTunableParameters().findTunable(QString::fromLatin1(name))->setValue(v);
    }
    // Reads both blocks with the link answering at once.
    void load()
    {
        // Stays on after load(), so the read-back that follows a later save() is answered inside
        // that call too.
        link.answerReads = true;
        manager.request();
        // Drops the two read requests, so a test can compare the calls with exactly what it caused
        // itself.
        link.calls.clear();
    }

    TestWorkDir dir;
    RecordingLink link;
    ManualTimer* timer;
    OvenConfigManagerImplementation manager;
};

} // namespace

// Each case builds its own Fixture, so nothing carries over from one case or data row to the next.
// A slot with a matching _data slot runs once per row, and its QFETCH names and types must agree
// with the columns added there.
class TestOvenConfigManager : public QObject
{
    Q_OBJECT

private slots:
    void compactEditionFlagFollowsTheProgram_data();
    void compactEditionFlagFollowsTheProgram();
    void valuesReadAndWrittenBack();
    void saveRefusedUntilBothBlocksWereRead_data();
    void saveRefusedUntilBothBlocksWereRead();
    void saveWritesBothBlocksAndReadsThemBack_data();
    void saveWritesBothBlocksAndReadsThemBack();
    void failedReadsKeepTheValues();
    void resetReadsAgainWhenTheTimerFires();
    void safeCooldown_data();
    void safeCooldown();

    void updateEntries_data();
    void updateEntries();
    void updateAppliedAndRemovedOnceConfirmed();
    void updateKeptWhenNotConfirmed_data();
    void updateKeptWhenNotConfirmed();
    void staleReplyIsNoConfirmation();
    void updateAlreadyOnTheBoardIsSavedAndRemoved();
    void linkedUpdateFolderIsRefusedAndLeftAlone();
    void linksInsideTheUpdateAreNotFollowed();
    void updateWaitsForTheConfiguration();
};

void TestOvenConfigManager::compactEditionFlagFollowsTheProgram_data()
{
    // All four combinations. The two rows where program and board disagree carry the test, because
    // there the flag read from the board has to be replaced.
    QTest::addColumn<bool>("compact");
    QTest::addColumn<bool>("boardFlag");
    QTest::newRow("main program, board clear") << false << false;
    QTest::newRow("main program, board set") << false << true;
    QTest::newRow("compact, board clear") << true << false;
    QTest::newRow("compact, board set") << true << true;
}

// Checks the flag in both directions: in the record the manager holds after a read, and in the
// block the board receives from save(). The model is compared too, to show that replacing the flag
// leaves the rest of the record alone.
void TestOvenConfigManager::compactEditionFlagFollowsTheProgram()
{
    QFETCH(bool, compact);
    QFETCH(bool, boardFlag);
    Fixture f(compact);
    f.link.boardConfig.setTolk(boardFlag);
    QSignalSpy changed(&f.manager, &OvenConfigManager::configurationChanged);
    f.link.answerReads = true;
    f.manager.request();
    QCOMPARE(f.link.calls, QStringList({"requestOvenConfiguration", "requestTunables"}));
    // Two replies but one signal: the change is announced for the pair and not for each block.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.manager.getOvenConfig().isTolk(), compact);
    QCOMPARE(f.manager.getOvenConfig().getOvenModel(), OvenConfig::Model10x11);

    // The flag goes back to the board the program's way.
    f.link.calls.clear();
    QVERIFY(f.manager.save());
    QCOMPARE(f.link.count("sendOvenConfig"), 1);
    QCOMPARE(f.link.boardConfig.isTolk(), compact);
}

// Follows values from the board into the tunables and back. A signed number, a flag, a text and a
// plain number are converted differently, so each kind is represented.
void TestOvenConfigManager::valuesReadAndWrittenBack()
{
    Fixture f;
    // A tunable that was not read yet is invalid, which keeps it apart from one the board holds as
    // 0.
    QVERIFY(!f.value("numberOfShelves").isValid());
    f.load();
    QCOMPARE(f.value("numberOfShelves").toInt(), 10);
    QCOMPARE(f.manager.getNumOfTrays(), 10);
    // Signed registers read as numbers: -5, not 65531.
    QCOMPARE(f.value("ctcOffset1").toInt(), -5);
    QCOMPARE(f.value("cookingResumeButton").toInt(), 2);
    QCOMPARE(f.value("serviceTelephoneNumber").toString(), QStringLiteral("+49 30 1234"));
    QCOMPARE(f.value("fixedCavityTempSteamRange").toInt(), 9700);

    // Unedited, only the flag changes (2 goes back as 1); the signed
    // value and the text go back bit for bit.
    const TunablesBlock before = f.link.boardTunables;
    QVERIFY(f.manager.save());
    // The writes go before the reads, so the read-back shows what the board holds after the save.
    QCOMPARE(f.link.calls,
             QStringList({"sendTunables", "sendOvenConfig", "requestOvenConfiguration", "requestTunables"}));
    for (int i = 0; i < 240; ++i) {
        if (i != 6)
            QCOMPARE(f.link.boardTunables.getValueByIndex(i), before.getValueByIndex(i));
    }
    QCOMPARE(f.link.boardTunables.getValueByIndex(6), 1);
}

void TestOvenConfigManager::saveRefusedUntilBothBlocksWereRead_data()
{
    QTest::addColumn<bool>("configArrives");
    QTest::addColumn<bool>("tunablesArrive");
    QTest::newRow("nothing read") << false << false;
    QTest::newRow("configuration only") << true << false;
    QTest::newRow("tunables only") << false << true;
    QTest::newRow("both") << true << true;
}

// A block is kept from arriving by failing its one read. With configArrives false, failConfigReads
// is 1: the configuration request ends in an error while the tunables still arrive.
void TestOvenConfigManager::saveRefusedUntilBothBlocksWereRead()
{
    QFETCH(bool, configArrives);
    QFETCH(bool, tunablesArrive);
    Fixture f;
    f.link.answerReads = true;
    f.link.failConfigReads = configArrives ? 0 : 1;
    f.link.failTunablesReads = tunablesArrive ? 0 : 1;
    f.manager.request();
    f.link.calls.clear();
    // Edits are made in both blocks even when one was not read, so a refusal can't be explained by
    // there being nothing to save.
    f.set("numberOfShelves", 12);
    f.manager.getOvenConfig().setValueByIndex(24, 4);

    StderrCapture err;
    const bool both = configArrives && tunablesArrive;
    QCOMPARE(f.manager.save(), both);
    QCOMPARE(f.manager.hasBoardData(), both);
    if (both) {
        QCOMPARE(f.link.count("sendTunables"), 1);
        QCOMPARE(f.link.count("sendOvenConfig"), 1);
    } else {
        // The zeros of the unread block would have wiped the board.
        QVERIFY(f.link.calls.isEmpty());
        QVERIFY(err.text().contains("not saved"));
    }
}

void TestOvenConfigManager::saveWritesBothBlocksAndReadsThemBack_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("nothing") << "none";
    QTest::newRow("a tunable") << "tunable";
    QTest::newRow("a signed tunable") << "signed";
    QTest::newRow("a configuration word") << "config";
    QTest::newRow("both") << "both";
}

// The expected calls are the same for every row, "nothing" included: save() doesn't skip a block
// because it is unchanged. What differs between the rows is the register contents.
void TestOvenConfigManager::saveWritesBothBlocksAndReadsThemBack()
{
    QFETCH(QString, edit);
    const QStringList calls{"sendTunables", "sendOvenConfig", "requestOvenConfiguration", "requestTunables"};
    Fixture f;
    f.link.boardTunables.setValueByIndex(6, 1); // a clean flag: no change of its own
    f.load();
    // Created after load(), so the signal of the first read is not counted and the expected 1 is
    // that of the read-back.
    QSignalSpy changed(&f.manager, &OvenConfigManager::configurationChanged);
    if (edit == QLatin1String("tunable") || edit == QLatin1String("both"))
        f.set("numberOfShelves", 12);
    if (edit == QLatin1String("signed"))
        f.set("ctcOffset1", -7);
    // getOvenConfig() gives access to the record the manager holds, so this edit needs no further
    // call before save().
    if (edit == QLatin1String("config") || edit == QLatin1String("both"))
        f.manager.getOvenConfig().setGas(true);

    QVERIFY(f.manager.save());
    QCOMPARE(f.link.calls, calls);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.link.boardTunables.getValueByIndex(7), edit == "tunable" || edit == "both" ? 12 : 10);
    // -7 is stored as 65536 - 7 = 65529. In the other rows the register has to keep 65531, the -5
    // it came with.
    QCOMPARE(f.link.boardTunables.getValueByIndex(26), edit == "signed" ? 65529 : 65531);
    QCOMPARE(f.value("ctcOffset1").toInt(), edit == "signed" ? -7 : -5);
    QCOMPARE(f.link.boardConfig.isGas(), edit == "config" || edit == "both");
    // After the read-back the manager's block and the board's must match register for register,
    // not just in the edited places.
    QCOMPARE(f.manager.getTunableBlock(), f.link.boardTunables);
}

void TestOvenConfigManager::failedReadsKeepTheValues()
{
    Fixture f;
    f.load();
    // The board's values are moved away from the held ones first; otherwise a read that got
    // through by mistake would go unnoticed.
    f.link.boardTunables.setValueByIndex(7, 4);
    f.link.boardConfig.setGas(true);
    f.link.failConfigReads = 1;
    f.link.failTunablesReads = 1;
    QSignalSpy changed(&f.manager, &OvenConfigManager::configurationChanged);
    f.manager.request();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.value("numberOfShelves").toInt(), 10);
    QVERIFY(!f.manager.getOvenConfig().isGas());
}

// The reset has two stages: the command goes out at once, and the new values are read when the
// single-shot timer fires. Until then the panel keeps showing the old ones.
void TestOvenConfigManager::resetReadsAgainWhenTheTimerFires()
{
    Fixture f;
    f.load();
    QSignalSpy changed(&f.manager, &OvenConfigManager::configurationChanged);
    f.manager.resetTunablesToDefault();
    QCOMPARE(f.link.calls, QStringList{"sendResetTunables"});
    QVERIFY(f.timer->isActive());
    QVERIFY(f.timer->isSingleShot());
    QCOMPARE(f.timer->interval(), 1000);

    // The board resets; nothing is read before the timer fires.
    f.link.boardTunables.setValueByIndex(7, 0);
    QCOMPARE(f.value("numberOfShelves").toInt(), 10);
    QVERIFY(f.timer->fire());
    QCOMPARE(f.link.calls, QStringList({"sendResetTunables", "requestOvenConfiguration", "requestTunables"}));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.value("numberOfShelves").toInt(), 0);

    // No answer: the values stay.
    f.link.failTunablesReads = 1;
    f.link.boardTunables.setValueByIndex(7, 3);
    f.manager.resetTunablesToDefault();
    QVERIFY(f.timer->fire());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.value("numberOfShelves").toInt(), 0);
}

void TestOvenConfigManager::safeCooldown_data()
{
    QTest::addColumn<bool>("spritzer");
    QTest::addColumn<int>("word158");
    QTest::addColumn<bool>("enabled");
    // Bits count from 0, so bit 1 is 0x0002. The second row sets bits 0 and 8 but not 1. The third
    // sets every bit, leaving the missing spritzer as the one reason for the answer to be no.
    QTest::newRow("spritzer, bit 1") << true << 0x0002 << true;
    QTest::newRow("spritzer, other bits") << true << 0x0101 << false;
    QTest::newRow("boiler, bit 1") << false << 0xFFFF << false;
}

void TestOvenConfigManager::safeCooldown()
{
    QFETCH(bool, spritzer);
    QFETCH(int, word158);
    QFETCH(bool, enabled);
    Fixture f;
    f.link.boardConfig.setSpritzer(spritzer);
    f.link.boardTunables.setValueByIndex(158, static_cast<unsigned short>(word158));
    f.load();
    QCOMPARE(f.manager.isSafeCooldownEnabled(), enabled);
}

void TestOvenConfigManager::updateEntries_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    // Rejected rows carry the old value here, to prove that nothing was changed. An invalid
    // QVariant skips the comparison where there is no word or tunable to look up, or none worth
    // checking.
    QTest::addColumn<QVariant>("expected"); // word after a config entry, value after a tunable

    // Word 24 holds 2, word 33 holds 0x0005: a value is the integer it reads
    // as, cut to 16 bits; a bit is set by any value whose low 16 bits are not 0.
    QTest::newRow("word") << "config" << "24" << "3" << true << QVariant(3);
    QTest::newRow("word, largest") << "config" << "24" << "65535" << true << QVariant(65535);
    // 70000 - 65536 leaves 4464. Configuration words are cut and accepted, unlike tunables, where
    // a number over 16 bits is refused.
    QTest::newRow("word, cut to 16 bits") << "config" << "24" << "70000" << true << QVariant(70000 & 0xFFFF);
    QTest::newRow("word, negative") << "config" << "24" << "-1" << true << QVariant(65535);
    QTest::newRow("word, not a number") << "config" << "24" << "abc" << true << QVariant(0);
    QTest::newRow("word, empty") << "config" << "24" << "" << true << QVariant(0);
    QTest::newRow("bit cleared") << "config" << "33.2" << "0" << true << QVariant(0x0001);
    // 0x0005 with bit 5 (0x20) added gives 0x0025. The spaces around the dot must not matter.
    QTest::newRow("bit set, parts trimmed") << "config" << "33 . 5" << "1" << true << QVariant(0x0025);
    QTest::newRow("bit set by 2") << "config" << "33.3" << "2" << true << QVariant(0x000D);
    // The low 16 bits of 65536 are all 0, so the entry clears bit 0, and 0x0005 becomes 0x0004.
    QTest::newRow("bit cleared by 65536") << "config" << "33.0" << "65536" << true << QVariant(0x0004);
    QTest::newRow("bit 20") << "config" << "33.20" << "1" << false << QVariant(0x0005);
    QTest::newRow("word 400") << "config" << "400" << "1" << false << QVariant();
    // The block has words 0 to 119, so 120 is the first index outside it.
    QTest::newRow("word 120") << "config" << "120" << "1" << false << QVariant();
    QTest::newRow("two dots") << "config" << "33.1.2" << "1" << false << QVariant(0x0005);
    QTest::newRow("key not a number") << "config" << "model" << "1" << false << QVariant();

    // A tunable keeps the text as read; save() makes the register of it.
    QTest::newRow("unsigned") << "tunable" << "numberOfShelves" << "6" << true << QVariant("6");
    QTest::newRow("unsigned, with group") << "tunable" << "UI.numberOfShelves" << "20" << true << QVariant("20");
    // One above the 20 accepted in the row before, so the two rows together pin the limit.
    QTest::newRow("above the board's limit") << "tunable" << "numberOfShelves" << "21" << false << QVariant(10);
    QTest::newRow("below the board's limit") << "tunable" << "fixedCavityTempSteamRange" << "7999" << false
                                             << QVariant(9700);
    // The panel's own table limits bind nothing.
    QTest::newRow("beyond the panel's table") << "tunable" << "cavityHystBioRange" << "5000" << true
                                              << QVariant("5000");
    QTest::newRow("unsigned, largest") << "tunable" << "cavityHystBioRange" << "65535" << true
                                       << QVariant("65535");
    QTest::newRow("unsigned, over 16 bits") << "tunable" << "cavityHystBioRange" << "65536" << false << QVariant(0);
    QTest::newRow("unsigned, negative") << "tunable" << "cavityHystBioRange" << "-1" << false << QVariant(0);
    QTest::newRow("not a number") << "tunable" << "numberOfShelves" << "six" << false << QVariant(10);
    QTest::newRow("signed") << "tunable" << "ctcOffset1" << "-5" << true << QVariant("-5");
    QTest::newRow("signed, lowest") << "tunable" << "Calibration.ctcOffset2" << "-800" << true << QVariant("-800");
    QTest::newRow("signed as bits") << "tunable" << "ctcOffset1" << "65531" << true << QVariant("65531");
    // Read as signed, 64735 is 64735 - 65536 = -801, one below the lowest accepted value of -800.
    // The limit applies to the number meant, however it is written.
    QTest::newRow("signed as bits, too low") << "tunable" << "ctcOffset1" << "64735" << false << QVariant(-5);
    QTest::newRow("signed, too low") << "tunable" << "ctcOffset1" << "-801" << false << QVariant(-5);
    QTest::newRow("flag") << "tunable" << "cookingResumeButton" << "true" << true << QVariant("true");
    QTest::newRow("flag 2") << "tunable" << "cookingResumeButton" << "2" << true << QVariant("2");
    QTest::newRow("text") << "tunable" << "serviceTelephoneNumber" << "+44 20 7946 0000" << true
                          << QVariant(QStringLiteral("+44 20 7946 0000"));
    // One byte too long. The text is refused as a whole and not cut, so the old number stays.
    QTest::newRow("text of 21 bytes") << "tunable" << "serviceTelephoneNumber" << "123456789012345678901"
                                      << false << QVariant(QStringLiteral("+49 30 1234"));
    QTest::newRow("unknown name") << "tunable" << "nothing" << "1" << false << QVariant();
}

// Drives the updater directly on a loaded manager, without update files and without saving. Each
// row shows the effect of one entry on the held values, on the list of touched registers and on
// the error log.
void TestOvenConfigManager::updateEntries()
{
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(QVariant, expected);
    Fixture f;
    f.link.boardConfig.setValueByIndex(24, 2);
    f.load();
    // A copy of the record, taken before the entry is applied; a reference would change along with
    // it and the comparison below would prove nothing.
    const OvenConfig before = f.manager.getOvenConfig();
    ConfigUpdater updater(&f.manager);

    StderrCapture err;
    if (group == QLatin1String("config")) {
        QCOMPARE(updater.setConfigValue(key, value), accepted);
        const QStringList parts = key.split(QLatin1Char('.'));
        // Rebuilds the word index from the key: "33 . 5" gives 33. A key such as "model" gives 0
        // here, which does no harm because its row has no expected value and must touch no word.
        const unsigned index = parts.first().trimmed().toUInt();
        if (expected.isValid())
            QCOMPARE(int(f.manager.getOvenConfig().getValueByIndex(index)), expected.toInt());
        if (!accepted)
            QCOMPARE(f.manager.getOvenConfig(), before);
        // A bit entry is listed under its whole word, so "33.3" touches word 33. A refused entry
        // must leave the list empty, or the confirmation would look at a word that was never
        // changed.
        QCOMPARE(updater.touchedConfigWords(), accepted ? QList<unsigned>{index} : QList<unsigned>());
    } else {
        QCOMPARE(updater.setTunable(key, value), accepted);
        if (expected.isValid())
            QCOMPARE(f.manager.getTunableParameters().findTunable(key)->getValue(), expected);
        QCOMPARE(updater.touchedTunableRegisters().isEmpty(), !accepted);
    }
    if (!accepted)
        QVERIFY2(err.text().contains(key.toUtf8()), err.text().constData());
}

// The whole life of an update in one request(): the link answers inside the call, so reading,
// applying, saving, reading back and removing the folder have all happened when it returns.
void TestOvenConfigManager::updateAppliedAndRemovedOnceConfirmed()
{
    Fixture f;
    // Good and bad entries are mixed on purpose: word 400 lies outside the block and 99999 doesn't
    // fit 16 bits. They must not hold up their neighbours.
    QVERIFY(f.dir.write(updateFolder + "/config", "24=5\n33.5=1\n400=1\n"));
    QVERIFY(f.dir.write(updateFolder + "/tunable",
                        "numberOfShelves=6\nCalibration.ctcOffset2=-5\nctcOffset3=65530\n"
                        "cavityHystBioRange=4000\nUI.brownoutRecoveryTime=99999\n"));
    StderrCapture err;
    f.link.answerReads = true;
    f.manager.request();

    QCOMPARE(f.link.calls, QStringList({"requestOvenConfiguration", "requestTunables", "sendTunables",
                                        "sendOvenConfig", "requestOvenConfiguration", "requestTunables"}));
    QCOMPARE(f.link.boardConfig.getValueByIndex(24), 5);
    QCOMPARE(f.link.boardConfig.getValueByIndex(33), 0x0025);
    QCOMPARE(f.link.boardTunables.getValueByIndex(7), 6);
    // -5 is written as 65531. The next register was given as bits, 65530, and is read back further
    // down as -6.
    QCOMPARE(f.link.boardTunables.getValueByIndex(27), 65531);
    QCOMPARE(f.link.boardTunables.getValueByIndex(28), 65530);
    QCOMPARE(f.link.boardTunables.getValueByIndex(8), 4000);
    // The rejected entries were logged and not written.
    QCOMPARE(f.link.boardTunables.getValueByIndex(1), 0);
    QVERIFY(err.text().contains("brownoutRecoveryTime"));
    QVERIFY(err.text().contains("400"));
    // The folder goes although two entries were refused; confirmation concerns the entries that
    // were applied.
    QVERIFY(!f.dir.exists(updateFolder));
    // A number now and not the text "6" of the entry, because the value comes from the read-back.
    QCOMPARE(f.value("numberOfShelves"), QVariant(6));
    QCOMPARE(f.value("ctcOffset3"), QVariant(-6));

    // Applied once: later reads write nothing.
    f.link.calls.clear();
    f.manager.request();
    QCOMPARE(f.link.calls, QStringList({"requestOvenConfiguration", "requestTunables"}));
}

void TestOvenConfigManager::updateKeptWhenNotConfirmed_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("board ignores the writes") << "ignore";
    QTest::newRow("tunables read-back fails") << "tunables";
    QTest::newRow("configuration read-back fails") << "config";
}

void TestOvenConfigManager::updateKeptWhenNotConfirmed()
{
    QFETCH(QString, failure);
    Fixture f;
    QVERIFY(f.dir.write(updateFolder + "/config", "24=5\n"));
    QVERIFY(f.dir.write(updateFolder + "/tunable", "numberOfShelves=6\n"));
    // The first read succeeds; the read-back after the update's save is the one that fails.
    f.manager.request();
    f.link.answerReads = true;
    // Here the read-back itself succeeds but still shows 10 shelves instead of 6, so a reply alone
    // doesn't count as confirmation; its contents do.
    f.link.ignoreWrites = failure == QLatin1String("ignore");
    f.link.failTunablesReads = failure == QLatin1String("tunables") ? 1 : 0;
    f.link.failConfigReads = failure == QLatin1String("config") ? 1 : 0;
    StderrCapture err;
    f.link.answerConfiguration();
    QCOMPARE(f.link.count("sendTunables"), 1);
    QVERIFY(f.dir.exists(updateFolder + "/tunable"));
    QVERIFY(err.text().contains("did not confirm"));

    // Not tried again in this run: each try writes the board's memory.
    f.link.ignoreWrites = false;
    f.manager.request();
    QCOMPARE(f.link.count("sendTunables"), 1);
    QVERIFY(f.dir.exists(updateFolder + "/tunable"));
}

// The link is left silent and each reply is given by hand, because the order of replies is what
// matters: one that was already on its way when the update was saved must not decide about it.
void TestOvenConfigManager::staleReplyIsNoConfirmation()
{
    Fixture f;
    QVERIFY(f.dir.write(updateFolder + "/tunable", "numberOfShelves=6\n"));
    // Two reads posted during the boot; the board answers them in order.
    f.manager.request();
    f.manager.request();
    f.link.answerConfiguration(); // first: the update is applied and saved, a third read posted
    QCOMPARE(f.link.count("sendTunables"), 1);
    QCOMPARE(f.link.boardTunables.getValueByIndex(7), 6);

    // The second reply was read before the writes: it shows the old value.
    TunablesBlock old = f.link.boardTunables;
    old.setValueByIndex(7, 10);
    emit f.link.ovenConfigReceived(f.link.boardConfig);
    emit f.link.tunablesReceived(old);
    // The old value counts neither as confirmation nor as a final failure: the folder stays, and
    // the next reply can still confirm the update.
    QVERIFY(f.dir.exists(updateFolder));

    f.link.answerConfiguration(); // the read-back of the save
    QVERIFY(!f.dir.exists(updateFolder));
    QCOMPARE(f.link.count("sendTunables"), 1);
}

// Every entry equals what the board holds: bit 0 of 0x0005 is set already, and the shelves and
// telephone number match. The update still takes the full path through save and read-back before
// its folder is removed.
void TestOvenConfigManager::updateAlreadyOnTheBoardIsSavedAndRemoved()
{
    Fixture f;
    QVERIFY(f.dir.write(updateFolder + "/config", "33.0=1\n"));
    QVERIFY(f.dir.write(updateFolder + "/tunable", "numberOfShelves=10\nserviceTelephoneNumber=+49 30 1234\n"));
    // With the usual 2 the save would turn the flag into 1, and the blocks would no longer be the
    // same before and after.
    f.link.boardTunables.setValueByIndex(6, 1);
    f.link.answerReads = true;
    QSignalSpy changed(&f.manager, &OvenConfigManager::configurationChanged);
    f.manager.request();
    QCOMPARE(f.link.calls, QStringList({"requestOvenConfiguration", "requestTunables", "sendTunables",
                                        "sendOvenConfig", "requestOvenConfiguration", "requestTunables"}));
    // One signal for the first read and one for the read-back of the save.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!f.dir.exists(updateFolder));
}

void TestOvenConfigManager::updateWaitsForTheConfiguration()
{
    Fixture f;
    QVERIFY(f.dir.write(updateFolder + "/config", "24=5\n"));
    f.link.answerReads = true;
    // Just the first configuration read fails; the tunables arrive, so the manager has one block
    // of the two.
    f.link.failConfigReads = 1;
    f.manager.request();
    // Without the configuration the entry would land in a record of zeros.
    QCOMPARE(f.link.count("sendOvenConfig"), 0);
    QVERIFY(f.dir.exists(updateFolder));

    f.manager.request();
    QCOMPARE(f.link.count("sendOvenConfig"), 1);
    QCOMPARE(f.link.boardConfig.getValueByIndex(24), 5);
    // The word next to the update's kept its board value, which shows that the entry was applied
    // to the record read and not to an empty one.
    QCOMPARE(f.link.boardConfig.getValueByIndex(33), 0x0005);
    QVERIFY(!f.dir.exists(updateFolder));
}

// A linked update folder is refused as a whole: nothing is applied, and neither the link nor the
// files it leads to are removed.
void TestOvenConfigManager::linkedUpdateFolderIsRefusedAndLeftAlone()
{
    Fixture f;
    QVERIFY(f.dir.write("elsewhere/config", "24=5\n"));
    QVERIFY(f.dir.write("elsewhere/tunable", "numberOfShelves=6\n"));
    // The parent has to exist before the link can be made in it.
    QVERIFY(QDir().mkpath("upd"));
    QVERIFY(QFile::link(f.dir.filePath("elsewhere"), updateFolder));
    StderrCapture err;
    f.link.answerReads = true;
    f.manager.request();
    // The second request shows that the refusal is logged once and not at every read, and that the
    // folder isn't taken up later.
    f.manager.request();
    QCOMPARE(f.link.calls, QStringList({"requestOvenConfiguration", "requestTunables", "requestOvenConfiguration",
                                        "requestTunables"}));
    QCOMPARE(err.text().count("is a link"), 1);
    QVERIFY(QFileInfo(updateFolder).isSymLink());
    QCOMPARE(f.dir.read("elsewhere/config"), QByteArray("24=5\n"));
    QCOMPARE(f.dir.read("elsewhere/tunable"), QByteArray("numberOfShelves=6\n"));
}

// Here the folder is real and one file in it is a link. The real file is applied and removed as
// usual, while the linked one is passed over: the shelves stay at 10 and don't become 6.
void TestOvenConfigManager::linksInsideTheUpdateAreNotFollowed()
{
    Fixture f;
    QVERIFY(f.dir.write(updateFolder + "/config", "24=5\n"));
    QVERIFY(f.dir.write("elsewhere/tunable", "numberOfShelves=6\n"));
    QVERIFY(QFile::link(f.dir.filePath("elsewhere/tunable"), updateFolder + "/tunable"));
    StderrCapture err;
    f.link.answerReads = true;
    f.manager.request();
    QCOMPARE(f.link.boardConfig.getValueByIndex(24), 5);
    QCOMPARE(f.link.boardTunables.getValueByIndex(7), 10);
    // Only the update's own file is gone; the link and what it points at stay.
    QVERIFY(!f.dir.exists(updateFolder + "/config"));
    QVERIFY(QFileInfo(updateFolder + "/tunable").isSymLink());
    QCOMPARE(f.dir.read("elsewhere/tunable"), QByteArray("numberOfShelves=6\n"));
}

KAVREL_TEST_GUILESS_MAIN(TestOvenConfigManager)
#include "tst_ovenconfigmanager.moc"
