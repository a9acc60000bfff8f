// The compact edition's pages, offscreen at 800 x 480 with its overlay laid
// over the main tree: the landscape frame, the main screen, the cooking page
// with its start row, extras and cool-down, and nothing cut off. The error
// controller is the real one over the real error handler; the cooking, oven
// and tray controllers are stand-ins written in QML with the members the
// pages read, recording what the pages send.

#include "TestRegistry.h"
#include "TolkScene.h"

#include <QTranslator>

using namespace tolktest;

class TestTolkPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizesComeFromTheOverlay();
    void frameIsLandscape();
    void cleaningButtonWithError();
    void quickStartYieldsToARunningCooking_data();
    void quickStartYieldsToARunningCooking();
    void multiValueButtonSteps_data();
    void multiValueButtonSteps();
    void fanToggles_data();
    void fanToggles();
    void coreTemperatureSwitch_data();
    void coreTemperatureSwitch();
    void timeLeftWhileCooking();
    void chooseAlgorithmCover();
    void cooldownDialogs_data();
    void cooldownDialogs();
    void cooldownStopRemovesDialog();
    void nothingCutOff_data();
    void nothingCutOff();
    void rootFollowsMounting_data();
    void rootFollowsMounting();
};

void TestTolkPages::initTestCase()
{
    QmlTestSupport::prepare();
}

// The overlay's size table wins over the main tree's file of the same path.
void TestTolkPages::sizesComeFromTheOverlay()
{
    QmlScene main(landscape);
    QQuickItem* plain = probe(main, "property real footer: Sizes.footerWidth");
    QVERIFY(plain);
    QCOMPARE(plain->property("footer").toReal(), 0.0);

    QmlScene tolk(landscape, overlay);
    QQuickItem* item = probe(tolk, "property real footer: Sizes.footerWidth\n"
                                   "property real header: Sizes.headerHeight\n"
                                   "property real line: Sizes.lineHeight");
    QVERIFY(item);
    QCOMPARE(item->property("footer").toReal(), 64.0);
    QCOMPARE(item->property("header").toReal(), 64.0);
    QCOMPARE(item->property("line").toReal(), 2.0);
}

// The main screen's footer is a 64-pixel column at the side, its header a
// 64-pixel row; the cooking page has the same header.
void TestTolkPages::frameIsLandscape()
{
    TolkScene tolk;
    QVERIFY(tolk.page("main/MainPage.qml"));
    tolk.screenshot(QStringLiteral("main"));
    QQuickItem* footer = tolk.find("sideFooter");
    QVERIFY(footer);
    const QRectF side = inWindow(footer);
    QCOMPARE(side.width(), 64.0);
    QCOMPARE(side.height(), 480.0);
    QCOMPARE(side.right(), 800.0);
    QVERIFY(footer->isAncestorOf(tolk.find("settingsButton")));
    QVERIFY(footer->isAncestorOf(tolk.find("errorButton")));

    QQuickItem* title = tolk.find("pageTitle");
    QVERIFY(title);
    QCOMPARE(title->parentItem()->height(), 64.0);
    QCOMPARE(inWindow(title->parentItem()).top(), 0.0);
    QVERIFY(tolk.find("headerClock")->isVisible());
    // The stage lies beside the footer and below the header.
    const QRectF stage = inWindow(tolk.find("mainStage"));
    QVERIFY(stage.top() >= 64.0);
    QVERIFY(stage.right() <= side.left());

    QVERIFY(tolk.page("cooking/CookingPage.qml"));
    tolk.screenshot(QStringLiteral("cooking"));
    QQuickItem* header = tolk.find("pageTitle")->parentItem();
    QCOMPARE(header->height(), 64.0);
    QCOMPARE(header->width(), 800.0);
    QVERIFY(tolk.find("headerClock")->isVisible());
    QVERIFY(inWindow(tolk.find("cookingStage")).top() >= 64.0);
}

// With an error present the cleaning button stays, grey, and takes no touch.
void TestTolkPages::cleaningButtonWithError()
{
    TolkScene tolk;
    QVERIFY(tolk.page("main/MainPage.qml"));
    QQuickItem* cleaning = tolk.find("cleaningButton");
    QVERIFY(cleaning);
    QVERIFY(cleaning->isVisible());
    QVERIFY(cleaning->isEnabled());
    QVERIFY(tolk.scene.click(cleaning));
    QCOMPARE(tolk.switcher.getScreen(), int(Q9ScreenSwitcher::Cleaning));
    tolk.switcher.setScreen(Q9ScreenSwitcher::Main);

    tolk.handler->createError(21, 1, 0, 0);
    tolk.scene.render();
    QVERIFY(cleaning->isVisible());
    QVERIFY(!cleaning->isEnabled());
    QVERIFY(cleaning->opacity() < 1.0);
    QVERIFY(tolk.scene.click(cleaning));
    QCOMPARE(tolk.switcher.getScreen(), int(Q9ScreenSwitcher::Main));
    QVERIFY(tolk.find("errorButton")->isVisible());
    tolk.screenshot(QStringLiteral("main-error"));
}

