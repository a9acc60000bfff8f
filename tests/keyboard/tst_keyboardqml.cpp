// The QML keyboard and the text-entry page, offscreen: keys are touched on
// the real keyboard, the real controller sends the key presses to the
// window, and they land in the field that has the focus. The key rows are
// the program's own translations.

#include "StateWait.h"
#include "QmlScene.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "keyboard/KeyboardViewController.h"
#include "keyboard/PinyinTable.h"
#include "settings/LanguagesModel.h"
#include "settings/Translator.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QSignalSpy>

#include <memory>

namespace {

// A field that opens the text-entry page, as every field of the screens
// does; what the page hands back lands in "result".
const QByteArray entryProbe = "import QtQuick 2.15\nimport \"qrc:/keyboard\"\n"
                              "Item {\n"
                              "  objectName: \"appWindow\"\n"
                              "  property string start\n"
                              "  property int limit: 10\n"
                              "  property string result\n"
                              "  Item { width: 300; height: 60\n"
                              "    TextEntry { objectName: \"entry\"; text: start; title: \"Name\"; maxLength: limit\n"
                              "      onAccepted: result = \"accepted \" + text\n"
                              "      onCanceled: result = \"canceled\" } }\n"
                              "}\n";

// The relative import is resolved against the address given to loadData(), which is why the scene
// gets one directly under qrc:/.
const QByteArray probe = "import QtQuick 2.15\nimport \"keyboard\"\n"
                         "Item {\n"
                         "  width: 480; height: 800\n"
                         "  TextInput { objectName: \"field\"; width: 480; height: 60 }\n"
                         "  Keyboard { objectName: \"keyboard\"; y: 200; width: 480 }\n"
                         "}\n";

} // namespace

// Each test row gets a new translator, controller and scene from init(); the work folder with the
// translations lasts for the whole class.
class TestKeyboardQml : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls the first two once around the whole run, and init() and cleanup() around each
    // test function and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void englishToggle_data();
    void englishToggle();
    void candidateRow();
    void everydayReadings_data();
    void everydayReadings();
    void pressAndHold();
    void textEntryLimits_data();
    void textEntryLimits();
    void textEntryAnswers_data();
    void textEntryAnswers();
    void multiLine();
    void compositionKept_data();
    void compositionKept();
    void pads_data();
    void pads();
    void languageList();

private:
    bool setLanguage(const QString& id);
    bool tap(const QString& objectName);
    // Both lookups ask the current scene each time, so they still hold after useCompactScene() has
    // replaced it.
    QQuickItem* field() const { return m_scene->find(QStringLiteral("field")); }
    QQuickItem* keyboard() const { return m_scene->find(QStringLiteral("keyboard")); }
    QQuickItem* loadKeyboard();
    // The compact edition's scene: its overlay over the main tree, 800 x 480.
    void useCompactScene();

    // Members are destroyed in reverse order: the scene first, then the controller it refers to,
    // then the translator the controller was given. cleanup() keeps the same order; a new member
    // has to fit into it.
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<Translator> m_translator;
    std::unique_ptr<KeyboardViewController> m_controller;
    std::unique_ptr<QmlScene> m_scene;
};

void TestKeyboardQml::initTestCase()
{
    QmlTestSupport::prepare();
    // The translations the program reads from its working folder.
    m_work = std::make_unique<TestWorkDir>();
    // The relative path lands in the work folder made just before, so the folder must exist first.
    QVERIFY(QDir().mkpath(QStringLiteral("languages")));
    const QDir built(qEnvironmentVariable("KAVREL_BINARY_DIR") + QStringLiteral("/languages"));
    // QFile::copy does not overwrite and returns false when the source cannot be read, so a
    // translation that was not built stops the run here with its file name.
    for (const char* file : {"q9_eng_GBR.qm", "q9_kor.qm", "q9_zho.qm", "q9_eng_USA.qm", "q9_deu.qm"})
        QVERIFY2(QFile::copy(built.filePath(QLatin1String(file)), QStringLiteral("languages/") + QLatin1String(file)), file);
}

void TestKeyboardQml::cleanupTestCase()
{
    m_work.reset();
}

void TestKeyboardQml::init()
{
    // The controller is built on the translator's pointer, so the translator comes first.
    m_translator = std::make_unique<Translator>();
    m_translator->setLanguageByString(QStringLiteral("eng_USA"));
    m_controller = std::make_unique<KeyboardViewController>(m_translator.get());
    m_controller->registerTypes();
    m_scene = std::make_unique<QmlScene>();
    // The keys are sent to this window, so the controller has to be told again whenever the scene
    // changes.
    m_controller->setTarget(m_scene->window());
    QQmlContext* context = m_scene->engine()->rootContext();
    // The context keeps plain pointers and does not own the objects. Both names are set before a
    // test loads a page, because the page's bindings look them up while it is being created.
    context->setContextProperty(QStringLiteral("keyboardViewController"), m_controller.get());
    context->setContextProperty(QStringLiteral("tro"), m_translator.get());
}

