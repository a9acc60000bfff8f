// The cleaning gateway's 13-byte status record: every bit's predicate, the
// big-endian remaining time, equality over all bytes and the change tests.

#include "compact/CleaningStatus.h"

#include "TestRegistry.h"

#include <cstring>
#include <functional>
#include <map>

namespace {

// Copies the raw bytes over the record struct and hands it to set(), so a case goes through the
// same byte layout as a record from the link. The memcpy takes sizeof record bytes without looking
// at the array's length, so callers must pass a full 13-byte record.
sib::CleaningStatus statusOf(const QByteArray& bytes)
{
    sib::typ_grr_grst_s record;
    std::memcpy(&record, bytes.constData(), sizeof record);
    sib::CleaningStatus status;
    status.set(record);
    return status;
}

// An otherwise zero record with one byte set, so whatever a predicate reports comes from that byte
// alone. The index must lie in 0 to 12. The cast to char keeps the bit pattern of values above
// 0x7F.
QByteArray recordWith(int index, quint8 value)
{
    QByteArray bytes(13, '\0');
    bytes[index] = char(value);
    return bytes;
}

using Predicate = std::function<bool(const sib::CleaningStatus&)>;

// The keys are the names that the rows of record_data() list as holding. A predicate is checked
// only if it has an entry here, and its key must match the rows letter for letter.
const std::map<QString, Predicate>& predicates()
{
    using S = sib::CleaningStatus;
    static const std::map<QString, Predicate> all {
        {"isNoNeed", &S::isNoNeed},
        {"isWaterNeeded", &S::isWaterNeeded},
        {"isDetergentNeeded", &S::isDetergentNeeded},
        {"isCareNeeded", &S::isCareNeeded},
        {"isNoAction", &S::isNoAction},
        {"isActionTooHot", &S::isActionTooHot},
        {"isActionOpenDoor", &S::isActionOpenDoor},
        {"isActionCloseDoor", &S::isActionCloseDoor},
        {"isActionCloseDoorSoundOff", &S::isActionCloseDoorSoundOff},
        {"isActionSafetyCheck", &S::isActionSafetyCheck},
        {"isActionRemoveFood", &S::isActionRemoveFood},
        {"isActionRemoveFoodClose", &S::isActionRemoveFoodClose},
        {"isActionCooldownOpenDoor", &S::isActionCooldownOpenDoor},
        {"hasErrors", &S::hasErrors},
        {"isErrorConvection", &S::isErrorConvection},
        {"isErrorDehumidification", &S::isErrorDehumidification},
        {"isErrorTimeout", &S::isErrorTimeout},
        {"isErrorOther", &S::isErrorOther},
        {"isErrorFan", &S::isErrorFan},
        {"isCleaningRunning", &S::isCleaningRunning},
        {"isForcedCleaningRunning", &S::isForcedCleaningRunning},
        {"isCleaningError", &S::isCleaningError},
        {"isCleaningFinished", &S::isCleaningFinished},
        {"isCleaningStoppedByUi", &S::isCleaningStoppedByUi},
        {"isCleaningForcedRinseNeeded", &S::isCleaningForcedRinseNeeded},
    };
    return all;
}

} // namespace

