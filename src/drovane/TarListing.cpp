#include "drovane/TarListing.h"

#include "drovane/FileTools.h"

#include <QFile>

#include <limits>

namespace {

constexpr int blockSize = 512;

QByteArray field(const QByteArray& header, int offset, int length)
{
    QByteArray bytes = header.mid(offset, length);
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

bool number(const QByteArray& header, int offset, int length, qint64* value)
{
    const QByteArray bytes = header.mid(offset, length);
    if (!bytes.isEmpty() && (uchar(bytes.at(0)) & 0x80)) {
        // base-256, for sizes beyond the octal field: the bits after the
        // marker, big-endian; a set sign bit (negative) or a value past 63
        // bits is refused before it is shifted.
        const uchar first = uchar(bytes.at(0)) & 0x7f;
        if (first & 0x40)
            return false;
        quint64 result = first;
        for (int i = 1; i < bytes.size(); ++i) {
            if (result > (quint64(std::numeric_limits<qint64>::max()) >> 8))
                return false;
            result = (result << 8) | uchar(bytes.at(i));
        }
        *value = qint64(result);
        return true;
    }
    const QByteArray digits = field(header, offset, length).trimmed();
    if (digits.isEmpty()) {
        *value = 0;
        return true;
    }
    bool ok = false;
    *value = digits.toLongLong(&ok, 8);
    return ok && *value >= 0;
}

bool checksumMatches(const QByteArray& header)
{
    qint64 stored = 0;
    if (!number(header, 148, 8, &stored))
        return false;
    qint64 sum = 0;
    for (int i = 0; i < blockSize; ++i)
        sum += (i >= 148 && i < 156) ? ' ' : uchar(header.at(i));
    return sum == stored;
}

// pax extended header records: "<length> <key>=<value>\n", the length
// counting the whole record. False for a record that does not fit.
bool paxPath(const QByteArray& data, QByteArray* path)
{
    int pos = 0;
    while (pos < data.size()) {
        const int space = data.indexOf(' ', pos);
        if (space < 0)
            return false;
        bool ok = false;
        const int length = data.mid(pos, space - pos).toInt(&ok);
        const int remaining = data.size() - pos;
        if (!ok || length <= space - pos + 1 || length > remaining || data.at(pos + length - 1) != '\n')
            return false;
        const QByteArray record = data.mid(space + 1, length - (space - pos) - 2);
        if (record.startsWith("path="))
            *path = record.mid(5);
        pos += length;
    }
    return true;
}

} // namespace

QString TarListing::Member::topLevelName() const
{
    QString plain = name;
    while (plain.startsWith(QLatin1String("./")))
        plain.remove(0, 2);
    if (plain.isEmpty() || plain.contains(QLatin1Char('/')))
        return QString();
    return plain;
}

bool TarListing::read(const QString& archivePath)
{
    m_members.clear();
    m_error.clear();
    QFile file;
    if (!openRegularFile(file, archivePath)) {
        m_error = QStringLiteral("not a regular file that can be read");
        return false;
    }
    QByteArray longName;
    QByteArray paxName;
    bool ended = false;
    while (!ended) {
        const QByteArray header = file.read(blockSize);
        if (header.size() < blockSize) {
            m_error = QStringLiteral("archive ends inside a header");
            return false;
        }
        if (header.count('\0') == blockSize) {
            ended = true;
            break;
        }
        if (!checksumMatches(header)) {
            m_error = QStringLiteral("bad header checksum");
            return false;
        }
        qint64 size = 0;
        if (!number(header, 124, 12, &size)) {
            m_error = QStringLiteral("bad member size");
            return false;
        }
        const char type = header.at(156);
        // Links, folders, devices and pipes carry no data blocks.
        const bool hasData = !QByteArray("123456").contains(type);
        // Checked against what the file still holds before any arithmetic on it.
        if (hasData && size > file.size() - file.pos()) {
            m_error = QStringLiteral("archive ends inside a member");
            return false;
        }
        const qint64 padded = hasData ? (size + blockSize - 1) / blockSize * blockSize : 0;
        if (type == 'K' || type == 'g') {
            if (!file.seek(file.pos() + padded) || file.pos() > file.size()) {
                m_error = QStringLiteral("archive ends inside a member");
                return false;
            }
            continue;
        }
        if (type == 'L' || type == 'x') {
            if (size > 1024 * 1024) {
                m_error = QStringLiteral("oversized extended header");
                return false;
            }
            const QByteArray data = file.read(padded);
            if (data.size() < padded) {
                m_error = QStringLiteral("archive ends inside a member");
                return false;
            }
            if (type == 'L') {
                longName = field(data, 0, int(size));
            } else if (!paxPath(data.left(int(size)), &paxName)) {
                m_error = QStringLiteral("bad extended header");
                return false;
            }
            continue;
        }
        Member member;
        QByteArray name = field(header, 0, 100);
        if (header.mid(257, 5) == "ustar") {
            const QByteArray prefix = field(header, 345, 155);
            if (!prefix.isEmpty())
                name = prefix + '/' + name;
        }
        if (!longName.isEmpty())
            name = longName;
        if (!paxName.isEmpty())
            name = paxName;
        longName.clear();
        paxName.clear();
        member.name = QString::fromUtf8(name);
        member.type = type;
        member.size = size;
        m_members.append(member);
        if (padded > 0 && !file.seek(file.pos() + padded)) {
            m_error = QStringLiteral("archive ends inside a member");
            return false;
        }
        if (file.pos() > file.size()) {
            m_error = QStringLiteral("archive ends inside a member");
            return false;
        }
    }
    return true;
}
