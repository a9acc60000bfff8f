// Service pages offscreen over their real controllers: the final check's
// toggles and entries send their requests, "Check Image" shows the camera's
// picture (checked on the rendered pixels), and the outputs page switches
// outputs and fans through the service manager.

#include "../Connectivity/LinkPeer.h"
#include "QmlScene.h"
#include "QmlTestSupport.h"
#include "ServiceRig.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include "Connectivity/ConnectivityFinalCheckQuantelix.h"
#include "core/NotificationManager.h"
#include "core/NotificationViewController.h"
#include "core/TaskNotification.h"
#include "core/UsbMonitor.h"
#include "service/FinalCheckQXViewController.h"
#include "service/ServiceViewController.h"

#include <QQmlContext>

using namespace linktest;

// Both slots load a real QML page into an offscreen scene, with its controller set as a context
// property, then click items by object name. What a click causes is read from signal spies on the
// final check page and from the rig's recorded commands on the outputs page. Answers are then
// played back through the camera module or the board's output record, to show that the page
// follows the reported state and not merely the click.
class TestServicePages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QmlTestSupport::prepare(); }
    void finalCheckPage();
    void outputsPage();
};

void TestServicePages::finalCheckPage()
{
    TestWorkDir work;
    QDir().mkpath(QStringLiteral("log"));
    ServiceRig rig;
    CameraLinkPeer camera;
    ConnectivityFinalCheckQuantelix* module = camera.module;
    UsbMonitor usb(work.path(), new ManualTimer, nullptr);
    NotificationManager notifications(nullptr);
    FinalCheckQXViewController controller(module, &rig.oven, &usb, &notifications, new ManualTimer, nullptr, nullptr);
    controller.registerTypes();

    // The spies are attached before the page loads, since screenEntered is emitted during loading
    // and showing and would be missed later.
    QSignalSpy writes(&controller, &FinalCheckQXViewController::outputWriteRequested);
    QSignalSpy pictures(&controller, &FinalCheckQXViewController::pictureRequested);
    QSignalSpy distances(&controller, &FinalCheckQXViewController::sensorDistanceRequested);
    QSignalSpy entered(&controller, &BaseViewController::screenEntered);
    QSignalSpy exited(&controller, &BaseViewController::screenExited);

    QmlScene scene;
    // The name must be in the root context before loadPage(), because the page's bindings look it
    // up while they are created.
    scene.engine()->rootContext()->setContextProperty(QStringLiteral("finalCheckQXViewController"), &controller);
    QVERIFY(scene.loadPage(QUrl(QStringLiteral("qrc:/service/FinalCheckLumivector.qml"))));
    QVERIFY(scene.show());
    QCOMPARE(entered.count(), 1);

    // A toggle lights at once and asks for the output.
    QQuickItem* light = scene.find(QStringLiteral("finalCheckOutput3"));
    QVERIFY(light);
    QVERIFY(!light->property("on").toBool());
    QVERIFY(scene.click(light));
    QCOMPARE(writes.count(), 1);
    QCOMPARE(writes.first().at(0).toInt(), 3);
    QCOMPARE(writes.first().at(1).toBool(), true);
    QVERIFY(light->property("on").toBool());
    // The module's report wins.
    emit module->outputChannelStatusResponse(false, false, false, false);
    // The lit state was only an assumption until the report. The next click therefore asks for on
    // again, not off, which proves the toggle starts from the reported state.
    QVERIFY(!light->property("on").toBool());
    QVERIFY(scene.click(light));
    QCOMPARE(writes.last().at(1).toBool(), true);

    // "Distance 1" asks for the distances.
    QVERIFY(scene.click(scene.find(QStringLiteral("finalCheckRow0"))));
    QCOMPARE(distances.count(), 1);

    // A 4 x 2 picture: left half blue, right half green, bottom row red.
    QByteArray bytes;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Three bytes per pixel in the order blue, green, red, so 00 00 ff is red. The
            // explicit length of 3 in the append is needed because the bytes contain zeros, where
            // a plain string would end.
            const char* bgr = y == 1 ? "\x00\x00\xff" : x < 2 ? "\xff\x00\x00" : "\x00\xff\x00";
            bytes.append(bgr, 3);
        }
    }
    // The picture arrives before the view is opened. It must not open the view by itself; only the
    // button does, and that also requests a new picture.
    emit module->pictureDataResponse(4, 2, bytes);
    QQuickItem* pictureView = scene.find(QStringLiteral("pictureView"));
    QVERIFY(!pictureView->isVisible());
    QVERIFY(scene.click(scene.find(QStringLiteral("checkImageButton"))));
    QCOMPARE(pictures.count(), 1);
    QVERIFY(pictureView->isVisible());

    QQuickItem* picture = scene.find(QStringLiteral("picture"));
    QVERIFY(picture);
    // Rendered once, after the view has opened; all three samples read this same frame.
    const QImage frame = scene.render();
    const QPointF topLeft = picture->mapToScene(QPointF(0, 0));
    // Takes fractions of the picture item and turns them into frame pixels. For the 4 x 2 picture,
    // 0.1 across falls in column 0 and 0.9 in column 3; 0.25 down is the middle of the top row,
    // 0.75 the middle of the bottom one. Sampling away from the colour borders keeps scaling from
    // blending the result.
    const auto at = [&](qreal fx, qreal fy) {
        return frame.pixelColor(int(topLeft.x() + fx * picture->width()), int(topLeft.y() + fy * picture->height()));
    };
    QCOMPARE(at(0.1, 0.25), QColor(Qt::blue));
    QCOMPARE(at(0.9, 0.25), QColor(Qt::green));
    QCOMPARE(at(0.5, 0.75), QColor(Qt::red));

    // Back closes the picture, then the page.
    QVERIFY(scene.click(scene.find(QStringLiteral("pictureBack"))));
    QVERIFY(!pictureView->isVisible());
    // Unloading the page is what makes the controller report the exit.
    scene.unload();
    QCOMPARE(exited.count(), 1);
    QMLTEST_VERIFY_NO_WARNINGS();
}

