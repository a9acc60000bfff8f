#pragma once

// One package archive handed to the package updater, with what its
// validation learnt about it.

#include <QString>

#include <memory>

class UpdateArchive;

struct PackageQueueEntry
{
    QString archivePath;
    std::shared_ptr<UpdateArchive> archive; // handed over already open; released once extracted
    bool forced = false;
    QString version;
    QString name;
    QString payloadFile;
};
