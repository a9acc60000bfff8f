#pragma once

// The four alarm sounds of the panel: their files, volumes and durations, kept
// in the settings group "sound", and played through a sound output.

#include "core/BaseManager.h"

#include <QString>

class SettingsGroup;
class SoundPlayer;
class Timer;

class OvenSound : public BaseManager
{
    Q_OBJECT
public:
    enum SoundType { RecipeReady = 0, Notice = 1, CookingDoorOpen = 2, CleaningDoorOpen = 3 };

    OvenSound(SoundPlayer* player, QObject* parent = nullptr);
    // Takes ownership of the timer that ends timed sounds (tests fire it).
    OvenSound(SoundPlayer* player, Timer* stopTimer, QObject* parent);

    void reconfigure(SettingsInterface& settings) override;

    // Repeats until stopped, or until the type's duration runs out.
    void play(OvenSound::SoundType type);
    void playTimed(OvenSound::SoundType type, int seconds);
    void stop();
    // One pass of a file, for the preview of the settings page.
    void tryAudio(const QString& file, int volume);

    void setSoundFilePath(OvenSound::SoundType type, const QString& path);
    void setSoundVolume(OvenSound::SoundType type, int volume);
    void setSoundDuration(OvenSound::SoundType type, int seconds);
    QString getSoundFilePath(OvenSound::SoundType type) const;
    int getSoundVolume(OvenSound::SoundType type) const;
    int getSoundDuration(OvenSound::SoundType type) const;
    QString getSoundStorageFolder() const;

    // Writes the twelve keys into the model's store and saves it; false when
    // there is no store or it could not be saved.
    bool save();

signals:
    // A timed sound has been stopped by the timer.
    void timeout();

private:
    struct Entry
    {
        QString file;
        int volume = 100;
        int duration = 0;
    };

    static constexpr int soundCount = 4;
    bool isValidType(int type, const char* operation) const;
    void startSound(int type);
    void writeEntry(SettingsGroup& group, int type) const;

    SoundPlayer* m_player;
    Timer* m_stopTimer;
    Entry m_entries[soundCount];
};