void TestKeyboardQml::cleanup()
{
    // The scene goes first, as its pages are still bound to the controller and the translator.
    m_scene.reset();
    m_controller.reset();
    m_translator.reset();
}

bool TestKeyboardQml::setLanguage(const QString& id)
{
    // The id is read back, so a language that did not take effect makes the calling test fail here
    // and not later on a key of the wrong layout.
    m_translator->setLanguageByString(id);
    return m_translator->getLanguageIdString() == id;
}

// Touches an item the way a user could: one that is hidden or disabled makes the tap fail. A key
// of another layout therefore has to be brought up first, with capsKey, digitsKey or englishKey in
// the key list.
bool TestKeyboardQml::tap(const QString& objectName)
{
    QQuickItem* item = m_scene->findVisible(objectName);
    if (!item || !item->isEnabled())
        return false;
    return m_scene->click(item);
}

QQuickItem* TestKeyboardQml::loadKeyboard()
{
    // The address need not exist as a file; it is the base from which the probe's "keyboard"
    // import is found.
    QQuickItem* page = m_scene->loadData(probe, QUrl(QStringLiteral("qrc:/KeyboardProbe.qml")));
    if (!page || !m_scene->show())
        return nullptr;
    // Keys land in whatever has the focus. A field that did not get it is reported as a failed
    // load, not as text that never arrived.
    field()->forceActiveFocus();
    return field()->hasActiveFocus() ? page : nullptr;
}

// Call this before a page is loaded, because it replaces the scene made by init() and everything
// in it.
void TestKeyboardQml::useCompactScene()
{
    // The new scene is complete before the old one is destroyed by the assignment. Its window and
    // its engine are new as well, so the controller's target and both context properties have to
    // be set again.
    m_scene = std::make_unique<QmlScene>(QSize(800, 480), QStringLiteral("qmlTolk"));
    m_controller->setTarget(m_scene->window());
    QQmlContext* context = m_scene->engine()->rootContext();
    context->setContextProperty(QStringLiteral("keyboardViewController"), m_controller.get());
    context->setContextProperty(QStringLiteral("tro"), m_translator.get());
}

// "typed" is what has reached the field, "buffer" the composition still open on the keyboard. Both
// are checked, since a key may change one and must leave the other alone.
void TestKeyboardQml::typing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("buffer");

    // Turns one line of object names, parted by blanks, into the list of keys to tap.
    const auto keys = [](const QString& names) { return names.split(QLatin1Char(' ')); };
    QTest::newRow("hangul syllable") << "kor" << keys("key_ㄱ key_ㅏ spaceKey") << "가" << "";
    QTest::newRow("hangul jamo alone") << "kor" << keys("key_ㄱ spaceKey") << "ㄱ" << "";
    QTest::newRow("hangul gan") << "kor" << keys("key_ㄱ key_ㅏ key_ㄴ spaceKey") << "간" << "";
    // The last syllable ends in a compound final after ㅈ, so it is spelled with the single jamo ㄶ,
    // which is tapped after capsKey. Two jamo, ㄴ and ㅎ, would not find 잖.
    QTest::newRow("hangul doubled and compound final")
        << "kor" << keys("capsKey key_ㄲ key_ㅗ key_ㅊ spaceKey key_ㅈ key_ㅏ capsKey key_ㄶ spaceKey")
        << "꽃잖" << "";
    // In the Korean layout a digit goes into the composition like a jamo and reaches the field
    // when picked. In the pinyin layout further down it is typed at once.
    QTest::newRow("hangul composes a digit") << "kor" << keys("digitsKey key_1") << "" << "1";
    QTest::newRow("hangul, the digit as candidate") << "kor" << keys("digitsKey key_1 candidate0") << "1" << "";
    // Enter hands over the jamo as they stand, ㄱㅏ, where Space would give the syllable 가.
    QTest::newRow("hangul enter types the buffer") << "kor" << keys("key_ㄱ key_ㅏ enterKey") << "ㄱㅏ" << "";
    // While a composition is open, Backspace takes its last jamo and does not touch the field.
    QTest::newRow("hangul backspace") << "kor" << keys("key_ㄱ key_ㅏ backspaceKey") << "" << "ㄱ";
    // On the English layout the letters go straight to the field and Space types a blank, although
    // the language is still Korean.
    QTest::newRow("english layout under kor") << "kor" << keys("englishKey key_q key_w spaceKey key_e") << "qw e" << "";
    QTest::newRow("pinyin zhuang") << "zho" << keys("key_z key_h key_u key_a key_n key_g spaceKey") << "桩" << "";
    // Space finds no candidate for "v", so it ends the composition and types nothing. Closing the
    // page with OK treats the same letter differently, see compositionKept_data().
    QTest::newRow("pinyin no syllable begins so") << "zho" << keys("key_v spaceKey") << "" << "";
    // A capital letter passes the composition by: "A" is in the field while "n" waits in the
    // buffer.
    QTest::newRow("pinyin upper case typed") << "zho" << keys("key_n capsKey key_A") << "A" << "n";
    QTest::newRow("pinyin digit typed") << "zho" << keys("key_n digitsKey key_1") << "1" << "n";
    QTest::newRow("pinyin backspace on ni") << "zho" << keys("key_n key_i backspaceKey") << "" << "n";
    // As usual in pinyin typing, v stands for ü, so "nv" is the syllable of 女.
    QTest::newRow("pinyin candidate") << "zho" << keys("key_n key_v candidate0") << "女" << "";
    QTest::newRow("pinyin enter types the letters") << "zho" << keys("key_n key_i enterKey") << "ni" << "";
    // Moving the cursor drops the letters "ni"; they are neither typed nor kept in the buffer.
    QTest::newRow("pinyin cursor ends the composition") << "zho" << keys("key_n key_i leftKey") << "" << "";
    QTest::newRow("english") << "eng_USA" << keys("key_a spaceKey capsKey key_B digitsKey key_7") << "a B7" << "";
    // Shift holds for one character, then the lower case is back.
    QTest::newRow("english shift for one letter") << "eng_USA" << keys("capsKey key_B key_c key_d") << "Bcd" << "";
    // A second press takes the shift back before any letter has used it up.
    QTest::newRow("english shift pressed twice") << "eng_USA" << keys("capsKey capsKey key_a") << "a" << "";
    QTest::newRow("hangul shift for one jamo") << "kor" << keys("capsKey key_ㄲ key_ㅏ key_ㄱ spaceKey") << "깍" << "";
    QTest::newRow("english backspace") << "eng_USA" << keys("key_a key_b backspaceKey") << "a" << "";
    QTest::newRow("blank key types nothing") << "eng_USA" << keys("key_a digitsKey") << "a" << "";
    QTest::newRow("german layout, umlauts and sharp s")
        << "deu" << keys("key_z key_ü key_ö key_ä key_ß capsKey key_Ü") << "züöäßÜ" << "";
}

