#pragma once

// The sound output of the alarm sounds: plays one file a number of times or
// until stopped. Implementations run external players or stay silent.

#include <QObject>
#include <QString>

class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);

    // repeat is the number of passes (0 and 1 both mean one), -1 until stopped.
    virtual void play(const QString& file, int repeat) = 0;
    // Stops repeating; with kill also ends the running pass at once.
    virtual void stop(bool kill) = 0;
    virtual void setVolume(int percent) = 0;
    virtual int getVolume() = 0;
    virtual QString getCurrentFile() const = 0;

signals:
    // Playing has ended for good.
    void finished();
};
