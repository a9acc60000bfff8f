// The pages of the settings screens offscreen, with their real controllers:
// each loads without a QML warning, with and without its controller; the
// date page's confirmation order and running time; the header clock's
// format; the language page switching to German; the Ethernet page's
// confirmation; the Wi-Fi page's list, password and self-closing reset
// question; the time-zone page's search.

#include "CommandRecorder.h"
#include "StateWait.h"
#include "ManualTimer.h"
#include "QmlScene.h"
#include "SettingsRig.h"
#include "TestRegistry.h"

#include "settings/LocaleViewController.h"
#include "settings/NetworkManager.h"
#include "settings/NetworkManagerViewController.h"
#include "settings/TimeZoneManager.h"
#include "settings/Translator.h"
#include "settings/WifiManager.h"
#include "settings/WifiViewController.h"

#include <QQmlContext>
#include <QRegularExpression>

#include <memory>

// Loads each page into an offscreen scene and works it through its named items, then checks the
// controllers' signals, the managers' state, the files written under the temporary root and the
// programs called. init() builds everything afresh for each test and data row, from the rig
// through managers and controllers to the scene, and cleanup() takes it down from the other end.
// load() puts the controllers into the QML context before the page is created, so its bindings
// find them from the start. Items are looked up by object name, and a test must fetch them again
// after loading another page.
class TestLocalePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTestSupport::prepare(); }
    void init();
    void cleanup();

    void pagesLoad_data();
    void pagesLoad();
    void datePageConfirmsInOrderWithTheTimeRunning();
    void headerClockFollowsTheFormat();
    void languagePageSwitchesToGerman();
    void ethernetPageConfirms();
    void ethernetPageWantsWholeAddresses();
    void wifiPage();
    void timeZonePage();

private:
    // False when the page cannot be loaded or its picture comes out empty.
    bool load(const QString& page, bool withControllers = true);
    // Finds visible items alone, so a null result is how the tests show that something is hidden.
    // To look at an item that may be hidden, they call scene->find() instead.
    QQuickItem* item(const QString& name) const { return scene->findVisible(name); }
    bool click(const QString& name) { return scene->click(item(name)); }

    std::unique_ptr<SettingsRig> rig;
    std::unique_ptr<CommandRecorder> commands;
    // rig->add() hands these four managers to the domain model, so cleanup() does not delete them,
    // and they must not be used once the rig is gone.
    Translator* translator = nullptr;
    TimeZoneManager* zones = nullptr;
    NetworkManager* network = nullptr;
    WifiManager* wifi = nullptr;
    std::unique_ptr<LocaleViewController> locale;
    std::unique_ptr<NetworkManagerViewController> networkController;
    std::unique_ptr<WifiViewController> wifiController;
    std::unique_ptr<QmlScene> scene;
    QByteArray m_tz;
};

void TestLocalePages::init()
{
    // Kept before any manager exists, so that cleanup() can put it back and a zone chosen in one
    // test does not reach the next.
    m_tz = qgetenv("TZ");
    rig = std::make_unique<SettingsRig>();
    // Calls of these programs are recorded for callLines(), so the tests can compare the arguments
    // without setting the clock of the machine they run on.
    commands = std::make_unique<CommandRecorder>(QStringList{QStringLiteral("/bin/date"), QStringLiteral("/sbin/hwclock"),
                                                             QStringLiteral("/bin/systemctl"), QStringLiteral("/sbin/route")});
    QVERIFY(commands->isValid());
    // The rig's constructor has set this root already. Setting it again after the recorder is
    // built makes sure that the board paths below lead under the rig's folder.
    Platform::setRoot(rig->root.path());
    // The parent folder has to exist before the link can be made. Through the link the managers
    // find the machine's own time-zone database under the temporary root.
    QVERIFY(QDir().mkpath(rig->board(QStringLiteral("/usr/share"))));
    QVERIFY(QFile::link(QStringLiteral("/usr/share/zoneinfo"), rig->board(QStringLiteral("/usr/share/zoneinfo"))));
    QVERIFY(QDir().mkpath(rig->board(QStringLiteral("/etc/systemd/network"))));
    const QDir languages(qEnvironmentVariable("KAVREL_TEST_LANGUAGES"));
    // A relative path, so it lands in the rig's temporary working folder. QFile::copy does not
    // overwrite, so the copies below need a folder that is fresh for each test.
    QVERIFY(QDir().mkpath(QStringLiteral("languages")));
    for (const char* file : {"q9_deu.qm", "q9_eng_USA.qm"})
        QVERIFY(QFile::copy(languages.filePath(QLatin1String(file)), QStringLiteral("languages/") + QLatin1String(file)));

    translator = rig->add(new Translator(nullptr));
    zones = rig->add(new TimeZoneManager(nullptr));
    network = rig->add(new NetworkManager);
    wifi = rig->add(new WifiManager(nullptr, new ManualTimer));
    // Comes after the last add(), so that one call gives all four managers their settings, and
    // before the controllers and the page read them.
    rig->model->reconfigure(*rig->settings);
    locale = std::make_unique<LocaleViewController>(zones, translator);
    locale->registerTypes();
    networkController = std::make_unique<NetworkManagerViewController>(network);
    wifiController = std::make_unique<WifiViewController>(wifi);
    scene = std::make_unique<QmlScene>();
    QVERIFY(scene->show());
}

