#pragma once

// Reads and writes the protected cookbook file (".qx.db"): a SQLite cookbook
// file enciphered whole with SimpleCrypt, preceded by the enciphered key text.

#include "cookbook/SQLiteCookbookImportExport.h"

#include <QString>

class ProtectedCookbookImportExport : public SQLiteCookbookImportExport
{
public:
    // Enciphered blocks of the body: each starts the cipher's chaining afresh.
    static constexpr int blockSize = 256;

    // Without a key the key text is empty (key number 0), as in the main
    // program, which never sets one.
    explicit ProtectedCookbookImportExport(const QString& key = QString());
    ~ProtectedCookbookImportExport() override;

    void setKey(const QString& key) { m_key = key; }
    QString getKey() const { return m_key; }

    // A wrong key or a file that is no protected cookbook gives false and
    // leaves the cookbook unchanged. The cookbook is named after the path.
    bool importCookbook(const QString& path, Cookbook* cookbook) override;
    // On false the file at the path keeps its previous content.
    bool exportCookbook(const QString& path, Cookbook* cookbook) override;

    // The file transformations; the plain copy of a cookbook only ever lives
    // in a private temporary folder, removed before the calls above return.
    bool decrypt(const QString& source, const QString& destination, const QString& key);
    // Replaces the destination only when the whole file was written.
    bool encrypt(const QString& source, const QString& destination, const QString& key);

    // The key text read as a signed decimal 32-bit number (0 when it is not
    // one), widened with its sign.
    static unsigned long long keyNumber(const QString& key);

private:
    QString m_key;
};
