// Screen switching and access codes of the panel, with the real user manager,
// screen switcher and password view controller exported as the program does:
// the page per screen, the home buttons, the code pad, the user button, the
// password page and the service section.
#include "FakeDemo.h"
#include "StateWait.h"
#include "Panel.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"

#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/UserManager.h"

#include <QFile>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <memory>

using namespace QmlTestSupport;

namespace {

const QString managerCode = QStringLiteral("2468");
const QString serviceCode = QStringLiteral("730416");

const QString mainUrl = Panel::mainUrl();

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }

    void cleanup() { QMLTEST_VERIFY_NO_WARNINGS(); }

    // Loading the panel makes the main screen current; the screen then picks
    // the page, and screens without a page of their own show the main page.
    void pagePerScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("page");

        QTest::newRow("main") << int(Q9ScreenSwitcher::Main) << "mainPage";
        QTest::newRow("service") << int(Q9ScreenSwitcher::Service) << "servicePage";
        QTest::newRow("shutdown") << int(Q9ScreenSwitcher::Shutdown) << "shutdownPage";
        QTest::newRow("no page yet") << int(Q9ScreenSwitcher::Help) << "mainPage";
        QTest::newRow("no screen") << -1 << "mainPage";
        QTest::newRow("unknown screen") << 99 << "mainPage";
    }

    void pagePerScreen()
    {
        QFETCH(int, screen);
        QFETCH(QString, page);

        Panel panel;
        QVERIFY(panel.load(mainUrl));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Main));
        QCOMPARE(panel.pageName(), QStringLiteral("mainPage"));

        panel.switcher.setScreen(Q9ScreenSwitcher::Shutdown);
        QCOMPARE(panel.pageName(), QStringLiteral("shutdownPage"));
        panel.switcher.setScreen(screen);
        QCOMPARE(panel.pageName(), page);
        QVERIFY(!panel.padOpen());
    }

    // Without a manager code every home button opens its screen at once. (The
    // cleaning button shows only with the cleaning controller: its test
    // lives with the cleaning pages.)
    void homeButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("screen");

        QTest::newRow("cooking") << "cookingButton" << int(Q9ScreenSwitcher::Cooking);
        QTest::newRow("cookbook") << "cookbookButton" << int(Q9ScreenSwitcher::Cookbook);
        QTest::newRow("settings") << "settingsButton" << int(Q9ScreenSwitcher::Settings);
    }

    void homeButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, screen);

        Panel panel;
        QVERIFY(panel.load(mainUrl));
        QVERIFY(panel.click(button));
        QCOMPARE(panel.switcher.getScreen(), screen);
        QVERIFY(!panel.padOpen());
        QCOMPARE(panel.users.getSecurityLevel(), int(UserManager::Manager));
    }

    // With a manager code, a screen above the current level opens the code
    // pad; the code decides.
    void codePad_data()
    {
        QTest::addColumn<QString>("button");   // home button, or empty: the screen below
        QTest::addColumn<int>("request");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("screen");       // afterwards
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("padOpen");
        QTest::addColumn<bool>("message");

        const int quickStart = Q9ScreenSwitcher::Sprindo;
        QTest::newRow("main, manager code") << "" << int(Q9ScreenSwitcher::Main) << managerCode
                                            << int(Q9ScreenSwitcher::Main) << 2 << false << false;
        QTest::newRow("main, service code") << "" << int(Q9ScreenSwitcher::Main) << serviceCode
                                            << int(Q9ScreenSwitcher::Main) << 2 << false << false;
        QTest::newRow("main, wrong code") << "" << int(Q9ScreenSwitcher::Main) << "1111"
                                          << quickStart << 1 << true << true;
        QTest::newRow("main, no code") << "" << int(Q9ScreenSwitcher::Main) << ""
                                       << quickStart << 1 << true << true;
        QTest::newRow("home button, manager code") << "homeButton" << -1 << managerCode
                                                   << int(Q9ScreenSwitcher::Main) << 2 << false << false;
        QTest::newRow("home button, wrong code") << "homeButton" << -1 << "24680"
                                                 << quickStart << 1 << true << true;
        // Right code, but below the screen's level: asked again, with a reason.
        QTest::newRow("service, manager code") << "" << int(Q9ScreenSwitcher::Service) << managerCode
                                               << quickStart << 2 << true << true;
        QTest::newRow("service, service code") << "" << int(Q9ScreenSwitcher::Service) << serviceCode
                                               << int(Q9ScreenSwitcher::Service) << 3 << false << false;
    }

    void codePad()
    {
        QFETCH(QString, button);
        QFETCH(int, request);
        QFETCH(QString, code);
        QFETCH(int, screen);
        QFETCH(int, level);
        QFETCH(bool, padOpen);
        QFETCH(bool, message);

        Panel panel(managerCode);
        QVERIFY(panel.load(mainUrl));
        // Quick start sets the clerk level; its page shows.
        emit panel.controller.setScreen(Q9ScreenSwitcher::Sprindo);
        QCOMPARE(panel.users.getSecurityLevel(), int(UserManager::Clerk));
        QVERIFY(!panel.padOpen());

        if (button.isEmpty())
            emit panel.controller.setScreen(request);
        else
            QVERIFY(panel.click(button));
        QVERIFY(panel.padOpen());
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Sprindo));
        QCOMPARE(panel.text(QStringLiteral("codeMessage")), QString());

        QVERIFY(panel.typeCode(code));
        QCOMPARE(panel.pad()->property("code").toString(), code);
        QVERIFY(panel.click(QStringLiteral("acceptButton")));

        QCOMPARE(panel.switcher.getScreen(), screen);
        QCOMPARE(panel.users.getSecurityLevel(), level);
        QCOMPARE(panel.padOpen(), padOpen);
        if (padOpen) {
            QTRY_VERIFY_WITH_TIMEOUT(panel.pad()->isVisible(), StateWaitMs);
            // Asked again with an empty entry.
            QCOMPARE(panel.pad()->property("code").toString(), QString());
            QCOMPARE(!panel.text(QStringLiteral("codeMessage")).isEmpty(), message);
        }
    }

    // Cancel leaves the screen and the level as they were; the pad can be
    // asked for again.
    void codePadCancel()
    {
        Panel panel(managerCode);
        QVERIFY(panel.load(mainUrl));
        emit panel.controller.setScreen(Q9ScreenSwitcher::Sprindo);
        QVERIFY(panel.click(QStringLiteral("homeButton")));
        QVERIFY(panel.padOpen());
        QVERIFY(panel.typeCode(QStringLiteral("24")));
        QVERIFY(panel.click(QStringLiteral("rejectButton")));
        QVERIFY(!panel.padOpen());
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Sprindo));
        QCOMPARE(panel.users.getSecurityLevel(), int(UserManager::Clerk));

        QTRY_VERIFY_WITH_TIMEOUT(!panel.pad()->isVisible(), StateWaitMs);
        QVERIFY(panel.click(QStringLiteral("homeButton")));
        QVERIFY(panel.padOpen());
        QCOMPARE(panel.pad()->property("code").toString(), QString());
        // Erase and clear keys edit the entry.
        QVERIFY(panel.typeCode(QStringLiteral("2499")));
        QVERIFY(panel.click(QStringLiteral("keyErase")));
        QCOMPARE(panel.pad()->property("code").toString(), QStringLiteral("249"));
        QVERIFY(panel.click(QStringLiteral("keyClear")));
        QCOMPARE(panel.pad()->property("code").toString(), QString());
    }

    // The header's user button logs in as another user without leaving the
    // page, and shows the level.
    void userButton_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("label");

        QTest::newRow("service") << serviceCode << 3 << "Service";
        QTest::newRow("developer") << "604293" << 4 << "Developer";
        QTest::newRow("manager") << managerCode << 2 << "Manager";
        QTest::newRow("wrong") << "1" << 2 << "Manager";
    }

    void userButton()
    {
        QFETCH(QString, code);
        QFETCH(int, level);
        QFETCH(QString, label);

        Panel panel(managerCode);
        QVERIFY(panel.load(mainUrl));
        QCOMPARE(panel.text(QStringLiteral("userLevel")), QStringLiteral("Manager"));
        QVERIFY(panel.click(QStringLiteral("userButton")));
        QVERIFY(panel.padOpen());
        QVERIFY(panel.typeCode(code));
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QCOMPARE(panel.users.getSecurityLevel(), level);
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Main));
        QCOMPARE(panel.text(QStringLiteral("userLevel")), label);
    }

    // The password page: the current code first when there is one, then the
    // new one twice; the manager's code changes only at the end.
    void passwordPage_data()
    {
        QTest::addColumn<QString>("oldCode");     // empty: no code yet
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("entries"); // one per confirmation
        QTest::addColumn<QString>("step");        // afterwards
        QTest::addColumn<QString>("codeAfter");   // empty: none
        QTest::addColumn<bool>("message");

        const QString newCode = QStringLiteral("1357");
        QTest::newRow("change") << managerCode << 2 << QStringList{managerCode, newCode, newCode}
                                << "done" << newCode << false;
        QTest::newRow("first code") << QString() << 2 << QStringList{newCode, newCode}
                                    << "done" << newCode << false;
        QTest::newRow("remove") << managerCode << 2 << QStringList{managerCode, "", ""}
                                << "done" << QString() << false;
        QTest::newRow("wrong current code") << managerCode << 2 << QStringList{"1111"}
                                            << "current" << managerCode << true;
        QTest::newRow("service code as current code") << managerCode << 3 << QStringList{serviceCode, newCode, newCode}
                                                      << "done" << newCode << false;
        QTest::newRow("codes differ") << managerCode << 2 << QStringList{managerCode, newCode, "1358"}
                                      << "new" << managerCode << true;
        QTest::newRow("first code at clerk level") << QString() << 1 << QStringList{newCode, newCode}
                                                   << "done" << newCode << false;
        QTest::newRow("refused below manager") << managerCode << 1 << QStringList{managerCode, newCode, newCode}
                                               << "current" << managerCode << true;
    }

    void passwordPage()
    {
        QFETCH(QString, oldCode);
        QFETCH(int, level);
        QFETCH(QStringList, entries);
        QFETCH(QString, step);
        QFETCH(QString, codeAfter);
        QFETCH(bool, message);

        Panel panel(oldCode);
        panel.users.setSecurityLevel(level);
        QVERIFY(panel.load(QStringLiteral("qrc:/password/PasswordPage.qml")));
        QCOMPARE(panel.root()->property("step").toString(),
                 oldCode.isEmpty() ? QStringLiteral("new") : QStringLiteral("current"));
        for (const QString& entry : entries) {
            QVERIFY(panel.typeCode(entry));
            QVERIFY(panel.click(QStringLiteral("confirmButton")));
        }
        QCOMPARE(panel.root()->property("step").toString(), step);
        QCOMPARE(!panel.text(QStringLiteral("codeMessage")).isEmpty(), message);
        QCOMPARE(panel.users.hasPassword(), !codeAfter.isEmpty());
        if (!codeAfter.isEmpty())
            QVERIFY(panel.users.checkPassword(codeAfter));

        if (step == QLatin1String("done")) {
            QSignalSpy finished(panel.root(), SIGNAL(finished()));
            QVERIFY(panel.click(QStringLiteral("confirmButton")));
            QCOMPARE(finished.count(), 1);
        }
    }

    // A change the user manager refuses after the page has taken the codes
    // (here: the level changed meanwhile, which drops the confirmation of the
    // current code) is reported, not shown as done; the old code stays.
    void passwordPageRefused_data()
    {
        QTest::addColumn<int>("levelMeanwhile");
        QTest::newRow("level dropped to staff") << int(UserManager::Clerk);
        QTest::newRow("logged in as service") << int(UserManager::Service);
    }

    void passwordPageRefused()
    {
        QFETCH(int, levelMeanwhile);

        Panel panel(managerCode);
        QVERIFY(panel.load(QStringLiteral("qrc:/password/PasswordPage.qml")));
        QSignalSpy refused(&panel.controller, &PasswordViewController::passwordChangeRefused);
        QVERIFY(panel.typeCode(managerCode));
        QVERIFY(panel.click(QStringLiteral("confirmButton")));
        QVERIFY(panel.typeCode(QStringLiteral("1357")));
        QVERIFY(panel.click(QStringLiteral("confirmButton")));
        panel.users.setSecurityLevel(levelMeanwhile);
        QVERIFY(panel.typeCode(QStringLiteral("1357")));
        QVERIFY(panel.click(QStringLiteral("confirmButton")));

        QCOMPARE(refused.count(), 1);
        QCOMPARE(panel.root()->property("step").toString(), QStringLiteral("current"));
        QVERIFY(!panel.text(QStringLiteral("codeMessage")).isEmpty());
        QVERIFY(panel.users.checkPassword(managerCode));
        QVERIFY(!panel.users.checkPassword(QStringLiteral("1357")));
    }

    // The service section lists its pages; a page this build lacks is shown
    // but cannot be opened. Back closes an open page, then leaves the section
    // for the settings screen.
    void serviceSection()
    {
        QObject sensors; // stands in for the sensor read-out's controller
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("dbgPanel"), &sensors}}));
        emit panel.controller.setScreen(Q9ScreenSwitcher::Service);
        QVERIFY(panel.padOpen());
        QVERIFY(panel.typeCode(serviceCode));
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QCOMPARE(panel.pageName(), QStringLiteral("servicePage"));
        QCOMPARE(panel.text(QStringLiteral("userLevel")), QStringLiteral("Service"));
        QTRY_VERIFY_WITH_TIMEOUT(!panel.pad()->isVisible(), StateWaitMs); // it takes every touch while it fades

        auto* area = panel.root()->findChild<QQuickItem*>(QStringLiteral("pageArea"));
        auto* hub = area->property("item").value<QQuickItem*>();
        // The built-in table loads, whichever of its pages exist.
        QVERIFY(hub->property("entries").toList().size() >= 3);

        QVariantList entries;
        entries << QVariantMap{{"name", "missing"}, {"title", "Missing page"}, {"detail", "Not here"},
                               {"source", "qrc:/nowhere/MissingPage.qml"}};
        entries << QVariantMap{{"name", "present"}, {"title", "Present page"}, {"detail", "Here"},
                               {"source", "qrc:/shutdown/ShutdownPage.qml"}};
        // A page with a header of its own, as the service pages have.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile own(dir.filePath(QStringLiteral("OwnHeaderPage.qml")));
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.write("import QtQuick 2.15\n"
                  "Rectangle { objectName: \"ownHeaderPage\"; signal backClicked()\n"
                  "            property QtObject panel; property bool expanded: false }\n");
        own.close();
        entries << QVariantMap{{"name", "own"}, {"title", "Own header"}, {"detail", "Here too"},
                               {"source", QUrl::fromLocalFile(own.fileName()).toString()},
                               {"controllers", QVariantMap{{"panel", "dbgPanel"}}},
                               {"properties", QVariantMap{{"expanded", true}}}};
        hub->setProperty("entries", entries);

        QVERIFY(panel.item(QStringLiteral("entry_missing")));
        QVERIFY(!panel.click(QStringLiteral("entry_missing")));
        QVERIFY(panel.click(QStringLiteral("entry_present")));
        QCOMPARE(hub->property("openIndex").toInt(), 1);
        auto* subPage = hub->findChild<QQuickItem*>(QStringLiteral("hubSubPage"));
        auto* shown = subPage->property("item").value<QQuickItem*>();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), QStringLiteral("shutdownPage"));
        QVERIFY(!panel.item(QStringLiteral("hubList")));

        QVERIFY(panel.click(QStringLiteral("backButton")));
        QCOMPARE(hub->property("openIndex").toInt(), -1);
        QVERIFY(!subPage->property("item").value<QQuickItem*>());
        QVERIFY(panel.item(QStringLiteral("hubList")));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Service));

        // The own header covers the section's; its back leaves the page.
        QVERIFY(panel.click(QStringLiteral("entry_own")));
        shown = subPage->property("item").value<QQuickItem*>();
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), QStringLiteral("ownHeaderPage"));
        QCOMPARE(shown->mapToScene(QPointF(0, 0)), QPointF(0, 0));
        QCOMPARE(shown->size(), QSizeF(480, 800));
        QCOMPARE(shown->property("panel").value<QObject*>(), &sensors);
        QCOMPARE(shown->property("expanded").toBool(), true);
        QVERIFY(QMetaObject::invokeMethod(shown, "backClicked"));
        QCOMPARE(hub->property("openIndex").toInt(), -1);
        QVERIFY(panel.item(QStringLiteral("hubList")));

        // Back from the section leads to the settings screen above it, and
        // from there home, whichever screen was shown before.
        QVERIFY(panel.click(QStringLiteral("backButton")));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Settings));
        QCOMPARE(panel.pageName(), QStringLiteral("settingsPage"));
        QVERIFY(panel.click(QStringLiteral("backButton")));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Main));
        QCOMPARE(panel.pageName(), QStringLiteral("mainPage"));
    }

    // The demo door switch shows the simulated door and reports touches. It
    // sits on the top edge, 24 high, and is as wide as its label, so no
    // label is cut in any language.
    void developerAids()
    {
        FakeDemo demo;
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("dummyViewController"), &demo}}));

        QQuickItem* door = panel.item(QStringLiteral("doorSwitch"));
        QVERIFY(door);
        QQuickItem* text = visibleItemsOf(door, "QQuickText").value(0);
        QVERIFY(text);
        const auto fits = [&] {
            return door->height() == 24 && door->mapToScene(QPointF(0, 0)).y() == 0
                && text->implicitWidth() > 0 && door->width() > text->implicitWidth();
        };
        QCOMPARE(text->property("text").toString(), QStringLiteral("Door Closed!"));
        QVERIFY(fits());
        QSignalSpy clicked(&demo, &FakeDemo::doorClicked);
        QVERIFY(panel.click(QStringLiteral("doorSwitch")));
        QCOMPARE(clicked.count(), 1);
        demo.open = true;
        emit demo.changed();
        QCOMPARE(text->property("text").toString(), QStringLiteral("Door Open!"));
        QVERIFY(fits());
    }

    // Not a check: pictures of the screens for a look, when asked for.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("KAVREL_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("KAVREL_SCREENSHOT_DIR not set");
        const auto save = [&](Panel& panel, const QString& name) {
            renderFrame(panel.view.get()); // canvases paint on the first frame
            QVERIFY(renderFrame(panel.view.get()).save(dir + QLatin1Char('/') + name));
        };

        Panel panel(managerCode);
        QVERIFY(panel.load(mainUrl));
        save(panel, QStringLiteral("main.png"));
        emit panel.controller.setScreen(Q9ScreenSwitcher::Sprindo);
        QVERIFY(panel.click(QStringLiteral("homeButton")));
        QTRY_COMPARE_WITH_TIMEOUT(panel.pad()->opacity(), 1.0, StateWaitMs);
        QVERIFY(panel.typeCode(QStringLiteral("123")));
        save(panel, QStringLiteral("codepad.png"));
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QVERIFY(panel.typeCode(QStringLiteral("12")));
        QTRY_COMPARE_WITH_TIMEOUT(panel.pad()->opacity(), 1.0, StateWaitMs);
        save(panel, QStringLiteral("codepad-wrong.png"));

        Panel service;
        QVERIFY(service.load(mainUrl));
        service.users.setSecurityLevel(UserManager::Service);
        emit service.controller.setScreen(Q9ScreenSwitcher::Service);
        save(service, QStringLiteral("service.png"));
        QVERIFY(service.click(QStringLiteral("entry_debugPanel")));
        save(service, QStringLiteral("service-sensors.png"));
        service.switcher.setScreen(Q9ScreenSwitcher::Settings);
        save(service, QStringLiteral("settings.png"));
        service.switcher.setScreen(Q9ScreenSwitcher::Shutdown);
        save(service, QStringLiteral("shutdown.png"));

        Panel password(managerCode);
        QVERIFY(password.load(QStringLiteral("qrc:/password/PasswordPage.qml")));
        QVERIFY(password.typeCode(QStringLiteral("1")));
        QVERIFY(password.click(QStringLiteral("confirmButton")));
        save(password, QStringLiteral("password.png"));
    }
};

KAVREL_TEST_MAIN(TestAccess)
#include "tst_access.moc"
