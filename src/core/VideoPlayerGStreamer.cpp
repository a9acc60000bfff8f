#include "core/VideoPlayerGStreamer.h"

#include "core/platform/Platform.h"

#include <QProcess>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

VideoPlayerGStreamer::VideoPlayerGStreamer(QObject* parent)
    : VideoPlayer(parent)
    , m_process(new QProcess(this))
{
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
    // gets it, not every GStreamer process of the system.
    const qint64 pid = m_process->processId();
    if (pid > 0)
        ::kill(pid_t(pid), SIGINT);
    m_process->waitForFinished(2000);
}
