// The Pinyin table: its syllables, the GB 2312 level-1 characters it holds
// (decoded with Qt's GB 2312 codec), its telling rows, the characters offered
// under their everyday reading too, and the candidates of partial syllables.

#include "keyboard/PinyinTable.h"
#include "keyboard/PinyinTableData.h"

#include "TestRegistry.h"

#include <QSet>
#include <QTextCodec>

namespace {

// The expected syllables in table order, kept apart from the table data so that a change there is
// noticed. The string is split at single spaces, so each piece but the last must end with one;
// otherwise two syllables would merge at the join.
const char* const keys =
    "a ai an ang ao ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu ca cai can cang cao ce ceng cha "
    "chai chan chang chao che chen cheng chi chong chou chu chuai chuan chuang chui chun chuo ci cong cou cu cuan cui "
    "cun cuo da dai dan dang dao de deng di dian diao die ding diu dong dou du duan dui dun duo e en er fa fan fang fei "
    "fen feng fo fou fu ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo ha hai han hang "
    "hao he hei hen heng hong hou hu hua huai huan huang hui hun huo ji jia jian jiang jiao jie jin jing jiong jiu ju "
    "juan jue jun ka kai kan kang kao ke ken keng kong kou ku kua kuai kuan kuang kui kun kuo la lai lan lang lao le lei "
    "leng li lian liang liao lie lin ling liu long lou lu luan lue lun luo lv ma mai man mang mao me mei men meng mi "
    "mian miao mie min ming miu mo mou mu na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong "
    "nu nuan nue nuo nv o ou pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu qi qia qian qiang qiao "
    "qie qin qing qiong qiu qu quan que qun ran rang rao re ren reng ri rong rou ru ruan rui run ruo sa sai san sang sao "
    "se sen seng sha shai shan shang shao she shen sheng shi shou shu shua shuai shuan shuang shui shun shuo si song sou "
    "su suan sui sun suo ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo wa wai wan wang "
    "wei wen weng wo wu xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun ya yan yang yao ye yi yin ying yo "
    "yong you yu yuan yue yun za zai zan zang zao ze zei zen zeng zha zhai zhan zhang zhao zhe zhen zheng zhi zhong zhou "
    "zhu zhua zhuai zhuan zhuang zhui zhun zhuo zi zong zou zu zuan zui zun zuo";

// Each syllable's own candidates, as listed, without those added under it.
QMap<QString, QString> ownCandidates()
{
    // Built from the raw entries and not through PinyinTable::get, which appends the added
    // readings. fromUtf16 is given no length, so keys and values must be zero-terminated. A
    // repeated key would replace the earlier one; keysInOrder rules that out.
    QMap<QString, QString> own;
    for (int i = 0; i < kPinyinTableSize; ++i)
        own.insert(QString::fromUtf16(kPinyinTableEntries[i].key), QString::fromUtf16(kPinyinTableEntries[i].value));
    return own;
}

// Decodes the character set cell by cell, giving an expected value that does not depend on the
// table. 39 full rows of 94 and a last one of 89 make 3666 + 89 = 3755 characters.
QString gb2312LevelOne()
{
    // Without the codec the result is empty, and the size check in everyCharacterOnce fails.
    QTextCodec* codec = QTextCodec::codecForName("GB2312");
    QString chars;
    if (!codec)
        return chars;
    // Rows 16 to 55, 94 cells each; row 55 ends after 89.
    for (int row = 16; row <= 55; ++row) {
        for (int cell = 1; cell <= (row == 55 ? 89 : 94); ++cell) {
            // Both bytes are offset by 0xA0, so row 16, cell 1 becomes B0 A1. The array has no
            // terminator, hence the explicit length of 2 in the call below.
            const char bytes[] = {char(0xA0 + row), char(0xA0 + cell)};
            chars += codec->toUnicode(bytes, 2);
        }
    }
    return chars;
}

} // namespace

