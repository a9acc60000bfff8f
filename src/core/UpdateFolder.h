#pragma once

// A drop-in update folder ("upd/settings", "upd/reg") that update packages
// leave behind: read and removed without following links, so that a link
// put there can neither feed an update nor have what it points at deleted.

#include <QFileInfo>
#include <QString>

#include <memory>

class SettingsFromFilesystem;

class UpdateFolder
{
public:
    explicit UpdateFolder(QString path);

    QString path() const { return m_path; }
    // The path, or a folder on the way to it, is a link.
    bool isLink() const;
    // A real folder, not reached through a link.
    bool exists() const;
    // A real folder with files of its own to apply, or an empty one (which
    // goes once processed). One left holding only links or subfolders after
    // its files were applied carries no update.
    bool hasUpdate() const;

    // The settings in the folder's plain files. Linked files are not read;
    // each is reported on standard error.
    std::unique_ptr<SettingsFromFilesystem> read() const;

    // Removes the folder's own plain files, then the folder when nothing
    // else is left in it. Links and subfolders stay (reported on standard
    // error). False when a plain file could not be removed, or the folder
    // is a link.
    bool remove() const;

private:
    QFileInfoList entries() const;

    QString m_path;
};
