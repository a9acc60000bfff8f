// Shared components: the button's pressed, disabled and busy states, and the
// modal dialog's answers.
#include "QmlScene.h"

#include <QQuickItem>
#include <QtTest>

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
        QTRY_COMPARE(dialog->opacity(), 1.0);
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
            QTRY_VERIFY(!dialog->isVisible());
    }

private:
    // Creates the item as if it were a file beside Main.qml in the resources.
    QQuickItem* load(const QByteArray& qml)
    {
        return scene->loadData(qml, QUrl(QStringLiteral("qrc:/ComponentTest.qml")));
    }

    std::unique_ptr<QmlScene> scene;
};

QTEST_MAIN(TestComponents)
#include "tst_components.moc"
