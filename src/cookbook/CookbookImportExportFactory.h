#pragma once

// Creates the reader-writer of a cookbook format, chosen by type number or
// by file name; also names each format's file extension.

#include "cookbook/CookbookImportExport.h"

#include <QSharedPointer>
#include <QString>

class CookbookImportExportFactory
{
public:
    enum Type : int {
        TypeNone = 0,
        TypeSQLite = 1,      // ".db"
        TypeProtected = 2,   // ".qx.db"
        TypeQ7 = 3,          // "R7URUZO.ZE", a whole file name
        TypeCSV = 4          // ".csv", export only
    };

    virtual ~CookbookImportExportFactory();

    // Null for TypeNone and unknown values.
    virtual QSharedPointer<CookbookImportExport> getByType(Type type);
    // Null for names that no format recognises.
    virtual QSharedPointer<CookbookImportExport> getByFilename(const QString& name);
    virtual QString getFileExtension(Type type) const;
    // The name may be a path: only its last part, the file's own name,
    // decides.
    virtual Type getCookbookTypeByFilename(const QString& name);
};
