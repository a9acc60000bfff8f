// The value types of errors and limits, the error code table and the
// standard limiters.

#include "errors/Error.h"
#include "errors/ErrorCodes.h"
#include "errors/ErrorHandlerDummy.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/ErrorLimits.h"
#include "errors/StandardLimiters.h"
#include "sib/NoSibCommunication.h"

#include "TestRegistry.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

namespace {

// Turns every "QObject" text into "de:" + the source.
class PrefixTranslator : public QTranslator
{
public:
    // Returning a null string means "no translation here", and Qt then falls back to the next
    // translator or to the source text.
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return QStringLiteral("de:") + QString::fromLatin1(sourceText);
    }
    // No translation file is loaded, so the base class would report empty and installTranslator()
    // would return false.
    bool isEmpty() const override { return false; }
};

// Builds a record with one word changed. The other words keep their defaults, so a test sees the
// effect of that word alone.
SibAdapter::Limits limitsWith(unsigned int word, unsigned short value)
{
    SibAdapter::Limits limits;
    limits.setWord(word, value);
    return limits;
}

} // namespace

// Tests run from plain values to whole handlers: Error and its packed ID, lookup in ErrorCodes,
// ErrorLimits fed with board records and limiter lists, then StandardLimiters registered with a
// real handler. Most need no link; standardLimiters() uses a NoSibCommunication.
class TestErrorCodes : public QObject
{
    Q_OBJECT

private slots:
    void errorValue();
    void errorId_data();
    void errorId();

    void tableRowsMatchThemselves();
    void match_data();
    void match();
    void matchIsTranslatedAtLookup();

    void ranges();
    void availability_data();
    void availability();
    void limiterAnswers();
    void setLimitsReportsChanges();

    void standardLimiters_data();
    void standardLimiters();
    void dummyHandler();
};

void TestErrorCodes::errorValue()
{
    const Error none;
    QCOMPARE(none.getState(), Error::Invalid);
    QCOMPARE(none.toString(), QStringLiteral("E0.0.0.0"));

    Error error(21, 1, 0, 0);
    QCOMPARE(error.getState(), Error::New);
    QCOMPARE(error.toString(), QStringLiteral("E21.1.0.0"));
    // Without a time argument the error is stamped with the current time. The five seconds allow
    // for a slow run.
    QVERIFY(qAbs(QDateTime(error.getDate(), error.getTime()).secsTo(QDateTime::currentDateTime())) < 5);

    // State and time do not count for equality.
    Error other(21, 1, 0, 0, QDateTime(QDate(2020, 1, 1), QTime(3, 0)));
    other.setState(Error::Acknowledged);
    QVERIFY(error == other);
    QVERIFY(error != Error(21, 1, 0, 1));
    QVERIFY(error != Error(21, 1, 256, 0)); // full codes, not bytes

    // A copy keeps its time.
    const Error copy = other;
    QCOMPARE(copy.getTime(), QTime(3, 0));
    QCOMPARE(copy.getDate(), QDate(2020, 1, 1));
}

void TestErrorCodes::errorId_data()
{
    QTest::addColumn<int>("main");
    QTest::addColumn<int>("sub1");
    QTest::addColumn<int>("sub2");
    QTest::addColumn<int>("sub3");
    QTest::addColumn<uint>("id");

    // The ID packs one code per byte, main code on top: 42, 1, 2, 0 become 0x2A, 0x01, 0x02, 0x00.
    QTest::newRow("42.1.2.0") << 42 << 1 << 2 << 0 << 0x2A010200u;
    QTest::newRow("42.1.2.255") << 42 << 1 << 2 << 255 << 0x2A0102FFu;
    QTest::newRow("42.1.2.256 is 42.1.2.0") << 42 << 1 << 2 << 256 << 0x2A010200u;
    QTest::newRow("99.99.99.99") << 99 << 99 << 99 << 99 << 0x63636363u;
    QTest::newRow("254.254.254.254") << 254 << 254 << 254 << 254 << 0xFEFEFEFEu;
}

void TestErrorCodes::errorId()
{
    QFETCH(int, main);
    QFETCH(int, sub1);
    QFETCH(int, sub2);
    QFETCH(int, sub3);
    QFETCH(uint, id);
    QCOMPARE(Error(main, sub1, sub2, sub3).getID(), quint32(id));
}

