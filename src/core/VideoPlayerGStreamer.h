#pragma once

// Plays AVI videos through a GStreamer pipeline on the board's hardware video
// decoder and frame-buffer overlay.

#include "core/VideoPlayer.h"

class QProcess;

class VideoPlayerGStreamer : public VideoPlayer
{
    Q_OBJECT
public:
    explicit VideoPlayerGStreamer(QObject* parent = nullptr);
    ~VideoPlayerGStreamer() override;

    using VideoPlayer::play;
    void play(QString path, bool withAudio) override;
    // Interrupts this player's own pipeline; other GStreamer processes live on.
    void stop() override;

private:
    QProcess* m_process;
};
