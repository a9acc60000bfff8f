// The key prompt of protected cookbooks: when Ok may be pressed, and what
// exec() answers to Ok, cancel, Escape and closing the window.

#include "editor/PasswordInputDialog.h"

#include "TestRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// The dialog's parts are reached by their object names (keyField, confirmationField, okButton,
// cancelButton), so renaming one in the dialog breaks these tests.
class TestPasswordInputDialog : public QObject
{
    Q_OBJECT

private slots:
    void okRule_data();
    void okRule();
    void okFollowsEveryChange();
    void answer_data();
    void answer();
};

// The rows pin down the rule: at least two UTF-16 units, and when the key is being set, an
// identical confirmation. When opening, the confirmation column goes unused because that field
// does not exist.
void TestPasswordInputDialog::okRule_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<bool>("ok");

    QTest::newRow("open: empty") << false << "" << "" << false;
    QTest::newRow("open: one character") << false << "a" << "" << false;
    QTest::newRow("open: two characters") << false << "ab" << "" << true;
    QTest::newRow("open: any characters") << false << QStringLiteral("ä ?") << "" << true;
    // U+1F600 is stored as a surrogate pair, so the QString has length 2 and passes although the
    // user sees one character.
    QTest::newRow("open: one character beyond the BMP is two units") << false << QStringLiteral("\U0001F600") << ""
                                                                     << true;
    QTest::newRow("save: equal") << true << "secret" << "secret" << true;
    QTest::newRow("save: equal, two characters") << true << "ab" << "ab" << true;
    // Being equal is not enough: "a" and "a" match, but the minimum of two units still applies.
    QTest::newRow("save: equal, one character") << true << "a" << "a" << false;
    QTest::newRow("save: differ in case only") << true << "Secret" << "secret" << false;
    QTest::newRow("save: confirmation missing") << true << "secret" << "" << false;
    QTest::newRow("save: confirmation longer") << true << "secret" << "secrets" << false;
}

void TestPasswordInputDialog::okRule()
{
    QFETCH(bool, confirm);
    QFETCH(QString, key);
    QFETCH(QString, confirmation);
    QFETCH(bool, ok);

    PasswordInputDialog dialog(confirm);
    auto* keyField = dialog.findChild<QLineEdit*>(QStringLiteral("keyField"));
    auto* confirmationField = dialog.findChild<QLineEdit*>(QStringLiteral("confirmationField"));
    auto* okButton = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(keyField && okButton);
    QCOMPARE(keyField->echoMode(), QLineEdit::Password);
    // The second field exists exactly when a confirmation is asked for, which is why the code
    // below tests the pointer before using it.
    QCOMPARE(confirmationField != nullptr, confirm);
    QVERIFY(!okButton->isEnabled());

    keyField->setText(key);
    if (confirmationField) {
        QCOMPARE(confirmationField->echoMode(), QLineEdit::Password);
        confirmationField->setText(confirmation);
    }
    // The rule and the button are checked separately: isKeyValid() could be right while the button
    // was not updated after the last change.
    QCOMPARE(dialog.isKeyValid(), ok);
    QCOMPARE(okButton->isEnabled(), ok);
    // The key comes back exactly as typed, also when it is too short or unconfirmed, so a caller
    // must go by the dialog's answer and not by the key being non-empty.
    QCOMPARE(dialog.getKey(), key);
}

void TestPasswordInputDialog::okFollowsEveryChange()
{
    PasswordInputDialog dialog(true);
    auto* keyField = dialog.findChild<QLineEdit*>(QStringLiteral("keyField"));
    auto* confirmationField = dialog.findChild<QLineEdit*>(QStringLiteral("confirmationField"));
    auto* okButton = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    QTest::keyClicks(keyField, QStringLiteral("Key"));
    // "Key" and "key" differ in case. Backspace then leaves "ke" and typing y restores "key", so
    // Ok stays disabled throughout, until setText() makes both fields "Key".
    QTest::keyClicks(confirmationField, QStringLiteral("key"));
    QVERIFY(!okButton->isEnabled());
    QTest::keyClick(confirmationField, Qt::Key_Backspace);
    QTest::keyClicks(confirmationField, QStringLiteral("y"));
    QVERIFY(!okButton->isEnabled());
    confirmationField->setText(QStringLiteral("Key"));
    QVERIFY(okButton->isEnabled());
    // Leaves "Ke" against "Key": Ok has to be withdrawn again, not just granted once.
    QTest::keyClick(confirmationField, Qt::Key_Backspace);
    QVERIFY(!okButton->isEnabled());

    dialog.clear();
    QVERIFY(keyField->text().isEmpty() && confirmationField->text().isEmpty());
    QVERIFY(!okButton->isEnabled());
}

void TestPasswordInputDialog::answer_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");

    QTest::newRow("ok") << "ok" << 1;
    QTest::newRow("cancel") << "cancel" << 0;
    QTest::newRow("escape") << "escape" << 0;
    QTest::newRow("close") << "close" << 0;
    // The -1 is no answer of exec() but a mark for answer(): Return must leave the dialog open, as
    // the key "k" is below the minimum length.
    QTest::newRow("return with too short a key") << "return short" << -1;
}

void TestPasswordInputDialog::answer()
{
    QFETCH(QString, action);
    QFETCH(int, result);

    PasswordInputDialog dialog(false);
    auto* keyField = dialog.findChild<QLineEdit*>(QStringLiteral("keyField"));
    keyField->setText(action == QLatin1String("return short") ? QStringLiteral("k") : QStringLiteral("key"));
    bool stillOpen = false;
    // exec() blocks, so the action is queued beforehand and runs as soon as the dialog's own event
    // loop turns. Captures by reference are valid because exec() returns before they go out of
    // scope.
    QTimer::singleShot(0, &dialog, [&] {
        if (action == QLatin1String("ok"))
            dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        else if (action == QLatin1String("cancel"))
            dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        else if (action == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            dialog.close();
        else
            QTest::keyClick(keyField, Qt::Key_Return);
        stillOpen = dialog.isVisible();
        // A prompt that stays open is ended here, as cancelled.
        if (stillOpen)
            dialog.reject();
    });
    const int answer = dialog.exec();
    // The forced reject() also yields 0, the same as a cancel, so stillOpen is what tells that
    // Return did not close the dialog.
    if (result < 0) {
        QVERIFY(stillOpen);
        QCOMPARE(answer, 0);
    } else {
        QCOMPARE(answer, result);
        // Holds for the cancelled rows too: closing the prompt does not empty the key field.
        QCOMPARE(dialog.getKey(), QStringLiteral("key"));
    }
}

KAVREL_TEST_MAIN(TestPasswordInputDialog)
#include "tst_passwordinputdialog.moc"
