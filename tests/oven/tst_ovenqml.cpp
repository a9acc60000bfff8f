// The oven's QML pieces on their real controllers: the debug panel starts and
// stops its controller's refresh as it is expanded and collapsed and shows
// nothing new while collapsed; the demo door switch toggles the fake board's
// door and shows it.

#include "BoardRig.h"
#include "FakeConfigManager.h"
#include "FakeShutdownManager.h"
#include "ManualTimer.h"
#include "QmlScene.h"
#include "RecordingLink.h"
#include "TestRegistry.h"
#include "app/DebugPanelViewController.h"
#include "app/DummyViewController.h"
#include "oven/OvenImplementation.h"

#include <QQuickItem>
#include <QTimer>

#include <memory>

// Loads a QML page into a scene together with a C++ controller, clicks its items, then reads the
// item properties and the controller or board behind them. init() shows a new scene for each test,
// and cleanup() destroys it before looking for QML warnings, so those raised during teardown count
// as well. The tests play inputs and timer ticks by hand and expect each result as soon as the
// call returns.
class TestOvenQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }

    void init()
    {
        m_scene = std::make_unique<QmlScene>();
        QVERIFY(m_scene->show());
    }

    void cleanup()
    {
        m_scene.reset();
        QMLTEST_VERIFY_NO_WARNINGS();
    }

    void debugPanelRefreshesWhileExpanded()
    {
        RecordingLink link;
        FakeConfigManager config;
        FakeShutdownManager shutdown;
        OvenImplementation oven(config, link, shutdown, new ManualTimer);
        DebugPanelViewController panel(oven);
        // The timer is reached as a QObject child of the panel, so it must stay parented there for
        // the test to drive the refresh.
        auto* refreshTimer = panel.findChild<QTimer*>();
        QVERIFY(refreshTimer);

        // Sent before the page is loaded, so the first expansion has to show a reading the oven
        // already holds. Word 11 is in hundredths of a kelvin: 29315 - 27315 = 2000, shown as
        // 20.0.
        SibAdapter::Inputs inputs;
        inputs.setDoorClosed();
        inputs.setWord(11, 29315);
        emit link.inputsReceived(inputs);

        QQuickItem* page = load(QStringLiteral("qrc:/oven/DebugPanel.qml"), "panel", &panel);
        QVERIFY(page);
        auto* readouts = page->findChild<QQuickItem*>(QStringLiteral("debugPanelReadouts"));
        auto* chamber = page->findChild<QQuickItem*>(QStringLiteral("chamber"));
        QVERIFY(readouts && chamber);
        QVERIFY(!readouts->isVisible());
        QVERIFY(!panel.isRunning());

        click(QStringLiteral("debugPanelToggle"));
        QVERIFY(panel.isRunning());
        QVERIFY(readouts->isVisible());
        // No timeout has been played yet, so expanding must itself bring the readouts up to date.
        QCOMPARE(chamber->property("value").toString(), QString::fromUtf8("20.0 \u00b0C"));

        inputs.setWord(11, 30315);
        emit link.inputsReceived(inputs);
        // QTimer::timeout is a private signal that cannot be emitted from here, so it is invoked
        // by name.
        QVERIFY(QMetaObject::invokeMethod(refreshTimer, "timeout")); // the next second
        QCOMPARE(chamber->property("value").toString(), QString::fromUtf8("30.0 \u00b0C"));
        QVERIFY(!m_scene->render().isNull());

        click(QStringLiteral("debugPanelToggle"));
        QVERIFY(!panel.isRunning());
        QVERIFY(!readouts->isVisible());
        // This would read 40.0 if it were shown; the collapsed panel has to keep 30.0.
        inputs.setWord(11, 31315);
        emit link.inputsReceived(inputs);
        QCOMPARE(chamber->property("value").toString(), QString::fromUtf8("30.0 \u00b0C"));

        // Expanded again so that the unload meets a running refresh; on a collapsed panel the last
        // check would hold anyway.
        click(QStringLiteral("debugPanelToggle"));
        m_scene->unload(); // a page closed while expanded stops the refresh
        QVERIFY(!panel.isRunning());
    }

    void demoDoorSwitchTogglesTheBoard()
    {
        FakeBoard board;
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        // The controller gets only the board's endpoint, so the register checks below show that
        // its requests arrived.
        DummyViewController door(board.doorEndpoint().toStdString());

        QQuickItem* strip = load(QStringLiteral("qrc:/oven/DemoDoorSwitch.qml"), "controller", &door);
        QVERIFY(strip);
        QCOMPARE(strip->height(), 24.0);
        auto* text = strip->findChild<QQuickItem*>(QStringLiteral("doorText"));
        QVERIFY(text);
        // As wide as its text, so no language's words are cut off.
        QVERIFY(strip->width() > text->property("implicitWidth").toReal());
        QCOMPARE(text->property("text").toString(), QStringLiteral("Door Closed!"));

        // mouseClick() takes window coordinates, so the centre is mapped from the item to the
        // scene first.
        const QPoint centre = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2)).toPoint();
        QTest::mouseClick(m_scene->window(), Qt::LeftButton, {}, centre);
        QCOMPARE(text->property("text").toString(), QStringLiteral("Door Open!"));
        // Bit 0 alone means open and bit 1 alone closed; a toggle has to change both.
        QCOMPARE(board.registerValue(BoardRig::DigitalInputs1), 0x0001);

        QTest::mouseClick(m_scene->window(), Qt::LeftButton, {}, centre);
        QCOMPARE(text->property("text").toString(), QStringLiteral("Door Closed!"));
        QCOMPARE(board.registerValue(BoardRig::DigitalInputs1), 0x0002);
        QVERIFY(!m_scene->render().isNull());
    }

private:
    QQuickItem* load(const QString& url, const char* property, QObject* controller)
    {
        return m_scene->load(QUrl(url), {{QLatin1String(property), QVariant::fromValue(controller)}});
    }

    void click(const QString& objectName)
    {
        auto* item = m_scene->root()->findChild<QQuickItem*>(objectName);
        // QVERIFY returns from this helper only: a missing item marks the test as failed, but the
        // caller carries on.
        QVERIFY(item);
        QmlTestSupport::tap(m_scene->window(), item);
    }

    // Set only between init() and cleanup(); load() and click() rely on it.
    std::unique_ptr<QmlScene> m_scene;
};

KAVREL_TEST_MAIN(TestOvenQml)
#include "tst_ovenqml.moc"