// A quick-start tile asks first whether another cooking holds the oven: then
// the cook goes to that cooking's page and quick start is not entered.
void TestTolkPages::quickStartYieldsToARunningCooking_data()
{
    QTest::addColumn<QString>("tile");
    QTest::addColumn<bool>("automated");
    QTest::addColumn<int>("busyScreen");
    QTest::addColumn<int>("screen");

    const int none = -1;
    QTest::newRow("quick start, oven free") << "quickStartButton" << false << none << int(Q9ScreenSwitcher::Sprindo);
    QTest::newRow("quick start, a cooking runs")
        << "quickStartButton" << false << int(Q9ScreenSwitcher::Cooking) << int(Q9ScreenSwitcher::Cooking);
    QTest::newRow("automated, oven free")
        << "automatedButton" << true << none << int(Q9ScreenSwitcher::SprindoAutomated);
    QTest::newRow("automated, a retherm runs")
        << "automatedButton" << true << int(Q9ScreenSwitcher::Retherm) << int(Q9ScreenSwitcher::Retherm);
}

void TestTolkPages::quickStartYieldsToARunningCooking()
{
    QFETCH(QString, tile);
    QFETCH(bool, automated);
    QFETCH(int, busyScreen);
    QFETCH(int, screen);

    TolkScene tolk;
    (automated ? tolk.automated : tolk.quickStart)->setProperty("busyScreen", busyScreen);
    QVERIFY(tolk.page("main/MainPage.qml"));
    QQuickItem* button = tolk.find(qPrintable(tile));
    QVERIFY(button);
    QVERIFY(tolk.scene.click(button));
    QCOMPARE(tolk.switcher.getScreen(), screen);
}

// Each touch steps the level up to the maximum and back to the minimum, or
// downwards when counting down; the bar shows the level, or its word at 0.
void TestTolkPages::multiValueButtonSteps_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("countDown");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("sent");

    QTest::newRow("up and wrap") << 0 << 3 << false << 0 << QList<int>{1, 2, 3, 0, 1};
    QTest::newRow("from the top") << 0 << 3 << false << 3 << QList<int>{0, 1};
    QTest::newRow("down and wrap") << 0 << 3 << true << 1 << QList<int>{0, 3, 2};
    QTest::newRow("minimum one") << 1 << 2 << false << 1 << QList<int>{2, 1, 2};
}

void TestTolkPages::multiValueButtonSteps()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, countDown);
    QFETCH(int, start);
    QFETCH(QList<int>, sent);

    QmlScene scene(landscape, overlay);
    QQuickItem* button = scene.loadData(
        "import QtQuick 2.15\nimport \"qrc:/qmlTolk/cooking/extras\"\n"
        "MultiValueButton { width: 160; height: 100; text: \"Vellicor\"; minimumText: \"AUTO\"\n"
        "    property var sent: []\n"
        "    onValueSelected: { sent = sent.concat([value]); this.value = value } }\n",
        QUrl(QStringLiteral("qrc:/TolkProbe.qml")),
        {{QStringLiteral("minimum"), minimum}, {QStringLiteral("maximum"), maximum},
         {QStringLiteral("countDown"), countDown}, {QStringLiteral("value"), start}});
    QVERIFY(button);
    QVERIFY(scene.show());
    for (int i = 0; i < sent.size(); ++i)
        QVERIFY(scene.click(button));
    QVariantList expected;
    for (int v : sent)
        expected << v;
    QCOMPARE(button->property("sent").toList(), expected);

    // The bar: one segment per level above the minimum, filled to the value.
    scene.render();
    const int value = button->property("value").toInt();
    const bool word = value == minimum;
    QCOMPARE(scene.find(QStringLiteral("minimumText"))->isVisible(), word);
    QCOMPARE(scene.find(QStringLiteral("segmentBar"))->isVisible(), !word);
    for (int i = 0; i < maximum - minimum; ++i) {
        QQuickItem* segment = scene.find(QStringLiteral("segment%1").arg(i));
        QVERIFY(segment);
        QCOMPARE(segment->property("filled").toBool(), i < value - minimum);
    }
}

