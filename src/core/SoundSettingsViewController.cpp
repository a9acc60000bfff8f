/*
 * Joins the sound settings view to OvenSound by connecting the controller's own signals to
 * handlers in the constructor. For each of four sound types there is a signal for the file, the
 * volume and the duration; its handler passes the new value to OvenSound at once and then emits
 * changed(). File names take a detour through storagePath(), which turns a bare name into a path
 * in the sound folder or refuses it. The getters read from OvenSound each time, so no second copy
 * of the values is kept here.
 */
#include "core/SoundSettingsViewController.h"

#include "core/FileListModel.h"
#include "core/OvenSound.h"

#include <QFileInfo>

#include <cstdio>

SoundSettingsViewController::SoundSettingsViewController(OvenSound* sound, QObject* parent)
    : BaseViewController(parent)
    , m_sound(sound)
    , m_fileList(new FileListModel(this))
{
    // The connections below copy this lambda, so it may be a local of the constructor; it captures
    // nothing but the controller pointer.
    const auto setVolume = [this](int type, int value) {
        m_sound->setSoundVolume(OvenSound::SoundType(type), value);
        emit changed();
    };
    const auto setDuration = [this](int type, int value) {
        m_sound->setSoundDuration(OvenSound::SoundType(type), value);
        emit changed();
    };
    // The controller is also the context object, so the connections end with it and no handler
    // runs on a destroyed controller.
    connect(this, &SoundSettingsViewController::noticeSoundChanged, this,
            [this](const QString& name) { setSound(OvenSound::Notice, name); });
    connect(this, &SoundSettingsViewController::noticeVolumeChanged, this,
            [setVolume](int v) { setVolume(OvenSound::Notice, v); });
    connect(this, &SoundSettingsViewController::noticeDurationChanged, this,
            [setDuration](int v) { setDuration(OvenSound::Notice, v); });
    connect(this, &SoundSettingsViewController::recipeReadySoundChanged, this,
            [this](const QString& name) { setSound(OvenSound::RecipeReady, name); });
    connect(this, &SoundSettingsViewController::recipeReadyVolumeChanged, this,
            [setVolume](int v) { setVolume(OvenSound::RecipeReady, v); });
    connect(this, &SoundSettingsViewController::recipeReadyDurationChanged, this,
            [setDuration](int v) { setDuration(OvenSound::RecipeReady, v); });
    connect(this, &SoundSettingsViewController::cookingDoorOpenSoundChanged, this,
            [this](const QString& name) { setSound(OvenSound::CookingDoorOpen, name); });
    connect(this, &SoundSettingsViewController::cookingDoorOpenVolumeChanged, this,
            [setVolume](int v) { setVolume(OvenSound::CookingDoorOpen, v); });
    connect(this, &SoundSettingsViewController::cookingDoorOpenDurationChanged, this,
            [setDuration](int v) { setDuration(OvenSound::CookingDoorOpen, v); });
    connect(this, &SoundSettingsViewController::cleaningDoorOpenSoundChanged, this,
            [this](const QString& name) { setSound(OvenSound::CleaningDoorOpen, name); });
    connect(this, &SoundSettingsViewController::cleaningDoorOpenVolumeChanged, this,
            [setVolume](int v) { setVolume(OvenSound::CleaningDoorOpen, v); });
    connect(this, &SoundSettingsViewController::cleaningDoorOpenDurationChanged, this,
            [setDuration](int v) { setDuration(OvenSound::CleaningDoorOpen, v); });
    // A trial play takes its volume from the signal and emits no changed(), as no setting is
    // altered. A refused name plays nothing.
    connect(this, &SoundSettingsViewController::playClicked, this, [this](const QString& name, int volume) {
        const QString path = storagePath(name);
        if (!path.isEmpty())
            m_sound->tryAudio(path, volume);
    });
    // The handlers above do not call save() themselves; here it is called for all sound types
    // together.
    connect(this, &SoundSettingsViewController::saveClicked, this, [this] { m_sound->save(); });
}

QObject* SoundSettingsViewController::getFileList() const
{
    return m_fileList;
}

QString SoundSettingsViewController::getSoundStorageFolder() const
{
    return m_sound->getSoundStorageFolder();
}

// The type must be a value of OvenSound::SoundType, since the cast does not check it; the same
// holds for volume() and duration().
QString SoundSettingsViewController::soundName(int type) const
{
    // Only the last part of the path is given, such as "bell.wav" for "/a/b/bell.wav", which is
    // the form setSound() takes.
    return QFileInfo(m_sound->getSoundFilePath(OvenSound::SoundType(type))).fileName();
}

float SoundSettingsViewController::volume(int type) const
{
    return float(m_sound->getSoundVolume(OvenSound::SoundType(type)));
}

int SoundSettingsViewController::duration(int type) const
{
    return m_sound->getSoundDuration(OvenSound::SoundType(type));
}

QString SoundSettingsViewController::storagePath(const QString& name) const
{
    // The name must stay directly inside the sound folder: "../bell.wav" fails for its slash, and
    // ".." and hidden files for the leading dot. "bell.wav" passes and is appended to the folder.
    // Whether the file exists is not checked.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.startsWith(QLatin1Char('.'))) {
        std::fprintf(stderr, "sound settings: \"%s\" is not a file of the sound folder, ignored\n",
                     qUtf8Printable(name));
        // The empty string marks a refusal, and callers must test for it before using the path.
        return QString();
    }
    return QStringLiteral("%1/%2").arg(m_sound->getSoundStorageFolder(), name);
}

void SoundSettingsViewController::setSound(int type, const QString& name)
{
    const QString path = storagePath(name);
    // A refused name leaves the current sound in place and emits no changed().
    if (path.isEmpty())
        return;
    m_sound->setSoundFilePath(OvenSound::SoundType(type), path);
    emit changed();
}
