// The code-completion view is never to be called: it says so by throwing.

#include "app/DebugView.h"

#include "TestRegistry.h"

#include <QQmlContext>

#include <string>

// Calls the view's throwing method once, then checks the exception's text and what the call had
// left in the root context.
class TestDebugView : public QObject
{
    Q_OBJECT
private slots:
    void throwsAfterNamingTheProperties()
    {
        DebugView view;
        try {
            view.trickToGetCodeCompletionInQml();
            QFAIL("no exception");
        } catch (const std::string& text) {
            QCOMPARE(QString::fromStdString(text), QString("DO NOT CALL THIS! this is for code completion only!"));
        }
        const QVariant named = view.rootContext()->contextProperty("cookingViewController");
        // contextProperty() returns an invalid QVariant for an unknown name, so this proves the
        // name was set, while the next check proves it holds no object.
        QVERIFY(named.isValid());
        QVERIFY(!named.value<QObject*>());
    }
};

KAVREL_TEST_MAIN(TestDebugView)
#include "tst_debugview.moc"