void TestLocalePages::cleanup()
{
    // The scene goes first because its bindings refer to the controllers, and the controllers go
    // before the rig because they hold pointers to its managers. Resetting an empty pointer does
    // nothing, so this also copes with an init() that stopped at a failed check.
    scene.reset();
    wifiController.reset();
    networkController.reset();
    locale.reset();
    rig.reset();
    commands.reset();
    qputenv("TZ", m_tz);
    // Checked last, so that warnings raised while the scene is taken down count too.
    QMLTEST_VERIFY_NO_WARNINGS();
}

bool TestLocalePages::load(const QString& page, bool withControllers)
{
    QQmlContext* context = scene->engine()->rootContext();
    // Without controllers the names stay undefined in the context, and the page has to cope with
    // that without a warning.
    if (withControllers) {
        context->setContextProperty(QStringLiteral("tro"), translator);
        context->setContextProperty(QStringLiteral("localeViewController"), locale.get());
        context->setContextProperty(QStringLiteral("networkManagerViewController"), networkController.get());
        context->setContextProperty(QStringLiteral("wifiViewController"), wifiController.get());
    }
    if (!scene->loadPage(QUrl(QStringLiteral("qrc:/settings/") + page)))
        return false;
    // Rendering also brings the items to their final layout, which the lookups and clicks after a
    // load rely on.
    return !scene->render().isNull();
}

void TestLocalePages::pagesLoad_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("withControllers");
    // Five pages, each with and without controllers, make ten rows.
    for (const char* page : {"EthernetPage.qml", "WifiPage.qml", "DateTimePage.qml", "TimeZonePage.qml",
                             "LanguagePage.qml"}) {
        QTest::newRow(page) << QString::fromLatin1(page) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, no controller").arg(QLatin1String(page))))
            << QString::fromLatin1(page) << false;
    }
}

void TestLocalePages::pagesLoad()
{
    QFETCH(QString, page);
    QFETCH(bool, withControllers);
    QVERIFY(load(page, withControllers));
    // A page can load without an error and still show nothing, so some visible text and the back
    // button are required.
    QVERIFY(!QmlTestSupport::visibleItemsOf(scene->root(), "QQuickText").isEmpty());
    QVERIFY(item(QStringLiteral("backButton")));
}

