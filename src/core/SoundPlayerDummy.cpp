/*
 * Ignores every request and keeps no state, so the volume reads 0 even after setVolume() and the
 * current file stays empty.
 */
#include "core/SoundPlayerDummy.h"

SoundPlayerDummy::SoundPlayerDummy(QObject* parent)
    : SoundPlayer(parent)
{
}

void SoundPlayerDummy::play(const QString&, int) {}

void SoundPlayerDummy::stop(bool) {}

void SoundPlayerDummy::setVolume(int) {}

int SoundPlayerDummy::getVolume()
{
    return 0;
}

QString SoundPlayerDummy::getCurrentFile() const
{
    return QString();
}