// Qt Test runs the private slots as tests. record() and changes() run once per row of the _data
// slot of the same name and fetch by column name, so names and types must agree on both sides.
class TestCleaningStatus : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsAllZero()
    {
        const sib::CleaningStatus status;
        // Looks at the stored bytes directly, so a byte that no predicate reads must start as zero
        // too.
        const QByteArray held(reinterpret_cast<const char*>(&status.getData()), 13);
        QCOMPARE(held, QByteArray(13, '\0'));
        QCOMPARE(status, statusOf(QByteArray(13, '\0')));
    }

    void record_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The predicates that hold; every other one must be false.
        QTest::addColumn<QString>("holding");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<int>("smState");
        QTest::addColumn<int>("message");

        // Zero need and action bytes are themselves reported, as isNoNeed and isNoAction. Rows
        // that leave both bytes at zero build on this text.
        const QString quiet = QStringLiteral("isNoNeed isNoAction");
        QTest::newRow("all zero") << QByteArray(13, '\0') << quiet << 0 << 0 << 0;

        QTest::newRow("water") << recordWith(0, 0x01) << "isWaterNeeded isNoAction" << 0 << 0 << 0;
        QTest::newRow("detergent") << recordWith(0, 0x02) << "isDetergentNeeded isNoAction" << 0 << 0 << 0;
        QTest::newRow("care") << recordWith(0, 0x04) << "isCareNeeded isNoAction" << 0 << 0 << 0;
        // No named need holds here, yet isNoNeed must be false as well: it may not be derived from
        // the three named bits alone.
        QTest::newRow("need bit 3 alone is still a need") << recordWith(0, 0x08) << "isNoAction" << 0 << 0 << 0;
        QTest::newRow("water and care") << recordWith(0, 0x05) << "isWaterNeeded isCareNeeded isNoAction" << 0 << 0 << 0;

        // The position in the array is the bit number: bit 3 gives 0x08 and expects
        // isActionCloseDoorSoundOff. Reordering the names changes what is tested.
        const char* const actions[] = {"isActionTooHot", "isActionOpenDoor", "isActionCloseDoor",
                                       "isActionCloseDoorSoundOff", "isActionSafetyCheck", "isActionRemoveFood",
                                       "isActionRemoveFoodClose", "isActionCooldownOpenDoor"};
        for (int bit = 0; bit < 8; ++bit) {
            QTest::addRow("action bit %d", bit)
                << recordWith(1, quint8(1 << bit)) << QStringLiteral("isNoNeed ") + QLatin1String(actions[bit]) << 0 << 0 << 0;
        }

        // Indexed by bit number as well: bit 4 gives 0x10 and expects isErrorTimeout. hasErrors is
        // expected for all eight bits.
        const char* const errors[] = {"isErrorConvection", "", "", "isErrorDehumidification", "isErrorTimeout",
                                      "isErrorOther", "isErrorFan", ""};
        for (int bit = 0; bit < 8; ++bit) {
            QTest::addRow("error bit %d", bit)
                << recordWith(2, quint8(1 << bit))
                << (quiet + QStringLiteral(" hasErrors ") + QLatin1String(errors[bit])).trimmed() << 0 << 0 << 0;
        }

        // Bits 0x01 and 0x04 both count as running, while 0x02 must set only the forced predicate.
        QTest::newRow("status 0x01 runs") << recordWith(3, 0x01) << quiet + " isCleaningRunning" << 0 << 0 << 0;
        QTest::newRow("status 0x04 runs") << recordWith(3, 0x04) << quiet + " isCleaningRunning" << 0 << 0 << 0;
        QTest::newRow("status 0x02 forced only") << recordWith(3, 0x02) << quiet + " isForcedCleaningRunning" << 0 << 0 << 0;
        QTest::newRow("status 0x08 error") << recordWith(3, 0x08) << quiet + " isCleaningError" << 0 << 0 << 0;
        QTest::newRow("status 0x10 finished") << recordWith(3, 0x10) << quiet + " isCleaningFinished" << 0 << 0 << 0;
        QTest::newRow("status 0x20 stopped") << recordWith(3, 0x20) << quiet + " isCleaningStoppedByUi" << 0 << 0 << 0;
        QTest::newRow("status 0x40 rinse needed") << recordWith(3, 0x40) << quiet + " isCleaningForcedRinseNeeded" << 0 << 0 << 0;
        QTest::newRow("status 0x80 nothing") << recordWith(3, 0x80) << quiet << 0 << 0 << 0;
        // The status bits are independent flags, not an enumeration: 0x11 is 0x01 and 0x10
        // together, and both predicates must hold.
        QTest::newRow("status 0x11 runs and finished")
            << recordWith(3, 0x11) << quiet + " isCleaningRunning isCleaningFinished" << 0 << 0 << 0;

        // Byte 8 is the high half: 0x01 * 256 + 0x2C = 256 + 44 = 300. Read the other way round,
        // the same bytes would give 11265.
        QByteArray time = QByteArray(13, '\0');
        time[8] = 0x01;
        time[9] = 0x2C;
        QTest::newRow("remaining 300, big-endian") << time << quiet << 300 << 0 << 0;
        // A signed 16-bit reading of 0xFFFF would give -1.
        time[8] = char(0xFF);
        time[9] = char(0xFF);
        QTest::newRow("remaining 65535, never negative") << time << quiet << 65535 << 0 << 0;
        // 200 is above 127, so a signed byte would come out as -56. The message value 255 guards
        // byte 10 in the same way.
        QTest::newRow("state number 200") << recordWith(4, 200) << quiet << 0 << 200 << 0;
        QTest::newRow("message 11") << recordWith(10, 11) << quiet << 0 << 0 << 11;
        QTest::newRow("message 255") << recordWith(10, 255) << quiet << 0 << 0 << 255;
        // The hex groups follow the layout: bytes 0 to 3 flags, 4 state number, 5 to 7 reserved, 8
        // and 9 time, 10 message, 11 and 12 reserved.
        QTest::newRow("reserved bytes mean nothing") << QByteArray::fromHex("00000000" "00" "ffffff" "0000" "00" "ffff")
                                                     << quiet << 0 << 0 << 0;
    }

    void record()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, holding);
        QFETCH(int, remaining);
        QFETCH(int, smState);
        QFETCH(int, message);

        const sib::CleaningStatus status = statusOf(bytes);
        // Splitting into whole names matters: a substring search would find isActionCloseDoor
        // inside isActionCloseDoorSoundOff.
        const QStringList expected = holding.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Checks both directions: a listed predicate that is false fails the row, and so does an
        // unlisted one that is true. QFAIL leaves the slot, so only the first mismatch in name
        // order is reported.
        for (const auto& [name, predicate] : predicates()) {
            if (predicate(status) != expected.contains(name))
                QFAIL(qPrintable(QStringLiteral("%1 is %2").arg(name).arg(predicate(status))));
        }
        QCOMPARE(status.getRemainingTime(), remaining);
        QCOMPARE(status.getSMState(), smState);
        QCOMPARE(status.getMessage(), message);
    }

    void changes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("changed");

        QTest::newRow("needs") << 0 << "need";
        QTest::newRow("actions") << 1 << "action";
        QTest::newRow("errors") << 2 << "error";
        QTest::newRow("status") << 3 << "status";
        QTest::newRow("state number") << 4 << "";
        for (int i : {5, 6, 7, 11, 12})
            QTest::addRow("reserved byte %d", i) << i << "";
        QTest::newRow("remaining time high") << 8 << "";
        QTest::newRow("remaining time low") << 9 << "";
        QTest::newRow("message") << 10 << "message";
    }

    void changes()
    {
        QFETCH(int, index);
        QFETCH(QString, changed);

        const sib::CleaningStatus zero;
        // 0x5A sets bits 1, 3, 4 and 6, so the byte differs from zero whichever index the row
        // picks.
        const sib::CleaningStatus other = statusOf(recordWith(index, 0x5A));
        // Equality covers every byte, including those that no change test looks at. Both operators
        // are called, so they cannot drift apart unnoticed.
        QVERIFY(!(other == zero));
        QVERIFY(other != zero);
        QStringList groups;
        if (other.hasSomethingNeededChanged(zero))
            groups << "need";
        if (other.hasActionChanged(zero))
            groups << "action";
        if (other.hasErrorChanged(zero))
            groups << "error";
        if (other.hasStatusChanged(zero))
            groups << "status";
        if (other.hasMessageChanged(zero))
            groups << "message";
        // Comparing the joined names also catches a change test that reports a byte belonging to
        // another group.
        QCOMPARE(groups.join(' '), changed);
    }

    void copiesByValue()
    {
        sib::CleaningStatus a = statusOf(recordWith(3, 0x10));
        const sib::CleaningStatus b = a;
        // Overwrites a only after b was copied from it. If the two shared their record, b would
        // lose its finished bit here.
        a.set(sib::CleaningStatus().getData());
        QVERIFY(b.isCleaningFinished());
        QVERIFY(!a.isCleaningFinished());
    }
};

KAVREL_TEST_GUILESS_MAIN(TestCleaningStatus)
#include "tst_cleaningstatus.moc"
