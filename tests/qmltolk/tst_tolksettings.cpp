// The compact edition's settings pages, offscreen at 800 x 480 with its
// overlay laid over the main tree: the cleaning gateway's version on the
// information page, the Ethernet page writing only what was edited on Back,
// the Wi-Fi password of at least eight characters kept hidden, import and
// export showing failures only, the entries and outputs the compact panel
// leaves out, the display page, the key pad frame and the keyboard without
// footer. Ethernet and Wi-Fi run over their real controllers and managers,
// import and export over the real controller with a recording manager.
// With KAVREL_TOLK_SCREENSHOTS set to a folder, the information, Ethernet
// and Wi-Fi pages are saved there as PNG files.

#include "CommandRecorder.h"
#include "LayoutCheck.h"
#include "ManualTimer.h"
#include "QmlScene.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"
#include "../settings/SettingsRig.h"

#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/UtilitiesInitializer.h"
#include "records/ImportExportManager.h"
#include "records/ImportExportViewController.h"
#include "settings/NetworkManager.h"
#include "settings/NetworkManagerViewController.h"
#include "settings/WifiManager.h"
#include "settings/WifiViewController.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>

#include <memory>

namespace {

const QSize landscape(800, 480);
const QString overlay = QStringLiteral("qmlTolk");

// The compact controller's version of the cleaning gateway, as the page reads it.
const QByteArray fakeTolk = R"(
import QtQuick 2.15
QtObject { property string smVersion: "" }
)";

// Records what the outputs page asks of the service controller.
const QByteArray fakeService = R"(
import QtQuick 2.15
QtObject {
    property var calls: []
    property bool convection2: false
    property bool coolingFans: false
    function serviceStarted() { calls = calls.concat(["started"]) }
    function serviceStopped() { calls = calls.concat(["stopped"]) }
}
)";

// A settings page as the catalogue's filters give it: one yes/no row and
// one number row, recording the changes.
const QByteArray fakeSettings = R"(
import QtQuick 2.15
QtObject {
    property var changes: []
    property ListModel display: ListModel {
        property bool hasContent: count > 0
        function settingChanged(index, value) { changes = changes.concat([index + "=" + value]) }
        function settingReset(index) {}
        function invalidate() {}
        ListElement { label: "iconsWithText"; value: 0; type: 6; writeable: true; minValue: 0; maxValue: 1; defaultValue: 0 }
        ListElement { label: "Brightness"; value: 50; type: 1; writeable: true; minValue: 10; maxValue: 100; defaultValue: 80 }
    }
    function screenEntered() {}
    function screenExited() {}
    function saveSettingsRequested() {}
}
)";

const QByteArray fakeAccess = R"(
import QtQuick 2.15
QtObject {
    property int securityLevel: 0
    function setScreen(id) {}
    function back() {}
}
)";

// Records the calls; every export and import answers when the test says.
class RecordingManager : public ImportExportManager
{
public:
    RecordingManager()
        : ImportExportManager(nullptr, nullptr, nullptr)
    {
    }

    void exportCurrentCookbook(const QString& cookbook, const QString& name) override
    {
        calls << QStringLiteral("export(%1,%2)").arg(cookbook, name);
    }
    void exportLog() override { calls << QStringLiteral("exportLog"); }
    void exportHaccp() override { calls << QStringLiteral("exportHaccp"); }
    void importCookbookAndAdd(const QString& filename) override { calls << QStringLiteral("add(%1)").arg(filename); }
    void importCookbookAndUse(const QString& filename) override { calls << QStringLiteral("use(%1)").arg(filename); }
    void importCookbookAndMerge(const QString& filename) override
    {
        calls << QStringLiteral("merge(%1)").arg(filename);
    }

    QStringList calls;
};

// The compact screens on an offscreen 800 x 480 window with the overlay.
class TolkScene
{
public:
    TolkScene()
        : scene(landscape, overlay)
    {
        scene.engine()->rootContext()->setContextProperty(QStringLiteral("screenSwitcher"), &switcher);
        scene.show();
    }

    QObject* make(const QByteArray& qml, const char* name)
    {
        QQmlComponent component(scene.engine());
        component.setData(qml, QUrl(QStringLiteral("qrc:/Fake_%1.qml").arg(QLatin1String(name))));
        QObject* object = component.create();
        if (!object) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        object->setParent(scene.engine());
        set(name, object);
        return object;
    }