void TestKeyboardQml::typing()
{
    QFETCH(QString, language);
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    QFETCH(QString, buffer);
    // The language is set before the page loads, so the keyboard comes up with that language's
    // layout.
    QVERIFY(setLanguage(language));
    QVERIFY(loadKeyboard());
    // The first key that cannot be touched ends the row with its name, which points to the layout
    // that was up at that moment.
    for (const QString& key : keys)
        QVERIFY2(tap(key), qPrintable(key));
    QCOMPARE(field()->property("text").toString(), typed);
    QCOMPARE(keyboard()->property("slidingRowValue").toString(), buffer);
    QMLTEST_VERIFY_NO_WARNINGS();
}

// Korean and Chinese have the toggle; the three languages typed with Latin letters do not.
void TestKeyboardQml::englishToggle_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("shown");
    QTest::newRow("kor") << "kor" << true;
    QTest::newRow("zho") << "zho" << true;
    QTest::newRow("eng_USA") << "eng_USA" << false;
    QTest::newRow("eng_GBR") << "eng_GBR" << false;
    QTest::newRow("deu") << "deu" << false;
}

// The toggle shows where the language has a layout of its own; the space
// bar takes its room where it does not.
void TestKeyboardQml::englishToggle()
{
    QFETCH(QString, language);
    QFETCH(bool, shown);
    QVERIFY(setLanguage(language));
    QVERIFY(loadKeyboard());
    QCOMPARE(m_scene->findVisible(QStringLiteral("englishKey")) != nullptr, shown);
    // The keyboard is 480 wide, so a key unit is 40: the space bar measures 240 beside the toggle
    // and 280 without it.
    const qreal keyWidth = keyboard()->width() / 12;
    QCOMPARE(m_scene->findVisible(QStringLiteral("spaceKey"))->width(), keyWidth * (shown ? 6 : 7));
    if (shown) {
        QVERIFY(tap(QStringLiteral("englishKey")));
        QVERIFY(m_scene->findVisible(QStringLiteral("key_q")));
        QVERIFY(m_scene->findVisible(QStringLiteral("key_[")));
    }
}

