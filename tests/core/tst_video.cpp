// Video playback through the pipeline command (a stand-in that records its
// arguments) and the video page's controller.

#include "core/FileListModel.h"
#include "StateWait.h"
#include "core/MoviesViewController.h"
#include "core/platform/Platform.h"
#include "core/VideoPlayerGStreamer.h"

#include "CommandRecorder.h"
#include "StderrCapture.h"
#include "TestRegistry.h"
#include "TestWorkDir.h"

#include <QElapsedTimer>
#include <QProcess>

#include <csignal>
#include <memory>

#include <unistd.h>

namespace {

bool isAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0;
}

int signalNumber(const QString& name)
{
    return name == "INT" ? SIGINT : name == "TERM" ? SIGTERM : 0;
}

// How this test program treats signals, as a launcher may have left it (one
// that starts it in the background leaves SIGINT ignored); a started pipeline
// inherits ignored and blocked signals. Put back at the end of the scope.
class InheritedSignals
{
public:
    InheritedSignals(const QString& ignored, const QString& blocked)
    {
        ::sigprocmask(SIG_SETMASK, nullptr, &m_mask);
        for (const QString& name : ignored.split(' ', Qt::SkipEmptyParts)) {
            const int number = signalNumber(name);
            struct sigaction ignore = {};
            ignore.sa_handler = SIG_IGN;
            struct sigaction previous = {};
            ::sigaction(number, &ignore, &previous);
            m_previous.append({number, previous});
        }
        sigset_t block;
        sigemptyset(&block);
        for (const QString& name : blocked.split(' ', Qt::SkipEmptyParts))
            sigaddset(&block, signalNumber(name));
        ::sigprocmask(SIG_BLOCK, &block, nullptr);
    }

    ~InheritedSignals()
    {
        for (const auto& previous : qAsConst(m_previous))
            ::sigaction(previous.first, &previous.second, nullptr);
        ::sigprocmask(SIG_SETMASK, &m_mask, nullptr);
    }

    InheritedSignals(const InheritedSignals&) = delete;
    InheritedSignals& operator=(const InheritedSignals&) = delete;

private:
    QVector<QPair<int, struct sigaction>> m_previous;
    sigset_t m_mask;
};

// A pipeline that ignores the signals named and ends on any other SIGINT or
// SIGTERM, writing that signal's name to "ended" beside it; it writes its
// process id to "pid" once its handling is in place.
QByteArray pipelineScript(const QString& ignored)
{
    QByteArray script = "#!/bin/bash\n"
                        "dir=$(dirname \"$0\")\n"
                        "trap 'echo INT > \"$dir/ended\"; exit 0' INT\n"
                        "trap 'echo TERM > \"$dir/ended\"; exit 0' TERM\n";
    if (!ignored.isEmpty())
        script += "trap '' " + ignored.toLatin1() + "\n";
    return script + "echo $$ > \"$dir/pid\"\n"
                    "while :; do sleep 0.05; done\n";
}

// A pipeline that writes without end on both its output channels: first
// 32 MB on each, then a note "wrote" beside it, then on and on until a stop
// ends it (and its writers with it).
const QByteArray floodingPipeline = "#!/bin/bash\n"
                                    "dir=$(dirname \"$0\")\n"
                                    "trap 'kill $out $err 2>/dev/null; exit 0' INT TERM\n"
                                    "head -c 33554432 /dev/zero\n"
                                    "head -c 33554432 /dev/zero >&2\n"
                                    "echo $$ > \"$dir/wrote\"\n"
                                    "cat /dev/zero & out=$!\n"
                                    "cat /dev/zero >&2 & err=$!\n"
                                    "wait\n";

