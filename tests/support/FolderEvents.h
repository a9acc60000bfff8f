#pragma once

// What happens in one folder, as the kernel reports it (inotify): how often
// the folder itself was opened (a program opens a folder to flush its entries
// to the disk) and how often each file in it was closed after writing (one
// write-out of a logger's batch). Counts start at construction.

#include <QHash>
#include <QString>

class FolderEvents
{
public:
    explicit FolderEvents(const QString& folder);
    ~FolderEvents();

    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    bool isValid() const { return m_watch >= 0; }

    // Read on each call: everything the kernel has reported until then.
    int folderOpens();
    int writesClosed(const QString& fileName);

private:
    void readEvents();

    int m_fd = -1;
    int m_watch = -1;
    int m_folderOpens = 0;
    QHash<QString, int> m_writesClosed;
};
