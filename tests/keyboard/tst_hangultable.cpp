// The Hangul table against the Korean standard character set as Qt's EUC-KR
// codec decodes it: every two-byte syllable, spelled by the keying rule,
// must be in the table under exactly that key, and nothing else but the two
// extra syllables.

#include "keyboard/HangulTable.h"
#include "keyboard/HangulTableData.h"

#include "TestRegistry.h"

#include <QMap>
#include <QTextCodec>

namespace {

// In the order of the Unicode syllable block, so a position in this string, 0 to 18, is the
// initial's number in the syllable arithmetic below.
const QString initials = QStringLiteral("ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ");
// Also in Unicode order, 0 to 20. The compound vowels are two characters long, which is why this
// is a list of strings and not one string like the initials.
const QStringList vowels = QStringLiteral("ㅏ ㅐ ㅑ ㅒ ㅓ ㅔ ㅕ ㅖ ㅗ ㅗㅏ ㅗㅐ ㅗㅣ ㅛ ㅜ ㅜㅓ ㅜㅔ ㅜㅣ ㅠ ㅡ ㅡㅣ ㅣ")
                               .split(QLatin1Char(' '));
// Finals by index (1..27); compound ones as "two jamo/one jamo".
const QStringList finals = QStringLiteral("- ㄱ ㄲ ㄱㅅ/ㄳ ㄴ ㄴㅈ/ㄵ ㄴㅎ/ㄶ ㄷ ㄹ ㄹㄱ/ㄺ ㄹㅁ/ㄻ ㄹㅂ/ㄼ ㄹㅅ/ㄽ ㄹㅌ/ㄾ "
                                          "ㄹㅍ/ㄿ ㄹㅎ/ㅀ ㅁ ㅂ ㅂㅅ/ㅄ ㅅ ㅆ ㅇ ㅈ ㅊ ㅋ ㅌ ㅍ ㅎ")
                               .split(QLatin1Char(' '));

// The keys touched for a syllable: initial, vowel (compound ones as two
// simple vowels), final (compound ones as two jamo, or as their own jamo
// after the initials from ㅈ on).
QString spell(QChar syllable)
{
    // A syllable's code is 0xAC00 + (initial * 21 + vowel) * 28 + final. For 닭, U+B2ED, the index
    // is 1773: initial 3 (ㄷ), vowel 0 (ㅏ), final 9 (ㄺ). The argument must lie between U+AC00 and
    // U+D7A3, or the lookups run out of their lists.
    const int index = syllable.unicode() - 0xAC00;
    const int initial = index / (21 * 28);
    const int vowel = index / 28 % 21;
    const int final = index % 28;
    QString key = initials.at(initial) + vowels.at(vowel);
    // Final 0 means none; the "-" at the head of the list just keeps the real finals at 1 to 27.
    if (final > 0) {
        const QStringList forms = finals.at(final).split(QLatin1Char('/'));
        // ㅈ is initial 12. 닭 with initial 3 takes the first form and is spelled ㄷㅏㄹㄱ, while 흙 with
        // initial 18 takes the second, ㅎㅡㄺ. A final with a single form, such as ㄲ, is spelled
        // alike after all initials.
        key += forms.size() == 1 ? forms.at(0) : forms.at(initial >= initials.indexOf(QStringLiteral("ㅈ")) ? 1 : 0);
    }
    return key;
}

// Composes a key back into its syllable, reading it jamo by jamo; a null
// character when the key is not one syllable's spelling.
QChar compose(const QString& key)
{
    // An empty key gets -1 here, which keeps at(0) from reading past the end.
    const int initial = key.isEmpty() ? -1 : initials.indexOf(key.at(0));
    if (initial < 0)
        return QChar();
    const QString rest = key.mid(1);
    // A simple vowel can be the beginning of a compound one, so a fitting prefix does not settle
    // the vowel. For ㄱㅗㅏ, ㅗ fits first but none of its syllables has this spelling; the search
    // goes on to ㅗㅏ and finds 과.
    for (int vowel = 0; vowel < vowels.size(); ++vowel) {
        if (!rest.startsWith(vowels.at(vowel)))
            continue;
        for (int index = 0; index < finals.size(); ++index) {
            // Each candidate is spelled anew and compared with the whole key. A compound final in
            // the wrong form for its initial therefore matches nothing.
            const QChar syllable(0xAC00 + (initial * 21 + vowel) * 28 + index);
            if (spell(syllable) == key)
                return syllable;
        }
    }
    return QChar();
}

// Maps each key to its syllable. Without the codec the map stays empty, and the size check in
// wholeTable() fails.
QMap<QString, QString> expectedTable()
{
    QTextCodec* codec = QTextCodec::codecForName("EUC-KR");
    QMap<QString, QString> table;
    if (!codec)
        return table;
    // The Hangul rows of EUC-KR: 25 lead bytes times 94 trail bytes make 2350 syllables.
    for (int high = 0xB0; high <= 0xC8; ++high) {
        for (int low = 0xA1; low <= 0xFE; ++low) {
            const char bytes[] = {char(high), char(low)};
            const QString text = codec->toUnicode(bytes, 2);
            // spell() is defined for precomposed syllables only, so whatever else the codec may
            // return is passed over.
            if (text.size() == 1 && text.at(0).unicode() >= 0xAC00 && text.at(0).unicode() <= 0xD7A3)
                table.insert(spell(text.at(0)), text);
        }
    }
    // These two bring the 2350 to the 2352 the test expects, which also shows that their keys were
    // not there yet.
    for (const QString& extra : {QStringLiteral("콬"), QStringLiteral("핟")})
        table.insert(spell(extra.at(0)), extra);
    return table;
}

} // namespace