// Ten candidates show; the arrows move them by one, not past either end; a
// new candidate text starts again at its first.
void TestKeyboardQml::candidateRow()
{
    QVERIFY(setLanguage(QStringLiteral("zho")));
    QVERIFY(loadKeyboard());
    // The row is hidden as long as nothing is being composed.
    QVERIFY(!m_scene->findVisible(QStringLiteral("slidingRow")));
    QVERIFY(tap(QStringLiteral("key_z")));
    QVERIFY(tap(QStringLiteral("key_h")));
    // The expected characters come from the table the controller itself uses, so a change to the
    // table's order does not break this test.
    const QString candidates = m_controller->getPinyinTable()->get(QStringLiteral("zh"));
    // The item is used without a check, so ask only for the indexes 0 to 9 while the row is
    // showing.
    const auto shownText = [&](int index) {
        return m_scene->findVisible(QStringLiteral("candidate%1").arg(index))->property("text").toString();
    };
    QVERIFY(m_scene->findVisible(QStringLiteral("slidingRow")));
    QCOMPARE(m_scene->findVisible(QStringLiteral("compositionStrip"))->property("text").toString(), QStringLiteral("zh"));
    // Each candidate is a single character, so candidate i shows the one at position i of the
    // table's text.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(shownText(i), candidates.mid(i, 1));
    QVERIFY(!m_scene->findVisible(QStringLiteral("candidate10")));
    QVERIFY(!m_scene->findVisible(QStringLiteral("candidatesLeft"))->isEnabled());
    // tap() fails on a disabled arrow, so both moves pass only if "zh" has at least twelve
    // candidates: ten in view and two more to move to.
    QVERIFY(tap(QStringLiteral("candidatesRight")));
    QVERIFY(tap(QStringLiteral("candidatesRight")));
    // After two steps the row begins with the third character, and after one step back with the
    // second. The next letter is typed from that moved position, so the return to the first
    // candidate is really tested.
    QCOMPARE(shownText(0), candidates.mid(2, 1));
    QVERIFY(tap(QStringLiteral("candidatesLeft")));
    QCOMPARE(shownText(0), candidates.mid(1, 1));
    QVERIFY(tap(QStringLiteral("key_o")));
    QCOMPARE(shownText(0), m_controller->getPinyinTable()->get(QStringLiteral("zho")).left(1));

    // "nv" has one candidate: the right arrow stays off, the rest are blank.
    QVERIFY(tap(QStringLiteral("backspaceKey")));
    // With the tap above and the one below, three backspaces remove "zho" letter by letter,
    // leaving an empty composition for "nv".
    QVERIFY(tap(QStringLiteral("backspaceKey")));
    QVERIFY(tap(QStringLiteral("backspaceKey")));
    QVERIFY(tap(QStringLiteral("key_n")));
    QVERIFY(tap(QStringLiteral("key_v")));
    QCOMPARE(shownText(0), QStringLiteral("女"));
    // Blank candidates stay visible with an empty text, so the row keeps its ten places.
    QCOMPARE(shownText(1), QString());
    QVERIFY(!m_scene->findVisible(QStringLiteral("candidatesRight"))->isEnabled());
    // A blank candidate ends the composition and types nothing.
    QVERIFY(tap(QStringLiteral("candidate5")));
    QCOMPARE(keyboard()->property("slidingRowValue").toString(), QString());
    QCOMPARE(field()->property("text").toString(), QString());
}

// A character listed under another of its readings is offered under its
// everyday one too, after that syllable's own candidates, and typed from
// there.
void TestKeyboardQml::everydayReadings_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("shown");   // the candidate row, from the first
    QTest::addColumn<int>("added");       // where the added character stands
    QTest::addColumn<QString>("spaced");  // what Space types: the first own one
    // Positions count from 0: in 揉柔肉 the added 肉 stands at 2, behind the two characters of the
    // syllable's own. Space still types the first one, 揉.
    QTest::newRow("rou: meat") << "rou" << "揉柔肉" << 2 << "揉";
    QTest::newRow("da: big") << "da" << "搭达答瘩打大" << 5 << "搭";
    QTest::newRow("le: done") << "le" << "勒乐肋了" << 3 << "勒";
    QTest::newRow("de: -ly") << "de" << "德得的地" << 3 << "德";
    // With -1 the test leaves out picking an added character and checks just the row and Space.
    QTest::newRow("a: nothing added") << "a" << "阿啊" << -1 << "阿";
}