void TestErrorCodes::tableRowsMatchThemselves()
{
    const ErrorCodes codes;
    const QList<ErrorDefinition>& rows = codes.definitions();
    // Adding or removing a row means changing this number as well.
    QCOMPARE(rows.size(), 129);
    // Every row, its wildcards filled with 77, finds its own text: no row
    // hides another except 5.0.16.* before 5.0.*.*, both checked below.
    for (int i = 0; i < rows.size(); ++i) {
        const ErrorDefinition& row = rows.at(i);
        int c[4];
        for (int b = 0; b < 4; ++b) {
            // Shifts of 24, 16, 8 and 0 pick the main code first and the third sub code last, the
            // byte order of Error::getID().
            const int shift = 24 - 8 * b;
            c[b] = (row.mask >> shift & 0xFF) ? int(row.value >> shift & 0xFF) : 77;
        }
        // Also shows that the main code is no wildcard: a masked-out one would arrive here as 77.
        QCOMPARE(c[0], row.mainCode);
        // QVERIFY2 names the failing row, counted from 1, and the codes that were looked up.
        QVERIFY2(codes.match(c[0], c[1], c[2], c[3]).toString() == row.text,
                 qPrintable(QStringLiteral("row %1: %2.%3.%4.%5").arg(i + 1).arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3])));
    }
    QCOMPARE(rows.first().text, QStringLiteral("Not enough water"));
    QCOMPARE(rows.last().text, QStringLiteral("Communication Error Lumivector <-> www"));
}

void TestErrorCodes::match_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    const QString unknown = QStringLiteral("Unknown error code");
    QTest::newRow("assertion has no row") << "99.99.99.99" << unknown;
    QTest::newRow("99.1.0.0") << "99.1.0.0" << "Communication lost";
    QTest::newRow("99.1.0.1") << "99.1.0.1" << unknown;
    QTest::newRow("99.0 any") << "99.0.3.200" << "Communication lost";
    QTest::newRow("99.8 has no row") << "99.8.0.0" << unknown;
    QTest::newRow("boot handshake") << "254.254.254.254" << "Added for demo purposes only";
    QTest::newRow("cloud agent") << "40.99.1.0" << "Communication Error TavelGrip <-> Lumivector";
    QTest::newRow("burner relay") << "5.0.16.7" << "Burners not powered, Burner relay is off";
    QTest::newRow("gas") << "5.0.17.7" << "Gas error";
    QTest::newRow("core probe kind 4") << "22.1.4.0" << unknown;
    QTest::newRow("core probe 5.3") << "22.5.3.9" << "CTC error";
    // 257 is 0x101 and its low byte is 1, so the lookup works as for 22.1.1.0.
    QTest::newRow("sub code compared by its low byte") << "22.1.257.0" << "CTC error";
    QTest::newRow("8.0.0.0") << "8.0.0.0" << unknown;
    QTest::newRow("32.0.0.0") << "32.0.0.0" << unknown;
    QTest::newRow("2.x.0.x") << "2.9.0.4" << "Temp. Electrical area too high";
    QTest::newRow("2.x.1.x") << "2.9.1.4" << unknown;
    QTest::newRow("main code is compared whole") << QString::number(256 + 31) + ".0.0.0" << unknown;
    QTest::newRow("camera brightness") << "42.2.1.1" << "Lumivector Brightness Problem";
    QTest::newRow("camera 42.2.1.3") << "42.2.1.3" << unknown;
}

void TestErrorCodes::match()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    const QStringList c = code.split(QLatin1Char('.'));
    const QVariant result = ErrorCodes().match(c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt());
    // An unknown code also has to give a string, not an invalid QVariant.
    QCOMPARE(result.userType(), int(QMetaType::QString));
    QCOMPARE(result.toString(), text);
}

void TestErrorCodes::matchIsTranslatedAtLookup()
{
    const ErrorCodes codes; // built before the language changes
    PrefixTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(codes.match(31, 0, 0, 0).toString(), QStringLiteral("de:Safety Temp Limiter has tripped"));
    // The fallback text stays as it is even with a translator that would prefix it.
    QCOMPARE(codes.match(8, 0, 0, 0).toString(), QStringLiteral("Unknown error code"));
    // Removed here so that the next lookup, on the same table, shows that no translated text was
    // kept.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(codes.match(31, 0, 0, 0).toString(), QStringLiteral("Safety Temp Limiter has tripped"));
}

