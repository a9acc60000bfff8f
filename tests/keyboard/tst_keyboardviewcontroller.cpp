// The keyboard controller: its key signals and composition commits reach
// the target as key presses, the English key rows come from the English (GB)
// translation file, and QML sees its three objects but cannot create them.

#include "KeyRecorder.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "keyboard/HangulTable.h"
#include "keyboard/KeyboardViewController.h"
#include "keyboard/PinyinTable.h"
#include "keyboard/VirtualKeyInput.h"
#include "settings/Translator.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <functional>

using Emit = std::function<void(KeyboardViewController&)>;
// Lets the std::function alias be stored in a QVariant, which addColumn and QFETCH need. It stands
// at global scope, ahead of the first column that uses the type.
Q_DECLARE_METATYPE(Emit)

class TestKeyboardViewController : public QObject
{
    Q_OBJECT
private slots:
    // Reads each object twice, by getter and by property name through the meta-object. The getters
    // are checked for null first, since a missing property also yields a null pointer and two
    // nulls would compare equal.
    void properties()
    {
        KeyboardViewController controller(nullptr);
        controller.registerTypes();
        QVERIFY(controller.getVirtualKeyInput());
        QVERIFY(controller.getHangulTable());
        QVERIFY(controller.getPinyinTable());
        QCOMPARE(controller.property("vki").value<VirtualKeyInput*>(), controller.getVirtualKeyInput());
        QCOMPARE(controller.property("hangul").value<HangulTable*>(), controller.getHangulTable());
        QCOMPARE(controller.property("pinyin").value<PinyinTable*>(), controller.getPinyinTable());
        // As a child of the controller, the key input is deleted with it, so nothing else may
        // delete it.
        QCOMPARE(controller.getVirtualKeyInput()->parent(), &controller);
    }

    // Each row holds a callable that emits one signal, the number of presses expected, the key
    // code of the first press and the text the target receives. Rows that send plain text expect
    // key code 0.
    void keySignals_data()
    {
        QTest::addColumn<Emit>("emitted");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");

        // Captures only the pointer, which is enough because the rows pass string literals that
        // live as long as the program.
        const auto hangul = [](const char* key) {
            return Emit([key](KeyboardViewController& c) { emit c.generateHangulInput(QString::fromUtf8(key)); });
        };
        const auto pinyin = [](const char* key) {
            return Emit([key](KeyboardViewController& c) { emit c.generatePinyinInput(QString::fromUtf8(key)); });
        };
        QTest::newRow("input") << Emit([](KeyboardViewController& c) { emit c.generateKeyInput(QStringLiteral("q")); })
                               << 1 << 0 << "q";
        QTest::newRow("back") << Emit([](KeyboardViewController& c) { emit c.generateKeyBack(); }) << 1
                              << int(Qt::Key_Backspace) << "";
        QTest::newRow("space") << Emit([](KeyboardViewController& c) { emit c.generateKeySpace(); }) << 1
                               << int(Qt::Key_Space) << " ";
        QTest::newRow("left") << Emit([](KeyboardViewController& c) { emit c.generateKeyLeft(); }) << 1
                              << int(Qt::Key_Left) << " ";
        QTest::newRow("right") << Emit([](KeyboardViewController& c) { emit c.generateKeyRight(); }) << 1
                               << int(Qt::Key_Right) << " ";
        QTest::newRow("return") << Emit([](KeyboardViewController& c) { emit c.generateKeyReturn(); }) << 1
                                << int(Qt::Key_Return) << "";
        // Two jamo go in and one press comes out, carrying the composed syllable.
        QTest::newRow("hangul syllable") << hangul("ㄱㅏ") << 1 << 0 << "가";
        QTest::newRow("hangul jamo") << hangul("ㄱ") << 1 << 0 << "ㄱ";
        QTest::newRow("hangul gan") << hangul("ㄱㅏㄴ") << 1 << 0 << "간";
        QTest::newRow("hangul empty") << hangul("") << 0 << 0 << "";
        // Only one character is committed, the first of the syllable's candidates.
        QTest::newRow("pinyin syllable") << pinyin("zhong") << 1 << 0 << "中";
        QTest::newRow("pinyin start of syllables") << pinyin("zhon") << 1 << 0 << "中";
        // An exact syllable wins over longer ones that start the same way: "a" gives its own first
        // candidate, not one from "ai" or "an".
        QTest::newRow("pinyin a") << pinyin("a") << 1 << 0 << "阿";
        QTest::newRow("pinyin no syllable") << pinyin("v") << 0 << 0 << "";
        // PinyinTable::get returns every candidate for an empty string, so the controller has to
        // treat empty input separately to send no press.
        QTest::newRow("pinyin empty") << pinyin("") << 0 << 0 << "";
    }

