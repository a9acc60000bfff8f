// The USB monitor and the SD-card check against real mount points (tmpfs
// mounted by the test), and screenshots of a real window, offscreen.

#include "core/platform/Platform.h"
#include "StateWait.h"
#include "core/SDCardCheck.h"
#include "core/SpawnedCommand.h"
#include "core/Screenshot.h"
#include "core/UsbMonitor.h"

#include "CommandRecorder.h"
#include "ManualTimer.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QImage>
#include <QProcess>
#include <QQmlContext>
#include <QQuickView>

#include <memory>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>

namespace {

// Runs mount or umount; the error text when it failed.
QString runMount(const QStringList& arguments, const QString& program = "mount")
{
    // An empty result means success. A program that cannot start or takes over five seconds counts
    // as failed, as does a crash or a non-zero exit code.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + " " + arguments.join(' ') + ": " + QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

// Looks for a live child process below owner, whether it is run by QProcess or by SpawnedCommand.
// The tests use it to wait for a check that is expected to emit nothing, where there is no signal
// to wait for.
bool testRunning(const QObject& owner)
{
    for (QProcess* process : owner.findChildren<QProcess*>()) {
        if (process->state() != QProcess::NotRunning)
            return true;
    }
    for (SpawnedCommand* command : owner.findChildren<SpawnedCommand*>()) {
        if (command->isRunning())
            return true;
    }
    return false;
}

// Counts the page faults served without disk access since the process began, over all its threads.
// Only the difference between two calls is meaningful.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

} // namespace

// Every test function and data row gets a new work directory with the empty folders usb and plain.
// Tests mount over usb and leave plain as the folder that is no mount point. What they mount or
// change in Platform is undone in cleanup(), also after a failed check.
class TestMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Grabs need no GPU this way.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    void init()
    {
        m_work.reset(new TestWorkDir);
        QVERIFY(QDir().mkpath("usb"));
        QVERIFY(QDir().mkpath("plain"));
    }

    void cleanup()
    {
        // The mount points lie inside the work directory, so they are released before it goes. The
        // lazy option detaches a mount even if something still uses it, and errors are ignored
        // because a test may have ended halfway.
        for (const QString& point : qAsConst(m_mounted))
            runMount({"-l", point}, "umount");
        m_mounted.clear();
        // Platform settings are global to the process, so a command or root set by one test would
        // otherwise carry over into the next.
        Platform::reset();
        m_work.reset();
    }

    // Follows one monitor through no stick, stick mounted, stick removed, plain folder and
    // read-only stick. Signals come on a change of state only, so the counts in the spies grow by
    // one for each real transition.
    void usbMonitor()
    {
        auto* timer = new ManualTimer;
        const QString point = m_work->filePath("usb");
        UsbMonitor monitor(point, timer, nullptr);
        QSignalSpy changed(&monitor, &UsbMonitor::detectedChanged);
        QSignalSpy attached(&monitor, &UsbMonitor::deviceAttached);
        // deviceDetected is the signal for a stick that went away: its count stays 0 after the
        // mount and becomes 1 after the unmount.
        QSignalSpy gone(&monitor, &UsbMonitor::deviceDetected);
        QVERIFY(timer->isActive());
        QVERIFY(!timer->isSingleShot());
        QCOMPARE(monitor.getInterval(), 5026);
        QCOMPARE(monitor.getMountPoint(), point);
        QVERIFY(!monitor.isDetected());

        // No stick: nothing changes.
        QVERIFY(timer->fire());
        // The check runs in a child process. Wait until it has ended and then deliver pending
        // events, or a late signal would slip past the count below.
        QTRY_VERIFY_WITH_TIMEOUT(!testRunning(monitor), StateWaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);

        mount(point, false);
        timer->fire();
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, StateWaitMs);
        // The signal carries the new state as its argument.
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(attached.count(), 1);
        QCOMPARE(gone.count(), 0);
        QVERIFY(monitor.isDetected());
        QVERIFY(monitor.property("detected").toBool());