    void set(const char* name, QObject* object)
    {
        scene.engine()->rootContext()->setContextProperty(QLatin1String(name), object);
    }

    QQuickItem* page(const QString& path)
    {
        QQuickItem* item = scene.loadPage(QUrl(QStringLiteral("qrc:/") + path));
        if (item)
            scene.render();
        return item;
    }

    // Editors open over the whole window, beside the page: looked for there.
    QQuickItem* find(const QString& name) const
    {
        return QmlTestSupport::findItem(scene.window()->contentItem(), name);
    }
    QQuickItem* visible(const QString& name) const
    {
        return QmlTestSupport::findVisibleItem(scene.window()->contentItem(), name);
    }
    bool click(const QString& name) { return scene.click(visible(name)); }

    // The picture of the page as shown, when a folder for them is set.
    void screenshot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("KAVREL_TOLK_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        // Past the fade of a dialog just opened.
        QVERIFY(QmlTestSupport::waitForDialogs(scene.window()->contentItem()));
        const QImage image = scene.render();
        QVERIFY(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // Registers the screen ids the pages name.
    Q9ScreenSwitcher switcher;
    QmlScene scene;
};

QString valueOf(QQuickItem* row)
{
    QQuickItem* value = QmlTestSupport::findItem(row, QStringLiteral("infoValue"));
    return value ? value->property("text").toString() : QStringLiteral("<none>");
}

} // namespace

class TestTolkSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { QMLTEST_VERIFY_NO_WARNINGS(); }

    void informationShowsTheGatewayVersion();
    void ethernetWritesWhatChangedOnBack_data();
    void ethernetWritesWhatChangedOnBack();
    void ethernetFailureIsShown();
    void wifiPasswordOfEightHidden();
    void importExportShowsFailuresOnly_data();
    void importExportShowsFailuresOnly();
    void entriesLeftOut();
    void outputsWithoutBoilers();
    void displayPageEditsItsList();
    void keyPadFitsTheLandscapePanel();
    void keyboardWithoutFooter_data();
    void keyboardWithoutFooter();
};

void TestTolkSettings::initTestCase()
{
    QmlTestSupport::prepare();
    // The types the settings screen's pages name, as the program registers them.
    UtilitiesInitializer utilities;
    qmlRegisterUncreatableType<PasswordViewController>("Brannovale", 1, 0, "SecurityLevel",
                                                       QStringLiteral("not creatable"));
}

// Empty without the controller and before the gateway has reported; then
// the version, right after the panel's own; no cleaning profile version.
void TestTolkSettings::informationShowsTheGatewayVersion()
{
    TolkScene tolk;
    QVERIFY(tolk.page(QStringLiteral("settings/InformationPage.qml")));
    QQuickItem* sm = tolk.find(QStringLiteral("info_smVersion"));
    QVERIFY(sm);
    QCOMPARE(valueOf(sm), QString());

    QObject* gateway = tolk.make(fakeTolk, "tolkViewController");
    QVERIFY(tolk.page(QStringLiteral("settings/InformationPage.qml")));
    sm = tolk.find(QStringLiteral("info_smVersion"));
    QVERIFY(sm->isVisible());
    QCOMPARE(valueOf(sm), QString());
    gateway->setProperty("smVersion", QStringLiteral("SM 2.4.1"));
    sm = tolk.find(QStringLiteral("info_smVersion"));
    QCOMPARE(valueOf(sm), QStringLiteral("SM 2.4.1"));
    QCOMPARE(QmlTestSupport::findItem(sm, QStringLiteral("infoValue"))->property("textFormat").toInt(),
             int(Qt::PlainText));

    // Right after the panel's version.
    QQuickItem* ui = tolk.find(QStringLiteral("info_uiVersion"));
    QVERIFY(ui);
    QQuickItem* column = ui->parentItem();
    const QList<QQuickItem*> rows = column->childItems();
    QCOMPARE(rows.indexOf(sm), rows.indexOf(ui) + 1);
    QVERIFY(!tolk.find(QStringLiteral("info_cleaningProfileVersion")));
    QCOMPARE(LayoutCheck::problems(tolk.scene.root()), QStringList());
    tolk.screenshot(QStringLiteral("settings-information"));
}

