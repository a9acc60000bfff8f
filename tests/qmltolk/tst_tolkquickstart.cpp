// Quick start, the cookbook, the shelf timers and the load message of the
// compact edition, offscreen at 800 x 480 with its overlay: the states of
// safe cool-down and what their buttons send, four columns of groups and
// recipes, the cookbook's column of three list buttons and six columns, four
// timers to the list's height, and nothing cut off. The quick start and
// cookbook controllers are stand-ins written in QML that record what the
// pages send.

#include "TestRegistry.h"
#include "StateWait.h"
#include "TolkScene.h"

#include <QStandardItemModel>
#include <QTemporaryDir>

using namespace tolktest;

namespace {

// Loads the compact edition's QML pages offscreen and checks what they show and what they send
// back. A test builds a QuickStartScene, which puts two scripted QML controllers and their tile
// models in place, then loads a page, fires a controller signal and reads the page's items. Clicks
// travel the other way: the page raises a signal or calls a function on the controller, which
// appends a line to its "sent" list for the test to compare. Properties that should hold from the
// page's first frame have to be set before page() is called. Signals without a handler at the end
// of the script leave no line in "sent".
const QByteArray fakeSprindo = R"(
import QtQuick 2.15
QtObject {
    property var sent: []
    function record(text) { sent = sent.concat([text]) }

    property string uiState
    property bool isSplitScreen: false
    property bool isGroupsDisabled: false
    property int itemsPerRow: 3
    property int progressMode: 1
    property real cookingProgress: 0.4
    property int remainingTime: 300
    property int currentCtc: 0
    property bool isCooking: false
    property bool isSomethingFinished: false
    property bool isFull: false
    property bool additionalRecipesAvailable: true
    property bool isSomethingAvailable: true
    property bool isBatchCooking: false
    property string currentGroupName: "Bakery"
    property string currentRecipeName: "Bread rolls"
    property string currentRecipeImage: ""

    // Tiles, from the test.
    property var groupsModel: null
    property var recipeModel: null
    property ListModel trayModel: ListModel {
        ListElement { stateName: "running"; recipe: "Bread rolls"; remainingTime: 240; isCtcBased: false; ctcSetTemp: 0; percent: 0.3 }
        ListElement { stateName: "selected"; recipe: "Bread rolls"; remainingTime: 600; isCtcBased: false; ctcSetTemp: 0; percent: 0 }
        ListElement { stateName: "empty"; recipe: ""; remainingTime: 0; isCtcBased: false; ctcSetTemp: 0; percent: 0 }
        ListElement { stateName: "empty"; recipe: ""; remainingTime: 0; isCtcBased: false; ctcSetTemp: 0; percent: 0 }
        ListElement { stateName: "blocked"; recipe: ""; remainingTime: 0; isCtcBased: false; ctcSetTemp: 0; percent: 0 }
        ListElement { stateName: "empty"; recipe: ""; remainingTime: 0; isCtcBased: false; ctcSetTemp: 0; percent: 0 }
    }

    function screenEntered() {}
    function screenExited() {}

    signal showProductGroupsTriggered()
    signal showRecipesTriggered()
    signal showTraysTriggered()
    signal showAutoPreheatTriggered()
    signal showCloseDoorTriggered()
    signal showCookingProgressTriggered()
    signal showCookingFinishedTriggered()
    signal showSleepModeTriggered()
    signal showOpenDoorTriggered()
    signal showCooldownTriggered()
    signal showSafeCooldownTriggered()
    signal showCloseDoorSafeCooldownTriggered()
    signal showErrorDialogTriggered()
    signal showInsertSmokerBoxTriggered()
    signal showRemoveSmokerBoxTriggered()
    signal showLoadingTriggered()

    signal back()
    signal autoPreheatCanceled()
    signal changeModeMessageConfirmed()
    signal groupSelected(string id)
    signal recipeSelected(string id)
    signal traySelected(int index)
    signal addClicked()
    signal cancelCooking()
    signal wakeUpClicked()

    onBack: record("back")
    onAutoPreheatCanceled: record("autoPreheatCanceled")
    onChangeModeMessageConfirmed: record("changeModeMessageConfirmed")
    onGroupSelected: record("group " + id)
    onRecipeSelected: record("recipe " + id)
}
)";

