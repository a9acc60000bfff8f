/*
 * Connects the page's signals to the video player and to the deletion of files, and hands the
 * player's finished signal back to the page. Deletion is confined to the storage folder, and the
 * list is refreshed after each request, whatever its result.
 */
#include "core/MoviesViewController.h"

#include "core/FileListModel.h"
#include "core/VideoPlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// A relative path, so it resolves against the working directory of the process.
const char* const storageFolder = "movies";

// True when the path names a file below the folder, links resolved.
bool isBelow(const QString& filePath, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString file = QFileInfo(filePath).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, hence the two tests. The added
    // slash keeps out siblings: with the root /a/movies, /a/movies2/x does not match.
    return !root.isEmpty() && !file.isEmpty() && file.startsWith(root + QLatin1Char('/'));
}

} // namespace

MoviesViewController::MoviesViewController(VideoPlayer* player, QObject* parent)
    : BaseViewController(parent)
    , m_player(player)
    , m_fileList(new FileListModel(this))
{
    connect(this, &MoviesViewController::playClicked, m_player,
            [this](const QString& filePath) { m_player->play(filePath, false); });
    connect(this, &MoviesViewController::cancelClicked, m_player, &VideoPlayer::stop);
    connect(m_player, &VideoPlayer::finished, this, &MoviesViewController::finished);
    connect(this, &MoviesViewController::deleteClicked, this, &MoviesViewController::deleteMovie);
}

QObject* MoviesViewController::getFileList() const
{
    return m_fileList;
}

QString MoviesViewController::getMovieStorageFolder() const
{
    return QLatin1String(storageFolder);
}

void MoviesViewController::deleteMovie(const QString& filePath)
{
    // A file that is already gone is no error: nothing is printed and just the refresh follows.
    if (QFileInfo::exists(filePath)) {
        if (!isBelow(filePath, QLatin1String(storageFolder)) || !QFileInfo(filePath).isFile())
            std::fprintf(stderr, "movies: %s is not a video of the movie folder, not deleted\n",
                         qUtf8Printable(filePath));
        else if (!QFile::remove(filePath))
            std::fprintf(stderr, "movies: could not delete %s\n", qUtf8Printable(filePath));
    }
    m_fileList->refresh();
}
