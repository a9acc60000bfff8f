// Shared components: the button's pressed, disabled and busy states, the
// modal dialog's answers, texts from outside shown as they are, the code pad
// that keeps its keys in place, header and button layouts that settle
// without a binding loop, the layout check that the page test relies on, and
// a touch that waits for the page to be laid out, and fails the test when it
// never is.
#include "LayoutCheck.h"
#include "StateWait.h"
#include "QmlScene.h"
#include "TestRegistry.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include <memory>

class TestComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }

    void init()
    {
        scene = std::make_unique<QmlScene>();
        QVERIFY(scene->show());
    }

    void cleanup()
    {
        scene.reset();
        QMLTEST_VERIFY_NO_WARNINGS();
    }

    void button_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("takesTouch");

        QTest::newRow("enabled") << true << false << true;
        QTest::newRow("disabled") << false << false << false;
        QTest::newRow("busy") << true << true << false;
        QTest::newRow("disabled and busy") << false << true << false;
    }

    void button()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, busy);
        QFETCH(bool, takesTouch);

        QQuickItem* button = load(QByteArrayLiteral(
            "import QtQuick 2.15\n"
            "import \"components\"\n"
            "PanelButton { text: \"Start\"; icon: \"cooking\"; width: 300 }\n"));
        QVERIFY(button);
        button->setEnabled(enabled);
        button->setProperty("busy", busy);
        QVERIFY(button->height() >= 64);
        QVERIFY(!scene->render().isNull());
        QSignalSpy clicked(button, SIGNAL(clicked()));

        const QPoint centre = button->mapToScene(QPointF(150, button->height() / 2)).toPoint();
        QTest::mousePress(scene->window(), Qt::LeftButton, {}, centre);
        QCOMPARE(button->property("pressed").toBool(), takesTouch);
        QTest::mouseRelease(scene->window(), Qt::LeftButton, {}, centre);
        QCOMPARE(button->property("pressed").toBool(), false);
        QCOMPARE(clicked.count(), takesTouch ? 1 : 0);
    }

    void dialog_data()
    {
        QTest::addColumn<QString>("target"); // objectName of what is touched
        QTest::addColumn<int>("touches");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("rejected");

        QTest::newRow("accept") << "acceptButton" << 1 << 1 << 0;
        QTest::newRow("reject") << "rejectButton" << 1 << 0 << 1;
        QTest::newRow("accept touched twice while fading") << "acceptButton" << 2 << 1 << 0;
        QTest::newRow("outside the card") << "" << 1 << 0 << 0;
    }

    void dialog()
    {
        QFETCH(QString, target);
        QFETCH(int, touches);
        QFETCH(int, accepted);
        QFETCH(int, rejected);

        QQuickItem* page = load(QByteArrayLiteral(
            "import QtQuick 2.15\n"
            "import \"components\"\n"
            "Item {\n"
            "    width: 480; height: 800\n"
            "    property int touchedBelow: 0\n"
            "    property alias dialog: dialog\n"
            "    MouseArea { anchors.fill: parent; onClicked: parent.touchedBelow++ }\n"
            "    PanelDialog { id: dialog; title: \"Descale now?\"; text: \"The oven is locked.\";\n"
            "                  rejectText: \"Later\" }\n"
            "}\n"));
        QVERIFY(page);
        auto* dialog = page->property("dialog").value<QQuickItem*>();
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QMetaObject::invokeMethod(dialog, "open");
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(dialog->opacity(), 1.0, StateWaitMs);
        QVERIFY(!scene->render().isNull());
        QSignalSpy acceptedSpy(dialog, SIGNAL(accepted()));
        QSignalSpy rejectedSpy(dialog, SIGNAL(rejected()));

        QPoint point(20, 20); // on the scrim, outside the card
        if (!target.isEmpty()) {
            auto* button = dialog->findChild<QQuickItem*>(target);
            QVERIFY(button);
            QVERIFY(button->isVisible());
            point = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        }
        for (int i = 0; i < touches; ++i)
            QTest::mouseClick(scene->window(), Qt::LeftButton, {}, point);

        QCOMPARE(acceptedSpy.count(), accepted);
        QCOMPARE(rejectedSpy.count(), rejected);
        QCOMPARE(dialog->property("opened").toBool(), target.isEmpty());
        QCOMPARE(page->property("touchedBelow").toInt(), 0);
        if (!target.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), StateWaitMs);
    }

    // Names from a cookbook file, a board's file name, a peer's message: shown
    // as the characters they are, never as markup or a picture.
    void textFromOutside_data()
    {
        QTest::addColumn<QByteArray>("qml");

        QTest::newRow("page title") << QByteArray("PageHeader { width: 480; title: outside }");
        QTest::newRow("button") << QByteArray("PanelButton { width: 480; text: outside }");
        QTest::newRow("dialog") << QByteArray("PanelDialog { title: outside; text: outside; opened: true }");
        QTest::newRow("banner") << QByteArray("WarningBanner { message: outside }");
        QTest::newRow("recipe tile") << QByteArray("CookbookTile { width: 240; height: 300; name: outside }");
        QTest::newRow("configuration row") << QByteArray("ConfigRow { width: 480; label: outside; value: outside }");
    }

    void textFromOutside()
    {
        QFETCH(QByteArray, qml);
        const QString markup = QStringLiteral("<b>Soup</b><img src=\"file:///etc/oven.png\"> &amp; <font size=7>x</font>");
        QQuickItem* page = load("import QtQuick 2.15\nimport \"components\"\nimport \"cookbook\"\n"
                                "import \"ovenconfig\"\n"
                                "Item { width: 480; height: 800; property string outside\n" + qml + " }\n",
                                {{QStringLiteral("outside"), markup}});
        QVERIFY(page);
        QVERIFY(!scene->render().isNull());
        int found = 0;
        for (QQuickItem* item : QmlTestSupport::allItems(page)) {
            if (!item->inherits("QQuickText") || item->property("text").toString() != markup)
                continue;
            ++found;
            QCOMPARE(item->property("textFormat").toInt(), 0); // Text.PlainText
        }
        QVERIFY(found > 0);
    }

    // A message under the code display takes no room of the keys: they stay
    // where they were, also for a message of two lines.
    void codePadKeysStay_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("one line") << QStringLiteral("Wrong code. Try again.");
        QTest::newRow("two lines") << QStringLiteral("This code does not open this screen. Ask the kitchen manager.");
    }

    void codePadKeysStay()
    {
        QFETCH(QString, message);
        QQuickItem* page = load("import QtQuick 2.15\nimport \"password\"\n"
                                "Item { width: 480; height: 800; property alias pad: pad; CodePad { id: pad } }\n");
        QVERIFY(page);
        auto* pad = page->property("pad").value<QQuickItem*>();
        QVERIFY(QMetaObject::invokeMethod(pad, "ask"));
        QVERIFY(!scene->render().isNull());
        const auto places = [&] {
            QList<QPointF> points;
            for (const char* key : {"key1", "key5", "key0", "acceptButton"})
                points << QmlTestSupport::findVisibleItem(pad, QLatin1String(key))->mapToScene(QPointF(0, 0));
            return points;
        };
        const QList<QPointF> before = places();
        QVERIFY(QMetaObject::invokeMethod(pad, "fail", Q_ARG(QVariant, message)));
        QVERIFY(!scene->render().isNull());
        QCOMPARE(places(), before);
        QVERIFY(LayoutCheck::problems(page).isEmpty());
    }

    // The videos page says that there are none rather than showing nothing.
    void emptyVideos()
    {
        QQuickItem* page = scene->loadPage(QUrl(QStringLiteral("qrc:/settings/MoviesPage.qml")));
        QVERIFY(page);
        QVERIFY(!scene->render().isNull());
        QVERIFY(scene->findVisible(QStringLiteral("noMovies")));
    }

    // A bar of buttons in a grid that has just got its size, as a page just
    // shown: a touch reaches the button it is meant for, not the place the
    // button had before the grid laid it out. In a window that has stopped
    // drawing the grid never lays the bar out anew: the touch is not made
    // where the button stood before, and the test that asked for it fails.
    void tapOnceLaidOut_data()
    {
        QTest::addColumn<bool>("drawing");
        QTest::newRow("laid out") << true;
        QTest::newRow("never laid out") << false;
    }

    void tapOnceLaidOut()
    {
        QFETCH(bool, drawing);
        QQuickItem* page = load(QByteArrayLiteral(
            "import QtQuick 2.15\n"
            "import \"components\"\n"
            "Item { width: 800; height: 200; property real w: 0\n"
            "  Grid { id: bar; objectName: \"bar\"; width: parent.w; height: 80; columns: 3; spacing: 4\n"
            "    readonly property real side: (width - 2 * spacing) * 0.3\n"
            "    PanelButton { objectName: \"steps\"; width: bar.side; height: 80; text: \"Steps\" }\n"
            "    PanelButton { objectName: \"start\"; width: bar.width - 2 * bar.spacing - 2 * bar.side; height: 80;\n"
            "                  text: \"Start\" }\n"
            "    PanelButton { objectName: \"timers\"; width: bar.side; height: 80; text: \"Timers\" } } }\n"));
        QVERIFY(page);
        QVERIFY(!scene->render().isNull());
        QQuickItem* target = QmlTestSupport::findItem(page, QStringLiteral("start"));
        QSignalSpy steps(QmlTestSupport::findItem(page, QStringLiteral("steps")), SIGNAL(clicked()));
        QSignalSpy start(target, SIGNAL(clicked()));
        QSignalSpy timers(QmlTestSupport::findItem(page, QStringLiteral("timers")), SIGNAL(clicked()));

        if (drawing) {
            page->setProperty("w", 780);
            QVERIFY(QmlTestSupport::tap(scene->window(), target));
            QCOMPARE(start.count(), 1);
            QCOMPARE(steps.count() + timers.count(), 0);
            return;
        }
        scene->window()->hide();
        const qreal before = target->x();
        page->setProperty("w", 780);
        QEXPECT_FAIL("never laid out", "the tap fails the test: the bar around its button is never laid out",
                     Continue);
        const bool tapped = QmlTestSupport::tap(scene->window(), target, 300);
        // The tap's failure was the one expected. Had it touched without
        // failing, this check would pass while that failure is still expected,
        // and fail the test as an unexpected pass: the button still stands
        // where it stood before.
        QCOMPARE(target->x(), before);
        QVERIFY2(!tapped, "touched, though the bar was never laid out");
        QCOMPARE(steps.count() + start.count() + timers.count(), 0);
    }

    // Laid out anew at every width of a range, narrower and wider, with the
    // error button coming and going at each: what a component binds settles
    // without a loop. A header title that may break (two words, a soft
    // hyphen) beside the clock; a button label that wraps, narrowed to
    // nothing.
    void settlesWithoutLoop_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");

        const QByteArray header = "PageHeader { width: page.w; backVisible: true; title: \"%1\"\n"
                                  "  PanelButton { width: 72; height: 72; flat: true; icon: \"home\" }\n"
                                  "  PanelButton { height: 72; flat: true; text: \"Sichern\" } }\n";
        QTest::newRow("header, two words") << QByteArray(header).replace("%1", "Apple pie") << 380 << 640;
        QTest::newRow("header, a soft hyphen") << QByteArray(header).replace("%1", "Ga\u00adren") << 380 << 640;
        QTest::newRow("header, a long word with a soft hyphen")
            << QByteArray(header).replace("%1", "Einstel\u00adlungen") << 380 << 800;
        QTest::newRow("button that wraps")
            << QByteArray("PanelButton { width: page.w; height: 72; wraps: true; icon: \"quickstart\";\n"
                          "  text: \"자동 조리\" }\n")
            << 0 << 240;
    }

    void settlesWithoutLoop()
    {
        QFETCH(QByteArray, qml);
        QFETCH(int, from);
        QFETCH(int, to);
        QQmlComponent errorsComponent(scene->engine());
        errorsComponent.setData("import QtQuick 2.15\n"
                                "QtObject { property bool errorPresent; property bool unacknowledgedErrorPresent\n"
                                "           signal showErrorScreenClicked() }\n",
                                QUrl(QStringLiteral("qrc:/FakeErrors.qml")));
        QObject* errors = errorsComponent.create();
        QVERIFY2(errors, qPrintable(errorsComponent.errorString()));
        errors->setParent(scene->engine());
        scene->engine()->rootContext()->setContextProperty(QStringLiteral("errorHandlerViewController"), errors);
        QQuickItem* page = load("import QtQuick 2.15\nimport \"components\"\n"
                                "Item { id: page; width: 800; height: 800; property real w\n" + qml + "}\n",
                                {{QStringLiteral("w"), to}});
        QVERIFY(page);
        QVERIFY(!scene->render().isNull());
        // Narrower, then wider again: whether a loop shows depends on the
        // width before.
        for (int step = 0; step <= 2 * (to - from); ++step) {
            page->setProperty("w", step <= to - from ? to - step : 2 * from - to + step);
            for (bool present : {true, false})
                errors->setProperty("errorPresent", present);
        }
        QVERIFY(!scene->render().isNull());
        QMLTEST_VERIFY_NO_WARNINGS();
    }

    // What the layout check finds, each fault on its own.
    void layoutCheck_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QString>("found"); // empty: nothing

        const QByteArray plain = "textFormat: Text.PlainText; ";
        QTest::newRow("fits") << "Text { " + plain + "text: \"Fan error\" }" << QString();
        QTest::newRow("elided") << "Text { " + plain + "width: 60; elide: Text.ElideRight; text: \"Boiler heating error\" }"
                                << QStringLiteral("is cut off");
        QTest::newRow("too wide") << "Text { " + plain + "width: 60; text: \"Boiler heating error\" }"
                                  << QStringLiteral("wider than its item");
        QTest::newRow("too tall") << "Text { " + plain + "width: 60; height: 20; wrapMode: Text.Wrap; "
                                     "text: \"Boiler heating error\" }"
                                  << QStringLiteral("taller than its item");
        QTest::newRow("markup possible") << QByteArray("Text { text: \"Fan error\" }")
                                         << QStringLiteral("may show markup");
        QTest::newRow("beyond the panel") << "Text { " + plain + "y: 790; text: \"Fan error\" }"
                                          << QStringLiteral("outside the panel");
        QTest::newRow("beyond a button")
            << QByteArray("PanelButton { width: 100; height: 40; Text { textFormat: Text.PlainText; y: 50; "
                          "text: \"Fan error\" } }")
            << QStringLiteral("outside its button");
        QTest::newRow("clipped") << "Item { clip: true; width: 100; height: 20; Text { " + plain
                                        + "y: 30; text: \"Fan\" } }"
                                 << QStringLiteral("clipped by");
        QTest::newRow("cannot scroll")
            << QByteArray("Flickable { width: 200; height: 100; contentHeight: 300; interactive: false }")
            << QStringLiteral("cannot scroll");
        QTest::newRow("scrolls without a hint")
            << QByteArray("Flickable { width: 200; height: 100; contentHeight: 300 }")
            << QStringLiteral("does not show that more follows");
        QTest::newRow("scrolls with a hint")
            << QByteArray("Item { width: 200; height: 100; Flickable { id: list; anchors.fill: parent; "
                          "contentHeight: 300; MouseArea { width: 10; height: 300 } } ScrollHint { flickable: list } }")
            << QString();
        QTest::newRow("past the end of a list")
            << QByteArray("Flickable { width: 200; height: 100; contentHeight: 50; "
                          "MouseArea { y: 120; width: 10; height: 10 } }")
            << QStringLiteral("past the end of its list");
    }

    void layoutCheck()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QString, found);
        QQuickItem* page = load("import QtQuick 2.15\nimport \"components\"\n"
                                "Item { width: 480; height: 800\n" + qml + " }\n");
        QVERIFY(page);
        QVERIFY(!scene->render().isNull());
        const QStringList problems = LayoutCheck::problems(page);
        if (found.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.first().contains(found), qPrintable(problems.first()));
        }
    }

private:
    // Creates the item as if it were a file beside Main.qml in the resources.
    QQuickItem* load(const QByteArray& qml, const QVariantMap& properties = {})
    {
        return scene->loadData(qml, QUrl(QStringLiteral("qrc:/ComponentTest.qml")), properties);
    }

    std::unique_ptr<QmlScene> scene;
};

KAVREL_TEST_MAIN(TestComponents)
#include "tst_components.moc"
