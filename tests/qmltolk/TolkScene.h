#pragma once

// The compact screens offscreen at 800 x 480 with the overlay laid over the
// main tree: the scene the overlay pages' tests share, with the real error
// controller and stand-ins written in QML for the controllers the pages read.

#include "LayoutCheck.h"
#include "QmlScene.h"
#include "QmlTestSupport.h"

#include "core/PasswordViewController.h"
#include "core/Q9ScreenSwitcher.h"
#include "core/UserManager.h"
#include "errors/ErrorHandlerImplementation.h"
#include "errors/ErrorHandlerViewController.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QtTest>

#include <memory>

namespace tolktest {

inline const QSize landscape(800, 480);
inline const QString overlay = QStringLiteral("qmlTolk");

// A scratch item in the main tree's root, so its imports are the pages'.
inline QQuickItem* probe(QmlScene& scene, const QByteArray& body)
{
    return scene.loadData("import QtQuick 2.15\nimport \"qrc:/\"\nItem {\n" + body + "\n}\n",
                          QUrl(QStringLiteral("qrc:/TolkProbe.qml")));
}

// The cooking view controller as the cooking page reads it: a compact oven
// (fan up to 2, climate up to 3), a convection step at full fan.
inline const QByteArray fakeCooking = R"(
import QtQuick 2.15
QtObject {
    property var sent: []
    function record(text) { sent = sent.concat([text]) }

    property bool isCooking: false
    property string recipeName: ""
    property string recipeImageId: ""
    property int recipeNumOfSteps: 1
    property int recipeCurrentStepPosition: 1
    readonly property int maxFanLevel: 2
    readonly property int defaultFanLevel: 2
    readonly property int maxVetormLevel: 3
    property string uiStateLevel1
    property string uiStateLevel2
    property int boilerFlushState: 0

    property QtObject currentStep: QtObject {
        property int algo: 3
        property int temperature: 18000
        property int time: 600
        property int ctc: 0
        property bool isCtc: false
        property bool endless: false
        property int fanSpeed: 3
        property int extraClimateLevel: 0
        property int extraTormelo: 0
        property int extraLowTemperature: 0
        property int extraDeltaT: 0
        property int extraCookAndHold: 0
        property string extraMessageText: ""
    }
    property QtObject temperatureLimits: QtObject {
        property bool isSteamAvailable: true
        property bool isCombiAvailable: true
        property bool isConvectionAvailable: true
        property bool isCookingAvailable: true
        property bool isCtcAvailable: true
        property bool isVellicorAvailable: true
        property bool isNebrovarAvailable: true
        property bool isAdditionalSteamAvailable: true
        property bool isRethermAvailable: true
        property bool isSmokerAvailable: false
        property bool isTormeloAvailable: true
        property int minTemp: 3000
        property int maxTemp: 25000
        property int ctcMinTemp: 2000
        property int ctcMaxTemp: 9900
        function getMinTemperature(algo) { return 3000 }
        function getMaxTemperature(algo) { return 25000 }
    }
    property QtObject cookingStatus: QtObject {
        property int cookingState: 0
        property bool isCooking: false
        property int chamberTemperature: 2500
        property real cookingProgressInPercent: 0
        property bool needsPreheat: false
        property bool needsCooldown: false
        property bool needsSmokerBoxLoad: false
        property bool needsSmokerBoxUnload: false
        property bool isTemperatureReached: false
        property bool isSmokerRecipe: false
        property int prepareTemperature: 0
        property int prepareHoldingTime: 0
        property int stepRemainingTime: 0
        property int remainingTime: 0
        property int totalTime: 0
        property int currentCookingStepPosition: 1
    }
    property QtObject availableExtras: QtObject {
        property bool ecoCooking: true
        property bool greaseSeparation: false
        property bool programLock: false
        property bool reducedPower: false
        property bool tormelo: true
    }
    property QtObject extras: QtObject {
        property bool ecoCooking: false
        property bool greaseSeparation: false
        property bool reducedPower: false
        property bool programLock: false
        property int tormelo: 0
        function acceptClicked() {}
        function cancelClicked() {}
    }

    // The compact oven's display levels of stored levels.
    function calculateExtraLevelForUi(level) {
        return level === 1 || level === 2 ? 1 : level === 3 || level === 4 ? 2 : level === 5 ? 3 : 0
    }
    function screenEntered() {}
    function screenExited() {}

    signal fanSpeedChanged(int speed)
    signal vellicorChanged(int level)
    signal nebrvarChanged(int level)
    signal algoChanged(int algo)
    signal timeChanged(int seconds)
    signal ctcChanged(int temperature)
    signal endlessClicked()
    signal deleteStepClicked()
    signal startButtonClicked()
    signal stopButtonClicked()
    signal addSteamClicked()
    signal addSteamReleased()
    signal previousStepClicked()
    signal nextStepClicked()
    signal temperatureChanged(int temperature)

    onFanSpeedChanged: record("fan " + speed)
    onVellicorChanged: record("vellicor " + level)
    onNebrvarChanged: record("nebrovar " + level)
    onAlgoChanged: record("algo " + algo)
    onTimeChanged: record("time " + seconds)
    onCtcChanged: record("ctc " + temperature)
    onDeleteStepClicked: record("deleteStep")
    onStartButtonClicked: record("start")
    onStopButtonClicked: record("stop")
}
)";

// Quick start, and the automated one, are offered; while busyScreen names a
// screen, another cooking holds the oven and that is its screen.
inline const QByteArray fakeQuickStart = R"(
import QtQuick 2.15
QtObject {
    property string uiState
    property bool isAutomatedCookingAvailable: true
    property int busyScreen: -1
    function cookingScreenInstead() { return busyScreen }
}
)";