        // Still there: no further signal.
        timer->fire();
        QTRY_VERIFY_WITH_TIMEOUT(!testRunning(monitor), StateWaitMs);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 1);

        unmount(point);
        timer->fire();
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, StateWaitMs);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QCOMPARE(gone.count(), 1);
        QCOMPARE(attached.count(), 1);

        // A plain folder is no stick; a read-only one is.
        monitor.setMountPoint(m_work->filePath("plain"));
        timer->fire();
        QTRY_VERIFY_WITH_TIMEOUT(!testRunning(monitor), StateWaitMs);
        QCoreApplication::processEvents();
        // The monitor was already at "not detected", so a plain folder gives no signal.
        QCOMPARE(changed.count(), 2);
        // The mount comes before the monitor is pointed back at usb, so the next check already
        // finds the read-only file system.
        mount(point, true);
        monitor.setMountPoint(point);
        timer->fire();
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 3, StateWaitMs);
        QVERIFY(monitor.isDetected());
    }

    void usbMonitorSlowTest()
    {
        CommandRecorder recorder({"/bin/mountpoint"});
        QVERIFY(recorder.isValid());
        recorder.setHold("mountpoint", true);
        auto* timer = new ManualTimer;
        UsbMonitor monitor("/media/usbstorage/sda1", timer, nullptr);
        monitor.setInterval(1000);
        QCOMPARE(timer->interval(), 1000);
        timer->fire();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.calls("mountpoint").size(), 1, StateWaitMs);
        // Still running at the next timeout: not started again.
        timer->fire();
        timer->fire();
        recorder.setHold("mountpoint", false);
        QSignalSpy changed(&monitor, &UsbMonitor::detectedChanged);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, StateWaitMs);
        // Three timeouts, one call. With -q, mountpoint prints nothing and answers through its
        // exit code.
        QCOMPARE(recorder.callLines("mountpoint"), QStringList{"-q /media/usbstorage/sda1"});
    }

    // The test runs every five seconds for the life of the program: starting it
    // must not copy the program's memory. After a fork every page the program
    // writes next faults once (copy on write), the bulk of its idle cost.
    void usbMonitorLeavesMemoryAlone()
    {
        CommandRecorder recorder({"/bin/mountpoint"});
        QVERIFY(recorder.isValid());
        constexpr std::size_t pageSize = 4096;
        constexpr std::size_t pages = 8192;
        // 8192 pages of 4096 bytes make 32 MiB, enough to stand out from the faults the rest of
        // the program causes.
        std::vector<char> memory(pages * pageSize);
        // Small pages, so that every page written counts.
        madvise(memory.data(), memory.size(), MADV_NOHUGEPAGE);
        // One byte per page is enough, since a fault concerns the whole page.
        const auto touch = [&memory](char value) {
            for (std::size_t i = 0; i < memory.size(); i += pageSize)
                memory[i] = value;
        };
        // Maps every page before the measurement, so that first-use faults are not counted.
        touch(1);

        auto* timer = new ManualTimer;
        UsbMonitor monitor("/media/usbstorage/sda1", timer, nullptr);
        QSignalSpy changed(&monitor, &UsbMonitor::detectedChanged);
        timer->fire();
        // The command must have run to its end before the faults are counted, otherwise its start
        // might not be covered.
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, StateWaitMs);
        QCOMPARE(recorder.calls("mountpoint").size(), 1);

        const long before = minorFaults();
        touch(2);
        // A fork would cost about one fault for each of the 8192 pages. The limit of 1024 leaves
        // room for unrelated faults and is still far below that.
        QVERIFY2(minorFaults() - before < long(pages / 8),
                 qPrintable(QString("%1 faults writing %2 pages").arg(minorFaults() - before).arg(pages)));
    }

    // Code 1 stands for a folder that is not a mount point or does not exist, code 2 for one that
    // is mounted but cannot be written.
    void sdCardCheck_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("failure"); // 0 = passed
        QTest::newRow("mounted and writable") << "tmpfs" << 0;
        QTest::newRow("plain folder") << "plain" << 1;
        QTest::newRow("missing folder") << "missing" << 1;
        QTest::newRow("read-only") << "ro" << 2;
    }

    void sdCardCheck()
    {
        QFETCH(QString, setup);
        QFETCH(int, failure);
        QString point = m_work->filePath("usb");
        // For the two rows that mount nothing, setup is itself the folder name: init() made plain,
        // and nobody makes missing.
        if (setup == "tmpfs" || setup == "ro")
            mount(point, setup == "ro");
        else
            point = m_work->filePath(setup);

        SDCardCheck check(point);
        QSignalSpy passed(&check, &SDCardCheck::checkPassed);
        QSignalSpy failed(&check, &SDCardCheck::checkFailed);
        check.start();
        // Waiting for the sum of both signals ends the wait at once whichever way the check goes.
        QTRY_COMPARE_WITH_TIMEOUT(passed.count() + failed.count(), 1, StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!testRunning(check), StateWaitMs);
        QCoreApplication::processEvents();
        // Checked again after the child has ended and events are delivered: a check must give
        // exactly one verdict, not a pass followed by a failure.
        QCOMPARE(passed.count() + failed.count(), 1);
        QCOMPARE(passed.count(), failure == 0 ? 1 : 0);
        if (failure)
            QCOMPARE(failed.at(0).at(0).toInt(), failure);
        // No probe file may remain on the card, whatever the verdict.
        QVERIFY(!QFileInfo::exists(point + "/.sdtest"));
    }

    void sdCardCheckWithoutTest()
    {
        // Points the command at a program that does not exist. A check that cannot be run must
        // count as failed with code 1, not hang or pass.
        Platform::setCommand("/bin/mountpoint", m_work->filePath("missing"));
        SDCardCheck check(m_work->filePath("plain"));
        QSignalSpy failed(&check, &SDCardCheck::checkFailed);
        QSignalSpy passed(&check, &SDCardCheck::checkPassed);
        check.start();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, StateWaitMs);
        QCOMPARE(failed.at(0).at(0).toInt(), 1);
        QCOMPARE(passed.count(), 0);
    }

    void screenshots()
    {
        // With a root set, Platform::path() puts it in front of absolute paths, so the USB folder
        // lands in the work directory.
        Platform::setRoot(m_work->path());
        const QString folder = Platform::path("/media/usbstorage/sda1/screenshots");
        QCOMPARE(folder, m_work->path() + "/media/usbstorage/sda1/screenshots");
        QVERIFY(m_work->write("page.qml", "import QtQuick 2.15\nRectangle { width: 64; height: 48; color: \"red\" }\n"));

        QQuickView view;
        view.setSource(QUrl::fromLocalFile(m_work->filePath("page.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        // The window must be exposed before it is grabbed, or there may be no rendered content
        // yet.
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The screenshot object becomes a child of the view, which deletes it; the test must not.
        auto* shot = new Screenshot(view, folder);
        QCOMPARE(shot->parent(), &view);
        shot->registerContextProperty();
        QCOMPARE(view.rootContext()->contextProperty("Screenshot").value<QObject*>(), shot);

        // No stick: nothing is written, no folder made.
        shot->take();
        shot->setScreenId("main");
        shot->takeScreen();
        // The missing folder is the sign that no stick is there. Creating it would write to the
        // device's own storage instead.
        QVERIFY(!QFileInfo::exists(folder));

        QVERIFY(QDir().mkpath(folder));
        shot->take();
        const QStringList taken = QDir(folder).entryList({"screenshot-*.png"}, QDir::Files);
        QCOMPARE(taken.size(), 1);
        QVERIFY(QRegularExpression("^screenshot-\\d{6}-\\d{6}\\.png$").match(taken.first()).hasMatch());
        const QImage image(folder + "/" + taken.first());
        // Size and colour come from the page written above, so a blank or wrongly sized grab is
        // noticed.
        QCOMPARE(image.size(), QSize(64, 48));
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));

        // The id "main" set earlier is still in force and becomes the file name.
        shot->takeScreen();
        QCOMPARE(QImage(folder + "/main.png").size(), QSize(64, 48));

        QSignalSpy idChanged(shot, &Screenshot::screenIdChanged);
        shot->setScreenId("cookbook");
        shot->setScreenId("cookbook");
        // Setting the same id twice notifies once.
        QCOMPARE(idChanged.count(), 1);
        QCOMPARE(shot->property("screenId").toString(), QString("cookbook"));
        shot->setScreenId("");
        shot->takeScreen();
        // The two files are the shot from take() and main.png; the last takeScreen() added none.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
    }

    // $F stands for the screenshot folder and is filled in by the test. A relative target is taken
    // from that folder, not from the current directory, and a missing subfolder is refused, not
    // created.
    void screenshotPathsStayInFolder_data()
    {
        QTest::addColumn<QString>("target"); // "id:" takeScreen with that id, else saveTo
        QTest::addColumn<bool>("saved");
        QTest::newRow("saveTo the folder") << "$F" << true;
        QTest::newRow("saveTo a subfolder") << "$F/sub" << true;
        QTest::newRow("saveTo relative subfolder") << "sub" << true;
        QTest::newRow("saveTo missing subfolder") << "$F/none" << false;
        // This path begins with the folder's own name but leads out of it, so comparing text alone
        // would let it through.
        QTest::newRow("saveTo beside the folder") << "$F/.." << false;
        QTest::newRow("saveTo elsewhere") << "/tmp" << false;
        QTest::newRow("id up and out") << "id:../escaped" << false;
        QTest::newRow("id with a folder") << "id:sub/x" << false;
        QTest::newRow("plain id") << "id:service" << true;
    }

    void screenshotPathsStayInFolder()
    {
        QFETCH(QString, target);
        QFETCH(bool, saved);
        const QString folder = m_work->filePath("shots");
        QVERIFY(QDir().mkpath(folder + "/sub"));
        target.replace("$F", folder);
        QQuickView view;
        view.resize(8, 8);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        Screenshot shot(view, folder);
        const QDir::Filters files = QDir::Files;
        // Counts files in the folder and its subfolder, and images beside the folder, so that a
        // shot saved in the wrong place shows up as well.
        const auto countAll = [&] {
            return QDir(folder).entryList(files).size() + QDir(folder + "/sub").entryList(files).size()
                + QDir(m_work->path()).entryList({"*.png"}, files).size();
        };
        StderrCapture err;
        if (target.startsWith("id:")) {
            shot.setScreenId(target.mid(3));
            shot.takeScreen();
        } else {
            // saveTo() returns the name of the written file, or an empty string when it refused
            // the target.
            const QString name = shot.saveTo(target);
            QCOMPARE(!name.isEmpty(), saved);
            if (saved) {
                QVERIFY(QFileInfo::exists(name));
                QVERIFY(QFileInfo(name).absolutePath().startsWith(folder));
            }
        }
        QCOMPARE(countAll(), saved ? 1 : 0);
        QVERIFY(!QFileInfo::exists(m_work->path() + "/escaped.png"));
        QVERIFY(!QFileInfo::exists("/tmp/escaped.png"));
        // The view deletes the children it still has, and this one lives on the stack, so take it
        // out of the view's hands.
        shot.setParent(nullptr);
    }

private:
    // Mounts a small tmpfs, limited to 1 MB, over point. Only a mount that succeeded is entered in
    // m_mounted.
    void mount(const QString& point, bool readOnly)
    {
        QStringList arguments{"-t", "tmpfs", "-o", readOnly ? "ro,size=1m" : "size=1m", "kavreltest", point};
        const QString error = runMount(arguments);
        if (!error.isEmpty())
            QSKIP(qPrintable("cannot mount a tmpfs here: " + error));
        m_mounted << point;
    }

    void unmount(const QString& point)
    {
        QCOMPARE(runMount({point}, "umount"), QString());
        // Taken off the list so that cleanup() does not unmount it a second time.
        m_mounted.removeAll(point);
    }

    std::unique_ptr<TestWorkDir> m_work;
    // Mount points still to be released, in the order they were mounted.
    QStringList m_mounted;
};

KAVREL_TEST_MAIN(TestMedia)
#include "tst_media.moc"
