#include "cookbook/ProtectedCookbookImportExport.h"

#include "cookbook/Cookbook.h"
#include "core/SafeFile.h"
#include "core/SimpleCrypt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString plainFileName = QStringLiteral("tmpdec");

// A folder only this user can enter, for the deciphered copy; removed with
// everything in it (the SQLite journal included) when it goes out of scope.
class PrivateFolder
{
public:
    PrivateFolder()
        : m_dir(QDir::tempPath() + QStringLiteral("/cookbook-XXXXXX"))
    {
        if (m_dir.isValid())
            QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool isValid() const { return m_dir.isValid(); }
    QString plainFile() const { return m_dir.filePath(plainFileName); }

private:
    QTemporaryDir m_dir;
};

} // namespace

ProtectedCookbookImportExport::ProtectedCookbookImportExport(const QString& key)
    : m_key(key)
{
}

ProtectedCookbookImportExport::~ProtectedCookbookImportExport() = default;

unsigned long long ProtectedCookbookImportExport::keyNumber(const QString& key)
{
    const long long number = key.toInt(nullptr, 10);
    return static_cast<unsigned long long>(number);
}

bool ProtectedCookbookImportExport::exportCookbook(const QString& path, Cookbook* cookbook)
{
    PrivateFolder folder;
    if (!folder.isValid())
        return false;
    if (!SQLiteCookbookImportExport::exportCookbook(folder.plainFile(), cookbook))
        return false;
    return encrypt(folder.plainFile(), path, m_key);
}

bool ProtectedCookbookImportExport::importCookbook(const QString& path, Cookbook* cookbook)
{
    if (!cookbook)
        return false;
    PrivateFolder folder;
    if (!folder.isValid())
        return false;
    if (!decrypt(path, folder.plainFile(), m_key))
        return false;
    if (!SQLiteCookbookImportExport::importCookbook(folder.plainFile(), cookbook))
        return false;
    // The plain copy is gone when this returns; the file read is this one.
    cookbook->setName(path);
    return true;
}

bool ProtectedCookbookImportExport::encrypt(const QString& source, const QString& destination,
                                            const QString& key)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    SimpleCrypt cipher(keyNumber(key));

    SafeFile safe;
    QFile* out = safe.open(destination, QIODevice::WriteOnly);
    if (!out->isOpen()) {
        safe.close();
        return false;
    }
    bool ok = true;
    const QByteArray check = cipher.encryptToByteArray(key.toLocal8Bit());
    ok = out->write(check) == check.size();
    while (ok && !in.atEnd()) {
        const QByteArray block = in.read(blockSize);
        if (block.isEmpty()) {
            ok = false; // read error
            break;
        }
        const QByteArray enciphered = cipher.encryptToByteArray(block);
        ok = out->write(enciphered) == enciphered.size();
    }
    if (in.error() != QFileDevice::NoError)
        ok = false;
    if (!ok) {
        // A source that could not be read whole must not replace the previous
        // file: drop the new copy before the commit can rename it in.
        out->close();
        QFile::remove(destination + QStringLiteral(".tmp"));
        safe.close();
        return false;
    }
    return safe.close();
}

bool ProtectedCookbookImportExport::decrypt(const QString& source, const QString& destination,
                                            const QString& key)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    SimpleCrypt cipher(keyNumber(key));

    // The check is as long as the key text's bytes, which the writer put
    // there; counting characters would lock out keys beyond ASCII.
    const QByteArray expected = key.toLocal8Bit();
    const QByteArray check = in.read(expected.size());
    if (check.size() != expected.size())
        return false;
    if (cipher.decryptToByteArray(check) != expected)
        return false;

    QFile::remove(destination);
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray block = in.read(blockSize);
        if (block.isEmpty()) {
            ok = false;
            break;
        }
        const QByteArray plain = cipher.decryptToByteArray(block);
        ok = plain.size() == block.size() && out.write(plain) == plain.size();
    }
    if (in.error() != QFileDevice::NoError)
        ok = false;
    if (!out.flush())
        ok = false;
    out.close();
    if (!ok)
        QFile::remove(destination);
    return ok;
}
