// The settings screen's controller: pages built while its screen is shown
// and rebuilt on a level change, the save on request (the board first, then
// the store's files) and nothing without it, the network controller asked
// for its addresses on entry, and the version texts.

#include "CommandRecorder.h"
#include "ManualTimer.h"
#include "RecordingLink.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "core/BaseDomainModel.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UserManager.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/OvenConfigViewController.h"
#include "ovenconfig/TunableParameters.h"
#include "settings/NetworkManager.h"
#include "settings/NetworkManagerViewController.h"
#include "settings/UserSettingAccessFilter.h"
#include "settings/UserSettingsModel.h"
#include "settings/UserSettingsViewController.h"

#include <QSignalSpy>

#include <memory>

namespace {

// The order matters: entry i must be the property name of the page that getPage(i) returns, since
// pagesInPropertyOrder() compares the two by index. A page added to the controller needs its name
// at the same place here, and the 35 in that test raised with it.
const char* const pageNames[] = {
    "cooking", "coolDownPreheat", "nebrovar", "VL", "AM", "cleaning", "retherm", "sprindo", "autoCooking",
    "waterTreatment", "steamGeneration", "CB", "tcParameters", "foodSafety", "calibration", "fan", "coolingFan",
    "EH", "vaporCondensation", "GS", "towerParameters", "steamProtect", "ovenConfig", "CBTimeBased", "burner",
    "gas", "CD", "serviceNumber", "burner2", "cleaningR82", "EH2", "pid", "ssrHeatSink", "display", "gtrmSettings"};

// Gives the oven configuration manager its settings store without a real domain model. The pointer
// is borrowed, so the store must outlive the model; Fixture declares the store first for that
// reason.
class StoreModel : public BaseDomainModel
{
public:
    explicit StoreModel(SettingsInterface* store) : m_store(store) {}
    SettingsInterface* getSettings() const override { return m_store; }

private:
    SettingsInterface* m_store;
};

// The controller reaches the store through the view in the program.
class StoreController : public UserSettingsViewController
{
public:
    StoreController(UserManager* users, OvenConfigManager* manager, NetworkManagerViewController* network,
                    OvenConfigViewController* config, SettingsInterface* store)
        : UserSettingsViewController(users, manager, network, config), m_store(store) {}
    SettingsInterface* getSettings() const override { return m_store; }

private:
    SettingsInterface* m_store;
};

// Members are built in the order of their declaration: the work directory before the store with
// its relative path, and the store, link and model before the manager that takes their addresses.
// The controller is declared last and so is destroyed first, while the objects it was given still
// exist.
struct Fixture
{
    explicit Fixture(int level = UserManager::Manager)
        : store(QStringLiteral("settings"))
        , model(&store)
        , users(nullptr)
    {
        // The board's values and answerReads must be set before request(), which reads them into
        // the manager. The tests start from these numbers: configuration word 0x0005 and six
        // shelves.
        link.boardConfig.setValueByIndex(33, 0x0005); // electric, boiler
        link.boardTunables.setValueByIndex(7, 6);
        link.answerReads = true;
        manager = new OvenConfigManagerImplementation(&link, false, &model, new ManualTimer);
        manager->request();
        // Drops the calls made by the initial request, so that an empty list in a test means that
        // nothing was sent since the fixture was built.
        link.calls.clear();
        configController = std::make_unique<OvenConfigViewController>(manager);
        // The level is set before the controller exists. Its page filters still show it, 2 for
        // Manager, so the controller takes over the current level when built and doesn't wait for
        // a change.
        users.setSecurityLevel(level);
        // The real Ethernet controller over the loopback interface, its
        // address obtained automatically; "route" answers nothing.
        networkManager.setInterfaceName(QStringLiteral("lo"));
        networkManager.setDHCP(true);
        network = std::make_unique<NetworkManagerViewController>(&networkManager);
        controller = std::make_unique<StoreController>(&users, manager, network.get(), configController.get(), &store);
    }

    // Finds a page by its property name, the way the view does. The name must be one from
    // pageNames: for another name the cast gives null, and the callers use the result without a
    // check.
    UserSettingAccessFilter* page(const char* name)
    {
        return qobject_cast<UserSettingAccessFilter*>(controller->property(name).value<QObject*>());
    }
    // Reads through the filter and not the model behind it, so row counts the rows visible at the
    // current level.
    QString label(const char* name, int row)
    {
        UserSettingAccessFilter* filter = page(name);
        return filter->data(filter->index(row, 0), UserSettingsModel::LabelRole).toString();
    }