class TestHangulTable : public QObject
{
    Q_OBJECT
private slots:
    void wholeTable()
    {
        // The count is checked before the comparison, so that a codec problem shows as such and
        // not as a wrong table.
        const QMap<QString, QString> expected = expectedTable();
        QCOMPARE(expected.size(), 2352);

        // A map keeps one value per key, so a key that stood twice in the data would make this map
        // smaller than the entry count.
        QMap<QString, QString> held;
        for (int i = 0; i < kHangulTableSize; ++i)
            held.insert(QString::fromUtf16(kHangulTableEntries[i].key), QString::fromUtf16(kHangulTableEntries[i].value));
        QCOMPARE(kHangulTableSize, held.size()); // no key twice
        QCOMPARE(held, expected);

        HangulTable table;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // get() is checked against the codec's syllable, and compose() leads the same key back
            // to it without using the table.
            QCOMPARE(table.get(it.key()), it.value());
            QCOMPARE(QString(compose(it.key())), it.value());
        }
    }

    // How the keys are spelled: counts by length and by form.
    void shapeOfKeys()
    {
        int byLength[6] = {};
        int noFinal = 0;
        int compoundVowels = 0;
        QString singleJamoFinals;
        for (int i = 0; i < kHangulTableSize; ++i) {
            const QString key = QString::fromUtf16(kHangulTableEntries[i].key);
            // The shortest key is initial and vowel, the longest an initial, two vowels and two
            // final jamo. The check also keeps the index into byLength within its six elements.
            QVERIFY(key.size() >= 2 && key.size() <= 5);
            ++byLength[key.size()];
            // Taken from the syllable's code and not from the key, since the last jamo of a key
            // may belong to a compound vowel.
            const int final = (kHangulTableEntries[i].value[0] - 0xAC00) % 28;
            noFinal += final == 0;
            // The vowel follows the one-character initial directly, hence the anchor and the
            // single dot.
            compoundVowels += QRegularExpression(QStringLiteral("^.(ㅗㅏ|ㅗㅐ|ㅗㅣ|ㅜㅓ|ㅜㅔ|ㅜㅣ|ㅡㅣ)")).match(key).hasMatch();
            if (key.contains(QRegularExpression(QStringLiteral("[ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ]"))))
                singleJamoFinals += QString::fromUtf16(kHangulTableEntries[i].value);
            for (QChar jamo : key)
                QVERIFY2(!QStringLiteral("ㅘㅙㅚㅝㅞㅟㅢ").contains(jamo), qPrintable(key));
        }
        // The four counts add up to the 2352 entries. The one key of five jamo is ㄱㅗㅏㄹㅁ for 괆.
        QCOMPARE(byLength[2], 240);
        QCOMPARE(byLength[3], 1671);
        QCOMPARE(byLength[4], 440);
        QCOMPARE(byLength[5], 1);
        QCOMPARE(noFinal, 349);
        QCOMPARE(compoundVowels, 456);
        QCOMPARE(singleJamoFinals.size(), 24);
        // The string names 24 different syllables and the list holds 24, so finding each of them
        // proves the two sets equal.
        for (QChar syllable : QStringLiteral("잖잚쟎젊졺줅줆짊짢짧찮챦칡탉턺틂팖풂헒홅훑흖흙핥"))
            QVERIFY(singleJamoFinals.contains(syllable));
    }

    void get_data()
    {
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QString>("result");
        QTest::newRow("first syllable") << "ㄱㅏ" << "가";
        QTest::newRow("doubled initial") << "ㄲㅗㅊ" << "꽃";
        QTest::newRow("compound vowel") << "ㄱㅗㅏ" << "과";
        QTest::newRow("compound vowel ui") << "ㅇㅡㅣ" << "의";
        QTest::newRow("doubled final") << "ㅂㅏㄲ" << "밖";
        QTest::newRow("compound final, two jamo after m") << "ㅁㅏㄴㅎ" << "많";
        QTest::newRow("compound final, two jamo after g") << "ㄱㅏㅂㅅ" << "값";
        QTest::newRow("compound final jamo after j") << "ㅈㅏㄶ" << "잖";
        QTest::newRow("compound final jamo after h") << "ㅎㅡㄺ" << "흙";
        QTest::newRow("kok") << "ㅋㅗㅋ" << "콬";
        QTest::newRow("hat") << "ㅎㅏㄷ" << "핟";
        QTest::newRow("five jamo") << "ㄱㅗㅏㄹㅁ" << "괆";
        QTest::newRow("gam") << "ㄱㅏㅁ" << "감";
        QTest::newRow("iss") << "ㅇㅣㅆ" << "있";
        QTest::newRow("dalg") << "ㄷㅏㄹㄱ" << "닭";
        QTest::newRow("gan") << "ㄱㅏㄴ" << "간";
        QTest::newRow("kong") << "ㅋㅗㅇ" << "콩";
        QTest::newRow("ip") << "ㅇㅣㅂ" << "입";
        QTest::newRow("halt, compound final jamo after h") << "ㅎㅏㄾ" << "핥";
        // The table knows 핥 under ㅎㅏㄾ. A key it does not hold gives back its own last character,
        // here ㅌ; the rows from "empty" on show the same, with "abc" giving "c".
        QTest::newRow("compound final in the other form after h") << "ㅎㅏㄹㅌ" << "ㅌ";
        // Written as a code: 0xACAF is 175 past 0xAC00, which is initial 0 (ㄱ), vowel 6 (ㅕ) and
        // final 7 (ㄷ).
        QTest::newRow("gyeod") << "ㄱㅕㄷ" << QString(QChar(0xACAF));
        QTest::newRow("kkwe") << "ㄲㅜㅔ" << QString(QChar(0xAFF0));
        QTest::newRow("kkwo") << "ㄲㅜㅓ" << QString(QChar(0xAFD4));
        QTest::newRow("gwe") << "ㄱㅜㅔ" << QString(QChar(0xADA4));
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one initial") << "ㄱ" << "ㄱ";
        QTest::newRow("h alone") << "ㅎ" << "ㅎ";
        // The reverse case: ㅁ comes before ㅈ, so 많 is held under two jamo and the single ㄶ finds
        // nothing.
        QTest::newRow("compound final in the other form after m") << "ㅁㅏㄶ" << "ㄶ";
        QTest::newRow("compound final in the other form after j") << "ㅈㅏㄴㅎ" << "ㅎ";
        QTest::newRow("compound vowel jamo") << "ㄱㅘ" << "ㅘ";
        QTest::newRow("two syllables") << "ㄱㅏㄱㅏ" << "ㅏ";
        QTest::newRow("latin") << "abc" << "c";
        QTest::newRow("digit") << "1" << "1";
    }

    void get()
    {
        QFETCH(QString, chars);
        QFETCH(QString, result);
        HangulTable table;
        QCOMPARE(table.get(chars), result);
    }
};

KAVREL_TEST_GUILESS_MAIN(TestHangulTable)
#include "tst_hangultable.moc"