// Back writes each value edited, in the controller's order, and applies;
// nothing else is written.
void TestTolkSettings::ethernetWritesWhatChangedOnBack_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QByteArray>("file");

    const QByteArray dhcpFile("[Match]\nName=eth0\n\n[Network]\nDHCP=yes\n");
    QTest::newRow("nothing edited") << false << QStringList() << QStringList{"apply"} << dhcpFile;
    QTest::newRow("host name alone") << false << QStringList{"hostnameField=oven-7"}
                                     << QStringList{"host oven-7", "apply"} << dhcpFile;
    // Edited in another order than the controller's; the fields start with
    // the live values of this machine's interface, which these are not.
    QTest::newRow("fixed address")
        << true
        << QStringList{"gatewayField=10.9.0.1", "netmaskField=255.255.255.128", "ipField=10.9.0.5"}
        << QStringList{"dhcp 0", "ip 10.9.0.5", "mask 255.255.255.128", "gateway 10.9.0.1", "apply"}
        << QByteArray("[Match]\nName=eth0\n\n[Network]\nAddress=10.9.0.5/25\nGateway=10.9.0.1\nDNS=\n");
    QTest::newRow("every value")
        << true
        << QStringList{"nameServerField=10.9.0.2", "ipField=10.9.0.5", "netmaskField=255.255.240.0",
                       "gatewayField=10.9.0.1"}
        << QStringList{"dhcp 0", "ip 10.9.0.5", "mask 255.255.240.0", "gateway 10.9.0.1", "dns 10.9.0.2", "apply"}
        << QByteArray("[Match]\nName=eth0\n\n[Network]\nAddress=10.9.0.5/20\nGateway=10.9.0.1\nDNS=10.9.0.2\n");
}

void TestTolkSettings::ethernetWritesWhatChangedOnBack()
{
    QFETCH(bool, fixed);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, written);
    QFETCH(QByteArray, file);

    // The oven takes its address by DHCP; the live values come from "route".
    CommandRecorder commands({QStringLiteral("/sbin/route")});
    QVERIFY(commands.isValid());
    SettingsRig rig;
    QVERIFY(QDir().mkpath(rig.board(QStringLiteral("/etc/systemd/network"))));
    NetworkManager* network = rig.add(new NetworkManager);
    rig.settings->get(QStringLiteral("network.DHCP")).setValue(true);
    rig.model->reconfigure(*rig.settings);
    NetworkManagerViewController controller(network);
    QStringList order;
    connect(&controller, &NetworkManagerViewController::useDHCPChanged, this,
            [&](bool dhcp) { order << QStringLiteral("dhcp %1").arg(dhcp); });
    connect(&controller, &NetworkManagerViewController::hostnameChanged, this,
            [&](const QString& name) { order << QStringLiteral("host ") + name; });
    connect(&controller, &NetworkManagerViewController::ipAddressChanged, this,
            [&](const QString& ip) { order << QStringLiteral("ip ") + ip; });
    connect(&controller, &NetworkManagerViewController::netmaskChanged, this,
            [&](const QString& mask) { order << QStringLiteral("mask ") + mask; });
    connect(&controller, &NetworkManagerViewController::gatewayChanged, this,
            [&](const QString& gateway) { order << QStringLiteral("gateway ") + gateway; });
    connect(&controller, &NetworkManagerViewController::nameserverChanged, this,
            [&](const QString& dns) { order << QStringLiteral("dns ") + dns; });
    connect(&controller, &NetworkManagerViewController::applyClicked, this, [&] { order << QStringLiteral("apply"); });

    TolkScene tolk;
    tolk.set("networkManagerViewController", &controller);
    QVERIFY(tolk.page(QStringLiteral("settings/EthernetPage.qml")));
    QVERIFY(!tolk.find(QStringLiteral("saveButton")));
    QSignalSpy closed(tolk.scene.root(), SIGNAL(closed()));
    if (fixed)
        QVERIFY(tolk.click(QStringLiteral("fixedButton")));
    for (const QString& edit : edits) {
        const QStringList parts = edit.split(QLatin1Char('='));
        QQuickItem* input = tolk.visible(parts.at(0) + QStringLiteral("Input"));
        QVERIFY2(input, qPrintable(parts.at(0)));
        input->setProperty("text", parts.at(1));
    }
    if (fixed && edits.size() == 4) {
        QCOMPARE(tolk.visible(QStringLiteral("netmaskField"))->property("caption").toString(), QStringLiteral("Netmask"));
        QCOMPARE(tolk.visible(QStringLiteral("nameServerField"))->property("caption").toString(),
                 QStringLiteral("Name server"));
        QCOMPARE(LayoutCheck::problems(tolk.scene.root()), QStringList());
        tolk.screenshot(QStringLiteral("settings-ethernet-fixed"));
    } else if (!fixed && !edits.isEmpty()) {
        tolk.screenshot(QStringLiteral("settings-ethernet"));
    }
    QVERIFY(order.isEmpty());

    QVERIFY(tolk.click(QStringLiteral("backButton")));
    QCOMPARE(order.join(QLatin1Char(';')), written.join(QLatin1Char(';')));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(rig.readBoard(QStringLiteral("/etc/systemd/network/20-eth.network")), file);
}