// The fan button toggles between the reduced level and the oven's highest.
void TestTolkPages::fanToggles_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("reduced");

    // The compact oven stores the display levels 1 and 2 as 1 and 3.
    QTest::newRow("full to reduced") << 3 << "fan 1" << false;
    QTest::newRow("reduced to full") << 1 << "fan 2" << true;
}

void TestTolkPages::fanToggles()
{
    QFETCH(int, stored);
    QFETCH(QString, sent);
    QFETCH(bool, reduced);

    TolkScene tolk;
    tolk.step()->setProperty("fanSpeed", stored);
    QVERIFY(tolk.page("cooking/CookingPage.qml"));
    QQuickItem* startStop = tolk.find("startStop");
    QCOMPARE(startStop->property("reducedFan").toBool(), reduced);
    QVERIFY(tolk.scene.click(tolk.find("fanButton")));
    QCOMPARE(tolk.sent(), QStringList{sent});
}

// The switch to core temperature needs only a probe; the step shows its core
// temperature only while the limits allow it.
void TestTolkPages::coreTemperatureSwitch_data()
{
    QTest::addColumn<bool>("probe");
    QTest::addColumn<bool>("limitAllows");
    QTest::addColumn<bool>("stepUsesCtc");
    QTest::addColumn<bool>("switchUsable");
    QTest::addColumn<bool>("ctcShown");

    QTest::newRow("probe, time step") << true << true << false << true << false;
    QTest::newRow("probe, core step") << true << true << true << true << true;
    QTest::newRow("probe, limit locked, time step") << true << false << false << true << false;
    QTest::newRow("probe, limit locked, core step") << true << false << true << true << false;
    QTest::newRow("no probe") << false << true << false << false << false;
}

void TestTolkPages::coreTemperatureSwitch()
{
    QFETCH(bool, probe);
    QFETCH(bool, limitAllows);
    QFETCH(bool, stepUsesCtc);
    QFETCH(bool, switchUsable);
    QFETCH(bool, ctcShown);

    TolkScene tolk;
    tolk.oven->setProperty("hasCtcInstalled", probe);
    tolk.limits()->setProperty("isCtcAvailable", limitAllows);
    tolk.step()->setProperty("isCtc", stepUsesCtc);
    tolk.step()->setProperty("ctc", stepUsesCtc ? 6500 : 0);
    QVERIFY(tolk.page("cooking/CookingPage.qml"));

    QQuickItem* toggle = tolk.find("ctcSwitch");
    QCOMPARE(toggle->isEnabled(), switchUsable);
    QCOMPARE(tolk.find("ctcStepper")->isVisible(), ctcShown);
    QCOMPARE(tolk.find("timeStepper")->isVisible(), !ctcShown);
    QVERIFY(tolk.scene.click(toggle));
    const QStringList expected = !switchUsable ? QStringList()
                                 : ctcShown   ? QStringList{QStringLiteral("time 600")}
                                              : QStringList{QStringLiteral("ctc 6500")};
    QCOMPARE(tolk.sent(), expected);
}

// While the shown step cooks its time row counts down with the board; the
// set time shows again once the cooking is over.
void TestTolkPages::timeLeftWhileCooking()
{
    TolkScene tolk;
    QVERIFY(tolk.page("cooking/CookingPage.qml"));
    QQuickItem* time = tolk.find("timeStepperValue");
    QCOMPARE(time->property("text").toString(), QStringLiteral("10 min"));

    tolk.cooking->setProperty("isCooking", true);
    tolk.status()->setProperty("cookingState", 2);
    tolk.status()->setProperty("stepRemainingTime", 1428);
    QCOMPARE(time->property("text").toString(), QStringLiteral("23:48"));
    tolk.status()->setProperty("stepRemainingTime", 1427);
    QCOMPARE(time->property("text").toString(), QStringLiteral("23:47"));

    tolk.cooking->setProperty("isCooking", false);
    tolk.status()->setProperty("cookingState", 0);
    QCOMPARE(time->property("text").toString(), QStringLiteral("10 min"));
}

