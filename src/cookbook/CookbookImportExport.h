#pragma once

// Reader-writer of one cookbook file format. The factory picks the format by
// type or file name.

#include <QString>

class Cookbook;

class CookbookImportExport
{
public:
    virtual ~CookbookImportExport();

    // Reads the file into the given (empty) cookbook; true on success.
    virtual bool importCookbook(const QString& path, Cookbook* cookbook) = 0;
    // Writes the cookbook, replacing the file; true on success. The writer
    // may complete the cookbook first (default pictures).
    virtual bool exportCookbook(const QString& path, Cookbook* cookbook) = 0;
};