// A fixed address left incomplete cannot be written: the page says so
// before it goes.
void TestTolkSettings::ethernetFailureIsShown()
{
    SettingsRig rig;
    QVERIFY(QDir().mkpath(rig.board(QStringLiteral("/etc/systemd/network"))));
    NetworkManager* network = rig.add(new NetworkManager);
    rig.model->reconfigure(*rig.settings);
    NetworkManagerViewController controller(network);

    TolkScene tolk;
    tolk.set("networkManagerViewController", &controller);
    QVERIFY(tolk.page(QStringLiteral("settings/EthernetPage.qml")));
    QSignalSpy closed(tolk.scene.root(), SIGNAL(closed()));
    QVERIFY(tolk.click(QStringLiteral("fixedButton")));
    tolk.visible(QStringLiteral("ipFieldInput"))->setProperty("text", QStringLiteral("10.0.0.5"));
    QVERIFY(tolk.click(QStringLiteral("backButton")));
    QQuickItem* failed = tolk.find(QStringLiteral("failedDialog"));
    QVERIFY(failed->property("opened").toBool());
    QCOMPARE(closed.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(failed, "accept"));
    QCOMPARE(closed.count(), 1);
    QVERIFY(!QFile::exists(rig.board(QStringLiteral("/etc/systemd/network/20-eth.network"))));
}

// Connect takes a password of eight characters or more, never seven; the
// password stays hidden, in the field and on the keyboard.
void TestTolkSettings::wifiPasswordOfEightHidden()
{
    SettingsRig rig;
    WifiManager* wifi = rig.add(new WifiManager(nullptr, new ManualTimer));
    rig.model->reconfigure(*rig.settings);
    rig.settings->get(QStringLiteral("wifi.enabled")).setValue(true);
    wifi->reconfigure(*rig.settings);
    WifiViewController controller(wifi);
    QSignalSpy password(&controller, &WifiViewController::passwordSelected);

    TolkScene tolk;
    tolk.set("wifiViewController", &controller);
    QVERIFY(tolk.page(QStringLiteral("settings/WifiPage.qml")));
    wifi->processMessage("CFSSID|Kitchen&T&T&T&3&T|Guests&T&F&F&1&F");
    tolk.scene.render();
    QCOMPARE(LayoutCheck::problems(tolk.scene.root()), QStringList());
    tolk.screenshot(QStringLiteral("settings-wifi"));
    QVERIFY(tolk.click(QStringLiteral("network_Kitchen")));
    QQuickItem* dialog = tolk.find(QStringLiteral("passwordDialog"));
    QVERIFY(dialog->property("opened").toBool());

    QQuickItem* input = tolk.visible(QStringLiteral("passwordFieldInput"));
    QCOMPARE(input->property("echoMode").toInt(), 2); // TextInput.Password
    QCOMPARE(tolk.visible(QStringLiteral("passwordFieldEntry"))->property("echoMode").toInt(), 2);
    QQuickItem* connect = QmlTestSupport::findVisibleItem(dialog, QStringLiteral("acceptButton"));
    QVERIFY(connect);

    input->setProperty("text", QStringLiteral("7chars!"));
    QVERIFY(!connect->isEnabled());
    QVERIFY(!tolk.visible(QStringLiteral("passwordFieldHint"))->property("text").toString().isEmpty());
    tolk.scene.click(connect);
    QVERIFY(QMetaObject::invokeMethod(tolk.scene.root(), "offerPassword"));
    QCOMPARE(password.count(), 0);
    QVERIFY(dialog->property("opened").toBool());
    tolk.screenshot(QStringLiteral("settings-wifi-password-short"));

    input->setProperty("text", QStringLiteral("8chars!!"));
    QVERIFY(connect->isEnabled());
    QVERIFY(tolk.scene.click(connect));
    QCOMPARE(password.count(), 1);
    QCOMPARE(password.at(0).at(0).toString(), QStringLiteral("8chars!!"));
    QVERIFY(!dialog->property("opened").toBool());
}

