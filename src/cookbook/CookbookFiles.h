#pragma once

// File rules shared by the cookbook manager and the updater: which names may
// become paths, backup names, atomic writes and copies, left-over recovery.

#include "cookbook/CookbookImportExport.h"

#include <QDateTime>
#include <QSharedPointer>
#include <QString>

class Cookbook;

class CookbookFiles
{
public:
    CookbookFiles() = delete;

    // A name typed by the user or taken from a file list becomes a path only
    // when it is a bare file name: not empty, no "/", no NUL, no leading
    // ".", and short enough that the file system also takes the names made
    // from it (".tmp" files, timestamped backups).
    static bool isBareName(const QString& name);
    // Longest name, in bytes of UTF-8, that isBareName takes.
    static int maxNameBytes();

    // The path with every ".db" replaced by "-<yyyyMMddhhmmss>.db". A path
    // without a lower-case ".db" gets "-<timestamp>" before its extension, so
    // a backup never replaces the file itself; when the name is taken, "-1",
    // "-2" ... follow the timestamp.
    static QString timestampedPath(const QString& path, const QDateTime& when = QDateTime::currentDateTime());

    // The reader-writer the file name asks for; the SQLite one when none.
    static QSharedPointer<CookbookImportExport> readerWriterFor(const QString& path);

    // Writes the cookbook to "<path>.tmp" and renames that over the path;
    // on false the file at the path is unchanged.
    static bool writeAtomically(const QString& path, Cookbook* cookbook);
    // The same with a given writer (a protected one holding its key).
    static bool writeAtomically(const QString& path, Cookbook* cookbook, CookbookImportExport& writer);
    // Copies the file to "<to>.tmp" and renames that over the target.
    static bool copyAtomically(const QString& from, const QString& to);

    // Whether the file reads whole as a cookbook of the format the name asks
    // for; a SQLite file must also pass SQLite's own integrity check.
    static bool isIntact(const QString& file, const QString& formatName);

    // When nothing is at the path but an intact "<path>.tmp" is (a save or
    // copy killed before its rename), that file is moved into place.
    // True when a file is at the path afterwards.
    static bool recoverTemporary(const QString& path);

    // Moves a file that cannot be used into the folder "failed" beside it,
    // replacing an older file of its name there. False when it stays.
    static bool moveAside(const QString& path);
};
