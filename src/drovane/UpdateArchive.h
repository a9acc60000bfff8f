#pragma once

// An update archive opened once: a regular file, checked on its descriptor,
// through which every later read goes (hash, listing, extraction), so an
// entry swapped on the stick meanwhile changes nothing.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <memory>

class UpdateArchive
{
public:
    // Null for anything but a regular file that opens for reading: a FIFO, a
    // device or a link to one is never opened, so it can block nothing.
    static std::shared_ptr<UpdateArchive> open(const QString& path);

    ~UpdateArchive();
    UpdateArchive(const UpdateArchive&) = delete;
    UpdateArchive& operator=(const UpdateArchive&) = delete;

    QString path() const { return m_path; }
    int descriptor() const { return m_descriptor; }
    qint64 size() const { return m_size; }

    // Bytes at the offset; fewer at the end of the file, -1 on a read error.
    qint64 readAt(qint64 offset, char* buffer, qint64 length) const;
    // MD5 of the whole content; empty when a read fails or stop is set.
    QByteArray md5(const std::atomic<bool>& stop) const;

private:
    UpdateArchive(const QString& path, int descriptor, qint64 size);

    QString m_path;
    int m_descriptor;
    qint64 m_size;
};