void TestKeyboardQml::everydayReadings()
{
    QFETCH(QString, letters);
    QFETCH(QString, shown);
    QFETCH(int, added);
    QFETCH(QString, spaced);
    QVERIFY(setLanguage(QStringLiteral("zho")));
    QVERIFY(loadKeyboard());
    // Needed twice, because picking a candidate ends the composition and the letters have to be
    // typed again for Space. It returns false at the first letter that cannot be tapped.
    const auto typeLetters = [&] {
        for (QChar letter : letters) {
            if (!tap(QStringLiteral("key_") + letter))
                return false;
        }
        return true;
    };
    QVERIFY(typeLetters());
    // All ten places are read. Blank ones add nothing, so the comparison also shows that no
    // further candidate follows the expected ones.
    QString row;
    for (int i = 0; i < 10; ++i)
        row += m_scene->findVisible(QStringLiteral("candidate%1").arg(i))->property("text").toString();
    QCOMPARE(row, shown);
    if (added >= 0) {
        QVERIFY(tap(QStringLiteral("candidate%1").arg(added)));
        QCOMPARE(field()->property("text").toString(), shown.mid(added, 1));
        QVERIFY(typeLetters());
    }
    QVERIFY(tap(QStringLiteral("spaceKey")));
    // endsWith, because the field already holds the picked character in most rows: for "rou" it
    // reads 肉揉.
    QVERIFY(field()->property("text").toString().endsWith(spaced));
}

// A key held down repeats every 200 ms, the first at once, until released.
void TestKeyboardQml::pressAndHold()
{
    QVERIFY(setLanguage(QStringLiteral("eng_USA")));
    QVERIFY(loadKeyboard());
    QQuickItem* key = m_scene->findVisible(QStringLiteral("key_x"));
    QVERIFY(key);
    // Only holdInterval is lowered. The repeat timer keeps its interval, which is checked just
    // below to be 200.
    key->setProperty("holdInterval", 50);
    QObject* repeat = key->findChild<QObject*>(QStringLiteral("repeatTimer"));
    QVERIFY(repeat);
    QCOMPARE(repeat->property("interval").toInt(), 200);
    m_scene->render();
    // Press and release are sent separately at this point of the window, since tap() would do both
    // at once and never hold the key.
    const QPoint centre = key->mapToScene(QPointF(key->width() / 2, key->height() / 2)).toPoint();
    QTest::mousePress(m_scene->window(), Qt::LeftButton, {}, centre);
    // Held, the key repeats: however many repeats a slow machine lets pass
    // before the test looks, they are all the key's.
    QTRY_VERIFY_WITH_TIMEOUT(field()->property("text").toString().size() >= 2, StateWaitMs);
    // The number of repeats depends on the machine, so the text is taken as it stands now and the
    // later checks count from there: "xx" must become "xxx" on release.
    const QString held = field()->property("text").toString();
    QCOMPARE(held, QString(held.size(), QLatin1Char('x')));
    QTest::mouseRelease(m_scene->window(), Qt::LeftButton, {}, centre);
    // The release acts once more; then nothing repeats.
    QCOMPARE(field()->property("text").toString(), held + QLatin1Char('x'));
    QVERIFY(!key->property("repeating").toBool());
}

void TestKeyboardQml::textEntryLimits_data()
{
    QTest::addColumn<QVariant>("maxLength");
    QTest::addColumn<int>("limit");
    // An invalid value means that the property is not passed at all, so the page's own default of
    // 10 shows. Zero and negative values count as no limit given and end up at 1000.
    QTest::newRow("default") << QVariant() << 10;
    QTest::newRow("zero") << QVariant(0) << 1000;
    QTest::newRow("below zero") << QVariant(-3) << 1000;
    QTest::newRow("given") << QVariant(4) << 4;
}

// A single-line field holds at most the limit.
void TestKeyboardQml::textEntryLimits()
{
    QFETCH(QVariant, maxLength);
    QFETCH(int, limit);
    QVariantMap properties{{QStringLiteral("title"), QStringLiteral("Name")}};
    if (maxLength.isValid())
        properties.insert(QStringLiteral("maxLength"), maxLength);
    QQuickItem* page = m_scene->load(QUrl(QStringLiteral("qrc:/keyboard/KeyboardFullText.qml")), properties);
    QVERIFY(page);
    QVERIFY(m_scene->show());
    QCOMPARE(page->property("limit").toInt(), limit);
    QQuickItem* input = m_scene->find(QStringLiteral("textEntryField"));
    QVERIFY(input->hasActiveFocus());
    // Two characters more than the limit, but at most 14. A limit of 4 gets 6 and keeps 4, the
    // default gets 12 and keeps 10. At 1000 all 14 stay, which is enough to show that the default
    // of 10 is not in force.
    const int typed = qMin(limit + 2, 14);
    // The controller's signal is emitted directly, so this tests the field's limit without the
    // keys of the keyboard.
    for (int i = 0; i < typed; ++i)
        emit m_controller->generateKeyInput(QStringLiteral("k"));
    QCOMPARE(input->property("text").toString().size(), qMin(typed, limit));
}