    void keySignals()
    {
        QFETCH(Emit, emitted);
        QFETCH(int, presses);
        QFETCH(int, key);
        QFETCH(QString, typed);
        // Declared before the controller, so it is destroyed after it and the controller's target
        // stays valid throughout.
        KeyRecorder target;
        KeyboardViewController controller(nullptr);
        controller.setTarget(&target);
        emitted(controller);
        // Checked straight after the emit with no event loop in between, so the presses must be
        // delivered synchronously; queued ones would count as 0 here.
        QCOMPARE(target.keys.size(), presses);
        QCOMPARE(target.typed(), typed);
        // first() must not be called on an empty list, so the key column is ignored in rows that
        // expect no press.
        if (presses > 0)
            QCOMPARE(target.keys.first().key, key);
    }

    // The English (GB) row where its file has one; the source row where the
    // file lacks the row or the folder lacks the file.
    void translatedRow_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("row");
        // The two rows differ in the sixth letter, y against z, so a match proves the text came
        // from the file and not from the source.
        QTest::newRow("translated") << true << "qwertyuiop[]" << "qwertzuiop[]";
        QTest::newRow("not in the file") << true << "asdfghjkl;'" << "asdfghjkl;'";
        QTest::newRow("no file") << false << "qwertyuiop[]" << "qwertyuiop[]";
    }

    void translatedRow()
    {
        QFETCH(bool, withFile);
        QFETCH(QString, source);
        QFETCH(QString, row);
        TestWorkDir work;
        if (withFile) {
            QFile built(QFINDTESTDATA("languages/q9_eng_GBR.qm"));
            // QFINDTESTDATA gives an empty path when it finds nothing, so a missing file stops the
            // test here instead of showing up later as a wrong row.
            QVERIFY(built.exists());
            // QFile::copy does not create folders, so the target folder has to exist first.
            QVERIFY(QDir().mkpath(QStringLiteral("languages")));
            QVERIFY(built.copy(QStringLiteral("languages/q9_eng_GBR.qm")));
        }
        Translator translator;
        // The chosen language is Korean, yet the expected row is the English one: the lookup must
        // not depend on the current language. The file is already in place by now, and the
        // translator is declared first so that it outlives the controller.
        translator.setLanguageByString(QStringLiteral("kor"));
        KeyboardViewController controller(&translator);
        QCOMPARE(controller.getTranslatedRow(source), row);
    }

    void notCreatable_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("VirtualKeyInput") << "VirtualKeyInput";
        QTest::newRow("HangulTable") << "HangulTable";
        QTest::newRow("PinyinTable") << "PinyinTable";
    }

    void notCreatable()
    {
        QFETCH(QString, type);
        KeyboardViewController controller(nullptr);
        // The types have to be registered before the component below is compiled, or the import
        // would fail.
        controller.registerTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Brannovale 1.0\n" + type.toUtf8() + " {}\n", QUrl());
        QVERIFY(component.isError());
        // An unknown type or a failed import is an error as well, so the message is checked to
        // make sure the type is known but refused.
        QVERIFY2(component.errorString().contains(QStringLiteral("not creatable")), qPrintable(component.errorString()));
    }

    // QML reaches the tables through the controller.
    void tablesFromQml()
    {
        // A context property does not take ownership, so the controller is declared before the
        // engine and outlives it.
        KeyboardViewController controller(nullptr);
        controller.registerTypes();
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("keyboardViewController"), &controller);
        QQmlComponent component(&engine);
        component.setData("import QtQml 2.15\nQtObject {\n"
                          "  property string hangul: keyboardViewController.hangul.get(\"ㄱㅏ\")\n"
                          "  property string pinyin: keyboardViewController.pinyin.get(\"nv\")\n}\n",
                          QUrl());
        // create() returns null on failure and otherwise hands the object to the caller. Declared
        // last, it is destroyed before the component and the engine.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("hangul").toString(), QStringLiteral("가"));
        // get returns the whole candidate string; "nv" has a single candidate, so the property
        // holds just that character.
        QCOMPARE(object->property("pinyin").toString(), QStringLiteral("女"));
    }
};

KAVREL_TEST_MAIN(TestKeyboardViewController)
#include "tst_keyboardviewcontroller.moc"