// Here the page calls functions instead of raising signals, and each recorded call adds one line
// to "sent". The list is replaced through concat, since appending to it in place would not notify
// QML of a change. tabSelected also moves selectedTab, so the page's selection follows a click as
// it would with a live controller.
const QByteArray fakeCookbook = R"(
import QtQuick 2.15
QtObject {
    property var sent: []
    function record(text) { sent = sent.concat([text]) }

    property string controlAreaState: "ShowContent"
    property bool tabSelectionVisible: true
    property int selectedTab: 1
    property string headerTitle: ""
    property string headerIconSource: ""
    property string selectedItemId: ""
    property var model: null

    function screenEntered() {}
    function screenExited() {}
    function handleBackClick() { record("back"); return true }
    function homeClicked() { record("home") }
    function tabSelected(index) { record("tab " + index); selectedTab = index }
    function itemClicked(id, index) { record("item " + id) }
    function editItemClicked() { record("edit") }
    function sortItemsClicked() { record("sort") }
    function sortItemsFinishedClicked() { record("done") }
    function getSelectedItemName() { return "" }
    function getSelectedItemImageId() { return "" }
}
)";

// The tray controller with timers on six shelves.
const QByteArray sixTrays = R"(
import QtQuick 2.15
QtObject {
    property bool trayViewVisible: true
    property int nextFinishTime: 0
    property int numOfRunningTrays: 1
    property int editingIndex: -1
    property bool isExtendingCooking: false
    property var trayList: [
        { isFinished: false, remainingTime: 300 }, { isFinished: true, remainingTime: 0 },
        { isFinished: false, remainingTime: 0 }, { isFinished: false, remainingTime: 0 },
        { isFinished: false, remainingTime: 0 }, { isFinished: false, remainingTime: 0 } ]
    function screenEntered() {}
    function screenExited() {}
    function allTrayTimerFinishedConfirmed() {}
}
)";

// Picture tiles as the quick start and cookbook models give them: "id" is
// a role QML's own list model cannot hold.
class TileModel : public QStandardItemModel
{
public:
    // Counting starts one past Qt::UserRole, which keeps these roles clear of the ones Qt itself
    // uses, such as the display text.
    enum Role { Name = Qt::UserRole + 1, Image, Id, Flag };

    // Builds one row per name, with an empty picture and the flag off. The model takes ownership
    // of each item in appendRow, so nothing has to be deleted here.
    TileModel(const QStringList& names, const QString& idPrefix)
    {
        for (int i = 0; i < names.size(); ++i) {
            auto* item = new QStandardItem;
            item->setData(names.at(i), Name);
            item->setData(QString(), Image);
            // Ids count from 1 while rows count from 0: with the prefix "g", row 0 becomes "g1"
            // and row 5 "g6". fourColumns relies on this when it expects "group g1" from the first
            // tile.
            item->setData(idPrefix + QString::number(i + 1), Id);
            item->setData(false, Flag);
            appendRow(item);
        }
    }

    // Replaces the default role names, so delegates reach the data under these four names alone. A
    // name changed here has to match what the pages' delegates read.
    QHash<int, QByteArray> roleNames() const override
    {
        return {{Name, "name"}, {Image, "image"}, {Id, "id"}, {Flag, "isBlocked"}};
    }
};