// An import or export that fails is still said, as a warning; one that
// succeeds says nothing. The HACCP button exports as in the main program.
void TestTolkSettings::importExportShowsFailuresOnly_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("notice");

    QTest::newRow("import finished") << "CookbookImportPage.qml" << "" << true << "" << "";
    QTest::newRow("import failed") << "CookbookImportPage.qml" << "" << false << "" << "Cookbook import failed";
    QTest::newRow("export finished") << "CookbookExportPage.qml" << "" << true << "" << "";
    QTest::newRow("export failed") << "CookbookExportPage.qml" << "" << false << "" << "Cookbook export failed";
    QTest::newRow("HACCP finished") << "LogbookPage.qml" << "haccpButton" << true << "exportHaccp" << "";
    QTest::newRow("HACCP failed") << "LogbookPage.qml" << "haccpButton" << false << "exportHaccp"
                                  << "Export HACCP failed";
    QTest::newRow("log finished") << "LogbookPage.qml" << "logBookButton" << true << "exportLog" << "";
    QTest::newRow("log failed") << "LogbookPage.qml" << "logBookButton" << false << "exportLog"
                                << "Export log file failed";
}

void TestTolkSettings::importExportShowsFailuresOnly()
{
    QFETCH(QString, page);
    QFETCH(QString, button);
    QFETCH(bool, ok);
    QFETCH(QString, call);
    QFETCH(QString, notice);

    RecordingManager manager;
    ImportExportViewController controller(&manager);
    TolkScene tolk;
    tolk.set("importExportViewController", &controller);
    QVERIFY(tolk.page(QStringLiteral("records/") + page));
    QSignalSpy notices(tolk.scene.root(), SIGNAL(notificationRequested(QString, int, int, bool)));
    QVERIFY(notices.isValid());
    if (!button.isEmpty())
        QVERIFY(tolk.click(button));
    QCOMPARE(manager.calls, call.isEmpty() ? QStringList() : QStringList{call});
    if (ok)
        emit manager.finished();
    else
        emit manager.failed();

    if (notice.isEmpty()) {
        QCOMPARE(notices.count(), 0);
    } else {
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), notice);
        QCOMPARE(notices.at(0).at(3).toBool(), true);
    }
}