void TestErrorCodes::ranges()
{
    ErrorLimits limits;
    // Before the first record a range is as wide as an unsigned 16-bit word allows.
    QCOMPARE(limits.getSteamRange().getFrom(), 0);
    QCOMPARE(limits.getSteamRange().getTo(), 65535);

    SibAdapter::Limits record;
    // Limits come in pairs, from and to: words 0 and 1 steam, 2 and 3 convection, 4 and 5 combi,
    // 10 and 11 retherm, 12 and 13 delta-T convection, 19 and 20 delta-T steam, 21 and 22 delta-T
    // combi. Each pair starts with a different value, so a mixed-up index shows. Array elements
    // without a value are zero.
    const unsigned short words[31] = { 3000, 13000, 3100, 30000, 3200, 25000, 0, 0, 0, 0, 12000, 16000,
                                       1000, 15000, 0, 0, 2000, 9900, 0, 1100, 14000, 1200, 13000 };
    record.setWords(0, words, 31);
    QVERIFY(limits.setLimits(record));
    const struct {
        TemperatureRange range;
        int from, to;
    } expected[] = {
        { limits.getSteamRange(), 3000, 13000 },       { limits.getConvectionRange(), 3100, 30000 },
        { limits.getCombiRange(), 3200, 25000 },       { limits.getRethermRange(), 12000, 16000 },
        { limits.getDeltaTConvectionRange(), 1000, 15000 }, { limits.getDeltaTSteamRange(), 1100, 14000 },
        { limits.getDeltaTCombiRange(), 1200, 13000 },
    };
    for (const auto& e : expected) {
        QCOMPARE(e.range.getFrom(), e.from);
        QCOMPARE(e.range.getTo(), e.to);
    }
    // The smoker range is the single value 4000 and does not come from the record, where no word
    // holds 4000.
    const TemperatureRange smoker = limits.getSmokerRange();
    QVERIFY(smoker.isInRange(4000));
    QVERIFY(!smoker.isInRange(4001));
    QVERIFY(!smoker.isInRange(3999));
    QVERIFY(TemperatureRange(-500, 10).isInRange(-1)); // signed comparison
}

void TestErrorCodes::availability_data()
{
    QTest::addColumn<SibAdapter::Limits>("record");
    QTest::addColumn<QString>("unavailable"); // the one predicate that answers false, or ""

    // A default record blocks nothing, so a mode is available until the board says otherwise.
    QTest::newRow("fresh") << SibAdapter::Limits() << "";
    SibAdapter::Limits steamOff;
    steamOff.setWord(0, 0xFFFF);
    steamOff.setWord(1, 0xFFFF);
    QTest::newRow("steam both ends 0xFFFF") << steamOff << "steam";
    // Only one end is 0xFFFF. A mode counts as missing only when both its ends are, so steam stays
    // available.
    SibAdapter::Limits steamHalf = limitsWith(0, 0xFFFF);
    steamHalf.setWord(1, 5000);
    QTest::newRow("steam from 0xFFFF to 5000") << steamHalf << "";
    SibAdapter::Limits combiOff;
    combiOff.setWord(4, 0xFFFF);
    combiOff.setWord(5, 0xFFFF);
    QTest::newRow("combi") << combiOff << "combi";
    SibAdapter::Limits convectionOff;
    convectionOff.setWord(2, 0xFFFF);
    convectionOff.setWord(3, 0xFFFF);
    QTest::newRow("convection") << convectionOff << "convection";
    SibAdapter::Limits rethermOff;
    rethermOff.setWord(10, 0xFFFF);
    rethermOff.setWord(11, 0xFFFF);
    QTest::newRow("retherm 1") << rethermOff << "retherm";
    SibAdapter::Limits ctcOff;
    ctcOff.setWord(16, 0xFFFF);
    ctcOff.setWord(17, 0xFFFF);
    QTest::newRow("core probe") << ctcOff << "ctc";
    // Bits 0 to 6 of word 18 each lock one function. A set bit means locked, so zero leaves them
    // free.
    QTest::newRow("lock bit 0") << limitsWith(18, 1 << 0) << "smoker";
    QTest::newRow("lock bit 1") << limitsWith(18, 1 << 1) << "nebrovar";
    QTest::newRow("lock bit 2") << limitsWith(18, 1 << 2) << "tormelo";
    QTest::newRow("lock bit 3") << limitsWith(18, 1 << 3) << "vellicor";
    QTest::newRow("lock bit 4") << limitsWith(18, 1 << 4) << "additionalSteam";
    QTest::newRow("lock bit 5") << limitsWith(18, 1 << 5) << "preheat";
    QTest::newRow("lock bit 6") << limitsWith(18, 1 << 6) << "cooldown";
    QTest::newRow("lock bit 7 means nothing") << limitsWith(18, 1 << 7) << "";
}