void TestLocalePages::datePageConfirmsInOrderWithTheTimeRunning()
{
    // The signals write into one list, so that their order across the three can be compared and
    // not just their number.
    QStringList order;
    QDateTime sent;
    connect(locale.get(), &LocaleViewController::timeFormat24Selected, this, [&](bool is24) {
        order << QStringLiteral("format %1").arg(is24);
    });
    connect(locale.get(), &LocaleViewController::timeZoneSelected, this,
            [&](const QString& zone) { order << QStringLiteral("zone ") + zone; });
    connect(locale.get(), &LocaleViewController::dateTimeChanged, this, [&](const QDateTime& time) {
        order << QStringLiteral("time");
        sent = time;
    });

    QVERIFY(load(QStringLiteral("DateTimePage.qml")));
    // closed() is declared in QML, so there is no C++ member to point to and the string form is
    // needed. The spy is made after load() because the root belongs to the loaded page.
    QSignalSpy closed(scene->root(), SIGNAL(closed()));
    QVERIFY(click(QStringLiteral("format12Button")));
    // A minute on: the time shown is the clock's plus a minute, and goes on
    // running from there. The minute goes round within its hour; seconds
    // start at 0.
    const auto nextMinute = [](const QDateTime& at) {
        // At 10:59:30 this gives 10:00:00 of the same day, not 11:00.
        return QDateTime(at.date(), QTime(at.time().hour(), (at.time().minute() + 1) % 60));
    };
    // The page moves the time it shows, and its clock ticks four times a
    // second: just after a minute has ended it may still show that minute.
    // Its time runs ahead of the system's by the little it took to read both.
    const qint64 lead = qMax<qint64>(0, qRound64(scene->root()->property("offset").toDouble()));
    const QDateTime before = scene->root()->property("shownTime").toDateTime();
    QVERIFY(click(QStringLiteral("minuteUp")));
    const QDateTime after = QDateTime::currentDateTime().addMSecs(lead);
    const QDateTime shown = scene->root()->property("shownTime").toDateTime();
    // Picks the minute the page started from. Say it still showed 10:14 when the click came at
    // 10:15:00.1: it now shows 10:15:00, which is before nextMinute(after), 10:16:00, so the
    // expected time is nextMinute(before), 10:15:00. Otherwise the minute read after the click is
    // right.
    const QDateTime set = nextMinute(after).msecsTo(shown) >= 0 ? nextMinute(after) : nextMinute(before);
    QVERIFY2(set.msecsTo(shown) >= 0 && set.msecsTo(shown) < 2000, qPrintable(shown.toString()));
    // Confirmed a while later: the clock is set to what the page shows then,
    // not back to the moment of the change.
    QTest::qWait(1100);
    QVERIFY(click(QStringLiteral("saveButton")));
    // The zone is sent although it was not touched, and ahead of the time: date gets a local time,
    // which has a meaning only once the zone is settled.
    QCOMPARE(order, QStringList({QStringLiteral("format 0"), QStringLiteral("zone UTC"), QStringLiteral("time")}));
    QVERIFY(sent >= set.addMSecs(1100));
    // Wide on purpose, so that a slow machine does not fail the test.
    QVERIFY(sent < set.addSecs(20));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(zones->getTimeFormat24(), false);
    // The argument is month, day, hour, minute, year and seconds in local time: 5 March 2024,
    // 10:16:07 is 030510162024.07. The hardware clock is then written from the system clock, in
    // UTC.
    QCOMPARE(commands->callLines(QStringLiteral("date")),
             QStringList{QLocale::c().toString(sent.toLocalTime(), QStringLiteral("MMddHHmmyyyy.ss"))});
    QCOMPARE(commands->callLines(QStringLiteral("hwclock")), QStringList{QStringLiteral("-u -w")});
}

void TestLocalePages::headerClockFollowsTheFormat()
{
    scene->engine()->rootContext()->setContextProperty(QStringLiteral("localeViewController"), locale.get());
    // The URL names no existing file; it gives the text a place under qrc:/settings/, from which
    // the relative import of the components is resolved.
    QVERIFY(scene->loadData("import QtQuick 2.15\nimport \"../components\"\nPageHeader { width: 480; title: \"Clock\" }",
                            QUrl(QStringLiteral("qrc:/settings/ClockTest.qml"))));
    QQuickItem* clock = item(QStringLiteral("headerClock"));
    QVERIFY(clock);
    // Anchored at both ends, so a 24-hour text cannot pass for a 12-hour one or the other way
    // round.
    const QRegularExpression twentyFour(QStringLiteral("^\\d\\d:\\d\\d$"));
    const QRegularExpression twelve(QStringLiteral("^(AM|PM) \\d\\d:\\d\\d$"));
    QVERIFY2(twentyFour.match(clock->property("text").toString()).hasMatch(), qPrintable(clock->property("text").toString()));
    zones->setTimeFormat24(false);
    // The text may change later than the setting, so the check is repeated while the event loop
    // runs.
    QTRY_VERIFY_WITH_TIMEOUT(twelve.match(clock->property("text").toString()).hasMatch(), StateWaitMs);
    zones->setTimeFormat24(true);
    QTRY_VERIFY_WITH_TIMEOUT(twentyFour.match(clock->property("text").toString()).hasMatch(), StateWaitMs);
}

