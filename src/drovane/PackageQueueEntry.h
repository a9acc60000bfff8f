#pragma once

// One package archive handed to the package updater, with what its
// validation learnt about it.

#include <QString>

struct PackageQueueEntry
{
    QString archivePath;
    bool forced = false;
    QString version;
    QString name;
    QString payloadFile;
};