void TestKeyboardQml::textEntryAnswers_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer"); // the key or button
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("canceled");
    // OK takes any text, even an empty one. Return is stricter, as the rows below show.
    QTest::newRow("ok") << 10 << "soup" << "okButton" << true << false;
    QTest::newRow("ok, empty") << 10 << "" << "okButton" << true << false;
    QTest::newRow("return") << 10 << "soup" << "enterKey" << true << false;
    QTest::newRow("return, empty") << 10 << "" << "enterKey" << false << false;
    // "soup" has four letters. At a limit of 4 Return does nothing and the page stays open; at 5
    // it accepts.
    QTest::newRow("return at the limit") << 4 << "soup" << "enterKey" << false << false;
    QTest::newRow("return below the limit") << 5 << "soup" << "enterKey" << true << false;
    QTest::newRow("close") << 10 << "soup" << "closeButton" << false << true;
    QTest::newRow("back") << 10 << "soup" << "backButton" << false << true;
    QTest::newRow("outside") << 10 << "soup" << "outside" << false << true;
}

// What ends the page: OK, Return on a text shorter than the limit, or a
// cancel by the close button, Back or a touch outside.
void TestKeyboardQml::textEntryAnswers()
{
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    QFETCH(bool, canceled);
    QQuickItem* page = m_scene->load(QUrl(QStringLiteral("qrc:/keyboard/KeyboardFullText.qml")),
                                     {{QStringLiteral("title"), QStringLiteral("Name")},
                                      {QStringLiteral("text"), text},
                                      {QStringLiteral("maxLength"), maxLength}});
    QVERIFY(page);
    QVERIFY(m_scene->show());
    // The signals are declared in QML, so there is no C++ member to point to and the spies need
    // the string form.
    QSignalSpy acceptedSpy(page, SIGNAL(accepted(QString)));
    QSignalSpy canceledSpy(page, SIGNAL(canceled()));
    if (answer == QLatin1String("outside")) {
        // Above the page's card.
        QTest::mouseClick(m_scene->window(), Qt::LeftButton, {}, QPoint(240, 20));
    } else {
        QVERIFY(tap(answer));
    }
    // Both counts are checked in every row. For a Return that is turned down both are zero, and
    // for the other answers one signal must come without the other.
    QCOMPARE(acceptedSpy.size(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(acceptedSpy.first().first().toString(), text);
    QCOMPARE(canceledSpy.size(), canceled ? 1 : 0);
}

// A multi-line field takes Return as a line break and wraps anywhere.
void TestKeyboardQml::multiLine()
{
    QQuickItem* page = m_scene->load(QUrl(QStringLiteral("qrc:/keyboard/KeyboardFullText.qml")),
                                     {{QStringLiteral("title"), QStringLiteral("Message")},
                                      {QStringLiteral("multiLine"), true}});
    QVERIFY(page);
    QVERIFY(m_scene->show());
    QSignalSpy acceptedSpy(page, SIGNAL(accepted(QString)));
    // Return comes between two letters, so the break is seen inside the text. The accepted spy
    // must still be empty then, as the same key would accept a single-line text.
    QVERIFY(tap(QStringLiteral("key_a")));
    QVERIFY(tap(QStringLiteral("enterKey")));
    QVERIFY(tap(QStringLiteral("key_b")));
    QVERIFY(acceptedSpy.isEmpty());
    QQuickItem* input = m_scene->find(QStringLiteral("textEntryField"));
    QCOMPARE(input->property("text").toString(), QStringLiteral("a\nb"));
    QCOMPARE(input->property("wrapMode").toInt(), 3); // TextEdit.WrapAnywhere
    QVERIFY(tap(QStringLiteral("okButton")));
    QCOMPARE(acceptedSpy.size(), 1);
    QCOMPARE(acceptedSpy.first().first().toString(), QStringLiteral("a\nb"));
}

void TestKeyboardQml::compositionKept_data()
{
    QTest::addColumn<bool>("compact");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("keys"); // "returnKey": Return of a plugged-in keyboard
    QTest::addColumn<QString>("result");

    const auto keys = [](const QString& names) { return names.split(QLatin1Char(' ')); };
    // Space ends 간, but 장 is still being composed when OK is touched. It has to be typed before
    // the page hands over its text.
    QTest::newRow("hangul, ok keeps the syllable being typed")
        << false << "kor" << "" << 10 << keys("key_ㄱ key_ㅏ key_ㄴ spaceKey key_ㅈ key_ㅏ key_ㅇ okButton")
        << "accepted 간장";
    QTest::newRow("hangul, a lone jamo") << false << "kor" << "" << 10 << keys("key_ㄱ okButton") << "accepted ㄱ";
    QTest::newRow("hangul, after the text there was")
        << false << "kor" << "된" << 10 << keys("key_ㅈ key_ㅏ key_ㅇ okButton") << "accepted 된장";
    // The text already fills the limit of 1, so the syllable 장 is composed but finds no room, and
    // 간 comes back alone.
    QTest::newRow("hangul, the limit holds")
        << false << "kor" << "간" << 1 << keys("key_ㅈ key_ㅏ key_ㅇ okButton") << "accepted 간";
    QTest::newRow("hangul, return of a plugged-in keyboard")
        << false << "kor" << "" << 10 << keys("key_ㄱ key_ㅏ key_ㅁ returnKey") << "accepted 감";
    QTest::newRow("pinyin, ok keeps the syllable being typed")
        << false << "zho" << "" << 10 << keys("key_z key_h key_u key_a key_n key_g spaceKey key_n key_i okButton")
        << "accepted 桩妮";
    // Unlike Space, which drops a "v" without candidates, closing the page keeps the letter as it
    // was typed.
    QTest::newRow("pinyin, letters no syllable begins with stay letters")
        << false << "zho" << "" << 10 << keys("key_v okButton") << "accepted v";
    QTest::newRow("pinyin, return of a plugged-in keyboard")
        << false << "zho" << "" << 10 << keys("key_n key_i returnKey") << "accepted 妮";
    QTest::newRow("english, nothing composed") << false << "eng_USA" << "" << 10 << keys("key_a okButton")
                                               << "accepted a";
    // A cancel leaves the field as it was, composition and all.
    QTest::newRow("hangul, close drops the typing")
        << false << "kor" << "된" << 10 << keys("key_ㅈ key_ㅏ closeButton") << "canceled";
    QTest::newRow("pinyin, back drops the typing")
        << false << "zho" << "" << 10 << keys("key_n key_i backButton") << "canceled";
    // The compact page has no OK: its close button and a touch outside keep
    // what was typed.
    QTest::newRow("compact, close button keeps the syllable")
        << true << "kor" << "" << 10 << keys("key_ㄱ key_ㅏ key_ㄴ spaceKey key_ㅈ key_ㅏ key_ㅇ closeButton")
        << "accepted 간장";
    // The field itself is still empty when the page closes. The open composition alone has to
    // count as typing, or the page would have nothing to hand back.
    QTest::newRow("compact, a composition alone is typing")
        << true << "zho" << "" << 10 << keys("key_n key_i closeButton") << "accepted 妮";
    QTest::newRow("compact, a touch outside keeps the syllable")
        << true << "kor" << "된" << 10 << keys("key_ㅈ key_ㅏ key_ㅇ outside") << "accepted 된장";
}

// A page that closes keeping its text ends the composition under way first,
// as Space does: the syllable being typed is part of the text.
void TestKeyboardQml::compositionKept()
{
    QFETCH(bool, compact);
    QFETCH(QString, language);
    QFETCH(QString, start);
    QFETCH(int, limit);
    QFETCH(QStringList, keys);
    QFETCH(QString, result);
    // The scene has to be exchanged before the page is loaded into it.
    if (compact)
        useCompactScene();
    QVERIFY(setLanguage(language));
    // The page is sized after the window, which is upright in the one edition and 800 x 480 in the
    // other.
    QQuickItem* host = m_scene->loadData(entryProbe, QUrl(QStringLiteral("qrc:/TextEntryProbe.qml")),
                                         {{QStringLiteral("start"), start},
                                          {QStringLiteral("limit"), limit},
                                          {QStringLiteral("width"), m_scene->window()->width()},
                                          {QStringLiteral("height"), m_scene->window()->height()}});
    QVERIFY(host);
    QVERIFY(m_scene->show());
    // The page is opened through the field's own touch, as on the screens, so the way its answer
    // travels back to the host is tested too.
    QVERIFY(tap(QStringLiteral("entry")));
    QVERIFY(m_scene->findVisible(QStringLiteral("textEntryPage")));
    for (const QString& key : keys) {
        if (key == QLatin1String("returnKey")) {
            // Sent to the window as a real key event, past the on-screen keyboard. The composition
            // still has to be ended before this Return accepts the text.
            QTest::keyClick(m_scene->window(), Qt::Key_Return);
        } else if (key == QLatin1String("outside")) {
            // Above the page's card.
            QQuickItem* outside = m_scene->findVisible(key);
            QVERIFY(outside);
            QTest::mouseClick(m_scene->window(), Qt::LeftButton, {},
                              outside->mapToScene(QPointF(outside->width() / 2, 4)).toPoint());
        } else {
            QVERIFY2(tap(key), qPrintable(key));
        }
    }
    // The probe puts "accepted " or "canceled" in front, so the text alone cannot pass for the
    // right ending. If neither signal came, the result would be empty.
    QCOMPARE(host->property("result").toString(), result);
    QVERIFY(!m_scene->findVisible(QStringLiteral("textEntryPage")));
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestKeyboardQml::pads_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    // Counts the typing and the backspace signals of the controller together.
    QTest::addColumn<int>("keySignals");

    const QByteArray codePad = "import QtQuick 2.15\nimport \"password\"\n"
                               "Item { width: 480; height: 800; CodePad { objectName: \"pad\" } }\n";
    // %1 and %2 are plain markers for the rows below. replace() changes its object in place, so
    // each row works on a copy of this constant.
    const QByteArray numberPad =
        "import QtQuick 2.15\nimport \"settings\"\n"
        "Item { width: 480; height: 800; NumberEditor { objectName: \"pad\"; property var target: ({type: %1, value: %2, "
        "minValue: -50, maxValue: 500, defaultValue: 0, label: \"Value\"}) } }\n";
    const auto keys = [](const char* names) { return QString::fromLatin1(names).split(QLatin1Char(' ')); };
    QTest::newRow("code pad digits") << codePad << "ask" << keys("key1 key2 key3") << "code" << "123" << 3;
    // Typing 1 and 2, erasing one and typing 4 leaves "14": three typing signals and one
    // backspace, four in all.
    QTest::newRow("code pad delete") << codePad << "ask" << keys("key1 key2 keyErase key4") << "code" << "14" << 4;
    // Four keys but three signals: clearing the entry does not go through the two signals counted
    // here.
    QTest::newRow("code pad clear") << codePad << "ask" << keys("key1 key2 keyClear key5") << "code" << "5" << 3;
    // The target's value is 20, yet the result is "12" and not "2012": the first key replaces the
    // value shown at opening.
    QTest::newRow("number pad digits") << QByteArray(numberPad).replace("%1", "1").replace("%2", "20") << "edit"
                                       << keys("key1 key2") << "entry" << "12" << 2;
    // The sign key may come between the digits and still ends up in front, and it counts as a key
    // like the others: three signals for "-42".
    QTest::newRow("number pad minus")
        << QByteArray(numberPad).replace("%1", "1").replace("%2", "20") << "edit" << keys("key4 keySign key2")
        << "entry" << "-42" << 3;
    QTest::newRow("number pad delete")
        << QByteArray(numberPad).replace("%1", "1").replace("%2", "20") << "edit" << keys("key4 key2 keyErase")
        << "entry" << "4" << 3;
}

// The pads never edit their entry themselves: each key goes through the
// keyboard controller to the pad's own field, which holds the focus.
void TestKeyboardQml::pads()
{
    QFETCH(QByteArray, qml);
    QFETCH(QString, opening);
    QFETCH(QStringList, keys);
    QFETCH(QString, property);
    QFETCH(QString, value);
    QFETCH(int, keySignals);
    QVERIFY(m_scene->loadData(qml, QUrl(QStringLiteral("qrc:/PadProbe.qml"))));
    QVERIFY(m_scene->show());
    QQuickItem* pad = m_scene->find(QStringLiteral("pad"));
    QVERIFY(pad);
    // Functions declared in QML take their arguments as QVariant, so the target is read from the
    // pad and handed back to it in that form.
    if (opening == QLatin1String("edit"))
        QVERIFY(QMetaObject::invokeMethod(pad, "edit", Q_ARG(QVariant, pad->property("target"))));
    else
        QVERIFY(QMetaObject::invokeMethod(pad, "ask"));
    // The spies start after the pad has opened, so they count the taps and nothing that opening
    // may cause.
    QSignalSpy typed(m_controller.get(), &KeyboardViewController::generateKeyInput);
    QSignalSpy back(m_controller.get(), &KeyboardViewController::generateKeyBack);
    for (const QString& key : keys)
        QVERIFY2(tap(key), qPrintable(key));
    QCOMPARE(pad->property(qPrintable(property)).toString(), value);
    QCOMPARE(typed.size() + back.size(), keySignals);
}

// Korean and Chinese are offered once their translations are there.
void TestKeyboardQml::languageList()
{
    LanguagesModel languages;
    languages.setTranslatorObject(m_translator.get());
    QStringList ids;
    for (int row = 0; row < languages.rowCount(); ++row) {
        // The role gives the translator's own index for the language, which is what
        // getLanguageFile() needs and may differ from the row.
        const int index = languages.data(languages.index(row), LanguagesModel::LanguageIdRole).toInt();
        // Cuts off the part before the first underscore. Going on to the last section keeps both
        // halves of "eng_GBR", while "kor" has just one.
        ids << m_translator->getLanguageFile(index).section(QLatin1Char('_'), 1, -1);
    }
    // On failure the message lists the ids that were offered.
    QVERIFY2(ids.contains(QStringLiteral("kor")), qPrintable(ids.join(QLatin1Char(' '))));
    QVERIFY(ids.contains(QStringLiteral("zho")));
    QVERIFY(ids.contains(QStringLiteral("eng_GBR")));
}

KAVREL_TEST_MAIN(TestKeyboardQml)
#include "tst_keyboardqml.moc"
