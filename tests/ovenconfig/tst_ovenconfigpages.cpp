// The tunables page and the oven configuration page: they load offscreen
// without a QML warning, with and without their controller, show the values
// the controller holds, and the configuration page saves when it goes.

#include "ManualTimer.h"
#include "QmlScene.h"
#include "RecordingLink.h"
#include "TestRegistry.h"
#include "core/UserManager.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/OvenConfigViewController.h"

#include <QQmlContext>
#include <QQuickItem>

#include <memory>

using namespace QmlTestSupport;

// Loads the two QML pages offscreen and drives them by clicks against a real manager and view
// controller, with RecordingLink in the place of the board. Before each test init() fills the
// link's blocks, has the manager read them and shows a new scene; the test then loads its page and
// compares what it shows with what the manager and the link hold. Edits stay in the manager until
// the page is unloaded, which sends them to the link. The link and the user manager live through
// the whole run, so init() has to put their state back.
class TestOvenConfigPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }

    void init()
    {
        link.boardConfig = SibAdapter::OvenConfig();
        link.boardConfig.setValueByIndex(33, 0x0005); // electric, boiler
        link.boardTunables = SibAdapter::TunablesBlock();
        link.boardTunables.setValueByIndex(7, 10);
        // As a signed 16-bit word 65531 is 65531 - 65536 = -5, the number the page has to show.
        link.boardTunables.setValueByIndex(26, 65531);
        link.calls.clear();
        link.answerReads = true;
        manager = std::make_unique<OvenConfigManagerImplementation>(&link, false, nullptr, new ManualTimer);
        manager->request();
        // Drops the calls of this first read, so that a test sees just the calls its own steps
        // cause.
        link.calls.clear();
        controller = std::make_unique<OvenConfigViewController>(manager.get());
        controller->setUserManager(&users);
        // One test lowers the level to Manager and the user manager is kept between tests, so the
        // level is raised again here.
        users.setSecurityLevel(UserManager::Service);
        scene = std::make_unique<QmlScene>();
        QVERIFY(scene->show());
    }

    void cleanup()
    {
        // The page goes before the controller it binds to, and the controller before the manager
        // it was given. The warning check comes last so that warnings raised during the teardown
        // count too.
        scene.reset();
        controller.reset();
        manager.reset();
        QMLTEST_VERIFY_NO_WARNINGS();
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
        QVERIFY(!scene->render().isNull());
        QVERIFY(!QmlTestSupport::visibleItemsOf(scene->root(), "QQuickText").isEmpty());
    }

    void tunablesPageShowsAGroupOnTouch()
    {
        QVERIFY(load(QStringLiteral("TunablesPage.qml"), true));
        scene->render();
        // A closed group has no visible rows, so the lookup gives null until the click.
        QVERIFY(!item(QStringLiteral("parameter_ctcOffset1")));
        QQuickItem* group = item(QStringLiteral("group_Calibration"));
        QVERIFY(group);
        click(group);
        scene->render();
        QQuickItem* row = item(QStringLiteral("parameter_ctcOffset1"));
        QVERIFY(row);
        // Signed: the number, not the register bits.
        QCOMPARE(row->property("text").toString(), QStringLiteral("ctcOffset1 = -5 (-800 - 800, default = 0)"));
        QVERIFY(item(QStringLiteral("parameter_sousVideOffset")));

        // A new read while the group is open: the list follows the new models.
        link.boardTunables.setValueByIndex(26, 3);
        manager->request();
        scene->render();
        // The test does not return to the event loop here, so the deferred deletes are run by
        // hand. The render after it then draws the page without the replaced objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scene->render();
        // The read has left the group closed, so this click opens it and the next one closes it.
        click(item(QStringLiteral("group_Calibration")));
        scene->render();
        QCOMPARE(item(QStringLiteral("parameter_ctcOffset1"))->property("text").toString(),
                 QStringLiteral("ctcOffset1 = 3 (-800 - 800, default = 0)"));

        click(item(QStringLiteral("group_Calibration")));
        scene->render();
        QVERIFY(!item(QStringLiteral("parameter_ctcOffset1")));
    }

    void configurationPageEditsAndSavesWhenItGoes()
    {
        QVERIFY(load(QStringLiteral("OvenConfigPage.qml"), true));
        QVERIFY(controller->isInScreen());
        scene->render();
        QQuickItem* heating = item(QStringLiteral("heatingRow"));
        QVERIFY(heating);
        // Searched under its own row, so a button with the same object name in another row cannot
        // match.
        QQuickItem* button = heating->findChild<QQuickItem*>(QStringLiteral("valueButton"));
        QVERIFY(button);
        QCOMPARE(button->property("text").toString(), QStringLiteral("Electric"));
        click(button);
        QVERIFY(manager->getOvenConfig().isGas());
        QCOMPARE(button->property("text").toString(), QStringLiteral("Gas"));
        QVERIFY(link.calls.isEmpty());

        // Unloading the page is what triggers the save; up to here the board is still electric.
        scene->unload();
        QVERIFY(!controller->isInScreen());
        QCOMPARE(link.calls, QStringList({"sendTunables", "sendOvenConfig", "requestOvenConfiguration",
                                          "requestTunables"}));
        QVERIFY(link.boardConfig.isGas());
    }

    void configurationPageRefusedBelowService()
    {
        users.setSecurityLevel(UserManager::Manager);
        QVERIFY(load(QStringLiteral("OvenConfigPage.qml"), true));
        scene->render();
        QQuickItem* button = item(QStringLiteral("heatingRow"))->findChild<QQuickItem*>(QStringLiteral("valueButton"));
        click(button);
        QVERIFY(!manager->getOvenConfig().isGas());
        // The refused edit left nothing to save, so leaving the page must keep the board electric
        // as well.
        scene->unload();
        QVERIFY(!link.boardConfig.isGas());
    }

private:
    bool load(const QString& file, bool withController)
    {
        // Set before the page loads, so that its first bindings already find the controller.
        // Without this the name stays undefined in QML, which is what the rows without a
        // controller exercise.
        if (withController)
            scene->engine()->rootContext()->setContextProperty(QStringLiteral("ovenConfigViewController"),
                                                               controller.get());
        return scene->loadPage(QUrl(QStringLiteral("qrc:/ovenconfig/") + file)) != nullptr;
    }

    // Gives null when no visible item has the name; the tests rely on that to check that a row is
    // hidden.
    QQuickItem* item(const QString& name) const { return scene->findVisible(name); }

    void click(QQuickItem* target) { QVERIFY(scene->click(target)); }

    // The link and the users are declared before the objects that point to them, so they are
    // destroyed after them.
    RecordingLink link;
    UserManager users{nullptr};
    std::unique_ptr<OvenConfigManagerImplementation> manager;
    std::unique_ptr<OvenConfigViewController> controller;
    std::unique_ptr<QmlScene> scene;
};

KAVREL_TEST_MAIN(TestOvenConfigPages)
#include "tst_ovenconfigpages.moc"
