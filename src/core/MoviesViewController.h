#pragma once

// The video page ("moviesViewController"): lists the videos of the folder
// "movies", plays one full screen, cancels it and deletes videos.

#include "core/BaseViewController.h"

#include <QString>

class FileListModel;
class VideoPlayer;

class MoviesViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject* fileList READ getFileList CONSTANT)
    Q_PROPERTY(QString movieStorageFolder READ getMovieStorageFolder CONSTANT)
public:
    MoviesViewController(VideoPlayer* player, QObject* parent = nullptr);

    QObject* getFileList() const;
    QString getMovieStorageFolder() const;

    // Removes a video of the folder "movies" (a path elsewhere is refused),
    // then refreshes the list.
    void deleteMovie(const QString& filePath);

signals:
    // Called by the page.
    void playClicked(QString filePath);
    void cancelClicked();
    void deleteClicked(QString filePath);
    // To the page: the video has ended.
    void finished();

private:
    VideoPlayer* m_player;
    FileListModel* m_fileList;
};