// The compact scene with the quick start and cookbook stand-ins.
class QuickStartScene : public TolkScene
{
public:
    // The base class has already built the scene and its engine when this body runs, which make()
    // and tiles() both need. Both controllers are in place before a test loads its page.
    QuickStartScene()
    {
        sprindo = make(fakeSprindo, "sprindoViewController");
        cookbook = make(fakeCookbook, "cookbookViewController");
        // The engine's own, so they outlive the page.
        const QStringList groups{QStringLiteral("Bakery"), QStringLiteral("Meat"), QStringLiteral("Fish"),
                                 QStringLiteral("Vegetables"), QStringLiteral("Desserts"), QStringLiteral("Snacks")};
        const QStringList recipes{QStringLiteral("Bread rolls"), QStringLiteral("Croissants"),
                                  QStringLiteral("Baguette"), QStringLiteral("Pretzels"), QStringLiteral("Muffins")};
        // Wrapped as QObject*, the form in which a QML "var" property can hold the model. Groups
        // get the ids g1 to g6 and recipes r1 to r5; the cookbook's list adds two names to the
        // groups and so runs to g8.
        sprindo->setProperty("groupsModel", QVariant::fromValue<QObject*>(tiles(groups, QStringLiteral("g"))));
        sprindo->setProperty("recipeModel", QVariant::fromValue<QObject*>(tiles(recipes, QStringLiteral("r"))));
        cookbook->setProperty("model", QVariant::fromValue<QObject*>(tiles(
            groups + QStringList{QStringLiteral("Poultry"), QStringLiteral("Side dishes")}, QStringLiteral("g"))));
    }

    // The engine becomes the model's parent and deletes it at the end, so callers must not delete
    // the result. Having a parent also keeps QML's garbage collector from claiming it.
    TileModel* tiles(const QStringList& names, const QString& idPrefix)
    {
        auto* model = new TileModel(names, idPrefix);
        model->setParent(scene.engine());
        return model;
    }

    // Lines come in the order in which the page sent them, over the whole life of the scene;
    // nothing clears the list between steps of a test.
    QStringList sprindoSent() const { return sprindo->property("sent").toStringList(); }
    QString uiState() const { return sprindo->property("uiState").toString(); }
    // Signals are invokable by name like any other meta-method, so this raises one as the
    // controller would. The result is false when the name does not exist or the signal needs
    // arguments, which is why callers verify it. The render afterwards lets the page settle before
    // its items are checked.
    bool emitSignal(const QString& name)
    {
        const bool done = QMetaObject::invokeMethod(sprindo, name.toUtf8().constData());
        scene.render();
        return done;
    }

    QObject* sprindo = nullptr;
    QObject* cookbook = nullptr;
};

} // namespace

// Qt Test runs initTestCase once before the others and calls a test once for each row of the _data
// slot that bears its name. Each test builds its own scene, so no recorded line or page state
// carries over from one row to the next.
class TestTolkQuickStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void safeCooldownStates_data();
    void safeCooldownStates();
    void keepDoorClosedSymbol_data();
    void keepDoorClosedSymbol();
    void changeModeStaysOnQuickStart();
    void fourColumns_data();
    void fourColumns();
    void trayHeaderShowsRecipePicture();
    void cookbookSideColumn();
    void fourTrayTimersPerPage();
    void loadMessageIsTheTitle();
    void nothingCutOff_data();
    void nothingCutOff();
};

void TestTolkQuickStart::initTestCase()
{
    QmlTestSupport::prepare();
}

// Each safe cool-down state is written to uiState and shows its page; its
// button sends what the controller expects.
void TestTolkQuickStart::safeCooldownStates_data()
{
    // "state" is the expected uiState, "shown" and "button" are object names to look up, and
    // "sent" is the single line the button must leave in the controller's list.
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sent");

    // The ring page has two ways out and they differ: the back button sends "back", the cancel
    // button "autoPreheatCanceled". Hence two rows for one state.
    QTest::newRow("safe cool-down, back") << "showSafeCooldownTriggered" << "safeCooldown" << "cooldownRing"
                                          << "backButton" << "back";
    QTest::newRow("safe cool-down, cancel") << "showSafeCooldownTriggered" << "safeCooldown" << "cooldownRing"
                                            << "cooldownCancelButton" << "autoPreheatCanceled";
    QTest::newRow("close the door, stop") << "showCloseDoorSafeCooldownTriggered" << "closeDoorSafeCooldown"
                                          << "closeDoorSafeCooldownDialog" << "doorStopButton"
                                          << "autoPreheatCanceled";
}

