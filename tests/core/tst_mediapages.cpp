// The sound settings and video pages on their real controllers, offscreen,
// with stand-ins for the player commands.

#include "core/FileListModel.h"
#include "StateWait.h"
#include "core/MoviesViewController.h"
#include "core/OvenSound.h"
#include "core/platform/Platform.h"
#include "core/SettingsFromFilesystem.h"
#include "core/SoundPlayerAplay.h"
#include "core/SoundSettingsViewController.h"
#include "core/UtilitiesInitializer.h"
#include "core/VideoPlayerGStreamer.h"

#include "CommandRecorder.h"
#include "QmlScene.h"
#include "StoredOvenSound.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>

#include <memory>

namespace {

// The pages are read from the source tree named by the environment variable KAVREL_SOURCE_DIR, so
// the tests need it to be set.
QUrl pageUrl(const QString& name)
{
    return QUrl::fromLocalFile(QString::fromLocal8Bit(qgetenv("KAVREL_SOURCE_DIR")) + "/qml/settings/" + name);
}

// The page at panel size in a shown window, so its lists make delegates.
QObject* createPage(QmlScene& scene, const QString& name)
{
    // A page that fails to load or show gives a null pointer, which callers check before they use
    // it.
    if (!scene.loadPage(pageUrl(name)) || !scene.show())
        return nullptr;
    return scene.root();
}

// Runs script in the page's own scope, where its ids are known.
QVariant evaluate(QObject* page, const QString& script)
{
    // The page's own context makes ids such as files or confirmDelete visible to the script,
    // without the page having to export them.
    QQmlExpression expression(qmlContext(page), page, script);
    const QVariant result = expression.evaluate();
    // A script error is only logged. The result is then an invalid value, which reads as false or
    // empty and makes the caller's check fail.
    if (expression.hasError())
        qWarning().noquote() << expression.error().toString();
    return result;
}

} // namespace