// The settings screen offers the display settings and no recipe models; the
// service section has no camera check and no burner status pages; the
// operating settings list neither the automated-cooking nor the gas-burner
// page.
void TestTolkSettings::entriesLeftOut()
{
    TolkScene tolk;
    tolk.make(fakeAccess, "passwordViewController");
    QVERIFY(tolk.page(QStringLiteral("service/SettingsPage.qml")));
    QVERIFY(tolk.find(QStringLiteral("entry_display")));
    QVERIFY(tolk.find(QStringLiteral("entry_cookbooks")));
    QVERIFY(!tolk.find(QStringLiteral("entry_modelIds")));

    QVERIFY(tolk.page(QStringLiteral("service/ServicePage.qml")));
    QVERIFY(tolk.find(QStringLiteral("entry_inputOutput")));
    QVERIFY(tolk.find(QStringLiteral("entry_fanStatus")));
    for (const char* gone : {"entry_finalCheck", "entry_steamBurner", "entry_convectionBurner1",
                             "entry_convectionBurner2"})
        QVERIFY2(!tolk.find(QLatin1String(gone)), gone);

    QQuickItem* menu = tolk.scene.loadData(
        "import QtQuick 2.15\nimport \"qrc:/settings/settingsPages.js\" as Pages\n"
        "Item { readonly property var menu: Pages.pages.filter(function (p) { return p.menu })"
        ".map(function (p) { return p.property })\n"
        "       readonly property string displayTitle: Pages.find(\"display\").title }\n",
        QUrl(QStringLiteral("qrc:/settings/TolkProbe.qml")));
    QVERIFY(menu);
    const QStringList listed = menu->property("menu").toStringList();
    QVERIFY(listed.contains(QStringLiteral("cooking")));
    QVERIFY(listed.contains(QStringLiteral("gas")));
    QVERIFY(!listed.contains(QStringLiteral("autoCooking")));
    QVERIFY(!listed.contains(QStringLiteral("burner")));
    QCOMPARE(menu->property("displayTitle").toString(), QStringLiteral("Display"));
}

// The outputs page lists no boiler outputs and leaves service mode to the
// service section.
void TestTolkSettings::outputsWithoutBoilers()
{
    TolkScene tolk;
    QObject* service = tolk.make(fakeService, "serviceViewController");
    QVERIFY(tolk.page(QStringLiteral("service/OutputComponent.qml")));
    QVERIFY(tolk.find(QStringLiteral("output_convection2")));
    QVERIFY(tolk.find(QStringLiteral("output_coolingFans")));
    for (const char* gone : {"output_boilerHeatSink", "output_boiler1", "output_boiler2"})
        QVERIFY2(!tolk.find(QLatin1String(gone)), gone);
    QCOMPARE(service->property("calls").toStringList(), QStringList());
    tolk.scene.unload();
    QCOMPARE(service->property("calls").toStringList(), QStringList());
}

// "Display Settings" opens the page "Display" with the controller's display
// list, whose rows are edited as on every settings page.
void TestTolkSettings::displayPageEditsItsList()
{
    TolkScene tolk;
    tolk.make(fakeAccess, "passwordViewController");
    QObject* settings = tolk.make(fakeSettings, "userSettingsViewController");
    QVERIFY(tolk.page(QStringLiteral("service/SettingsPage.qml")));
    QVERIFY(tolk.click(QStringLiteral("entry_display")));
    tolk.scene.render();
    QQuickItem* page = tolk.visible(QStringLiteral("settingsListPage"));
    QVERIFY(page);
    QCOMPARE(page->property("title").toString(), QStringLiteral("Display"));
    QVERIFY(tolk.click(QStringLiteral("setting_0")));
    QQuickItem* choice = tolk.find(QStringLiteral("choiceEditor"));
    QVERIFY(choice->property("opened").toBool());
    QVERIFY(tolk.click(QStringLiteral("choice_1")));
    QCOMPARE(settings->property("changes").toStringList().size(), 1);
    QVERIFY(settings->property("changes").toStringList().at(0).startsWith(QLatin1String("0=")));
    QCOMPARE(LayoutCheck::problems(tolk.scene.root()), QStringList());
}