void TestTolkQuickStart::safeCooldownStates()
{
    QFETCH(QString, signal);
    QFETCH(QString, state);
    QFETCH(QString, shown);
    QFETCH(QString, button);
    QFETCH(QString, sent);

    QuickStartScene tolk;
    QVERIFY(tolk.page("sprindo/SprindoPage.qml"));
    // The script leaves uiState empty and the test does not write it, so "groups" can only come
    // from the page having loaded and chosen its first state.
    QCOMPARE(tolk.uiState(), QStringLiteral("groups"));
    QVERIFY(tolk.emitSignal(signal));
    QCOMPARE(tolk.uiState(), state);
    QVERIFY(tolk.scene.findVisible(shown));
    QVERIFY(!tolk.find("groupGrid")->isVisible());

    // Looked up in all rows, so that the ring rows also prove the dialog stays shut when the state
    // is not its own.
    QQuickItem* dialog = tolk.find("closeDoorSafeCooldownDialog");
    const bool closeDoor = state == QStringLiteral("closeDoorSafeCooldown");
    QCOMPARE(dialog->property("opened").toBool(), closeDoor);
    if (closeDoor)
        QVERIFY(dialog->property("closing").toBool());

    QVERIFY(tolk.scene.click(tolk.scene.findVisible(button)));
    // Comparing the whole list shows that the click sent exactly one line and that entering the
    // state sent none.
    QCOMPARE(tolk.sprindoSent(), QStringList{sent});
    QVERIFY(!dialog->property("opened").toBool());

    // The next state takes the page over again.
    QVERIFY(tolk.emitSignal(QStringLiteral("showProductGroupsTriggered")));
    QCOMPARE(tolk.uiState(), QStringLiteral("groups"));
    QVERIFY(tolk.find("groupGrid")->isVisible());
    QVERIFY(!tolk.find("sprindoCooldown")->isVisible());
}

// The cool-down shows the keep-door-closed symbol while safe cool-down is on.
void TestTolkQuickStart::keepDoorClosedSymbol_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<bool>("safe");

    // The symbol must follow the oven's setting and not the signal that brought up the ring. Both
    // signals are therefore crossed with both values, and the expected visibility is simply the
    // value of "safe".
    QTest::newRow("safe cool-down, enabled") << "showSafeCooldownTriggered" << true;
    QTest::newRow("safe cool-down, disabled") << "showSafeCooldownTriggered" << false;
    QTest::newRow("cool-down, enabled") << "showCooldownTriggered" << true;
    QTest::newRow("cool-down, disabled") << "showCooldownTriggered" << false;
}

void TestTolkQuickStart::keepDoorClosedSymbol()
{
    QFETCH(QString, signal);
    QFETCH(bool, safe);

    QuickStartScene tolk;
    // Set before the page loads, to test the symbol's first appearance; the flip at the end of the
    // test then shows that it follows a change while the page is open.
    tolk.oven->setProperty("isSafeCooldownEnabled", safe);
    QVERIFY(tolk.page("sprindo/SprindoPage.qml"));
    QVERIFY(tolk.emitSignal(signal));
    QVERIFY(tolk.find("cooldownRing")->isVisible());
    QCOMPARE(tolk.find("keepDoorClosedSymbol")->isVisible(), safe);
    // Quick start asks for the door itself: the ring brings no dialog.
    QVERIFY(!tolk.find("cooldownDoorDialog")->property("opened").toBool());
    tolk.oven->setProperty("isSafeCooldownEnabled", !safe);
    QCOMPARE(tolk.find("keepDoorClosedSymbol")->isVisible(), !safe);
}

// Confirming the offer of automated cooking leaves the panel on quick start.
void TestTolkQuickStart::changeModeStaysOnQuickStart()
{
    QuickStartScene tolk;
    // Starting on the quick start screen gives the last check its meaning: a confirmation that
    // switched screens would leave a different id in the switcher.
    tolk.switcher.setScreen(Q9ScreenSwitcher::Sprindo);
    QVERIFY(tolk.page("sprindo/SprindoPage.qml"));
    QVERIFY(tolk.emitSignal(QStringLiteral("showErrorDialogTriggered")));
    QCOMPARE(tolk.uiState(), QStringLiteral("error"));
    QQuickItem* dialog = tolk.find("automatedDialog");
    // Polled with the event loop running, since the dialog need not be open as soon as the state
    // has changed.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), StateWaitMs);
    QVERIFY(tolk.scene.click(tolk.scene.findVisible(QStringLiteral("acceptButton"))));
    QCOMPARE(tolk.sprindoSent(), QStringList{QStringLiteral("changeModeMessageConfirmed")});
    QCOMPARE(tolk.switcher.getScreen(), int(Q9ScreenSwitcher::Sprindo));
}