// The resident memory of this process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : -1;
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
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, StateWaitMs);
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
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->calls("gst-launch-0.10").size(), 2, StateWaitMs);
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
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, StateWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(ours), StateWaitMs);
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
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->calls("gst-launch-0.10").size(), 1, StateWaitMs);
        const qint64 pid = m_recorder->calls("gst-launch-0.10").first().pid;
        player.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(pid), StateWaitMs);
    }

    // However the pipeline and this program treat signals, a tap on the lock
    // (or the player's destruction) stops the pipeline within the 3 s the GUI may
    // block: an interrupt for a clean end, then termination, then a kill. The
    // pipeline is reaped by then and the page hears of the end once.
    void stopEndsPipelineWithinLimit_data()
    {
        QTest::addColumn<QString>("programIgnores");
        QTest::addColumn<QString>("programBlocks");
        QTest::addColumn<QString>("pipelineIgnores");
        QTest::addColumn<bool>("destroyPlayer");
        QTest::addColumn<QString>("endedBy");
        QTest::newRow("pipeline ends on interrupt") << "" << "" << "" << false << "INT";
        QTest::newRow("program started with interrupts ignored") << "INT" << "" << "" << false << "INT";
        QTest::newRow("program started with interrupts and terminations ignored")
            << "INT TERM" << "" << "" << false << "INT";
        QTest::newRow("program runs with interrupts and terminations blocked")
            << "" << "INT TERM" << "" << false << "INT";
        QTest::newRow("pipeline ignores interrupts") << "" << "" << "INT" << false << "TERM";
        QTest::newRow("pipeline ignores interrupts, program started with terminations ignored")
            << "TERM" << "" << "INT" << false << "TERM";
        QTest::newRow("pipeline ignores interrupts and terminations") << "" << "" << "INT TERM" << false << "";
        QTest::newRow("player destroyed, program started with interrupts ignored")
            << "INT" << "" << "" << true << "INT";
        QTest::newRow("player destroyed, pipeline ignores interrupts and terminations")
            << "" << "" << "INT TERM" << true << "";
    }

    void stopEndsPipelineWithinLimit()
    {
        QFETCH(QString, programIgnores);
        QFETCH(QString, programBlocks);
        QFETCH(QString, pipelineIgnores);
        QFETCH(bool, destroyPlayer);
        QFETCH(QString, endedBy);
        QVERIFY(m_work->write("pipeline/gst-launch-0.10", pipelineScript(pipelineIgnores)));
        const QString program = m_work->filePath("pipeline/gst-launch-0.10");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Platform::setCommand("/usr/bin/gst-launch-0.10", program);

        auto player = std::make_unique<VideoPlayerGStreamer>();
        MoviesViewController controller(player.get());
        QSignalSpy finished(&controller, &MoviesViewController::finished);
        {
            InheritedSignals inherited(programIgnores, programBlocks);
            emit controller.playClicked("movies/a.avi");
        }
        qint64 pid = 0;
        QTRY_VERIFY_WITH_TIMEOUT((pid = m_work->read("pipeline/pid").trimmed().toLongLong()) > 0, StateWaitMs);
        QVERIFY(isAlive(pid));
        QCOMPARE(finished.count(), 0);

        QElapsedTimer stopping;
        stopping.start();
        if (destroyPlayer)
            player.reset();
        else
            emit controller.cancelClicked();
        const qint64 took = stopping.elapsed();
        QVERIFY2(took < 3000, qPrintable(QString("the stop took %1 ms").arg(took)));
        // Gone and reaped: a zombie would still answer.
        QVERIFY(!isAlive(pid));
        QCOMPARE(QString::fromLatin1(m_work->read("pipeline/ended").trimmed()), endedBy);
        if (destroyPlayer)
            return;
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, StateWaitMs);
        // A second tap finds nothing left to stop.
        emit controller.cancelClicked();
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
    }

    // Whatever the pipeline writes (its "-v" is verbose, and a film may run
    // for hours or loop) never piles up in the panel: tens of megabytes pass
    // and the panel's memory and the pipeline's buffers stay as they were.
    // A stop still ends it as before, with one finished().
    void pipelineOutputIsNotKept()
    {
        QVERIFY(m_work->write("pipeline/gst-launch-0.10", floodingPipeline));
        const QString program = m_work->filePath("pipeline/gst-launch-0.10");
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        Platform::setCommand("/usr/bin/gst-launch-0.10", program);

        VideoPlayerGStreamer player;
        MoviesViewController controller(&player);
        QSignalSpy finished(&controller, &MoviesViewController::finished);
        auto* pipeline = player.findChild<QProcess*>();
        QVERIFY(pipeline);
        const qint64 before = residentBytes();
        QVERIFY(before > 0);
        emit controller.playClicked("movies/a.avi");
        QVERIFY(pipeline->state() == QProcess::Running);
        // The first 64 MB are out once the note is there; the event loop runs
        // meanwhile, as it does on the panel.
        QVERIFY2(QTest::qWaitFor([this] { return m_work->exists("pipeline/wrote"); }, 10000),
                 qPrintable(QString("%1 bytes kept from the pipeline").arg(pipeline->bytesAvailable())));
        QElapsedTimer writing;
        writing.start();
        while (writing.elapsed() < 300) {
            QTest::qWait(20);
            pipeline->setReadChannel(QProcess::StandardOutput);
            const qint64 output = pipeline->bytesAvailable();
            pipeline->setReadChannel(QProcess::StandardError);
            const qint64 errors = pipeline->bytesAvailable();
            QVERIFY2(output == 0 && errors == 0,
                     qPrintable(QString("kept %1 bytes of output and %2 of errors").arg(output).arg(errors)));
        }
        const qint64 grown = residentBytes() - before;
        QVERIFY2(grown < 16 * 1024 * 1024, qPrintable(QString("the panel grew by %1 bytes").arg(grown)));
        QCOMPARE(pipeline->state(), QProcess::Running);
        QCOMPARE(finished.count(), 0);

        const qint64 pid = m_work->read("pipeline/wrote").trimmed().toLongLong();
        QVERIFY(pid > 0);
        emit controller.cancelClicked();
        QVERIFY(!isAlive(pid));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, StateWaitMs);
    }

    void pipelineThatCannotStart()
    {
        Platform::setCommand("/usr/bin/gst-launch-0.10", m_work->filePath("missing"));
        VideoPlayerGStreamer player;
        QSignalSpy finished(&player, &VideoPlayer::finished);
        player.play("movies/a.avi");
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, StateWaitMs);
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