void TestServicePages::outputsPage()
{
    ServiceRig rig;
    rig.setWater(true, true);
    NotificationManager notificationManager(nullptr);
    TaskNotification tasks;
    NotificationViewController notifications(&notificationManager, &tasks);
    ServiceViewController controller(&rig.manager, &notifications);

    QmlScene scene;
    scene.engine()->rootContext()->setContextProperty(QStringLiteral("serviceViewController"), &controller);
    // Empties the recording before loading, so that the mode command below can only come from
    // opening the page.
    rig.take();
    QVERIFY(scene.loadPage(QUrl(QStringLiteral("qrc:/service/OutputComponent.qml"))));
    QVERIFY(scene.show());
    // Opening the page starts service mode.
    QVERIFY(rig.manager.isActive());
    QCOMPARE(rig.take(), QStringList{"sendOperatingMode 2"});

    // An output asks for the other state; it lights when the board says so.
    QQuickItem* drain = scene.find(QStringLiteral("output_drainPump"));
    QVERIFY(scene.click(drain));
    QCOMPARE(rig.take(), QStringList{"sendGPIO on=0x00008000 off=0x00000000"});
    // Unlike the final check's toggles, this one does not light on the click; it waits for the
    // board's record.
    QVERIFY(!drain->property("on").toBool());
    // Bit 15 is 0x00008000, the same bit the click asked for. With it reported on, the next click
    // requests off.
    rig.setOutputs(1u << 15);
    QVERIFY(drain->property("on").toBool());
    QVERIFY(scene.click(drain));
    QCOMPARE(rig.take(), QStringList{"sendGPIO on=0x00000000 off=0x00008000"});

    // Fan 2, in the last row: each tap one level more, 5 back to 0; the
    // direction with it.
    QQuickItem* view = scene.find(QStringLiteral("outputsView"));
    // Content height less view height is the scroll position that shows the end of the list. The
    // render that follows lets the scene catch up before the fan's row is looked up.
    view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
    scene.render();
    QQuickItem* fan2 = scene.find(QStringLiteral("fan2"));
    // Searched inside the fan's own row, because a plain name such as "level" need not be unique
    // on the page.
    QQuickItem* level = QmlTestSupport::findItem(fan2, QStringLiteral("level"));
    QQuickItem* direction = QmlTestSupport::findItem(fan2, QStringLiteral("direction"));
    QVERIFY(scene.click(level));
    QCOMPARE(rig.take(), QStringList{"sendFanCommand 2 1 20 0 120"});
    QVERIFY(scene.click(direction));
    // Changing the direction sends the whole command again with the speed kept at 20.
    QCOMPARE(rig.take(), QStringList{"sendFanCommand 2 1 20 1 120"});
    for (int i = 0; i < 4; ++i)
        QVERIFY(scene.click(level));
    // Each level is worth 20: one tap before and four here make 5 x 20 = 100. Every tap sends its
    // own command, so only the last is compared.
    QCOMPARE(rig.take().last(), QStringLiteral("sendFanCommand 2 1 100 1 120"));
    QVERIFY(scene.click(level));
    // The tap after level 5 wraps to 0, which sends the fan off with speed and direction both 0,
    // although direction 1 was chosen before.
    QCOMPARE(rig.take().first(), QStringLiteral("sendFanCommand 2 0 0 0 120"));
    QMLTEST_VERIFY_NO_WARNINGS();
}

KAVREL_TEST_MAIN(TestServicePages)
#include "tst_servicepages.moc"