// Groups and recipes stand in four columns, whatever the stored setting.
void TestTolkQuickStart::fourColumns_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("tile");

    QTest::newRow("groups") << "showProductGroupsTriggered" << "groupGrid" << "group g1";
    QTest::newRow("recipes") << "showRecipesTriggered" << "recipeGrid" << "recipe r1";
}

void TestTolkQuickStart::fourColumns()
{
    QFETCH(QString, signal);
    QFETCH(QString, grid);
    QFETCH(QString, tile);

    QuickStartScene tolk;
    QVERIFY(tolk.page("sprindo/SprindoPage.qml"));
    QVERIFY(tolk.emitSignal(signal));
    QQuickItem* view = tolk.scene.findVisible(grid);
    QVERIFY(view);
    // The scripted controller's itemsPerRow is 3, so a page that took its columns from that
    // setting would fail here.
    QCOMPARE(view->property("columns").toInt(), 4);
    const qreal cell = view->property("cellWidth").toReal();
    // Four cells fit and a fifth does not, which puts the cell between a fifth and a quarter of
    // the view's width. In a view 800 wide, a cell of 200 passes, while 160 fails because five
    // would fit.
    QVERIFY(cell * 4 <= view->width());
    QVERIFY(cell * 5 > view->width());

    // The first tile of the second row lies below the first one.
    const QList<QQuickItem*> tiles = QmlTestSupport::allItems(view);
    QList<QQuickItem*> delegates;
    for (QQuickItem* each : tiles) {
        // allItems also returns what lies inside the tiles. Only direct children of the view's
        // content item that declare a "name" property count as tiles, which leaves out their inner
        // parts and helper items without that property.
        if (each->parentItem() == view->property("contentItem").value<QQuickItem*>()
            && each->property("name").isValid())
            delegates << each;
    }
    // Index 4 is read below, so at least five tiles must exist. The recipes have exactly five,
    // four in the first row and one in the second; a shorter list would leave the second row
    // untested.
    QVERIFY(delegates.size() >= 5);
    // The order of child items need not be the order on screen, so tiles are sorted row by row and
    // then from left to right. Afterwards indexes 0 to 3 are the first row and index 4 begins the
    // second.
    std::sort(delegates.begin(), delegates.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
    });
    QCOMPARE(delegates.at(3)->y(), delegates.at(0)->y());
    QVERIFY(delegates.at(4)->y() > delegates.at(0)->y());
    QCOMPARE(delegates.at(4)->x(), delegates.at(0)->x());

    QVERIFY(tolk.scene.click(delegates.at(0)));
    QCOMPARE(tolk.sprindoSent(), QStringList{tile});
}

// The shelves of a recipe show its picture beside its name in the header.
void TestTolkQuickStart::trayHeaderShowsRecipePicture()
{
    // Declared before the scene and so destroyed after it: the picture file stays on disk as long
    // as a page might still read it.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    const QString file = folder.filePath(QStringLiteral("rolls.png"));
    QVERIFY(picture.save(file));

    QuickStartScene tolk;
    tolk.sprindo->setProperty("currentRecipeImage", QUrl::fromLocalFile(file).toString());
    QVERIFY(tolk.page("sprindo/SprindoPage.qml"));
    QQuickItem* image = tolk.find("titleImage");
    // The recipe's picture is already set at this point, yet the page opens on the groups. The
    // header must therefore tie the picture to the shelves and not merely to a picture being
    // available.
    QVERIFY(!image->isVisible());

    QVERIFY(tolk.emitSignal(QStringLiteral("showTraysTriggered")));
    QCOMPARE(tolk.uiState(), QStringLiteral("trays"));
    // Polled because loading the file may take some turns of the event loop.
    QTRY_VERIFY_WITH_TIMEOUT(image->isVisible(), StateWaitMs);
    QQuickItem* title = tolk.find("pageTitle");
    QCOMPARE(title->property("text").toString(), QStringLiteral("Bread rolls"));
    const QRectF pictureRect = inWindow(image);
    const QRectF titleRect = inWindow(title);
    QVERIFY(pictureRect.right() <= titleRect.left());
    // The height check catches an image that counts as visible but takes up no room. The lower
    // edge is measured from the top of the window.
    QVERIFY(pictureRect.height() > 0 && pictureRect.bottom() <= 64.0);
    tolk.screenshot(QStringLiteral("quickstart-trays"));

    // currentRecipeImage still holds the file, so it is the change of state alone that must hide
    // the picture.
    QVERIFY(tolk.emitSignal(QStringLiteral("showRecipesTriggered")));
    QVERIFY(!image->isVisible());
}