    TestWorkDir dir;
    SettingsFromFilesystem store;
    RecordingLink link;
    StoreModel model;
    UserManager users;
    CommandRecorder commands{{QStringLiteral("/sbin/route")}};
    NetworkManager networkManager;
    std::unique_ptr<NetworkManagerViewController> network;
    OvenConfigManagerImplementation* manager = nullptr;
    std::unique_ptr<OvenConfigViewController> configController;
    std::unique_ptr<StoreController> controller;
};

} // namespace

class TestUserSettingsViewController : public QObject
{
    Q_OBJECT

private slots:
    void pagesInPropertyOrder();
    void pagesExistWhileShown();
    void levelChangeWhileHidden();
    void levelChangeWhileShown();
    void saveSendsThenWrites();
    void nothingSavedWithoutRequest();
    void versions();
};

void TestUserSettingsViewController::pagesInPropertyOrder()
{
    Fixture f;
    for (int i = 0; i < 35; ++i) {
        QObject* property = f.controller->property(pageNames[i]).value<QObject*>();
        QVERIFY2(property, pageNames[i]);
        QCOMPARE(property, static_cast<QObject*>(f.controller->getPage(i)->getFilter()));
    }
    // One past the last page gives null.
    QVERIFY(!f.controller->getPage(35));
    QCOMPARE(f.controller->getPage(0)->getFilter()->getSecurityLevel(), 2);
}

void TestUserSettingsViewController::pagesExistWhileShown()
{
    Fixture f;
    for (const char* name : pageNames)
        QVERIFY2(!f.page(name)->hasContent(), name);
    // The spy starts before the screen is entered, so the count of 1 below covers the whole entry.
    QSignalSpy networkChanged(f.network.get(), &NetworkManagerViewController::changed);
    // Building the controller has not read an address yet; that waits for the screen to be
    // entered.
    QCOMPARE(f.network->getIPAddress(), QString());

    emit f.controller->screenEntered();
    // The Ethernet controller has read the live address, once.
    QCOMPARE(networkChanged.count(), 1);
    QCOMPARE(f.network->getIPAddress(), QStringLiteral("127.0.0.1"));
    QCOMPARE(f.commands.calls(QStringLiteral("route")).size(), 1);
    QVERIFY(f.page("cooking")->hasContent());
    // The row count depends on the boiler bit set in the fixture's configuration word.
    QCOMPARE(f.page("cooking")->rowCount(), 18); // with a boiler
    QVERIFY(f.page("steamGeneration")->hasContent());
    QVERIFY(!f.page("ovenConfig")->hasContent()); // service level
    QVERIFY(!f.page("burner")->hasContent());     // electric

    // Leaving the screen empties the pages again but keeps the page objects, so the view's
    // property values stay valid.
    emit f.controller->screenExited();
    for (const char* name : pageNames)
        QVERIFY2(!f.page(name)->hasContent(), name);
}

void TestUserSettingsViewController::levelChangeWhileHidden()
{
    Fixture f;
    // Watches the model behind the filter: no reset while hidden means the page was not built,
    // although its filter already took the new level.
    QSignalSpy resets(f.controller->getPage(0)->getModel(), &QAbstractItemModel::modelReset);
    f.users.setSecurityLevel(UserManager::Service);
    QCOMPARE(resets.size(), 0);
    QCOMPARE(f.controller->getPage(0)->getFilter()->getSecurityLevel(), 3);
    QVERIFY(!f.page("ovenConfig")->hasContent());

    emit f.controller->screenEntered();
    // At service level the label carries a numeric prefix; levelChangeWhileShown() shows the same
    // row without it at manager level. The prefix here proves that the entry built the page at the
    // new level.
    QCOMPARE(f.label("cooking", 0), QStringLiteral(" 10 07 numberOfShelves"));
    QCOMPARE(f.page("ovenConfig")->rowCount(), 32);
}

