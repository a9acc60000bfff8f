// The oven's QML pieces on their real controllers: the debug panel starts and
// stops its controller's refresh as it is expanded and collapsed and shows
// nothing new while collapsed; the demo door switch toggles the fake board's
// door and shows it.

#include "BoardRig.h"
#include "FakeConfigManager.h"
#include "FakeShutdownManager.h"
#include "ManualTimer.h"
#include "../qml/QmlTestSupport.h"
#include "RecordingLink.h"
#include "app/DebugPanelViewController.h"
#include "app/DummyViewController.h"
#include "oven/OvenImplementation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace QmlTestSupport;

class TestOvenQml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useSoftwareRendering();
        collectWarnings();
    }

    void init()
    {
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(480, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        delete m_scene;
        m_scene = nullptr;
        m_window.reset();
        const QStringList warnings = takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void debugPanelRefreshesWhileExpanded()
    {
        RecordingLink link;
        FakeConfigManager config;
        FakeShutdownManager shutdown;
        OvenImplementation oven(config, link, shutdown, new ManualTimer);
        DebugPanelViewController panel(oven);
        auto* refreshTimer = panel.findChild<QTimer*>();
        QVERIFY(refreshTimer);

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
        QCOMPARE(chamber->property("value").toString(), QString::fromUtf8("20.0 \u00b0C"));

        inputs.setWord(11, 30315);
        emit link.inputsReceived(inputs);
        QVERIFY(QMetaObject::invokeMethod(refreshTimer, "timeout")); // the next second
        QCOMPARE(chamber->property("value").toString(), QString::fromUtf8("30.0 \u00b0C"));
        QVERIFY(!renderFrame(m_window.get()).isNull());

        click(QStringLiteral("debugPanelToggle"));
        QVERIFY(!panel.isRunning());
        QVERIFY(!readouts->isVisible());
        inputs.setWord(11, 31315);
        emit link.inputsReceived(inputs);
        QCOMPARE(chamber->property("value").toString(), QString::fromUtf8("30.0 \u00b0C"));

        click(QStringLiteral("debugPanelToggle"));
        delete m_scene; // a page closed while expanded stops the refresh
        m_scene = nullptr;
        QVERIFY(!panel.isRunning());
    }

    void demoDoorSwitchTogglesTheBoard()
    {
        FakeBoard board;
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        DummyViewController door(board.doorEndpoint().toStdString());

        QQuickItem* strip = load(QStringLiteral("qrc:/oven/DemoDoorSwitch.qml"), "controller", &door);
        QVERIFY(strip);
        QCOMPARE(strip->width(), 128.0);
        QCOMPARE(strip->height(), 24.0);
        auto* text = strip->findChild<QQuickItem*>(QStringLiteral("doorText"));
        QVERIFY(text);
        QCOMPARE(text->property("text").toString(), QStringLiteral("Door Closed!"));

        const QPoint centre = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2)).toPoint();
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
        QCOMPARE(text->property("text").toString(), QStringLiteral("Door Open!"));
        QCOMPARE(board.registerValue(BoardRig::DigitalInputs1), 0x0001);

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
        QCOMPARE(text->property("text").toString(), QStringLiteral("Door Closed!"));
        QCOMPARE(board.registerValue(BoardRig::DigitalInputs1), 0x0002);
        QVERIFY(!renderFrame(m_window.get()).isNull());
    }

private:
    QQuickItem* load(const QString& url, const char* property, QObject* controller)
    {
        QQmlComponent component(&m_engine, QUrl(url));
        if (!component.isReady()) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        m_scene = qobject_cast<QQuickItem*>(component.beginCreate(m_engine.rootContext()));
        if (!m_scene)
            return nullptr;
        m_scene->setProperty(property, QVariant::fromValue(controller));
        component.completeCreate();
        m_scene->setParentItem(m_window->contentItem());
        return m_scene;
    }

    void click(const QString& objectName)
    {
        auto* item = m_scene->findChild<QQuickItem*>(objectName);
        QVERIFY(item);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_scene = nullptr;
};

QTEST_MAIN(TestOvenQml)
#include "tst_ovenqml.moc"