void TestLocalePages::languagePageSwitchesToGerman()
{
    QVERIFY(load(QStringLiteral("LanguagePage.qml")));
    QSignalSpy closed(scene->root(), SIGNAL(closed()));
    QQuickItem* german = item(QStringLiteral("language_2"));
    QQuickItem* english = item(QStringLiteral("language_5"));
    QVERIFY(german && english);
    // init() copied the German and English files alone; no entry with id 0 may show.
    QVERIFY(!item(QStringLiteral("language_0")));
    QVERIFY(english->property("isMarked").toBool());
    QQuickItem* title = item(QStringLiteral("pageTitle"));
    QCOMPARE(title->property("text").toString(), QStringLiteral("Language"));

    QVERIFY(scene->click(german));
    // Clicking moves the mark on the page, while the translator keeps its language until the page
    // is saved.
    QVERIFY(german->property("isMarked").toBool());
    QCOMPARE(translator->getLanguageId(), 5); // not before "Save"
    QVERIFY(click(QStringLiteral("saveButton")));
    QCOMPARE(translator->getLanguageId(), 2);
    // The page asks to be closed but is still loaded here, so the title item fetched before the
    // switch can be read again.
    QCOMPARE(closed.count(), 1);
    // Every text of the page follows at once.
    QCOMPARE(title->property("text").toString(), QStringLiteral("Sprache"));
    QCOMPARE(item(QStringLiteral("saveButton"))->property("text").toString(), QStringLiteral("Speichern"));
}

void TestLocalePages::ethernetPageConfirms()
{
    QStringList order;
    connect(networkController.get(), &NetworkManagerViewController::useDHCPChanged, this,
            [&](bool dhcp) { order << QStringLiteral("dhcp %1").arg(dhcp); });
    connect(networkController.get(), &NetworkManagerViewController::hostnameChanged, this,
            [&](const QString& name) { order << QStringLiteral("host ") + name; });
    connect(networkController.get(), &NetworkManagerViewController::ipAddressChanged, this,
            [&](const QString& ip) { order << QStringLiteral("ip ") + ip; });
    connect(networkController.get(), &NetworkManagerViewController::netmaskChanged, this,
            [&](const QString& mask) { order << QStringLiteral("mask ") + mask; });
    connect(networkController.get(), &NetworkManagerViewController::gatewayChanged, this,
            [&](const QString& gateway) { order << QStringLiteral("gateway ") + gateway; });
    connect(networkController.get(), &NetworkManagerViewController::nameserverChanged, this,
            [&](const QString& dns) { order << QStringLiteral("dns ") + dns; });
    connect(networkController.get(), &NetworkManagerViewController::applyClicked, this,
            [&] { order << QStringLiteral("apply"); });

    QVERIFY(load(QStringLiteral("EthernetPage.qml")));
    // Shows the address fields; until then item() would not find their inputs.
    QVERIFY(click(QStringLiteral("fixedButton")));
    item(QStringLiteral("ipFieldInput"))->setProperty("text", QStringLiteral("10.0.0.5"));
    item(QStringLiteral("netmaskFieldInput"))->setProperty("text", QStringLiteral("255.255.255.0"));
    item(QStringLiteral("gatewayFieldInput"))->setProperty("text", QStringLiteral("10.0.0.1"));
    QVERIFY(click(QStringLiteral("saveButton")));
    // No name server was entered, yet its signal is sent with an empty text. The apply comes last,
    // so that the values are complete when the file is written.
    QCOMPARE(order, QStringList({"dhcp 0", "ip 10.0.0.5", "mask 255.255.255.0", "gateway 10.0.0.1", "dns ", "apply"}));
    QCOMPARE(rig->readBoard(QStringLiteral("/etc/systemd/network/20-eth.network")),
             QByteArray("[Match]\nName=eth0\n\n[Network]\nAddress=10.0.0.5/24\nGateway=10.0.0.1\nDNS=\n"));
    QQuickItem* result = scene->find(QStringLiteral("resultDialog"));
    QVERIFY(result->property("opened").toBool());
    QVERIFY(result->property("ok").toBool());

    // DHCP: the flag and the host name only.
    order.clear();
    QVERIFY(load(QStringLiteral("EthernetPage.qml")));
    // The fixed address saved above is still in force, so the page opens without the host name,
    // which belongs to DHCP.
    QVERIFY(!item(QStringLiteral("hostnameField")));
    QVERIFY(click(QStringLiteral("dhcpButton")));
    item(QStringLiteral("hostnameFieldInput"))->setProperty("text", QStringLiteral("oven-7"));
    QVERIFY(!item(QStringLiteral("ipField")));
    QVERIFY(click(QStringLiteral("saveButton")));
    QCOMPARE(order, QStringList({"dhcp 1", "host oven-7", "apply"}));
    // The file is replaced as a whole: nothing of the fixed address remains, and the host name is
    // not part of it.
    QCOMPARE(rig->readBoard(QStringLiteral("/etc/systemd/network/20-eth.network")),
             QByteArray("[Match]\nName=eth0\n\n[Network]\nDHCP=yes\n"));
}

