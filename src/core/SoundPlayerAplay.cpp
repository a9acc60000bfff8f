#include "core/SoundPlayerAplay.h"

#include "core/platform/Platform.h"

#include <QFileInfo>
#include <QUrl>

#include <cstdio>

SoundPlayerAplay::SoundPlayerAplay(QObject* parent)
    : SoundPlayer(parent)
{
}

SoundPlayerAplay::~SoundPlayerAplay()
{
    // The process's end must not reach this half-destroyed player.
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(100);
        delete m_process;
    }
    // A mixer still at work finishes on its own and goes then.
    for (QProcess* mixer : findChildren<QProcess*>(QStringLiteral("mixer"), Qt::FindDirectChildrenOnly)) {
        if (mixer->state() != QProcess::NotRunning)
            mixer->setParent(nullptr);
    }
}

void SoundPlayerAplay::play(const QString& file, int repeat)
{
    m_repeat = repeat;
    m_file = file;

    QString program;
    QStringList arguments;
    if (file.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive)) {
        program = Platform::command(QStringLiteral("/usr/bin/aplay"));
        arguments << QStringLiteral("-q") << file;
    } else {
        // playbin wants a real URI: absolute and percent-encoded.
        program = Platform::command(QStringLiteral("/usr/bin/gst-launch-0.10"));
        const QUrl uri = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        arguments << QStringLiteral("playbin") << QStringLiteral("uri=") + uri.toString(QUrl::FullyEncoded);
    }

    if (QProcess* previous = m_process) {
        m_process = nullptr;
        previous->disconnect(this);
        if (previous->state() != QProcess::NotRunning) {
            connect(previous, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), previous,
                    &QObject::deleteLater);
            previous->kill();
            previous->waitForFinished(100);
        } else {
            // May be the sender of the end that led here: delete it later.
            previous->deleteLater();
        }
    }

    QProcess* process = new QProcess(this);
    m_process = process;
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &SoundPlayerAplay::passEnded);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart && process == m_process) {
            std::fprintf(stderr, "sound player could not start %s\n", qUtf8Printable(process->program()));
            endForGood();
        }
    });
    process->start(program, arguments, QIODevice::ReadWrite);
}

void SoundPlayerAplay::passEnded(int exitCode, QProcess::ExitStatus status)
{
    if (status == QProcess::NormalExit && exitCode != 0) {
        endForGood();
        return;
    }
    if (m_repeat == -1) {
        play(m_file, -1);
        return;
    }
    --m_repeat;
    if (m_repeat > 0)
        play(m_file, m_repeat);
    else
        endForGood();
}

void SoundPlayerAplay::endForGood()
{
    // Cleared before the signal, so a listener may start the next sound.
    m_repeat = 0;
    m_file.clear();
    emit finished();
}

void SoundPlayerAplay::stop(bool kill)
{
    m_repeat = 0;
    if (kill && m_process && m_process->state() != QProcess::NotRunning)
        m_process->kill();
}

void SoundPlayerAplay::setVolume(int percent)
{
    if (percent < 0 || percent > 100)
        return;
    m_volume = percent;
    const int level = int(percent * 1.87);
    // Started and left to run, never waited for. Not QProcess::startDetached:
    // it waits until its grandchild has started the command, and a child
    // forked from this many-threaded program can stall before that (a lock
    // taken in the child that another thread held at the fork), which stalled
    // the panel for good.
    auto* mixer = new QProcess(this);
    mixer->setObjectName(QStringLiteral("mixer"));
    mixer->setStandardOutputFile(QProcess::nullDevice());
    mixer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(mixer, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), mixer, &QObject::deleteLater);
    connect(mixer, &QProcess::errorOccurred, mixer, [mixer](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        std::fprintf(stderr, "sound player could not start %s\n", qUtf8Printable(mixer->program()));
        mixer->deleteLater();
    });
    mixer->start(Platform::command(QStringLiteral("/usr/bin/amixer")),
                 {QStringLiteral("-q"), QStringLiteral("sset"), QStringLiteral("'Digital'"), QStringLiteral("%1%").arg(level),
                  level > 0 ? QStringLiteral("unmute") : QStringLiteral("mute")});
}

int SoundPlayerAplay::getVolume()
{
    return m_volume;
}

QString SoundPlayerAplay::getCurrentFile() const
{
    return m_file;
}