// The tests compare two views of the same data: the raw entry arrays, and what PinyinTable::get
// makes of them once added readings and partial syllables come in.
class TestPinyinTable : public QObject
{
    Q_OBJECT
private slots:
    void keysInOrder()
    {
        QStringList held;
        for (int i = 0; i < kPinyinTableSize; ++i)
            held << QString::fromUtf16(kPinyinTableEntries[i].key);
        // Comparing whole lists catches a missing, repeated or misplaced syllable alike.
        QCOMPARE(held, QString::fromLatin1(keys).split(QLatin1Char(' ')));
        QCOMPARE(held.size(), 396);
        PinyinTable table;
        for (const QString& key : held) {
            const QString value = table.get(key);
            // The length includes added readings, so adding characters to the longest syllable can
            // break the upper bound. The range check below keeps every candidate to a single
            // UTF-16 unit, so size() counts characters.
            QVERIFY2(value.size() >= 1 && value.size() <= 54, qPrintable(key));
            for (QChar c : value)
                QVERIFY(c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF);
        }
    }

    // All of level 1, each character once among the syllables' own
    // candidates.
    void everyCharacterOnce()
    {
        const QString levelOne = gb2312LevelOne();
        QCOMPARE(levelOne.size(), 3755);
        QString all;
        for (const QString& value : ownCandidates())
            all += value;
        // The right total, no repeats and an equal set together prove the match. The total alone
        // would miss one character listed twice while another is absent.
        QCOMPARE(all.size(), 3755);
        QSet<QChar> seen;
        for (QChar c : all) {
            QVERIFY2(!seen.contains(c), qPrintable(QString(c)));
            seen.insert(c);
        }
        // Compared as sets, because the table is ordered by syllable and the position of a
        // character does not matter here.
        QCOMPARE(seen, QSet<QChar>(levelOne.cbegin(), levelOne.cend()));
    }

    // A character listed under one reading is offered under its everyday
    // reading too: after that syllable's own candidates, once, and only
    // characters that some other syllable lists.
    void addedReadings()
    {
        const QMap<QString, QString> own = ownCandidates();
        // Maps each character back to the syllable that lists it. One value per character is
        // enough because everyCharacterOnce shows that none is listed twice.
        QMap<QChar, QString> listedUnder;
        for (auto it = own.cbegin(); it != own.cend(); ++it) {
            for (QChar c : it.value())
                listedUnder.insert(c, it.key());
        }
        PinyinTable table;
        QSet<QChar> added;
        QSet<QString> keysWithAdded;
        int count = 0;
        for (int i = 0; i < kPinyinAddedSize; ++i) {
            const QString key = QString::fromUtf16(kPinyinAddedEntries[i].key);
            const QString chars = QString::fromUtf16(kPinyinAddedEntries[i].value);
            // Additions may only extend a syllable that the main table already has.
            QVERIFY2(own.contains(key), qPrintable(key));
            QVERIFY(!chars.isEmpty());
            // Fixes the order too: for "rou" the own candidates 揉柔 come first and the added 肉
            // last. A second added entry for the same key would fail here, so each key's additions
            // belong in one entry.
            QCOMPARE(table.get(key), own.value(key) + chars);
            keysWithAdded.insert(key);
            for (QChar c : chars) {
                QVERIFY2(listedUnder.contains(c), qPrintable(key));
                // A character already among this syllable's own candidates would be offered twice.
                QVERIFY2(listedUnder.value(c) != key, qPrintable(key));
                // The set spans all entries, so a character can be added under one syllable at
                // most.
                QVERIFY2(!added.contains(c), qPrintable(QString(c)));
                added.insert(c);
            }
            count += chars.size();
        }
        // An empty string is the start of every syllable, so get returns all own candidates plus
        // all added ones.
        QCOMPARE(table.get(QString()).size(), 3755 + count);
        // The syllables with nothing added give their own candidates only.
        for (auto it = own.cbegin(); it != own.cend(); ++it) {
            if (!keysWithAdded.contains(it.key()))
                QCOMPARE(table.get(it.key()), it.value());
        }
    }