void TestUserSettingsViewController::levelChangeWhileShown()
{
    Fixture f;
    emit f.controller->screenEntered();
    QCOMPARE(f.label("cooking", 0), QStringLiteral("numberOfShelves"));

    // Both spies start after the screen was entered, so the first filling of the page is not
    // counted.
    QSignalSpy resets(f.controller->getPage(0)->getModel(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(f.page("cooking"), &UserSettingAccessFilter::changed);
    f.users.setSecurityLevel(UserManager::Service);
    // Emptied and filled once, then filtered at the new level.
    QCOMPARE(resets.size(), 2);
    // One change for each of the two resets and one for the filter's new level.
    QCOMPARE(changed.size(), 3);
    QCOMPARE(f.label("cooking", 0), QStringLiteral(" 10 07 numberOfShelves"));
    QCOMPARE(f.page("ovenConfig")->rowCount(), 32);

    // The same level again still rebuilds; the filters' level is unchanged.
    f.controller->setSecurityLevel(UserManager::Service);
    // Two more resets, 2 + 2 = 4. The filter adds just the two changes that follow them, 3 + 2 =
    // 5, because its level stays the same.
    QCOMPARE(resets.size(), 4);
    QCOMPARE(changed.size(), 5);
}

void TestUserSettingsViewController::saveSendsThenWrites()
{
    // Service level is needed here: at manager level the ovenConfig page has no content to edit.
    Fixture f(UserManager::Service);
    emit f.controller->screenEntered();
    // The view reports an edit as a row and a text, so numbers and switches arrive as strings and
    // are converted on the way to the board.
    emit f.page("calibration")->settingChanged(0, QVariant(QStringLiteral("true")));  // CTP
    emit f.page("calibration")->settingChanged(1, QVariant(QStringLiteral("-5")));    // ctcOffset1
    emit f.page("cooking")->settingChanged(0, QVariant(QStringLiteral("10")));        // numberOfShelves
    emit f.page("ovenConfig")->settingChanged(1, QVariant(QStringLiteral("1")));      // Gas
    emit f.page("sprindo")->settingChanged(1, QVariant(QStringLiteral("3")));         // Trays
    QVERIFY(f.link.calls.isEmpty());

    emit f.controller->saveSettingsRequested();
    // The tunables go out before the configuration. Only the first two calls are compared, so
    // later traffic doesn't fail the test.
    QCOMPARE(f.link.calls.mid(0, 2), (QStringList{QStringLiteral("sendTunables"), QStringLiteral("sendOvenConfig")}));
    // Choosing Gas clears the electric bit 0x0001 and sets 0x0002, the boiler bit 0x0004 stays,
    // and 0x0040 is newly set: 0x0005 becomes 0x0046.
    QCOMPARE(f.link.boardConfig.getValueByIndex(33), 0x0006 | 0x0040);
    QCOMPARE(f.link.boardTunables.getValueByIndex(7), 10);
    // The register is 16 bits wide and holds -5 in two's complement: 65536 - 5 = 65531 = 0xFFFB.
    QCOMPARE(f.link.boardTunables.getValueByIndex(26), 0xFFFB);
    // The sprindo edit belongs to the store and not the board, so it shows up in a settings file.
    QVERIFY(f.dir.read(QStringLiteral("settings/sprg")).contains("trays=3\n"));
}

void TestUserSettingsViewController::nothingSavedWithoutRequest()
{
    Fixture f;
    emit f.controller->screenEntered();
    emit f.page("cooking")->settingChanged(0, QVariant(QStringLiteral("10")));
    emit f.page("sprindo")->settingChanged(1, QVariant(QStringLiteral("3")));
    // Leaving the screen is no request to save: nothing is sent and the store's file isn't even
    // created.
    emit f.controller->screenExited();
    QVERIFY(f.link.calls.isEmpty());
    QVERIFY(!f.dir.exists(QStringLiteral("settings/sprg")));
    // The edits wait in memory for the next save.
    QCOMPARE(f.manager->getTunableParameters().findTunable(QStringLiteral("UI.numberOfShelves"))->getValue(),
             QVariant(10));
}

void TestUserSettingsViewController::versions()
{
    // The work directory must exist before the controller, which looks up the version files by
    // relative path.
    TestWorkDir dir;
    QVERIFY(dir.write(QStringLiteral("swversions"),
                      "softwarePackageVersion=4.2\nskyvantorVersion=1.1\ndeviceAPIVersion=7\n"));
    UserSettingsViewController controller(nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(controller.property("packageVersion").toString(), QStringLiteral("4.2"));
    QCOMPARE(controller.property("gtrmVersion").toString(), QStringLiteral("1.1"));
    QCOMPARE(controller.property("devApiVersion").toString(), QStringLiteral("7"));
    // A missing file gives an empty text. It is not remembered: once the file is written, the same
    // controller returns its content at the next read.
    QVERIFY(controller.property("cleaningProfileVersion").toString().isEmpty());
    QVERIFY(dir.write(QStringLiteral("cleaningProfiles/version.txt"), "profiles=2.3\n"));
    QCOMPARE(controller.property("cleaningProfileVersion").toString(), QStringLiteral("2.3"));
    // Without its collaborators the controller builds nothing and says so.
    emit controller.screenEntered();
    QVERIFY(!controller.getPage(0)->getFilter()->hasContent());
}

// The test class is declared in a .cpp file, so the generated .moc has to be included here;
// without it the class's meta-object is missing at link time.
KAVREL_TEST_GUILESS_MAIN(TestUserSettingsViewController)
#include "tst_usersettingsviewcontroller.moc"