// A step without a mode is covered by the request to choose one; touching
// it drops the step.
void TestTolkPages::chooseAlgorithmCover()
{
    TolkScene tolk;
    tolk.step()->setProperty("algo", 0);
    QVERIFY(tolk.page("cooking/CookingPage.qml"));
    QQuickItem* cover = tolk.find("chooseAlgoCover");
    QVERIFY(cover->isVisible());
    QVERIFY(tolk.find("algo_2")->isVisible());
    QVERIFY(tolk.scene.click(cover));
    QCOMPARE(tolk.sent(), QStringList{QStringLiteral("deleteStep")});
    QVERIFY(tolk.scene.click(tolk.find("algo_2")));
    QCOMPARE(tolk.sent().last(), QStringLiteral("algo 2"));
}

// The cool-down asks for the door by the safe cool-down setting, when it
// opens and whenever the door or the setting changes.
void TestTolkPages::cooldownDialogs_data()
{
    QTest::addColumn<bool>("safe");
    QTest::addColumn<bool>("doorOpenAtStart");
    QTest::addColumn<bool>("dialogAtStart");
    QTest::addColumn<bool>("closingAtStart");
    QTest::addColumn<bool>("dialogAfterDoorMoved");

    QTest::newRow("safe, door shut") << true << false << false << false << true;
    QTest::newRow("safe, door open") << true << true << true << true << false;
    QTest::newRow("plain, door shut") << false << false << true << false << false;
    QTest::newRow("plain, door open") << false << true << false << false << true;
}

void TestTolkPages::cooldownDialogs()
{
    QFETCH(bool, safe);
    QFETCH(bool, doorOpenAtStart);
    QFETCH(bool, dialogAtStart);
    QFETCH(bool, closingAtStart);
    QFETCH(bool, dialogAfterDoorMoved);

    TolkScene tolk;
    tolk.oven->setProperty("isSafeCooldownEnabled", safe);
    tolk.oven->setProperty("isDoorOpen", doorOpenAtStart);
    tolk.status()->setProperty("cookingState", 6);
    QVERIFY(tolk.page("cooking/CookingPage.qml"));
    QVERIFY(tolk.find("cooldownRing")->isVisible());
    QCOMPARE(tolk.find("keepDoorClosedSymbol")->isVisible(), safe);
    QQuickItem* dialog = tolk.find("cooldownDoorDialog");
    QVERIFY(dialog);
    QCOMPARE(dialog->property("opened").toBool(), dialogAtStart);
    if (dialogAtStart)
        QCOMPARE(dialog->property("closing").toBool(), closingAtStart);
    if (safe && !doorOpenAtStart)
        tolk.screenshot(QStringLiteral("cooking-cooldown"));

    tolk.oven->setProperty("isDoorOpen", !doorOpenAtStart);
    QCOMPARE(dialog->property("opened").toBool(), dialogAfterDoorMoved);
    if (dialogAfterDoorMoved)
        tolk.screenshot(QStringLiteral("cooking-cooldown-door"));

    // Switching safe cool-down turns the request around.
    tolk.oven->setProperty("isSafeCooldownEnabled", !safe);
    QCOMPARE(dialog->property("opened").toBool(), !dialogAfterDoorMoved);
}

// The stop button of a door request stops the cooking and removes it.
void TestTolkPages::cooldownStopRemovesDialog()
{
    TolkScene tolk;
    tolk.oven->setProperty("isSafeCooldownEnabled", true);
    tolk.oven->setProperty("isDoorOpen", true);
    tolk.status()->setProperty("cookingState", 6);
    QVERIFY(tolk.page("cooking/CookingPage.qml"));
    QQuickItem* dialog = tolk.find("cooldownDoorDialog");
    QVERIFY(dialog->property("opened").toBool());
    QVERIFY(tolk.scene.click(tolk.find("doorStopButton")));
    QCOMPARE(tolk.sent(), QStringList{QStringLiteral("stop")});
    QVERIFY(!dialog->property("opened").toBool());
}

