/*
 * Only hands the parent to QObject; playing is left to subclasses.
 */
#include "core/SoundPlayer.h"

SoundPlayer::SoundPlayer(QObject* parent)
    : QObject(parent)
{
}