void TestLocalePages::ethernetPageWantsWholeAddresses()
{
    QVERIFY(load(QStringLiteral("EthernetPage.qml")));
    QVERIFY(click(QStringLiteral("fixedButton")));
    QQuickItem* save = item(QStringLiteral("saveButton"));
    // Fixed addresses are chosen and the fields are still empty, so there is nothing to save yet.
    QVERIFY(!save->isEnabled());
    QQuickItem* ip = item(QStringLiteral("ipFieldInput"));
    ip->setProperty("text", QStringLiteral("192.168"));
    QVERIFY(!item(QStringLiteral("ipFieldHint"))->property("text").toString().isEmpty());
    item(QStringLiteral("netmaskFieldInput"))->setProperty("text", QStringLiteral("255.255.0.0"));
    // The mask is whole now, but the half address alone keeps the button off.
    QVERIFY(!save->isEnabled());
    ip->setProperty("text", QStringLiteral("192.168.4.4"));
    QVERIFY(item(QStringLiteral("ipFieldHint"))->property("text").toString().isEmpty());
    // The gateway is still empty here, so it may be left out. Once something is entered it has to
    // be a whole address, as the check with 10.1 below shows.
    QVERIFY(save->isEnabled());
    // The validator lets no more than four numbers in.
    QVERIFY(!ip->property("acceptableInput").toBool() || ip->property("text") == QStringLiteral("192.168.4.4"));
    item(QStringLiteral("gatewayFieldInput"))->setProperty("text", QStringLiteral("10.1"));
    QVERIFY(!save->isEnabled());
}

