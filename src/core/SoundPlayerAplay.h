#pragma once

// The sound output of the panel: WAV files through the ALSA command-line
// player, other formats through a GStreamer pipeline, volume on the mixer.

#include "core/SoundPlayer.h"

#include <QProcess>

class SoundPlayerAplay : public SoundPlayer
{
    Q_OBJECT
public:
    explicit SoundPlayerAplay(QObject* parent = nullptr);
    ~SoundPlayerAplay() override;

    void play(const QString& file, int repeat) override;
    void stop(bool kill) override;
    void setVolume(int percent) override;
    int getVolume() override;
    QString getCurrentFile() const override;

private:
    void passEnded(int exitCode, QProcess::ExitStatus status);
    void endForGood();

    // The player of the running pass. A pass that is replaced gets its own
    // process disowned, so its end never starts a pass of its own.
    QProcess* m_process = nullptr;
    int m_volume = 100;
    int m_repeat = 0;
    QString m_file;
};
