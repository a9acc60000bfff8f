#pragma once

// Full-screen video output of the settings pages' video page: plays one file
// until it ends or is stopped.

#include <QObject>
#include <QString>

class VideoPlayer : public QObject
{
    Q_OBJECT
public:
    explicit VideoPlayer(QObject* parent = nullptr);

public slots:
    virtual void play(QString path, bool withAudio) = 0;
    virtual void stop() = 0;
    void play(QString path);

signals:
    // The video has ended: played to its end, failed or stopped.
    void finished();
};