// The cookbook's three lists are a column of buttons at the side; its grid
// has six columns.
void TestTolkQuickStart::cookbookSideColumn()
{
    QuickStartScene tolk;
    QVERIFY(tolk.page("cookbook/CookbookPage.qml"));
    QQuickItem* previous = nullptr;
    for (int i = 0; i < 3; ++i) {
        QQuickItem* tab = tolk.find(QStringLiteral("tab%1").arg(i).toUtf8().constData());
        QVERIFY(tab && tab->isVisible());
        QVERIFY(tab->height() >= 48.0);
        // The first button has nothing to be compared with. Each later one must share the left
        // edge of the one before and start at or below its bottom edge, which together make a
        // column without overlap.
        if (previous) {
            QCOMPARE(inWindow(tab).left(), inWindow(previous).left());
            QVERIFY(inWindow(tab).top() >= inWindow(previous).bottom());
        }
        previous = tab;
    }
    // The loop proves that tab0 to tab2 exist; this proves that there is no fourth.
    QVERIFY(!tolk.find("tab3"));
    QQuickItem* grid = tolk.find("cookbookGrid");
    QCOMPARE(grid->property("columns").toInt(), 6);
    // After the loop "previous" is the last button, tab2. As all three share a left edge, the grid
    // has to start to the right of the column.
    QVERIFY(inWindow(grid).left() >= inWindow(previous).right());

    QVERIFY(tolk.scene.click(tolk.find("tab2")));
    QVERIFY(tolk.scene.click(tolk.find("backButton")));
    QCOMPARE(tolk.cookbook->property("sent").toStringList(),
             (QStringList{QStringLiteral("tab 2"), QStringLiteral("back")}));
    tolk.screenshot(QStringLiteral("cookbook"));
}

// The cooking page's shelf timers: four rows fill the list's height.
void TestTolkQuickStart::fourTrayTimersPerPage()
{
    QuickStartScene tolk;
    // Replaces the tray controller before the page loads. Six shelves are more than the four that
    // fit, so the row height cannot come from dividing the list among all its entries.
    tolk.trays = tolk.make(sixTrays, "trayViewController");
    QVERIFY(tolk.page("cooking/CookingPage.qml"));
    QQuickItem* list = tolk.scene.findVisible(QStringLiteral("trayList"));
    QVERIFY(list);
    QQuickItem* row = tolk.find("trayRow0");
    QVERIFY(row);
    const qreal spacing = list->property("spacing").toReal();
    // Four rows have three gaps between them. In a list 400 high with a spacing of 8, rows of 94
    // give 4 * 94 + 3 * 8 = 400; rows sized for all six shelves would fall far short. The
    // tolerance of under one pixel allows for rounding.
    QVERIFY(qAbs(4 * row->height() + 3 * spacing - list->height()) < 1.0);
    QVERIFY(inWindow(tolk.find("trayRow3")).bottom() <= inWindow(list).bottom() + 0.5);
    QVERIFY(inWindow(tolk.find("trayAction0")).bottom() <= inWindow(row).bottom());
    tolk.screenshot(QStringLiteral("cooking-traytimers"));
}