// Each test puts a real controller into the root context under the name the page expects, then
// works the page through scripts and direct clicked signals. Results are checked on disk, in the
// file model or in the recorded commands.
class TestMediaPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The rendering backend has to be chosen before the first window exists.
        QmlTestSupport::useSoftwareRendering();
        UtilitiesInitializer initializer;
    }

    void init()
    {
        m_work.reset(new TestWorkDir);
        m_recorder.reset(new CommandRecorder({"/usr/bin/aplay", "/usr/bin/gst-launch-0.10", "/usr/bin/amixer"}));
        QVERIFY(m_recorder->isValid());
    }

    void cleanup()
    {
        // The recorder goes before the work directory, the reverse of the order in init().
        m_recorder.reset();
        m_work.reset();
    }

    void soundPage()
    {
        for (const char* file : {"sounds/bell.wav", "sounds/gong.ogg", "sounds/notes.txt"})
            QVERIFY(m_work->write(file, "x"));
        SettingsFromFilesystem store("settings");
        SoundPlayerAplay player;
        StoredOvenSound sound(&player, &store);
        sound.reconfigure(store);
        SoundSettingsViewController controller(&sound);

        QmlScene scene;
        // Set before the page is loaded, because its bindings look the controller up while it is
        // being created.
        scene.engine()->rootContext()->setContextProperty("soundSettingsViewController", &controller);
        QObject* page = createPage(scene, "SoundSettingsPage.qml");
        QVERIFY(page);
        // Three files were written, but the text file is not a sound and is left out of the list.
        QCOMPARE(qobject_cast<FileListModel*>(controller.getFileList())->rowCount(), 2);
        // List delegates are created only once the window lays out its content, so wait for the
        // row before clicking it.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, "files.itemAtIndex(1) !== null").toBool(), StateWaitMs);

        // The notice gets the second file at 40 %, the recipe-ready sound 20 s.
        QCOMPARE(evaluate(page, "selected = 1; files.itemAtIndex(1).clicked();"
                                     "sounds.setProperty(1, 'volume', 40); sounds.setProperty(0, 'duration', 20);"
                                     "sounds.get(1).file"),
                QVariant("gong.ogg"));
        // closed() is declared in QML and has no C++ member to point to, hence the signal given as
        // text.
        QSignalSpy closed(page, SIGNAL(closed()));
        auto* save = page->findChild<QObject*>("saveButton");
        QVERIFY(save);
        QVERIFY(QMetaObject::invokeMethod(save, "clicked"));
        QCOMPARE(closed.count(), 1);

        // A second store reads the files anew, which proves that the values reached the disk and
        // not just the first store's memory.
        SettingsFromFilesystem saved("settings");
        QCOMPARE(saved.get("sound", "doorAlarm").toString(), QString("sounds/gong.ogg"));
        QCOMPARE(saved.get("sound", "doorAlarmVolume").toInt(), 40);
        QCOMPARE(saved.get("sound", "finishAlarmDuration").toInt(), 20);
        // Only the duration of this sound was changed, so its file must be the same as before.
        QCOMPARE(saved.get("sound", "finishAlarm").toString(), QString("sounds/finishAlarm.wav"));
        // The controller gives the bare file name, while the store keeps it with its folder.
        QCOMPARE(controller.property("noticeSound").toString(), QString("gong.ogg"));
    }

    // The page must behave alike whether or not the player program reacts to an interrupt.
    void moviesPage_data()
    {
        QTest::addColumn<QString>("pipelineIgnores");
        QTest::newRow("pipeline ends on interrupt") << "";
        QTest::newRow("pipeline ignores interrupts") << "INT";
    }

    void moviesPage()
    {
        QFETCH(QString, pipelineIgnores);
        for (const char* file : {"movies/a.avi", "movies/b.avi", "movies/readme.txt"})
            QVERIFY(m_work->write(file, "x"));
        m_recorder->setHold("gst-launch-0.10", true);
        if (!pipelineIgnores.isEmpty()) {
            // The recorded stand-in, started with those signals ignored.
            const QByteArray wrapper = "#!/bin/bash\ntrap '' " + pipelineIgnores.toLatin1() + "\nexec '"
                                       + m_recorder->path().toLocal8Bit() + "/gst-launch-0.10' \"$@\"\n";
            QVERIFY(m_work->write("pipeline/gst-launch-0.10", wrapper));
            const QString program = m_work->filePath("pipeline/gst-launch-0.10");
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            // Replaces the command that the recorder had set, and does so before the player is
            // created.
            Platform::setCommand("/usr/bin/gst-launch-0.10", program);
        }
        VideoPlayerGStreamer player;
        MoviesViewController controller(&player);

        QmlScene scene;
        scene.engine()->rootContext()->setContextProperty("moviesViewController", &controller);
        QObject* page = createPage(scene, "MoviesPage.qml");
        QVERIFY(page);
        auto* list = qobject_cast<FileListModel*>(controller.getFileList());
        QCOMPARE(list->rowCount(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(page, "list.itemAtIndex(0) !== null").toBool(), StateWaitMs);
        auto* lock = page->findChild<QQuickItem*>("videoLock");
        QVERIFY(lock);

        QVERIFY(evaluate(page, "list.itemAtIndex(0).clicked(); selectedPath").toString().endsWith("/movies/a.avi"));
        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject*>("playButton"), "clicked"));
        // The lock is there as soon as play is clicked, without waiting for the program to start.
        QVERIFY(lock->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->calls("gst-launch-0.10").size(), 1, StateWaitMs);
        QVERIFY(m_recorder->calls("gst-launch-0.10").first().arguments.at(2).endsWith("/movies/a.avi"));

        // A tap on the lock cancels; the end of the video takes the lock away.
        QVERIFY(evaluate(page, "lock.children[0].clicked(null); true").toBool());
        // In the second row the interrupt has no effect, so the lock disappears only if the player
        // has another way to end the program.
        QTRY_VERIFY_WITH_TIMEOUT(!lock->isVisible(), StateWaitMs);

        // Delete after asking.
        QVERIFY(QMetaObject::invokeMethod(page->findChild<QObject*>("deleteButton"), "clicked"));
        // The click only opens the question; the file is removed once it is accepted.
        QVERIFY(evaluate(page, "confirmDelete.opened").toBool());
        QVERIFY(evaluate(page, "confirmDelete.accept(); selectedPath === ''").toBool());
        QVERIFY(!QFileInfo::exists("movies/a.avi"));
        // The model drops the row by itself, leaving b.avi.
        QCOMPARE(list->rowCount(), 1);
    }

private:
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<CommandRecorder> m_recorder;
};

KAVREL_TEST_MAIN(TestMediaPages)
#include "tst_mediapages.moc"
