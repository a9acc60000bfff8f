/*
 * Plays one of four repeating alarm sounds and uses a single-shot timer to end those that have a
 * duration. reconfigure() fills the entries from the settings store, and play() takes file, volume
 * and duration from the entry of the requested type. When the timer fires, the sound is stopped
 * first and timeout() is emitted after that. The setters change only the entries in memory; save()
 * writes them to the store.
 */
#include "core/OvenSound.h"

#include "core/SettingsInterface.h"
#include "core/SoundPlayer.h"
#include "core/TimerImplementation.h"

#include <climits>
#include <cstdio>

namespace {

// Indexed by sound type, as is defaultFiles, so both must keep the order of the SoundType enum and
// hold soundCount items. Each prefix yields three keys: type 1 uses "doorAlarm",
// "doorAlarmDuration" and "doorAlarmVolume".
const char* const keyPrefixes[] = {"finishAlarm", "doorAlarm", "cookingDoorAlarm", "cleaningDoorAlarm"};
const char* const defaultFiles[] = {"finishAlarm.wav", "doorAlarm.wav", "doorAlarm.wav", "doorAlarm.wav"};
const char* const storageFolder = "sounds";

int toMilliseconds(int seconds)
{
    // Multiplied in 64 bits because 2147484 seconds already overflow an int as milliseconds.
    // 3000000 seconds become 2147483647 ms, and a negative count becomes 0.
    return int(qBound<qint64>(0, qint64(seconds) * 1000, INT_MAX));
}

} // namespace

OvenSound::OvenSound(SoundPlayer* player, QObject* parent)
    : OvenSound(player, new TimerImplementation, parent)
{
}

OvenSound::OvenSound(SoundPlayer* player, Timer* stopTimer, QObject* parent)
    : BaseManager(parent)
    , m_player(player)
    , m_stopTimer(stopTimer)
{
    // As a child of this object the timer is deleted with it, so no destructor has to do so.
    m_stopTimer->setParent(this);
    m_stopTimer->setSingleShot(true);
    connect(m_stopTimer, &Timer::timeout, this, [this] {
        // Stopping comes before the signal, so that a listener which starts another sound from
        // timeout() does not have it silenced right away.
        stop();
        emit timeout();
    });
    for (int type = 0; type < soundCount; ++type)
        m_entries[type].file = QStringLiteral("%1/%2").arg(QLatin1String(storageFolder), QLatin1String(defaultFiles[type]));
}

bool OvenSound::isValidType(int type, const char* operation) const
{
    // An enum parameter can still carry a number outside the enum after a cast, and that number
    // would index past m_entries.
    if (type >= 0 && type < soundCount)
        return true;
    std::fprintf(stderr, "OvenSound: %s ignored, no sound type %d\n", operation, type);
    return false;
}

void OvenSound::startSound(int type)
{
    // Callers must have checked the type. The -1 makes the sound repeat, where tryAudio() passes 0
    // for a single pass.
    m_player->setVolume(m_entries[type].volume);
    m_player->play(m_entries[type].file, -1);
}

void OvenSound::play(OvenSound::SoundType type)
{
    if (!isValidType(type, "play"))
        return;
    startSound(type);
    // A timer left from a sound this one replaces must not cut it short.
    if (m_entries[type].duration > 0) {
        m_stopTimer->setInterval(toMilliseconds(m_entries[type].duration));
        m_stopTimer->start();
    } else {
        m_stopTimer->stop();
    }
}

// The given time applies to this run only and leaves the stored duration alone. Zero does not mean
// endless here, as it does in play(): the timer is armed with 0 ms.
void OvenSound::playTimed(OvenSound::SoundType type, int seconds)
{
    if (!isValidType(type, "playTimed"))
        return;
    startSound(type);
    m_stopTimer->setInterval(toMilliseconds(seconds));
    m_stopTimer->start();
}

void OvenSound::stop()
{
    m_stopTimer->stop();
    m_player->stop(true);
}

void OvenSound::tryAudio(const QString& file, int volume)
{
    // Anything outside 0 to 99 becomes 100, so both -1 and 250 play at 100.
    m_player->setVolume(volume >= 0 && volume <= 99 ? volume : 100);
    m_player->play(file, 0);
}

void OvenSound::setSoundFilePath(OvenSound::SoundType type, const QString& path)
{
    if (isValidType(type, "setSoundFilePath"))
        m_entries[type].file = path;
}

void OvenSound::setSoundVolume(OvenSound::SoundType type, int volume)
{
    if (isValidType(type, "setSoundVolume"))
        m_entries[type].volume = volume;
}

void OvenSound::setSoundDuration(OvenSound::SoundType type, int seconds)
{
    if (isValidType(type, "setSoundDuration"))
        m_entries[type].duration = seconds;
}

QString OvenSound::getSoundFilePath(OvenSound::SoundType type) const
{
    return type >= 0 && type < soundCount ? m_entries[type].file : QString();
}

int OvenSound::getSoundVolume(OvenSound::SoundType type) const
{
    // An unknown type gives -1, since 0 is a volume an entry can really have.
    return type >= 0 && type < soundCount ? m_entries[type].volume : -1;
}

int OvenSound::getSoundDuration(OvenSound::SoundType type) const
{
    return type >= 0 && type < soundCount ? m_entries[type].duration : 0;
}

QString OvenSound::getSoundStorageFolder() const
{
    return QLatin1String(storageFolder);
}

void OvenSound::writeEntry(SettingsGroup& group, int type) const
{
    const QString key = QLatin1String(keyPrefixes[type]);
    group.set(key, m_entries[type].file);
    group.set(key + QLatin1String("Duration"), m_entries[type].duration);
    group.set(key + QLatin1String("Volume"), m_entries[type].volume);
}

void OvenSound::reconfigure(SettingsInterface& settings)
{
    SettingsGroup& group = settings.getGroup(QStringLiteral("sound"));
    bool written = false;
    for (int type = 0; type < soundCount; ++type) {
        const QString key = QLatin1String(keyPrefixes[type]);
        // Without a usable file key the whole entry is written out from memory, under all three
        // keys, and nothing is read for this type.
        if (!group.has(key) || !group.get(key).isValid()) {
            writeEntry(group, type);
            written = true;
            continue;
        }
        Entry& entry = m_entries[type];
        entry.file = group.get(key).toString();
        // A missing key takes its default (and stores it), never silence.
        const QString durationKey = key + QLatin1String("Duration");
        const QString volumeKey = key + QLatin1String("Volume");
        // Tested before the two calls below, because they store a missing default and the keys
        // would then look present.
        if (!group.has(durationKey) || !group.get(durationKey).isValid()
            || !group.has(volumeKey) || !group.get(volumeKey).isValid())
            written = true;
        group.getValueOrSetSetting(durationKey, entry.duration, 0);
        group.getValueOrSetSetting(volumeKey, entry.volume, 100);
    }
    // Saves only if a key had to be added, so a complete store is not rewritten at every load.
    if (written)
        settings.save();
}

bool OvenSound::save()
{
    SettingsInterface* settings = getSettings();
    if (!settings) {
        std::fputs("OvenSound: sounds not saved, no settings store\n", stderr);
        return false;
    }
    SettingsGroup& group = settings->getGroup(QStringLiteral("sound"));
    for (int type = 0; type < soundCount; ++type)
        writeEntry(group, type);
    return settings->save();
}