// A number row opens the landscape key pad frame: every key and both
// buttons inside the panel, OK only with an entry.
void TestTolkSettings::keyPadFitsTheLandscapePanel()
{
    TolkScene tolk;
    tolk.make(fakeAccess, "passwordViewController");
    QObject* settings = tolk.make(fakeSettings, "userSettingsViewController");
    QVERIFY(tolk.page(QStringLiteral("service/SettingsPage.qml")));
    QVERIFY(tolk.click(QStringLiteral("entry_display")));
    tolk.scene.render();
    QVERIFY(tolk.click(QStringLiteral("setting_1")));
    QQuickItem* pad = tolk.find(QStringLiteral("numberEditor"));
    QVERIFY(pad->property("opened").toBool());
    QVERIFY(pad->inherits("QQuickItem"));
    QVERIFY(tolk.visible(QStringLiteral("keyPadCard")));
    QVERIFY(tolk.visible(QStringLiteral("keyPadKeys"))->isAncestorOf(tolk.visible(QStringLiteral("key5"))));
    const QRectF window(0, 0, 800, 480);
    for (const char* name : {"key1", "key0", "keyErase", "acceptButton", "rejectButton", "numberDisplay"}) {
        QQuickItem* item = tolk.visible(QLatin1String(name));
        QVERIFY2(item, name);
        const QRectF place(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
        QVERIFY2(window.contains(place), name);
        QVERIFY2(item->height() >= 48, name);
    }
    tolk.screenshot(QStringLiteral("settings-keypad"));

    QQuickItem* accept = tolk.visible(QStringLiteral("acceptButton"));
    QVERIFY(QMetaObject::invokeMethod(pad, "erase"));
    QVERIFY(QMetaObject::invokeMethod(pad, "erase"));
    QVERIFY(!accept->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(pad, "press", Q_ARG(QVariant, QStringLiteral("7"))));
    QVERIFY(QMetaObject::invokeMethod(pad, "press", Q_ARG(QVariant, QStringLiteral("5"))));
    QVERIFY(accept->isEnabled());
    QVERIFY(tolk.scene.click(accept));
    QCOMPARE(settings->property("changes").toStringList(), QStringList{QStringLiteral("1=75")});
    QVERIFY(!pad->property("opened").toBool());
}

// No footer: the close button and a touch outside close the keyboard and
// hand back what was typed; closing an untouched text cancels.
void TestTolkSettings::keyboardWithoutFooter_data()
{
    QTest::addColumn<QString>("closer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");

    QTest::newRow("close button, typed") << "closeButton" << "Kitchen 2" << "accepted Kitchen 2";
    QTest::newRow("outside, typed") << "outside" << "Kitchen 2" << "accepted Kitchen 2";
    QTest::newRow("close button, untouched") << "closeButton" << "" << "canceled";
}

void TestTolkSettings::keyboardWithoutFooter()
{
    QFETCH(QString, closer);
    QFETCH(QString, typed);
    QFETCH(QString, result);

    TolkScene tolk;
    QQuickItem* host = tolk.scene.loadData(
        "import QtQuick 2.15\nimport \"qrc:/keyboard\"\n"
        "Item { objectName: \"appWindow\"; width: 800; height: 480\n"
        "    property string result\n"
        "    Item { width: 300; height: 60\n"
        "        TextEntry { objectName: \"entry\"; text: \"cookbook\"; title: \"Name\"; maxLength: 20\n"
        "            onAccepted: result = \"accepted \" + text\n"
        "            onCanceled: result = \"canceled\" } } }\n",
        QUrl(QStringLiteral("qrc:/settings/TolkProbe.qml")));
    QVERIFY(host);
    QVERIFY(tolk.scene.click(tolk.find(QStringLiteral("entry"))));
    QQuickItem* page = tolk.visible(QStringLiteral("textEntryPage"));
    QVERIFY(page);
    QVERIFY(!tolk.visible(QStringLiteral("okButton")));
    QVERIFY(!tolk.visible(QStringLiteral("backButton")));
    QVERIFY(tolk.visible(QStringLiteral("keyboard")));
    // The keys take the room the footer left, inside the panel.
    QQuickItem* card = tolk.visible(QStringLiteral("textEntryCard"));
    QVERIFY(card->mapToScene(QPointF(0, 0)).y() >= 0);
    if (!typed.isEmpty())
        tolk.visible(QStringLiteral("textEntryField"))->setProperty("text", typed);
    QCOMPARE(LayoutCheck::problems(page), QStringList());
    if (closer == QLatin1String("closeButton") && !typed.isEmpty())
        tolk.screenshot(QStringLiteral("keyboard"));
    if (closer == QLatin1String("outside")) {
        QQuickItem* outside = tolk.find(QStringLiteral("outside"));
        QTest::mouseClick(tolk.scene.window(), Qt::LeftButton, Qt::NoModifier,
                          outside->mapToScene(QPointF(outside->width() / 2, 4)).toPoint());
    } else {
        QVERIFY(tolk.click(closer));
    }
    QCOMPARE(host->property("result").toString(), result);
    QVERIFY(!tolk.visible(QStringLiteral("textEntryPage")));
}

KAVREL_TEST_MAIN(TestTolkSettings)
#include "tst_tolksettings.moc"
