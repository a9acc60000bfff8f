/*
 * Shows the four alarm sounds to QML as read-only properties and takes the page's edits through
 * signals that the page itself emits on the object. Twelve inline getters pass a fixed index to
 * three private lookups, so an alarm's file, volume and duration share one index. A single
 * changed() notifies all twelve, so one emission makes QML read them all again. The file list and
 * the storage folder are constant and have no such signal.
 */
#pragma once

// The sound settings page's view of the four alarm sounds: which file, how
// loud and how long each plays, with a preview and a save.

#include "core/BaseViewController.h"

#include <QString>

class FileListModel;
class OvenSound;

class SoundSettingsViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* fileList READ getFileList CONSTANT)
    Q_PROPERTY(QString soundStorageFolder READ getSoundStorageFolder CONSTANT)
    Q_PROPERTY(QString recipeReadySound READ getRecipeReadySound NOTIFY changed)
    Q_PROPERTY(QString noticeSound READ getNoticeSound NOTIFY changed)
    Q_PROPERTY(QString cookingDoorOpenSound READ getCookingDoorOpenSound NOTIFY changed)
    Q_PROPERTY(QString cleaningDoorOpenSound READ getCleaningDoorOpenSound NOTIFY changed)
    Q_PROPERTY(float recipeReadyVolume READ getRecipeReadyVolume NOTIFY changed)
    Q_PROPERTY(float noticeVolume READ getNoticeVolume NOTIFY changed)
    Q_PROPERTY(float cookingDoorOpenVolume READ getCookingDoorOpenVolume NOTIFY changed)
    Q_PROPERTY(float cleaningDoorOpenVolume READ getCleaningDoorOpenVolume NOTIFY changed)
    Q_PROPERTY(int recipeReadyDuration READ getRecipeReadyDuration NOTIFY changed)
    Q_PROPERTY(int noticeDuration READ getNoticeDuration NOTIFY changed)
    Q_PROPERTY(int cookingDoorOpenDuration READ getCookingDoorOpenDuration NOTIFY changed)
    Q_PROPERTY(int cleaningDoorOpenDuration READ getCleaningDoorOpenDuration NOTIFY changed)
public:
    SoundSettingsViewController(OvenSound* sound, QObject* parent = nullptr);

    // FileListModel is only declared in this header, so its conversion to QObject* belongs in code
    // that includes the full class.
    QObject* getFileList() const;
    QString getSoundStorageFolder() const;
    // The index picks the alarm: 0 recipe ready, 1 notice, 2 cooking door open, 3 cleaning door
    // open. The volume and duration getters use the same numbers, so a new order has to be applied
    // to all three groups.
    QString getRecipeReadySound() const { return soundName(0); }
    QString getNoticeSound() const { return soundName(1); }
    QString getCookingDoorOpenSound() const { return soundName(2); }
    QString getCleaningDoorOpenSound() const { return soundName(3); }
    // Volumes go out as float, but the volume signals bring them in as int, so the page has to
    // pass whole numbers.
    float getRecipeReadyVolume() const { return volume(0); }
    float getNoticeVolume() const { return volume(1); }
    float getCookingDoorOpenVolume() const { return volume(2); }
    float getCleaningDoorOpenVolume() const { return volume(3); }
    int getRecipeReadyDuration() const { return duration(0); }
    int getNoticeDuration() const { return duration(1); }
    int getCookingDoorOpenDuration() const { return duration(2); }
    int getCleaningDoorOpenDuration() const { return duration(3); }

signals:
    // Called by the page.
    void noticeSoundChanged(QString file);
    void noticeVolumeChanged(int volume);
    void noticeDurationChanged(int duration);
    void recipeReadySoundChanged(QString file);
    void recipeReadyVolumeChanged(int volume);
    void recipeReadyDurationChanged(int duration);
    void cookingDoorOpenSoundChanged(QString file);
    void cookingDoorOpenVolumeChanged(int volume);
    void cookingDoorOpenDurationChanged(int duration);
    void cleaningDoorOpenSoundChanged(QString file);
    void cleaningDoorOpenVolumeChanged(int volume);
    void cleaningDoorOpenDurationChanged(int duration);
    // Carries its own file and volume, so a preview need not match the values the getters give.
    void playClicked(QString audioFile, int volume);
    void saveClicked();
    // To the page: an entry changed through this controller.
    void changed();

private:
    QString soundName(int type) const;
    float volume(int type) const;
    int duration(int type) const;
    void setSound(int type, const QString& name);
    // The page names files of the storage folder; anything else is refused.
    QString storagePath(const QString& name) const;

    // No destructor is declared, so this class does not itself delete either object; QObject
    // parentage can still do so.
    OvenSound* m_sound;
    FileListModel* m_fileList;
};
