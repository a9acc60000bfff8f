// The key presses the on-screen keyboard sends, on a target that records
// them.

#include "KeyRecorder.h"
#include "TestRegistry.h"

#include "keyboard/VirtualKeyInput.h"

#include <functional>
#include <memory>

using Send = std::function<void(VirtualKeyInput&)>;
// QTest keeps column values under a Qt meta type, so addColumn<Send>() and QFETCH(Send, ...) need
// the std::function declared as one; without this the table does not compile.
Q_DECLARE_METATYPE(Send)

class TestVirtualKeyInput : public QObject
{
    Q_OBJECT
private slots:
    // Two ways to a press share one table: the named slots, and generateKeyInput() with either a
    // command word such as "_back" or plain text. A command word must give the same key and text
    // as its slot; plain text has key code 0.
    void keys_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");

        // The text is captured by value because the row only stores the call; keys() makes it
        // later, when the string passed in here is gone.
        const auto input = [](const QString& text) { return Send([text](VirtualKeyInput& v) { v.generateKeyInput(text); }); };
        QTest::newRow("period") << Send(&VirtualKeyInput::generateKeyPeriod) << int(Qt::Key_Period) << ".";
        QTest::newRow("back") << Send(&VirtualKeyInput::generateKeyBack) << int(Qt::Key_Backspace) << "";
        // Left and right are expected to carry a space as text, like the space key, so only the
        // key code tells these three apart.
        QTest::newRow("left") << Send(&VirtualKeyInput::generateKeyLeft) << int(Qt::Key_Left) << " ";
        QTest::newRow("right") << Send(&VirtualKeyInput::generateKeyRight) << int(Qt::Key_Right) << " ";
        QTest::newRow("space") << Send(&VirtualKeyInput::generateKeySpace) << int(Qt::Key_Space) << " ";
        QTest::newRow("return") << Send(&VirtualKeyInput::generateKeyReturn) << int(Qt::Key_Return) << "";
        QTest::newRow("_back") << input(QStringLiteral("_back")) << int(Qt::Key_Backspace) << "";
        QTest::newRow("_return") << input(QStringLiteral("_return")) << int(Qt::Key_Return) << "";
        QTest::newRow("_space") << input(QStringLiteral("_space")) << int(Qt::Key_Space) << " ";
        QTest::newRow("_left") << input(QStringLiteral("_left")) << int(Qt::Key_Left) << " ";
        QTest::newRow("_right") << input(QStringLiteral("_right")) << int(Qt::Key_Right) << " ";
        // Command words match by exact case. This one falls through to plain text, of which only
        // the first character, the underscore, is sent.
        QTest::newRow("_Space is no command") << input(QStringLiteral("_Space")) << 0 << "_";
        QTest::newRow("letter") << input(QStringLiteral("a")) << 0 << "a";
        QTest::newRow("first of several") << input(QStringLiteral("abc")) << 0 << "a";
        QTest::newRow("digit") << input(QStringLiteral("7")) << 0 << "7";
        QTest::newRow("minus") << input(QStringLiteral("-")) << 0 << "-";
        // The same text as the period slot but with key code 0: a point that comes in as text is
        // not turned into Qt::Key_Period.
        QTest::newRow("point as text") << input(QStringLiteral(".")) << 0 << ".";
        QTest::newRow("chinese") << input(QStringLiteral("中")) << 0 << "中";
        QTest::newRow("hangul") << input(QStringLiteral("가")) << 0 << "가";
    }

    // One press each: the code and text of the table, no modifiers, no
    // auto-repeat, count 1, and no release.
    void keys()
    {
        QFETCH(Send, send);
        QFETCH(int, key);
        QFETCH(QString, text);
        KeyRecorder target;
        VirtualKeyInput input;
        input.setTarget(&target);
        send(input);
        // Must come before first(), which needs a non-empty list; a failed QCOMPARE leaves the
        // function.
        QCOMPARE(target.keys.size(), 1);
        const RecordedKey& pressed = target.keys.first();
        QCOMPARE(pressed.type, QEvent::KeyPress);
        QCOMPARE(pressed.key, key);
        QCOMPARE(pressed.text, text);
        QCOMPARE(pressed.modifiers, Qt::NoModifier);
        QVERIFY(!pressed.autoRepeat);
        QCOMPARE(pressed.count, 1);
    }

    // Nothing is sent for an empty text, without a target, or to a target
    // that is gone.
    void nothingToSend()
    {
        KeyRecorder target;
        VirtualKeyInput input;
        input.generateKeyInput(QStringLiteral("a"));
        input.generateKeyBack();
        input.setTarget(&target);
        input.generateKeyInput(QString());
        // Also shows that the two calls made before setTarget() were dropped, not kept for the
        // next target.
        QVERIFY(target.keys.isEmpty());

        auto gone = std::make_unique<KeyRecorder>();
        input.setTarget(gone.get());
        // The recorder dies while it is still the target. Nothing is left to compare afterwards,
        // so the check is that the two calls below return without touching the dead object.
        gone.reset();
        input.generateKeyInput(QStringLiteral("a"));
        input.generateKeySpace();
    }

    // A later target replaces the first.
    void laterTarget()
    {
        KeyRecorder first;
        KeyRecorder second;
        VirtualKeyInput input;
        input.setTarget(&first);
        input.generateKeyInput(QStringLiteral("x"));
        input.setTarget(&second);
        input.generateKeyInput(QStringLiteral("y"));
        // Compared after the second press, so a "y" that also reached the first target would show
        // as "xy".
        QCOMPARE(first.typed(), QStringLiteral("x"));
        QCOMPARE(second.typed(), QStringLiteral("y"));
    }
};

KAVREL_TEST_GUILESS_MAIN(TestVirtualKeyInput)
#include "tst_virtualkeyinput.moc"
