// The tunables page and the oven configuration page: they load offscreen
// without a QML warning, with and without their controller, show the values
// the controller holds, and the configuration page saves when it goes.

#include "../qml/QmlTestSupport.h"
#include "ManualTimer.h"
#include "RecordingLink.h"
#include "core/UserManager.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/OvenConfigViewController.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using namespace QmlTestSupport;

class TestOvenConfigPages : public QObject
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
        link.boardConfig = SibAdapter::OvenConfig();
        link.boardConfig.setValueByIndex(33, 0x0005); // electric, boiler
        link.boardTunables = SibAdapter::TunablesBlock();
        link.boardTunables.setValueByIndex(7, 10);
        link.boardTunables.setValueByIndex(26, 65531);
        link.calls.clear();
        link.answer = true;
        manager = std::make_unique<OvenConfigManagerImplementation>(&link, false, nullptr, new ManualTimer);
        manager->request();
        link.calls.clear();
        controller = std::make_unique<OvenConfigViewController>(manager.get());
        controller->setUserManager(&users);
        users.setSecurityLevel(UserManager::Service);
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(480, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    void cleanup()
    {
        delete page;
        page = nullptr;
        window.reset();
        engine.reset();
        controller.reset();
        manager.reset();
        const QStringList warnings = takeWarnings();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void pagesLoad_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("withController");
        QTest::newRow("tunables") << "TunablesPage.qml" << true;
        QTest::newRow("tunables, no controller") << "TunablesPage.qml" << false;
        QTest::newRow("configuration") << "OvenConfigPage.qml" << true;
        QTest::newRow("configuration, no controller") << "OvenConfigPage.qml" << false;
    }

    void pagesLoad()
    {
        QFETCH(QString, file);
        QFETCH(bool, withController);
        QVERIFY(load(file, withController));
        QVERIFY(!renderFrame(window.get()).isNull());
        QVERIFY(!visibleItemsOf(page, "QQuickText").isEmpty());
    }

    void tunablesPageShowsAGroupOnTouch()
    {
        QVERIFY(load(QStringLiteral("TunablesPage.qml"), true));
        renderFrame(window.get());
        QVERIFY(!item(QStringLiteral("parameter_ctcOffset1")));
        QQuickItem* group = item(QStringLiteral("group_Calibration"));
        QVERIFY(group);
        click(group);
        renderFrame(window.get());
        QQuickItem* row = item(QStringLiteral("parameter_ctcOffset1"));
        QVERIFY(row);
        // Signed: the number, not the register bits.
        QCOMPARE(row->property("text").toString(), QStringLiteral("ctcOffset1 = -5 (-800 - 800, default = 0)"));
        QVERIFY(item(QStringLiteral("parameter_sousVideOffset")));

        // A new read while the group is open: the list follows the new models.
        link.boardTunables.setValueByIndex(26, 3);
        manager->request();
        renderFrame(window.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        renderFrame(window.get());
        click(item(QStringLiteral("group_Calibration")));
        renderFrame(window.get());
        QCOMPARE(item(QStringLiteral("parameter_ctcOffset1"))->property("text").toString(),
                 QStringLiteral("ctcOffset1 = 3 (-800 - 800, default = 0)"));

        click(item(QStringLiteral("group_Calibration")));
        renderFrame(window.get());
        QVERIFY(!item(QStringLiteral("parameter_ctcOffset1")));
    }

    void configurationPageEditsAndSavesWhenItGoes()
    {
        QVERIFY(load(QStringLiteral("OvenConfigPage.qml"), true));
        QVERIFY(controller->isInScreen());
        renderFrame(window.get());
        QQuickItem* heating = item(QStringLiteral("heatingRow"));
        QVERIFY(heating);
        QQuickItem* button = heating->findChild<QQuickItem*>(QStringLiteral("valueButton"));
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), QStringLiteral("Electric"));
        click(button);
        QVERIFY(manager->getOvenConfig().isGas());
        QCOMPARE(button->property("text").toString(), QStringLiteral("Gas"));
        QVERIFY(link.calls.isEmpty());

        delete page;
        page = nullptr;
        QVERIFY(!controller->isInScreen());
        QCOMPARE(link.calls, QStringList({"sendOvenConfig", "requestOvenConfiguration", "requestTunables"}));
        QVERIFY(link.boardConfig.isGas());
    }

    void configurationPageRefusedBelowService()
    {
        users.setSecurityLevel(UserManager::Manager);
        QVERIFY(load(QStringLiteral("OvenConfigPage.qml"), true));
        renderFrame(window.get());
        QQuickItem* button = item(QStringLiteral("heatingRow"))->findChild<QQuickItem*>(QStringLiteral("valueButton"));
        click(button);
        QVERIFY(!manager->getOvenConfig().isGas());
        delete page;
        page = nullptr;
        QVERIFY(link.calls.isEmpty());
    }

private:
    bool load(const QString& file, bool withController)
    {
        if (withController)
            engine->rootContext()->setContextProperty(QStringLiteral("ovenConfigViewController"), controller.get());
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/ovenconfig/") + file));
        if (!component.isReady()) {
            qWarning("%s", qPrintable(component.errorString()));
            return false;
        }
        page = qobject_cast<QQuickItem*>(component.create());
        if (!page)
            return false;
        page->setParentItem(window->contentItem());
        page->setSize(QSizeF(480, 800));
        return true;
    }

    QQuickItem* item(const QString& name) const
    {
        for (QQuickItem* i : allItems(page)) {
            if (i->objectName() == name && i->isVisible())
                return i;
        }
        return nullptr;
    }

    void click(QQuickItem* target)
    {
        QVERIFY(target);
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre);
    }

    RecordingLink link;
    UserManager users{nullptr};
    std::unique_ptr<OvenConfigManagerImplementation> manager;
    std::unique_ptr<OvenConfigViewController> controller;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* page = nullptr;
};

QTEST_MAIN(TestOvenConfigPages)
#include "tst_ovenconfigpages.moc"