    void get_data()
    {
        QTest::addColumn<QString>("chars");
        QTest::addColumn<QString>("candidates");
        // Only the exact syllable's candidates are given, although "ai", "an", "ang" and "ao"
        // start with "a" as well.
        QTest::newRow("a") << "a" << "阿啊";
        QTest::newRow("ai") << "ai" << "哎哀唉埃挨皑癌矮蔼艾爱隘碍";
        QTest::newRow("e") << "e" << "讹俄娥峨鹅蛾额厄扼恶饿鄂遏";
        QTest::newRow("er") << "er" << "儿而尔耳洱饵二贰";
        QTest::newRow("o") << "o" << "哦";
        QTest::newRow("lue") << "lue" << "掠略";
        QTest::newRow("lv") << "lv" << "滤驴吕侣旅铝屡缕履律虑率绿氯";
        QTest::newRow("nue") << "nue" << "疟虐";
        QTest::newRow("nv") << "nv" << "女";
        QTest::newRow("zhong") << "zhong" << "中忠终盅钟衷肿种仲众重";
        QTest::newRow("ji") << "ji"
                            << "讥击饥圾机肌鸡迹姬积基绩缉畸箕稽激及吉汲级即极急疾棘集嫉辑籍几己挤脊计记伎纪妓忌技"
                               "际剂季既济继寂寄悸祭蓟冀藉";
        // "zhong" is the only syllable that starts this way, so the result equals the "zhong" row
        // above.
        QTest::newRow("zhon, the start of zhong") << "zhon" << "中忠终盅钟衷肿种仲众重";
        // Everyday readings of characters listed under another one.
        QTest::newRow("rou, meat added") << "rou" << "揉柔肉";
        QTest::newRow("da, big added") << "da" << "搭达答瘩打大";
        QTest::newRow("jia, aubergine added") << "jia" << "嘉枷夹佳家加荚颊贾甲钾假稼价架驾嫁茄";
        QTest::newRow("hai, still added") << "hai" << "骸孩海氦亥害骇还咳";
        for (const char* none : {"Zhong", "v", "i", "u", "lve", "zhongg", "ㄱ", "ㄱㅏ", "1"})
            QTest::newRow(none) << QString::fromUtf8(none) << QString();
    }

    // The last rows expect nothing: matching is case-sensitive ("Zhong"), input longer than a
    // syllable is not cut back to it ("zhongg"), and "i", "u" and "v" start no syllable.
    void get()
    {
        QFETCH(QString, chars);
        QFETCH(QString, candidates);
        PinyinTable table;
        QCOMPARE(table.get(chars), candidates);
    }

    // A start of several syllables gives theirs one after another, in key
    // order; the count is of their own candidates.
    void startOfSyllables_data()
    {
        // A row here must not be a syllable itself: "a", for one, would return its own candidates
        // alone and not the joined ones.
        QTest::addColumn<QString>("chars");
        QTest::addColumn<int>("count");
        QTest::newRow("zh") << "zh" << 233;
        QTest::newRow("b") << "b" << 184;
        QTest::newRow("x") << "x" << 221;
    }

    void startOfSyllables()
    {
        QFETCH(QString, chars);
        QFETCH(int, count);
        PinyinTable table;
        const QMap<QString, QString> own = ownCandidates();
        QString joined;
        QString ownJoined;
        for (const QString& key : QString::fromLatin1(keys).split(QLatin1Char(' '))) {
            if (key.startsWith(chars)) {
                // Joined from exact lookups, so each syllable's added characters follow its own
                // candidates before the next syllable begins. The own candidates are gathered
                // separately, so the counts stay put when readings are added.
                joined += table.get(key);
                ownJoined += own.value(key);
            }
        }
        QCOMPARE(table.get(chars), joined);
        QCOMPARE(ownJoined.size(), count);
    }
};

KAVREL_TEST_GUILESS_MAIN(TestPinyinTable)
#include "tst_pinyintable.moc"
