// Developer aids the program does not build in: the automatic screenshot
// tour through the screens.

#include "ManualTimer.h"
#include "TestRegistry.h"

#include "core/AutoScreenshotGenerator.h"
#include "core/BaseScreenSwitcher.h"
#include "core/platform/Platform.h"

#include <QQuickView>

class TestDeveloperAids : public QObject
{
    Q_OBJECT
private slots:
    void screenshotTour();
};

void TestDeveloperAids::screenshotTour()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("tmp"));
    // Points the platform at the temporary folder, whose "tmp" then receives the pictures. The
    // root is set by a static call and stays in force until reset() at the end.
    Platform::setRoot(root.path());

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(120, 80);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    BaseScreenSwitcher switcher;
    QSignalSpy screens(&switcher, &BaseScreenSwitcher::screenChanged);
    // This timer ticks when fire() is called, so the tour advances step by step without waiting
    // for its 250 ms.
    auto* timer = new ManualTimer;
    AutoScreenshotGenerator generator(&switcher, &view, timer, nullptr);
    generator.setMaxScreenIndex(3);
    generator.setInterval(250);
    QCOMPARE(timer->interval(), 250);
    QVERIFY(!timer->isActive());
    generator.init();
    QVERIFY(timer->isActive());

    // Five ticks for three screens: the timer is still active at each one, yet the extra ticks
    // bring no further screen change.
    for (int i = 0; i < 5; ++i)
        QVERIFY(timer->fire());
    // Screens 0, 1 and 2, then nothing more.
    QCOMPARE(screens.count(), 3);
    // The maximum set above is exclusive: with 3, the last screen shown is 2.
    QCOMPARE(switcher.getScreen(), 2);
    QCOMPARE(generator.getScreenIndex(), 4);
    const QStringList saved = QDir(root.filePath("tmp")).entryList({"screen-*.png"}, QDir::Files, QDir::Name);
    QCOMPARE(saved, QStringList({"screen-0.png", "screen-1.png", "screen-2.png"}));
    Platform::reset();
}

KAVREL_TEST_MAIN(TestDeveloperAids)
#include "tst_developeraids.moc"