// Nothing cut off or outside the panel, in each state of the pages, in
// English and in the languages with the most to fit (the program's own
// translations, as the build makes them).
void TestTolkPages::nothingCutOff_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("algo");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("language");

    QTest::newRow("main") << "main/MainPage.qml" << 3 << 0 << "" << "";
    QTest::newRow("cooking convection") << "cooking/CookingPage.qml" << 3 << 0 << "" << "";
    QTest::newRow("cooking combi cooking") << "cooking/CookingPage.qml" << 2 << 2 << "cooking-combi" << "";
    QTest::newRow("cooking steam") << "cooking/CookingPage.qml" << 1 << 0 << "cooking-steam" << "";
    QTest::newRow("cooking preheat") << "cooking/CookingPage.qml" << 3 << 5 << "cooking-preheat" << "";
    QTest::newRow("cooking no mode") << "cooking/CookingPage.qml" << 0 << 0 << "cooking-nomode" << "";
    // The screens with the most text, in the other languages.
    for (const char* language : {"deu", "kor", "zho"}) {
        const QString id = QLatin1String(language);
        QTest::newRow(qPrintable(QStringLiteral("main ") + id))
            << "main/MainPage.qml" << 3 << 0 << QStringLiteral("main-") + id << id;
        QTest::newRow(qPrintable(QStringLiteral("cooking combi cooking ") + id))
            << "cooking/CookingPage.qml" << 2 << 2 << QStringLiteral("cooking-combi-") + id << id;
        QTest::newRow(qPrintable(QStringLiteral("cooking preheat ") + id))
            << "cooking/CookingPage.qml" << 3 << 5 << QStringLiteral("cooking-preheat-") + id << id;
    }
}

void TestTolkPages::nothingCutOff()
{
    QFETCH(QString, path);
    QFETCH(int, algo);
    QFETCH(int, state);
    QFETCH(QString, shot);
    QFETCH(QString, language);

    // Installed before the page loads, removed when it goes out of scope.
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("q9_") + language,
                                qEnvironmentVariable("KAVREL_BINARY_DIR") + QStringLiteral("/languages")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    TolkScene tolk;
    tolk.step()->setProperty("algo", algo);
    tolk.status()->setProperty("cookingState", state);
    tolk.cooking->setProperty("isCooking", state == 2);
    tolk.cooking->setProperty("recipeNumOfSteps", 3);
    QVERIFY(tolk.page(path.toUtf8().constData()));
    const QStringList problems = tolk.cutOff();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    if (!shot.isEmpty())
        tolk.screenshot(shot);
}

void TestTolkPages::rootFollowsMounting_data()
{
    QTest::addColumn<bool>("rotation");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPoint>("topLeft"); // where the panel's top-left corner lands in the window
    QTest::newRow("upright") << false << false << QSize(800, 480) << 0 << QPoint(0, 0);
    QTest::newRow("rotated") << true << false << QSize(480, 800) << 90 << QPoint(480, 0);
    QTest::newRow("flipped") << false << true << QSize(800, 480) << 180 << QPoint(800, 480);
    QTest::newRow("rotated and flipped") << true << true << QSize(480, 800) << 270 << QPoint(0, 800);
}

// The compact root turns with the panel's mounting as the main program's
// does: -r turns the 800 x 480 panel by 90 degrees into a 480 x 800 window,
// -f by 180 more; the panel always fills the window exactly.
void TestTolkPages::rootFollowsMounting()
{
    QFETCH(bool, rotation);
    QFETCH(bool, flip);
    QFETCH(QSize, window);
    QFETCH(int, angle);
    QFETCH(QPoint, topLeft);
    TolkScene tolk(window);
    QQmlContext* context = tolk.scene.engine()->rootContext();
    // The view exports the panel's own geometry, whatever the window.
    context->setContextProperty(QStringLiteral("systemWidth"), landscape.width());
    context->setContextProperty(QStringLiteral("systemHeight"), landscape.height());
    context->setContextProperty(QStringLiteral("systemRotation"), rotation);
    context->setContextProperty(QStringLiteral("systemFlip"), flip);
    QVERIFY(tolk.exposed);
    QQuickItem* root = tolk.scene.load(QUrl(QStringLiteral("qrc:/Main.qml")));
    QVERIFY(root);
    tolk.scene.render();
    tolk.screenshot(QStringLiteral("main-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));

    QCOMPARE(QSizeF(root->width(), root->height()), QSizeF(window));
    QCOMPARE(int(root->rotation()), angle);
    QQuickItem* panel = tolk.find("appWindow");
    QVERIFY(panel);
    QCOMPARE(QSizeF(panel->width(), panel->height()), QSizeF(landscape));
    QCOMPARE(panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())), QRectF(QPointF(0, 0), QSizeF(window)));
    const QPointF corner = panel->mapToScene(QPointF(0, 0));
    QCOMPARE(QPoint(qRound(corner.x()), qRound(corner.y())), topLeft);
    // The side footer stays inside the window.
    QQuickItem* footer = tolk.find("sideFooter");
    QVERIFY(footer);
    QVERIFY(QRectF(QPointF(0, 0), QSizeF(window)).contains(footer->mapRectToScene(QRectF(0, 0, footer->width(), footer->height()))));
}

KAVREL_TEST_MAIN(TestTolkPages)
#include "tst_tolkpages.moc"