void TestErrorCodes::availability()
{
    QFETCH(SibAdapter::Limits, record);
    QFETCH(QString, unavailable);
    ErrorLimits limits;
    limits.setLimits(record);
    const QMap<QString, bool> answers {
        { "steam", limits.isSteamAvailable() },       { "combi", limits.isCombiAvailable() },
        { "convection", limits.isConvectionAvailable() }, { "retherm", limits.isRethermAvailable() },
        { "smoker", limits.isSmokerAvailable() },     { "nebrovar", limits.isNebrovarAvailable() },
        { "tormelo", limits.isTormeloAvailable() },   { "vellicor", limits.isVellicorAvailable() },
        { "additionalSteam", limits.isAdditionalSteamAvailable() }, { "preheat", limits.isPreheatAvailable() },
        { "cooldown", limits.isCooldownAvailable() }, { "ctc", limits.isCtcAvailable() },
    };
    // Exactly the named predicate may answer false. With an empty name no key matches, so all
    // twelve have to answer true. This also catches a word that switches off more than its own
    // mode.
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        QVERIFY2(it.value() == (it.key() != unavailable), qPrintable(it.key()));

    // A board range of 0xFFFF to 5000 counts for the mode, not for the range.
    if (QByteArray(QTest::currentDataTag()) == "steam from 0xFFFF to 5000")
        QVERIFY(!limits.getSteamRange().isAvailable());
}

void TestErrorCodes::limiterAnswers()
{
    // With no limiter list attached, cooking counts as affected while the other three answers stay
    // permissive. An attached but empty list, further down, affects nothing.
    ErrorLimits detached;
    QVERIFY(detached.affectsCooking());
    QVERIFY(detached.isAutomatedCookingAvailable());
    QVERIFY(detached.isAutomatedCookingLoadingAvailable());
    QVERIFY(detached.isSprindoAvailable());

    // Declared before the limits that point to it, so it is destroyed after them.
    QList<Limiter*> active;
    ErrorLimits limits;
    // Called once: the limits keep the pointer and read the list at each question, so the
    // assignments below take effect without another call.
    limits.setLimiters(&active);
    QVERIFY(!limits.affectsCooking());

    // A default limiter restricts nothing, so having it in the list changes no answer.
    Limiter harmless;
    Limiter noLoading;
    noLoading.setAutomatedCookingLoadingAvailable(false);
    Limiter stop;
    stop.setAffectsCooking(true);
    stop.setSprindoAvailable(false);

    active = { &harmless };
    QVERIFY(!limits.affectsCooking());
    QVERIFY(limits.isAutomatedCookingLoadingAvailable());
    // The same limiter twice does no harm, and one restriction among permissive limiters is enough
    // to block loading. The other flags are judged separately.
    active = { &harmless, &noLoading, &noLoading };
    QVERIFY(!limits.isAutomatedCookingLoadingAvailable());
    QVERIFY(limits.isAutomatedCookingAvailable());
    QVERIFY(limits.isSprindoAvailable());
    active.append(&stop);
    QVERIFY(limits.affectsCooking());
    QVERIFY(!limits.isSprindoAvailable());
    // Flags are read through the pointers: a change acts at once.
    stop.setAffectsCooking(false);
    QVERIFY(!limits.affectsCooking());
}

void TestErrorCodes::setLimitsReportsChanges()
{
    ErrorLimits limits;
    // The record equals the one the object starts with, so nothing is reported as changed.
    QVERIFY(!limits.setLimits(SibAdapter::Limits()));
    // Word 30 feeds none of the ranges or locks tested above, yet a difference there still counts
    // as a change.
    const SibAdapter::Limits record = limitsWith(30, 5);
    QVERIFY(limits.setLimits(record));
    QVERIFY(!limits.setLimits(record));
    QVERIFY(limits.getTemperatureLimits() == record);
}