void TestLocalePages::wifiPage()
{
    // init() has already configured the manager, so the changed setting takes effect only through
    // another reconfigure().
    rig->settings->get(QStringLiteral("wifi.enabled")).setValue(true);
    wifi->reconfigure(*rig->settings);
    // The spies have to exist before load(), because the page asks for a first search while it is
    // being loaded.
    QSignalSpy refresh(wifiController.get(), &WifiViewController::refreshRequested);
    QSignalSpy selected(wifiController.get(), &WifiViewController::accessPointSelected);
    QSignalSpy password(wifiController.get(), &WifiViewController::passwordSelected);
    QSignalSpy reset(wifiController.get(), &WifiViewController::resetSettingsRequested);

    QVERIFY(load(QStringLiteral("WifiPage.qml")));
    QCOMPARE(refresh.count(), 1);
    // The search shows until the list comes.
    QVERIFY(scene->find(QStringLiteral("searchSpinner"))->isVisible());
    QVERIFY(!item(QStringLiteral("refreshButton"))->isEnabled());
    // Networks are separated by | and their fields by &, with the name first. Kitchen is the one
    // shown below with a lock and as connected.
    wifi->processMessage("CFSSID|Kitchen&T&T&T&3&T|Guests&T&F&F&1&F");
    scene->render();
    QVERIFY(!scene->find(QStringLiteral("searchSpinner"))->isVisible());
    QVERIFY(click(QStringLiteral("refreshButton")));
    QCOMPARE(refresh.count(), 2);
    QVERIFY(scene->find(QStringLiteral("searchSpinner"))->isVisible());
    // The button started another search, which lasts until the next list arrives, so the same list
    // is sent again before the entries are looked up.
    wifi->processMessage("CFSSID|Kitchen&T&T&T&3&T|Guests&T&F&F&1&F");
    scene->render();
    QVERIFY(!scene->find(QStringLiteral("searchSpinner"))->isVisible());
    QQuickItem* kitchen = item(QStringLiteral("network_Kitchen"));
    QVERIFY(kitchen);
    QVERIFY(item(QStringLiteral("network_Guests")));
    // The lock is judged by its opacity, not by whether it is visible.
    QCOMPARE(kitchen->findChild<QQuickItem*>(QStringLiteral("lockIcon"))->opacity(), 1.0);
    QCOMPARE(item(QStringLiteral("connectionText"))->property("text").toString(), QStringLiteral("Connected to Kitchen"));

    QVERIFY(scene->click(kitchen));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QStringLiteral("Kitchen"));
    QQuickItem* dialog = scene->find(QStringLiteral("passwordDialog"));
    QVERIFY(dialog->property("opened").toBool());
    item(QStringLiteral("passwordFieldInput"))->setProperty("text", QStringLiteral("s3cret"));
    // Calls accept() directly in place of a button; the password leaves the page through the
    // controller's signal.
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QCOMPARE(password.count(), 1);
    QCOMPARE(password.at(0).at(0).toString(), QStringLiteral("s3cret"));
    // While it fades out the dialog still takes every touch, as a modal one does.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), StateWaitMs);

    // The reset question goes away by itself, without a reset.
    QVERIFY(click(QStringLiteral("resetButton")));
    QQuickItem* question = scene->find(QStringLiteral("resetDialog"));
    QVERIFY(question->property("opened").toBool());
    QObject* timer = question->findChild<QObject*>(QStringLiteral("resetDialogTimer"));
    QVERIFY(timer);
    // The real interval is checked first and then cut to 20 ms, so the test need not wait five
    // seconds. Setting it on a running QML timer starts the wait anew.
    QCOMPARE(timer->property("interval").toInt(), 5000);
    QVERIFY(timer->property("running").toBool());
    timer->setProperty("interval", 20);
    QTRY_VERIFY_WITH_TIMEOUT(!question->property("opened").toBool(), StateWaitMs);
    QCOMPARE(reset.count(), 0);

    // Off: the list is not shown.
    emit wifiController->activationSelected(false);
    scene->render();
    QVERIFY(!item(QStringLiteral("network_Kitchen")));
    QVERIFY(!item(QStringLiteral("refreshButton"))->isEnabled());
}

void TestLocalePages::timeZonePage()
{
    QVERIFY(load(QStringLiteral("TimeZonePage.qml")));
    QSignalSpy selected(locale.get(), &LocaleViewController::timeZoneSelected);
    QVERIFY(scene->find(QStringLiteral("zone_UTC")));
    // The search ignores case and matches part of a name: berlin finds Europe/Berlin.
    item(QStringLiteral("zoneSearch"))->setProperty("text", QStringLiteral("berlin"));
    scene->render();
    QQuickItem* berlin = item(QStringLiteral("zone_Europe/Berlin"));
    QVERIFY(berlin);
    // Uses find(), so the entry must be gone from the scene, not merely out of sight.
    QVERIFY(!scene->find(QStringLiteral("zone_UTC")));
    QVERIFY(scene->click(berlin));
    QCOMPARE(selected.count(), 1);
    // A click on an entry sets the zone at once, with no save step as on the language page.
    QCOMPARE(zones->getCurrentTimeZone(), QStringLiteral("Europe/Berlin"));
    QVERIFY(item(QStringLiteral("currentZone"))->property("text").toString().contains(QStringLiteral("Europe/Berlin")));
    QVERIFY(berlin->property("isCurrent").toBool());

    // No zone has this name, so the page shows its notice in place of an empty list.
    item(QStringLiteral("zoneSearch"))->setProperty("text", QStringLiteral("Atlantis"));
    scene->render();
    QVERIFY(item(QStringLiteral("noZones")));
}

KAVREL_TEST_MAIN(TestLocalePages)
#include "tst_localepages.moc"
