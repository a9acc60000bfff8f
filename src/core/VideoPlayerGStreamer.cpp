#include "core/VideoPlayerGStreamer.h"

#include "core/platform/Platform.h"

#include <QProcess>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

// How long a stop waits after each signal before it sends a harder one. The
// GUI thread blocks for their sum at most, which stays within 3 s.
constexpr int InterruptWaitMs = 1200;
constexpr int TerminateWaitMs = 600;
constexpr int KillWaitMs = 1000;
static_assert(InterruptWaitMs + TerminateWaitMs + KillWaitMs < 3000, "a stop blocks the GUI for at most 3 s");

// The pipeline starts with the signals that stop it at their defaults and
// unblocked. An ignored or blocked signal survives exec, and a program
// started in the background by a shell runs with SIGINT ignored: its
// pipeline would take no notice of the interrupt.
class PipelineProcess : public QProcess
{
public:
    explicit PipelineProcess(QObject* parent) : QProcess(parent) {}

protected:
    // In the child, between fork and exec: system calls only.
    void setupChildProcess() override
    {
        struct sigaction standard = {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        for (int number : {SIGINT, SIGTERM}) {
            ::sigaction(number, &standard, nullptr);
            sigaddset(&stopSignals, number);
        }
        ::sigprocmask(SIG_UNBLOCK, &stopSignals, nullptr);
    }
};

} // namespace

VideoPlayerGStreamer::VideoPlayerGStreamer(QObject* parent)
    : VideoPlayer(parent)
    , m_process(new PipelineProcess(this))
{
    // What the pipeline writes is not kept: with "-v" it reports every
    // property it sets, without end over a long or looping film, and output
    // nobody reads would pile up in the panel's memory. It goes where a
    // write costs nothing and blocks nothing.
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    connect(m_process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &VideoPlayer::finished);
    // A pipeline that cannot start ends like one that played to its end.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit finished();
    });
}

VideoPlayerGStreamer::~VideoPlayerGStreamer()
{
    stop();
    m_process->disconnect(this);
    m_process->kill();
    m_process->waitForFinished(100);
}

void VideoPlayerGStreamer::play(QString path, bool withAudio)
{
    if (m_process->state() != QProcess::NotRunning) {
        std::fputs("video player: a video is playing already\n", stderr);
        return;
    }
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("filesrc"), QStringLiteral("location=%1").arg(path),
                          QStringLiteral("!"), QStringLiteral("avidemux"), QStringLiteral("name=demux")};
    if (withAudio) {
        arguments << QStringLiteral("demux.audio_00") << QStringLiteral("!") << QStringLiteral("queue")
                  << QStringLiteral("!") << QStringLiteral("ffdec_aac") << QStringLiteral("!")
                  << QStringLiteral("audioconvert") << QStringLiteral("!") << QStringLiteral("ffaudioresample")
                  << QStringLiteral("!") << QStringLiteral("audio/x-raw-int,rate=22000,width=16,channels=1")
                  << QStringLiteral("!") << QStringLiteral("alsasink");
    }
    arguments << QStringLiteral("demux.video_00") << QStringLiteral("!") << QStringLiteral("queue")
              << QStringLiteral("!") << QStringLiteral("dspvdec") << QStringLiteral("!")
              << QStringLiteral("omapfbsink");
    m_process->start(Platform::command(QStringLiteral("/usr/bin/gst-launch-0.10")), arguments,
                     QIODevice::ReadWrite);
    m_process->waitForStarted(30000);
}

void VideoPlayerGStreamer::stop()
{
    if (m_process->state() != QProcess::Running)
        return;
    // An interrupt lets the pipeline shut down cleanly; only our own process
    // gets it, not every GStreamer process of the system. One that ignores it
    // is terminated, then killed, so the video never outlives the tap; the
    // waits reap it, so no zombie stays behind and finished() follows.
    const qint64 pid = m_process->processId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGINT);
    if (m_process->waitForFinished(InterruptWaitMs))
        return;
    m_process->terminate();
    if (m_process->waitForFinished(TerminateWaitMs))
        return;
    m_process->kill();
    m_process->waitForFinished(KillWaitMs);
}
