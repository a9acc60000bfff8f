// What the root QML shows of the notifications: the timed warning banner,
// the scheduled-cleaning reminder, and the service section's reset of the
// tunables, which asks first and announces itself on the banner.
#include "FakeControllers.h"
#include "StateWait.h"
#include "Panel.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"

#include "core/Q9ScreenSwitcher.h"

#include <QQuickItem>
#include <QQuickView>

using namespace QmlTestSupport;

namespace {

const QString mainUrl = Panel::mainUrl();
const QString serviceCode = QStringLiteral("730416");

} // namespace

class TestNotices : public QObject
{
    Q_OBJECT

private:
    QQuickItem* banner(const Panel& panel) const { return panel.any(QStringLiteral("warningBanner")); }
    QObject* bannerTimer(const Panel& panel) const
    {
        return panel.root()->findChild<QObject*>(QStringLiteral("bannerTimer"));
    }
    QString bannerText(const Panel& panel) const
    {
        return panel.any(QStringLiteral("bannerText"))->property("text").toString();
    }
    bool shown(const Panel& panel) const { return banner(panel)->property("shown").toBool(); }

    // Lets the time left run out now.
    void expire(const Panel& panel) const { bannerTimer(panel)->setProperty("interval", 1); }

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }

    void cleanup() { QMLTEST_VERIFY_NO_WARNINGS(); }

    // Without "notification" the panel loads quietly: no banner, no dialog.
    void withoutController()
    {
        Panel panel;
        QVERIFY(panel.load(mainUrl));
        QVERIFY(banner(panel));
        QVERIFY(!shown(panel));
        QVERIFY(!banner(panel)->isVisible());
        QVERIFY(!panel.opened(QStringLiteral("cleaningDialog")));
    }

    // A message shows across the top, over the page, for its time; a new one
    // replaces it and starts its own time; when the time runs out it goes.
    void banner()
    {
        FakeNotification notices;
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("notification"), &notices}}));

        emit notices.messageNotificationRequested(QStringLiteral("Time for a cleaning"), 3);
        QVERIFY(shown(panel));
        QVERIFY(banner(panel)->isVisible());
        QCOMPARE(bannerText(panel), QStringLiteral("Time for a cleaning"));
        QCOMPARE(bannerTimer(panel)->property("interval").toInt(), 3000);
        QVERIFY(bannerTimer(panel)->property("running").toBool());
        // At the top of the panel, over the page (and its dialogs).
        QQuickItem* page = panel.any(QStringLiteral("pageArea"));
        QVERIFY(banner(panel)->z() > page->z());
        QVERIFY(banner(panel)->z() > panel.any(QStringLiteral("cleaningDialog"))->z());
        const QPointF top = banner(panel)->mapToScene(QPointF(0, 0));
        QVERIFY(top.y() < 100);
        QVERIFY(banner(panel)->height() > 0);
        QCOMPARE(banner(panel)->width() + 2 * top.x(), 480.0);

        emit notices.messageNotificationRequested(QStringLiteral("This is your final warning"), 7);
        QVERIFY(shown(panel));
        QCOMPARE(bannerText(panel), QStringLiteral("This is your final warning"));
        QCOMPARE(bannerTimer(panel)->property("interval").toInt(), 7000);
        QVERIFY(bannerTimer(panel)->property("running").toBool());

        expire(panel);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(panel), StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!banner(panel)->isVisible(), StateWaitMs);

        // And again after it has gone.
        emit notices.messageNotificationRequested(QStringLiteral("Again"), 1);
        QVERIFY(shown(panel));
        QCOMPARE(bannerText(panel), QStringLiteral("Again"));
        QCOMPARE(bannerTimer(panel)->property("interval").toInt(), 1000);
    }

    // A message without text or without time shows nothing and takes down
    // the one shown.
    void bannerNothingToShow_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("timeout");
        QTest::newRow("no time") << "Check the water supply" << 0;
        QTest::newRow("negative time") << "Check the water supply" << -4;
        QTest::newRow("no text") << "" << 5;
    }

    void bannerNothingToShow()
    {
        QFETCH(QString, message);
        QFETCH(int, timeout);

        FakeNotification notices;
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("notification"), &notices}}));
        emit notices.messageNotificationRequested(message, timeout);
        QVERIFY(!shown(panel));

        emit notices.messageNotificationRequested(QStringLiteral("Door open"), 3);
        QVERIFY(shown(panel));
        emit notices.messageNotificationRequested(message, timeout);
        QVERIFY(!shown(panel));
        QVERIFY(!bannerTimer(panel)->property("running").toBool());
    }

    // The reminder opens at level 2 with a cancel button and at level 3
    // without; Start closes it, goes to the cleaning screen (the basic
    // variant's own one there) and starts the cleaning; Cancel only closes it.
    void cleaningDialog_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("basicVariant");
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("screen");

        const int main = Q9ScreenSwitcher::Main;
        QTest::newRow("reminder, start") << 2 << false << true << int(Q9ScreenSwitcher::Cleaning);
        QTest::newRow("reminder, cancel") << 2 << false << false << main;
        QTest::newRow("final warning, start") << 3 << false << true << int(Q9ScreenSwitcher::Cleaning);
        QTest::newRow("final warning, basic variant") << 3 << true << true << int(Q9ScreenSwitcher::BrevanteCleaning);
    }

    void cleaningDialog()
    {
        QFETCH(int, level);
        QFETCH(bool, basicVariant);
        QFETCH(bool, start);
        QFETCH(int, screen);

        FakeNotification notices;
        FakeConfigController config;
        config.model.basic = basicVariant;
        QSignalSpy started(&notices, &FakeNotification::startCleaning);
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("notification"), &notices},
                            {QStringLiteral("ovenConfigViewController"), &config}}));
        const QString dialog = QStringLiteral("cleaningDialog");
        QVERIFY(!panel.opened(dialog));

        notices.remind(level, QStringLiteral("Intensive cleaning"), QStringLiteral("22:30"));
        QVERIFY(panel.opened(dialog));
        QTRY_COMPARE_WITH_TIMEOUT(panel.any(dialog)->opacity(), 1.0, StateWaitMs);
        const QStringList texts = panel.visibleTexts(dialog);
        QVERIFY2(texts.contains(QStringLiteral("Intensive cleaning")), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("Scheduled for 22:30")), qPrintable(texts.join('|')));
        QCOMPARE(!!panel.item(QStringLiteral("rejectButton")), level < 3);
        QVERIFY(notices.setCalls == QList<int>{level});

        QVERIFY(panel.click(start ? QStringLiteral("acceptButton") : QStringLiteral("rejectButton")));
        QVERIFY(!panel.opened(dialog));
        QCOMPARE(notices.setCalls, (QList<int>{level, 0}));
        QCOMPARE(started.count(), start ? 1 : 0);
        QCOMPARE(panel.switcher.getScreen(), screen);
        QTRY_VERIFY_WITH_TIMEOUT(!panel.any(dialog)->isVisible(), StateWaitMs);
    }

    // The dialog follows the level: it loses its cancel button on the final
    // warning, a low level leaves it open, and 0 set elsewhere closes it.
    // A reminder raised before the panel shows opens with it.
    void cleaningDialogFollowsLevel()
    {
        FakeNotification notices;
        notices.remind(2, QStringLiteral("Quick rinse"), QStringLiteral("06:00"));
        Panel panel;
        QVERIFY(panel.load(mainUrl, {{QStringLiteral("notification"), &notices}}));
        const QString dialog = QStringLiteral("cleaningDialog");
        QVERIFY(panel.opened(dialog));
        QVERIFY(panel.item(QStringLiteral("rejectButton")));

        notices.setShowCleaningDialog(3);
        QVERIFY(panel.opened(dialog));
        QVERIFY(!panel.item(QStringLiteral("rejectButton")));
        notices.setShowCleaningDialog(1);
        QVERIFY(panel.opened(dialog));

        notices.setShowCleaningDialog(0);
        QVERIFY(!panel.opened(dialog));
        QCOMPARE(panel.switcher.getScreen(), int(Q9ScreenSwitcher::Main));
    }

    // The service section's reset asks first: confirmed, it requests the reset
    // once and says so on the banner for 5 s; cancelled, nothing happens.
    // Without the configuration controller the row is not available.
    void resetTunables_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("resets");

        QTest::newRow("confirmed") << true << true << 1;
        QTest::newRow("cancelled") << true << false << 0;
        QTest::newRow("no controller") << false << false << 0;
    }

    void resetTunables()
    {
        QFETCH(bool, controller);
        QFETCH(bool, confirm);
        QFETCH(int, resets);

        FakeNotification notices;
        FakeConfigController config;
        QSignalSpy requested(&config, &FakeConfigController::resetTunablesRequested);
        Panel panel;
        QList<QPair<QString, QObject*>> extra{{QStringLiteral("notification"), &notices}};
        if (controller)
            extra.append({QStringLiteral("ovenConfigViewController"), &config});
        QVERIFY(panel.load(mainUrl, extra));

        panel.controller.setScreen(Q9ScreenSwitcher::Service);
        QVERIFY(panel.padOpen());
        QVERIFY(panel.typeCode(serviceCode));
        QVERIFY(panel.click(QStringLiteral("acceptButton")));
        QCOMPARE(panel.pageName(), QStringLiteral("servicePage"));
        QTRY_VERIFY_WITH_TIMEOUT(!panel.item(QStringLiteral("accessPad")), StateWaitMs);

        const QString dialog = QStringLiteral("hubConfirmDialog");
        QQuickItem* row = panel.item(QStringLiteral("entry_resetTunables"));
        QVERIFY(row);
        QCOMPARE(row->isEnabled(), controller);
        if (!controller) {
            QVERIFY(!panel.click(row));
            QVERIFY(!panel.opened(dialog));
            return;
        }

        QVERIFY(panel.click(row));
        QVERIFY(panel.opened(dialog));
        QCOMPARE(requested.count(), 0);
        QVERIFY(!shown(panel));
        QVERIFY(panel.visibleTexts(dialog).contains(QStringLiteral("Reset Tunable Parameters")));
        QTRY_COMPARE_WITH_TIMEOUT(panel.any(dialog)->opacity(), 1.0, StateWaitMs);

        QVERIFY(panel.click(confirm ? QStringLiteral("acceptButton") : QStringLiteral("rejectButton")));
        QVERIFY(!panel.opened(dialog));
        QCOMPARE(requested.count(), resets);
        QCOMPARE(shown(panel), confirm);
        if (confirm) {
            QCOMPARE(bannerText(panel), QStringLiteral("Resetting Tunable Parameters to Defaults"));
            QCOMPARE(bannerTimer(panel)->property("interval").toInt(), 5000);
        }
        // The section stays where it was; nothing more is sent.
        QCOMPARE(panel.pageName(), QStringLiteral("servicePage"));
        QCOMPARE(panel.any(QStringLiteral("servicePage"))->property("openIndex").toInt(), -1);
        QTRY_VERIFY_WITH_TIMEOUT(!panel.any(dialog)->isVisible(), StateWaitMs);
        QCOMPARE(requested.count(), resets);
    }
};

KAVREL_TEST_MAIN(TestNotices)
#include "tst_notices.moc"