void TestErrorCodes::standardLimiters_data()
{
    QTest::addColumn<QString>("code");
    // Whether the code has a registered limiter, which decides if limitsChanged is emitted. The
    // four columns after it are the expected answers while the error is present.
    QTest::addColumn<bool>("limited");
    QTest::addColumn<bool>("affectsCooking");
    QTest::addColumn<bool>("automatedCooking");
    QTest::addColumn<bool>("automatedLoading");
    QTest::addColumn<bool>("sprindo");

    // Set A: camera and cloud.
    for (const char* code : { "42.2.1.1", "42.2.1.2", "42.2.2.1", "42.2.2.2", "40.99.1.0" })
        QTest::newRow(code) << code << true << false << false << false << true;
    // Set B: overheated camera module.
    for (const char* code : { "42.1.2.0", "42.2.3.0" })
        QTest::newRow(code) << code << true << true << false << false << true;
    // Set C: fans and chamber sensors.
    for (const char* code : { "3.1.99.1", "3.0.0.0", "3.0.1.1", "3.0.1.2", "3.0.2.1", "3.0.2.2", "3.1.0.0", "3.1.254.0",
                              "3.2.0.0", "3.2.128.0", "3.2.254.0", "21.1.0.0", "21.3.0.0" })
        QTest::newRow(code) << code << true << true << false << true << false;
    // Only the low byte of a code counts in the key.
    QTest::newRow("3.1.256.0 is 3.1.0.0") << "3.1.256.0" << true << true << false << true << false;
    // Not registered.
    for (const char* code : { "3.1.255.0", "3.0.1.3", "21.2.0.0", "42.2.3.1", "40.99.2.0", "22.1.1.0" })
        QTest::newRow(code) << code << false << false << true << true << true;
}

void TestErrorCodes::standardLimiters()
{
    QFETCH(QString, code);
    QFETCH(bool, limited);
    QFETCH(bool, affectsCooking);
    QFETCH(bool, automatedCooking);
    QFETCH(bool, automatedLoading);
    QFETCH(bool, sprindo);

    // Created before the handler, which holds a pointer to it and so has to be destroyed first.
    NoSibCommunication link;
    ErrorHandlerImplementation handler(&link);
    StandardLimiters::registerWith(&handler);
    // Attached after the registration, so it counts only what createError() and clearError() emit.
    QSignalSpy limitsChanged(&handler, &ErrorHandler::limitsChanged);
    const QStringList c = code.split(QLatin1Char('.'));
    handler.createError(c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt());

    // The signal follows from having a limiter, not from the error itself: unregistered codes stay
    // silent.
    QCOMPARE(limitsChanged.count(), limited ? 1 : 0);
    // Kept as a reference and read again after clearError(), so it has to follow the handler's
    // current state.
    const ErrorLimits& limits = handler.getLimits();
    QCOMPARE(limits.affectsCooking(), affectsCooking);
    QCOMPARE(limits.isAutomatedCookingAvailable(), automatedCooking);
    QCOMPARE(limits.isAutomatedCookingLoadingAvailable(), automatedLoading);
    QCOMPARE(limits.isSprindoAvailable(), sprindo);

    handler.clearError(c[0].toInt(), c[1].toInt(), c[2].toInt(), c[3].toInt());
    // The second signal comes from lifting the limiter; the answers below are then back to
    // unrestricted.
    QCOMPARE(limitsChanged.count(), limited ? 2 : 0);
    QVERIFY(!limits.affectsCooking());
    QVERIFY(limits.isAutomatedCookingAvailable());
    QVERIFY(limits.isSprindoAvailable());
}

void TestErrorCodes::dummyHandler()
{
    ErrorHandlerDummy handler;
    QSignalSpy detected(&handler, &ErrorHandler::errorDetected);
    handler.createError(1, 2, 3, 4);
    QCOMPARE(detected.count(), 1);
    QCOMPARE(detected.at(0).at(0).value<Error>(), Error(1, 2, 3, 4));
    QCOMPARE(detected.at(0).at(1).toBool(), false);
    // The dummy lists the error but counts none, so code that relies on the count sees a device
    // without errors.
    QCOMPARE(handler.getErrorList().size(), 1);
    QCOMPARE(handler.getNumOfErrors(), 0);
    QVERIFY(!handler.hasUnacknowledgedErrors());
    QVERIFY(handler.isDeviceFullyFunctional());
    // Never attached to limiters: cooking is refused.
    QVERIFY(handler.getLimits().affectsCooking());
    // Here acknowledging empties the list, whereas ErrorHandlerImplementation keeps its errors and
    // marks them Acknowledged.
    handler.acknowledge();
    QVERIFY(handler.getErrorList().isEmpty());
}

// These tests need no window, so they run without a GUI application. The moc include below is
// needed because the Q_OBJECT class is defined in this source file.
KAVREL_TEST_GUILESS_MAIN(TestErrorCodes)
#include "tst_errorcodes.moc"