// Waiting to be loaded, the cooking page's panel has the message as title.
void TestTolkQuickStart::loadMessageIsTheTitle()
{
    QuickStartScene tolk;
    tolk.status()->setProperty("cookingState", 7);
    QVERIFY(tolk.page("cooking/CookingPage.qml"));
    QQuickItem* panel = tolk.scene.findVisible(QStringLiteral("loadPanel"));
    QVERIFY(panel);
    // Searched inside the load panel, so that an item of the same name elsewhere on the page
    // cannot be taken for it.
    QQuickItem* title = QmlTestSupport::findItem(panel, QStringLiteral("panelTitle"));
    QVERIFY(title->isVisible());
    QCOMPARE(title->property("text").toString(),
             QStringLiteral("Open the door, put the food in and close the door: cooking starts then."));
    // The message must stand in the title alone, with the panel's text line hidden and not left as
    // an empty gap or a second copy.
    QVERIFY(!QmlTestSupport::findItem(panel, QStringLiteral("panelText"))->isVisible());
    tolk.screenshot(QStringLiteral("cooking-load"));
}

// Nothing cut off or outside the panel, in each state of the pages.
void TestTolkQuickStart::nothingCutOff_data()
{
    // An empty "signal" leaves the page in the state it loads with, an empty "area" keeps the
    // cookbook script's defaults, and an empty "shot" saves no picture.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("shot");

    QTest::newRow("groups") << "sprindo/SprindoPage.qml" << "showProductGroupsTriggered" << "" << "quickstart-groups";
    QTest::newRow("recipes") << "sprindo/SprindoPage.qml" << "showRecipesTriggered" << "" << "quickstart-recipes";
    QTest::newRow("cooking") << "sprindo/SprindoPage.qml" << "showCookingProgressTriggered" << ""
                             << "quickstart-cooking";
    QTest::newRow("safe cool-down") << "sprindo/SprindoPage.qml" << "showSafeCooldownTriggered" << ""
                                    << "quickstart-safecooldown";
    QTest::newRow("close the door") << "sprindo/SprindoPage.qml" << "showCloseDoorSafeCooldownTriggered" << ""
                                    << "quickstart-closedoor";
    // No picture is named here, as cookbookSideColumn already saves one called "cookbook" in the
    // same area state.
    QTest::newRow("cookbook") << "cookbook/CookbookPage.qml" << "" << "ShowContent" << "";
    QTest::newRow("cookbook all recipes") << "cookbook/CookbookPage.qml" << "" << "ShowAllRecipes"
                                          << "cookbook-allrecipes";
    QTest::newRow("cookbook group editor") << "cookbook/CookbookPage.qml" << "" << "EditSelectedGroup"
                                           << "cookbook-editgroup";
}

void TestTolkQuickStart::nothingCutOff()
{
    QFETCH(QString, path);
    QFETCH(QString, signal);
    QFETCH(QString, area);
    QFETCH(QString, shot);

    QuickStartScene tolk;
    // With this setting on, the keep-door-closed symbol is shown in the cool-down row and is
    // measured along with the rest.
    tolk.oven->setProperty("isSafeCooldownEnabled", true);
    tolk.sprindo->setProperty("isCooking", true);
    if (!area.isEmpty()) {
        tolk.cookbook->setProperty("controlAreaState", area);
        // The list buttons show in the areas whose names begin with "Show": true for ShowContent
        // and ShowAllRecipes, false for EditSelectedGroup, where the layout is checked without
        // them.
        tolk.cookbook->setProperty("tabSelectionVisible", area.startsWith(QStringLiteral("Show")));
    }
    QVERIFY(tolk.page(path.toUtf8().constData()));
    if (!signal.isEmpty())
        QVERIFY(tolk.emitSignal(signal));
    const QStringList problems = tolk.cutOff();
    // All problems are joined into the failure message, one to a line, so a single run names each
    // item that is cut off.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    if (!shot.isEmpty())
        tolk.screenshot(shot);
}

// The .moc include that follows has to stay, because the class with Q_OBJECT is defined in this
// source file and not in a header.
KAVREL_TEST_MAIN(TestTolkQuickStart)
#include "tst_tolkquickstart.moc"