// Plain writable properties: a test sets one on the oven pointer and the bindings of the page
// follow.
inline const QByteArray fakeOven = R"(
import QtQuick 2.15
QtObject {
    property bool isDoorOpen: false
    property bool hasCtcInstalled: true
    property bool isSafeCooldownEnabled: false
    property bool isBoilerFlushRunning: false
}
)";

inline const QByteArray fakeTrays = R"(
import QtQuick 2.15
QtObject {
    property bool trayViewVisible: false
    property int nextFinishTime: 0
    property int numOfRunningTrays: 0
    property int editingIndex: -1
    property bool isExtendingCooking: false
    property var trayList: []
    function screenEntered() {}
    function screenExited() {}
    function allTrayTimerFinishedConfirmed() {}
}
)";

// The compact screens on an offscreen 800 x 480 window, with the overlay,
// the real error controller and the stand-ins above as context properties.
class TolkScene
{
public:
    // A window of the given size: a turned panel's window is 480 x 800.
    explicit TolkScene(const QSize& window = landscape)
        : handler(std::make_unique<ErrorHandlerImplementation>(nullptr))
        , errors(std::make_unique<ErrorHandlerViewController>(handler.get()))
        , scene(window, overlay)
    {
        // The names must be in the root context before a page loads, as its bindings look them up
        // when first evaluated. The context stores bare pointers and takes no ownership.
        QQmlContext* context = scene.engine()->rootContext();
        context->setContextProperty(QStringLiteral("errorHandlerViewController"), errors.get());
        context->setContextProperty(QStringLiteral("screenSwitcher"), &switcher);
        context->setContextProperty(QStringLiteral("passwordViewController"), &access);
        access.registerTypes();
        cooking = make(fakeCooking, "cookingViewController");
        oven = make(fakeOven, "ovenViewController");
        trays = make(fakeTrays, "trayViewController");
        quickStart = make(fakeQuickStart, "sprindoViewController");
        // A second object from the same text as quickStart: setting busyScreen or uiState on one
        // leaves the other unchanged.
        automated = make(fakeQuickStart, "automatedCookingViewController");
        exposed = scene.show();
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
        // create() hands the object to the caller. With the engine as parent it is deleted along
        // with the engine, and the JavaScript garbage collector leaves it alone.
        object->setParent(scene.engine());
        scene.engine()->rootContext()->setContextProperty(QLatin1String(name), object);
        return object;
    }

    QQuickItem* page(const char* path)
    {
        // Null here means the window was not shown, and nothing has been loaded.
        if (!exposed)
            return nullptr;
        // The path is given without a leading slash: "pages/Example.qml" becomes
        // qrc:/pages/Example.qml.
        QQuickItem* item = scene.loadPage(QUrl(QStringLiteral("qrc:/%1").arg(QLatin1String(path))));
        if (item)
            scene.render();
        return item;
    }

    QQuickItem* find(const char* name) const { return scene.find(QLatin1String(name)); }
    QStringList sent() const { return cooking->property("sent").toStringList(); }
    // An empty list rather than an invalid value, because record() calls concat on whatever the
    // property holds.
    void clearSent() { cooking->setProperty("sent", QVariantList()); }
    // The live nested object, not a copy, so setProperty on it reaches the page's bindings.
    QObject* step() const { return cooking->property("currentStep").value<QObject*>(); }
    // Setting minTemp or maxTemp here does not change getMinTemperature() and getMaxTemperature(),
    // which return 3000 and 25000 whatever the algo.
    QObject* limits() const { return cooking->property("temperatureLimits").value<QObject*>(); }
    // Its isCooking is independent of the isCooking on the cooking object itself; a test that
    // simulates a running oven has to set each one the page reads.
    QObject* status() const { return cooking->property("cookingStatus").value<QObject*>(); }

    // What of the page shown is cut off or outside the panel.
    QStringList cutOff()
    {
        QmlTestSupport::takeWarnings();
        // Renders first, so that the check sees the properties a test has changed since the last
        // frame.
        scene.render();
        return LayoutCheck::problems(scene.root());
    }

    // The picture of the page as shown, when a folder for them is set.
    void screenshot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("KAVREL_TOLK_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        // Creates missing parent folders too, and succeeds when the folder already exists.
        QDir().mkpath(folder);
        const QImage image = scene.render();
        // A failed save marks the test as failed but returns from this method only; the caller
        // carries on.
        QVERIFY(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }

    // Declaration order matters from here to scene: each controller takes a pointer to one
    // declared above it, and scene comes after them all, so it is destroyed while the objects its
    // context points to still exist.
    std::unique_ptr<ErrorHandlerImplementation> handler;
    std::unique_ptr<ErrorHandlerViewController> errors;
    // Registers the screen ids the pages name; no screen needs a code.
    Q9ScreenSwitcher switcher;
    UserManager users{&switcher};
    PasswordViewController access{&users};
    QmlScene scene;
    // Set by make() and owned by the engine, so these pointers must not be deleted here.
    QObject* cooking = nullptr;
    QObject* oven = nullptr;
    QObject* trays = nullptr;
    QObject* quickStart = nullptr;
    QObject* automated = nullptr;
    bool exposed = false;
};

// An item's place in the window.
inline QRectF inWindow(QQuickItem* item)
{
    // The origin is mapped through all parents, but the size is the item's own, without any scale.
    // A 100 x 40 item at (20, 30) in a parent at (0, 60) gives (20, 90) and 100 x 40.
    return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
}

} // namespace tolktest
