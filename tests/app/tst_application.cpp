// The whole main program in one process, assembled as main() does it, in
// simulation mode against the fake board on the fixed simulator port: the
// context the QML tree is promised, the panel geometry, the boot, and every
// screen with a page, every entry of the settings and service sections and
// the cookbook's tabs, with any QML warning failing the test.

#include "CameraLink.h"
#include "StateWait.h"
#include "CommandRecorder.h"
#include "FakeBoard.h"
#include "QmlTestSupport.h"
#include "TestRegistry.h"
#include "TestShard.h"
#include "TestWorkDir.h"

#include "app/Q9Application.h"
#include "app/Q9Model.h"
#include "app/Q9Options.h"
#include "cookbook/CookbookImageManager.h"
#include "core/BaseView.h"
#include "core/platform/Platform.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"

#include <QMetaEnum>
#include <QMutex>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>

#include <memory>

namespace {

const QString serviceCode = QStringLiteral("730416");
// Not the default panel, so a geometry that is not passed on shows.
constexpr int panelWidth = 600;
constexpr int panelHeight = 1024;

// What the QML engine and the JavaScript in it complain about; the previous
// handler still prints everything.
QMutex warningsMutex;
QStringList warnings;
QtMessageHandler previousHandler = nullptr;

// The program reports through standard error; a Qt warning here comes from
// the QML engine, its JavaScript or the Qt code it drives (a component that
// failed, an image that did not load), so every one counts.
bool isComplaint(QtMsgType type, const QString& message)
{
    static const char* const faults[] = {"TypeError", "ReferenceError", "Binding loop"};
    for (const char* fault : faults) {
        if (message.contains(QLatin1String(fault)))
            return true;
    }
    return type != QtDebugMsg && type != QtInfoMsg;
}

void collectQmlWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (isComplaint(type, message)) {
        QMutexLocker lock(&warningsMutex);
        warnings << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

QStringList takeWarnings()
{
    QMutexLocker lock(&warningsMutex);
    QStringList taken;
    taken.swap(warnings);
    return taken;
}

int screenNamed(const QString& name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<Q9ScreenSwitcher::Screens>().keyToValue(qPrintable(name), &ok);
    return ok ? value : -1;
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void contextProperties();
    void firstStartSettings();
    void geometry();
    void bootCompletes();
    void screens_data();
    void screens();
    void cookbookTabs();
    void hubs_data();
    void hubs();
    void shutdownScreen();

private:
    QQuickItem* root() const { return m_view->rootObject(); }
    // By the visual tree: delegates of a Repeater are not QObject children.
    static QQuickItem* find(QQuickItem* under, const QString& name)
    {
        if (!under)
            return nullptr;
        const auto children = under->childItems();
        for (QQuickItem* child : children) {
            if (child->objectName() == name)
                return child;
        }
        for (QQuickItem* child : children) {
            if (QQuickItem* found = find(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem* page() const
    {
        return find(root(), QStringLiteral("pageArea"))->property("item").value<QQuickItem*>();
    }
    QString pageName() const { return page() ? page()->objectName() : QString(); }
    // Asks the access controller for the screen; answers the code pad with the
    // service code when it opens. False when the screen did not come.
    bool show(int screen, bool* asked = nullptr);
    // Enters the service code on the open code pad; false if none is open.
    bool answerPad();
    bool click(QQuickItem* target);
    // Renders a frame: what only drawing evaluates complains now. A window
    // grab gives nothing with the software scene graph offscreen; a grab of
    // the whole content does.
    bool render()
    {
        const QSharedPointer<QQuickItemGrabResult> result = m_view->contentItem()->grabToImage();
        if (!result)
            return false;
        QSignalSpy ready(result.data(), &QQuickItemGrabResult::ready);
        return ready.wait(StateWaitMs) && !result->image().isNull();
    }

    TestShard m_shard;
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<CommandRecorder> m_commands;
    QTemporaryDir m_root;
    FakeBoard m_board;
    std::unique_ptr<UtilitiesInitializer> m_utilities;
    std::unique_ptr<SettingsFromFilesystem> m_settings;
    std::unique_ptr<Q9Application> m_application;
    BaseView* m_view = nullptr;
    QObject* m_access = nullptr;
    QObject* m_switcher = nullptr;
    // The screen, page and operating mode the boot ended on, before any
    // case moved on.
    int m_bootScreen = -1;
    QString m_bootPage;
    QVector<quint16> m_bootMode;
};

void TestApplication::initTestCase()
{
    previousHandler = qInstallMessageHandler(collectQmlWarnings);

    QVERIFY2(m_board.startAsProgramBoard(), qPrintable(m_board.errorString()));
    cameralink::bindAt(m_board.host());

    m_work = std::make_unique<TestWorkDir>();
    QVERIFY(m_root.isValid());
    Platform::setRoot(m_root.path());
    m_commands = std::make_unique<CommandRecorder>(CommandRecorder::panelCommands());
    QVERIFY(m_commands->isValid());
    // Commands are looked up by base name in the stand-ins' folder as well.
    Platform::setCommandDir(m_commands->path());
    QCOMPARE(Platform::root(), m_root.path());

    // As main() does before the application.
    QVERIFY(QDir().mkpath(QStringLiteral("log")));
    CookbookImageManager::get();
    m_utilities = std::make_unique<UtilitiesInitializer>();
    m_settings = std::make_unique<SettingsFromFilesystem>(QStringLiteral("settings"));
    m_settings->get(QStringLiteral("system.demoModeIp")).setValue(m_board.host());

    Q9Options options;
    options.setSibSimulation(true);
    options.setWidth(panelWidth);
    options.setHeight(panelHeight);
    m_application = std::make_unique<Q9Application>(m_settings.get(), options);
    m_view = m_application->getView();
    QVERIFY(m_view);
    QCOMPARE(m_view->status(), QQuickView::Ready);
    QVERIFY(root());
    m_access = qvariant_cast<QObject*>(m_view->rootContext()->contextProperty(QStringLiteral("passwordViewController")));
    m_switcher = qvariant_cast<QObject*>(m_view->rootContext()->contextProperty(QStringLiteral("screenSwitcher")));
    QVERIFY(m_access);
    QVERIFY(m_switcher);

    m_application->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // Every case works on the booted program, whichever cases its shard runs.
    QTRY_VERIFY_WITH_TIMEOUT(m_application->getQ9Model()->isBooted(), BootWaitMs);
    m_bootScreen = m_switcher->property("screen").toInt();
    m_bootPage = pageName();
    QTRY_VERIFY_WITH_TIMEOUT(!m_board.writesTo(17).isEmpty(), StateWaitMs);
    m_bootMode = m_board.writesTo(17).constLast().values;
    const QStringList complaints = takeWarnings();
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
}

// KAVREL_TEST_SHARD "k/n": CTest runs this program n times side by side,
// each run every n-th case (TestShard) after a boot of its own.
void TestApplication::init()
{
    if (!m_shard.takesNextRow())
        QSKIP("a case of another shard");
}

void TestApplication::cleanup()
{
    const QStringList complaints = takeWarnings();
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
}

void TestApplication::cleanupTestCase()
{
    // The tree goes before the controllers it reads: nothing complains.
    m_application.reset();
    const QStringList complaints = takeWarnings();
    m_settings.reset();
    m_commands.reset();
    qInstallMessageHandler(previousHandler);
    QVERIFY(m_board.stop());
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
}

// Every name the assembly exports, and what the QML tree finds under it.
void TestApplication::contextProperties()
{
    const QStringList controllers = {
        QStringLiteral("cookbookViewController"), QStringLiteral("cleaningViewController"),
        QStringLiteral("errorHandlerViewController"),
        QStringLiteral("soundSettingsViewController"), QStringLiteral("soundViewController"),
        QStringLiteral("passwordViewController"), QStringLiteral("ovenConfigViewController"),
        QStringLiteral("moviesViewController"), QStringLiteral("ovenViewController"),
        QStringLiteral("notification"), QStringLiteral("dbgPanel"), QStringLiteral("dummyViewController"),
        QStringLiteral("networkManagerViewController"), QStringLiteral("localeViewController"),
        QStringLiteral("wifiViewController"), QStringLiteral("tro"),
        QStringLiteral("screenSwitcher"), QStringLiteral("usb"), QStringLiteral("Screenshot")};
    QQmlContext* context = m_view->rootContext();
    for (const QString& name : controllers)
        QVERIFY2(qvariant_cast<QObject*>(context->contextProperty(name)), qPrintable(name));

    QCOMPARE(context->contextProperty(QStringLiteral("cookbookPrefix")).toString(), QStringLiteral("image://cookbook/"));
    QCOMPARE(context->contextProperty(QStringLiteral("systemFont")).toString(), QStringLiteral("Noto Sans"));
    const QStringList values = {QStringLiteral("sw_rev"), QStringLiteral("warmstartDetected"),
                                QStringLiteral("systemRotation"), QStringLiteral("systemFlip")};
    for (const QString& name : values)
        QVERIFY2(context->contextProperty(name).isValid(), qPrintable(name));
    QCOMPARE(context->contextProperty(QStringLiteral("warmstartDetected")).toBool(), false);
    QCOMPARE(context->contextProperty(QStringLiteral("systemWidth")).toInt(), panelWidth);
    QCOMPARE(context->contextProperty(QStringLiteral("systemHeight")).toInt(), panelHeight);

    // The root reached the controllers it looks up by name.
    QCOMPARE(qvariant_cast<QObject*>(root()->property("access")), m_access);
    QCOMPARE(qvariant_cast<QObject*>(root()->property("switcher")), m_switcher);
    for (const char* property : {"demo", "errors", "notices", "shooter", "ovenConfig"})
        QVERIFY2(qvariant_cast<QObject*>(root()->property(property)), property);

    // Members the root reads where a wrong name reads as false, silently.
    const QList<QPair<const char*, const char*>> members = {
        {"notices", "isDeviceBusy"}, {"demo", "isDummyMode"}, {"ovenConfig", "isLumivector"}};
    for (const auto& member : members) {
        const QObject* object = qvariant_cast<QObject*>(root()->property(member.first));
        QVERIFY2(object->metaObject()->indexOfProperty(member.second) >= 0, member.second);
    }
    const QObject* shooter = qvariant_cast<QObject*>(root()->property("shooter"));
    QVERIFY(shooter->metaObject()->indexOfMethod("take()") >= 0);
}

// The first start stores the language, zone, clock format and Wi-Fi state,
// the language installed before the QML was loaded.
void TestApplication::firstStartSettings()
{
    QCOMPARE(m_work->read(QStringLiteral("settings/locale")),
             QByteArray("language=eng_USA\ntimeFormat24=true\ntimezone=UTC\n"));
    QCOMPARE(m_work->read(QStringLiteral("settings/wifi")), QByteArray("enabled=false\n"));
    QObject* tro = qvariant_cast<QObject*>(m_view->rootContext()->contextProperty(QStringLiteral("tro")));
    QCOMPARE(tro->property("languageIdString").toString(), QStringLiteral("eng_USA"));
    QVERIFY(tro->property("emptyStr").toString().isEmpty());
}

void TestApplication::geometry()
{
    QCOMPARE(root()->width(), qreal(panelWidth));
    QCOMPARE(root()->height(), qreal(panelHeight));
    QCOMPARE(root()->rotation(), qreal(0));
    QQuickItem* appWindow = find(root(), QStringLiteral("appWindow"));
    QVERIFY(appWindow);
    QCOMPARE(appWindow->size(), QSizeF(panelWidth, panelHeight));
    QCOMPARE(m_view->size(), QSize(panelWidth, panelHeight));
}

// The boot (waited for in initTestCase()) reported to the board and ended
// on the main screen, the first one without a quick-start mode.
void TestApplication::bootCompletes()
{
    // Over the simulator link: the boot report reached the board, then the
    // main screen's operating mode.
    QVERIFY(!m_board.writesTo(243).isEmpty());
    QCOMPARE(m_bootMode, QVector<quint16>({3}));
    QCOMPARE(m_bootScreen, int(Q9ScreenSwitcher::Main));
    QCOMPARE(m_bootPage, QStringLiteral("mainPage"));
    QVERIFY(render());
}

bool TestApplication::answerPad()
{
    QQuickItem* pad = find(root(), QStringLiteral("accessPad"));
    if (!pad || !pad->property("opened").toBool())
        return false;
    // Typed and confirmed, as a user would.
    pad->setProperty("code", serviceCode);
    QMetaObject::invokeMethod(pad, "accept");
    if (pad->property("opened").toBool())
        return false;
    // The pad takes touches until it has faded out; wait for that, as a
    // user's next touch would.
    return QTest::qWaitFor([pad] { return !pad->isVisible(); }, StateWaitMs);
}

bool TestApplication::show(int screen, bool* asked)
{
    QSignalSpy required(m_access, SIGNAL(passwordRequired()));
    QMetaObject::invokeMethod(m_access, "setScreen", Q_ARG(int, screen));
    if (asked)
        *asked = !required.isEmpty();
    if (!required.isEmpty() && !answerPad())
        return false;
    return m_switcher->property("screen").toInt() == screen;
}

bool TestApplication::click(QQuickItem* target)
{
    if (!target || !target->isVisible() || !target->isEnabled())
        return false;
    QmlTestSupport::scrollIntoView(target);
    QmlTestSupport::tap(m_view, target);
    return true;
}

void TestApplication::screens_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("asksCode");

    // Without a manager's code only the service section asks for one.
    QTest::newRow("cookbook") << int(Q9ScreenSwitcher::Cookbook) << "cookbookPage" << false;
    QTest::newRow("cleaning") << int(Q9ScreenSwitcher::Cleaning) << "cleaningPage" << false;
    QTest::newRow("settings") << int(Q9ScreenSwitcher::Settings) << "settingsPage" << false;
    QTest::newRow("service") << int(Q9ScreenSwitcher::Service) << "servicePage" << true;
    QTest::newRow("main") << int(Q9ScreenSwitcher::Main) << "mainPage" << false;
}

void TestApplication::screens()
{
    QFETCH(int, screen);
    QFETCH(QString, page);
    QFETCH(bool, asksCode);

    bool asked = false;
    QVERIFY(show(screen, &asked));
    QCOMPARE(asked, asksCode);
    QCOMPARE(pageName(), page);
    QVERIFY(render());
}

// Each tab shows its list; the controller follows the tab touched.
void TestApplication::cookbookTabs()
{
    QVERIFY(show(Q9ScreenSwitcher::Cookbook));
    QObject* cookbook = qvariant_cast<QObject*>(m_view->rootContext()->contextProperty(QStringLiteral("cookbookViewController")));
    QVERIFY(cookbook);
    for (int tab : {1, 2, 0}) {
        QVERIFY2(click(find(page(), QStringLiteral("tab%1").arg(tab))), qPrintable(QString::number(tab)));
        QCOMPARE(cookbook->property("selectedTab").toInt(), tab);
        QVERIFY(find(page(), QStringLiteral("tab%1").arg(tab))->property("chosen").toBool());
        QVERIFY(render());
    }
}

// Every row of a section opens: a page in place, or the screen it names; an
// action row asks for its confirmation.
void TestApplication::hubs_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("camera"); // the oven has the camera module
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    const QStringList service{QStringLiteral("inputOutput"), QStringLiteral("visualDiagnosis"),
                              QStringLiteral("fanStatus"), QStringLiteral("steamBurner"),
                              QStringLiteral("convectionBurner1"), QStringLiteral("convectionBurner2"),
                              QStringLiteral("ovenConfig"), QStringLiteral("tunables"),
                              QStringLiteral("debugPanel"), QStringLiteral("resetTunables")};
    const QStringList finalCheck{QStringLiteral("finalCheck")};
    QTest::newRow("settings") << int(Q9ScreenSwitcher::Settings) << false
                              << QStringList{QStringLiteral("sounds"), QStringLiteral("movies"),
                                             QStringLiteral("password"), QStringLiteral("language"),
                                             QStringLiteral("dateTime"), QStringLiteral("timeZone"),
                                             QStringLiteral("ethernet"), QStringLiteral("wifi"),
                                             QStringLiteral("service")}
                              << QStringList();
    QTest::newRow("service") << int(Q9ScreenSwitcher::Service) << false << service << finalCheck;
    QTest::newRow("service, camera") << int(Q9ScreenSwitcher::Service) << true << service + finalCheck
                                     << QStringList();
}

void TestApplication::hubs()
{
    QFETCH(int, screen);
    QFETCH(bool, camera);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    // The section's list is made when the screen opens.
    QVERIFY(show(Q9ScreenSwitcher::Main));
    m_settings->get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(camera);
    const auto noCamera = qScopeGuard([this] {
        m_settings->get(QStringLiteral("sprg.automatedCookingAvailable")).setValue(false);
    });
    QVERIFY(show(screen));
    QQuickItem* hub = page();
    QVERIFY(hub);
    QQuickItem* list = find(hub, QStringLiteral("hubList"));
    QVERIFY(list);
    const QVariantList entries = hub->property("entries").toList();
    QStringList names;
    for (const QVariant& entry : entries)
        names << entry.toMap().value(QStringLiteral("name")).toString();
    // The table holds at least these; any added later is visited as well.
    for (const QString& name : expected)
        QVERIFY2(names.contains(name), qPrintable(name));
    for (const QString& name : absent)
        QVERIFY2(!names.contains(name), qPrintable(name));

    for (int i = 0; i < entries.size(); ++i) {
        const QVariantMap entry = entries.at(i).toMap();
        const QString name = names.at(i);
        QQuickItem* row = find(list, QStringLiteral("entry_") + name);
        QVERIFY2(row, qPrintable(name));
        QVERIFY2(row->property("available").toBool(), qPrintable(name));
        QVERIFY2(click(row), qPrintable(name));

        if (!entry.value(QStringLiteral("action")).toString().isEmpty()) {
            // An action row that asks first: asked and cancelled, it leaves
            // the section as it was.
            if (entry.contains(QStringLiteral("confirm"))) {
                QQuickItem* dialog = find(hub, QStringLiteral("hubConfirmDialog"));
                QVERIFY2(dialog && dialog->property("opened").toBool(), qPrintable(name));
                QVERIFY(render());
                QVERIFY(QMetaObject::invokeMethod(dialog, "reject"));
                QVERIFY(!dialog->property("opened").toBool());
            }
            QCOMPARE(hub->property("openIndex").toInt(), -1);
            QCOMPARE(m_switcher->property("screen").toInt(), screen);
            continue;
        }
        const QString target = entry.value(QStringLiteral("screen")).toString();
        if (!target.isEmpty()) {
            // A row leading to another screen; the code pad may ask first.
            const int next = screenNamed(target);
            QVERIFY2(next >= 0, qPrintable(target));
            if (m_switcher->property("screen").toInt() != next)
                QVERIFY2(answerPad(), qPrintable(name));
            QCOMPARE(m_switcher->property("screen").toInt(), next);
            QVERIFY(render());
            QVERIFY(show(screen));
            hub = page();
            list = find(hub, QStringLiteral("hubList"));
            QVERIFY(list);
            continue;
        }
        QCOMPARE(hub->property("openIndex").toInt(), i);
        QQuickItem* loader = find(hub, QStringLiteral("hubSubPage"));
        QVERIFY(loader);
        QQuickItem* opened = loader->property("item").value<QQuickItem*>();
        QVERIFY2(opened, qPrintable(name));
        // The controllers the row hands over arrived; a name the section does
        // not know would leave the page without one, silently.
        const QVariantMap handed = entry.value(QStringLiteral("controllers")).toMap();
        for (auto it = handed.cbegin(); it != handed.cend(); ++it)
            QVERIFY2(qvariant_cast<QObject*>(opened->property(qPrintable(it.key()))), qPrintable(name + ' ' + it.key()));
        QVERIFY(render());
        QVERIFY(QMetaObject::invokeMethod(hub, "leave"));
        QCOMPARE(hub->property("openIndex").toInt(), -1);
        QVERIFY(!loader->property("item").value<QQuickItem*>());
        QCOMPARE(m_switcher->property("screen").toInt(), screen);
    }
}

void TestApplication::shutdownScreen()
{
    QVERIFY(show(Q9ScreenSwitcher::Shutdown));
    QCOMPARE(pageName(), QStringLiteral("shutdownPage"));
    QVERIFY(render());
}

KAVREL_TEST_MAIN(TestApplication)
#include "tst_application.moc"
