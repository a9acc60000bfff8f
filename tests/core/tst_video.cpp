// Video playback through the pipeline command (a stand-in that records its
// arguments) and the video page's controller.

#include "core/FileListModel.h"
#include "core/MoviesViewController.h"
#include "core/platform/Platform.h"
#include "core/VideoPlayerGStreamer.h"

#include "CommandRecorder.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QProcess>

#include <csignal>
#include <memory>

namespace {

bool isAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

const QStringList videoOnly{"!", "avidemux", "name=demux", "demux.video_00", "!", "queue", "!", "dspvdec", "!",
                            "omapfbsink"};

} // namespace

class TestVideo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_work.reset(new TestWorkDir);
        m_recorder.reset(new CommandRecorder({"/usr/bin/gst-launch-0.10", "/usr/bin/killall"}));
        QVERIFY(m_recorder->isValid());
    }

    void cleanup()
    {
        m_recorder.reset();
        m_work.reset();
    }

    void pipelineArguments_data()
    {
        QTest::addColumn<bool>("withAudio");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("video only") << false << videoOnly;
        QTest::newRow("with audio") << true
                                    << QStringList{"!", "avidemux", "name=demux", "demux.audio_00", "!", "queue", "!",
                                                   "ffdec_aac", "!", "audioconvert", "!", "ffaudioresample", "!",
                                                   "audio/x-raw-int,rate=22000,width=16,channels=1", "!",
                                                   "alsasink", "demux.video_00", "!", "queue", "!", "dspvdec", "!",
                                                   "omapfbsink"};
    }

    void pipelineArguments()
    {
        QFETCH(bool, withAudio);
        QFETCH(QStringList, tail);
        VideoPlayerGStreamer player;
        QSignalSpy finished(&player, &VideoPlayer::finished);
        player.play("movies/my film.avi", withAudio);
        // A video that plays to its end reports it without any user action.
        QTRY_COMPARE(finished.count(), 1);
        const auto calls = m_recorder->calls("gst-launch-0.10");
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.at(0).arguments, QStringList({"-v", "filesrc", "location=movies/my film.avi"}) + tail);
    }

    void cancelEndsOnlyOwnPipeline()
    {
        m_recorder->setHold("gst-launch-0.10", true);
        // Another GStreamer process of the system, which must live on.
        QProcess other;
        other.start(m_recorder->path() + "/gst-launch-0.10", {"other"});
        QVERIFY(other.waitForStarted());

        VideoPlayerGStreamer player;
        MoviesViewController controller(&player);
        QSignalSpy finished(&controller, &MoviesViewController::finished);
        emit controller.playClicked("movies/a.avi");
        QTRY_COMPARE(m_recorder->calls("gst-launch-0.10").size(), 2);
        qint64 ours = 0;
        for (const auto& call : m_recorder->calls("gst-launch-0.10")) {
            if (call.arguments.value(0) == "-v")
                ours = call.pid;
        }
        QVERIFY(ours);
        QCOMPARE(finished.count(), 0);

        {
            StderrCapture err;
            player.play("movies/b.avi");
            QVERIFY(err.text().contains("playing already"));
        }

        emit controller.cancelClicked();
        QTRY_COMPARE(finished.count(), 1);
        QTRY_VERIFY(!isAlive(ours));
        QCOMPARE(other.state(), QProcess::Running);
        QVERIFY(m_recorder->calls("killall").isEmpty());
        QCOMPARE(m_recorder->calls("gst-launch-0.10").size(), 2);
        other.kill();
        other.waitForFinished();
    }

    void destroyedPlayerEndsPipeline()
    {
        m_recorder->setHold("gst-launch-0.10", true);
        auto player = std::make_unique<VideoPlayerGStreamer>();
        player->play("movies/a.avi");
        QTRY_COMPARE(m_recorder->calls("gst-launch-0.10").size(), 1);
        const qint64 pid = m_recorder->calls("gst-launch-0.10").first().pid;
        player.reset();
        QTRY_VERIFY(!isAlive(pid));
    }

    void pipelineThatCannotStart()
    {
        Platform::setCommand("/usr/bin/gst-launch-0.10", m_work->filePath("missing"));
        VideoPlayerGStreamer player;
        QSignalSpy finished(&player, &VideoPlayer::finished);
        player.play("movies/a.avi");
        QTRY_COMPARE(finished.count(), 1);
    }

    void deleteMovie_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("refused");
        QTest::newRow("relative") << "movies/a.avi" << true << false;
        QTest::newRow("absolute") << "$PWD/movies/a.avi" << true << false;
        QTest::newRow("in a subfolder") << "movies/sub/c.avi" << true << false;
        QTest::newRow("missing") << "movies/none.avi" << false << false;
        QTest::newRow("outside by ..") << "movies/../keep.avi" << false << true;
        QTest::newRow("outside absolute") << "$PWD/keep.avi" << false << true;
        QTest::newRow("link out of the folder") << "movies/link.avi" << false << true;
        QTest::newRow("the folder itself") << "movies" << false << true;
    }

    void deleteMovie()
    {
        QFETCH(QString, path);
        QFETCH(bool, deleted);
        QFETCH(bool, refused);
        path.replace("$PWD", m_work->path());
        for (const char* file : {"movies/a.avi", "movies/b.avi", "movies/sub/c.avi", "keep.avi"})
            QVERIFY(m_work->write(file, "x"));
        QVERIFY(QFile::link(m_work->filePath("keep.avi"), m_work->filePath("movies/link.avi")));

        VideoPlayerGStreamer player;
        MoviesViewController controller(&player);
        QCOMPARE(controller.property("movieStorageFolder").toString(), QString("movies"));
        auto* list = qobject_cast<FileListModel*>(controller.property("fileList").value<QObject*>());
        QVERIFY(list);
        QCOMPARE(list->rowCount(), 0);
        list->scan(controller.property("movieStorageFolder").toString(), {"*.avi"});
        QCOMPARE(list->rowCount(), 4);
        const bool existed = QFileInfo::exists(path);

        StderrCapture err;
        emit controller.deleteClicked(path);
        QCOMPARE(!QFileInfo::exists(path), deleted || !existed);
        QCOMPARE(err.text().contains("not deleted"), refused);
        QVERIFY(QFileInfo::exists(m_work->filePath("keep.avi")));
        QCOMPARE(list->rowCount(), deleted ? 3 : 4);
    }

private:
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<CommandRecorder> m_recorder;
};

KAVREL_TEST_MAIN(TestVideo)
#include "tst_video.moc"
