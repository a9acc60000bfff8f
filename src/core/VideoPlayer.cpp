/*
 * Maps the one-argument play onto the virtual play, without audio.
 */
#include "core/VideoPlayer.h"

VideoPlayer::VideoPlayer(QObject* parent)
    : QObject(parent)
{
}

void VideoPlayer::play(QString path)
{
    play(std::move(path), false);
}
