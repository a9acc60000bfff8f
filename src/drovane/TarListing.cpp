/*
 * Walks a tar archive header by header, without extracting it, and hands each real member to a
 * callback with its final name and sizes. Extended headers are not reported: their names and sizes
 * are held back and applied to the next real member, then cleared. Sizes are checked against the
 * file before they move the read position. The callback runs during the walk, so members it has
 * seen count for nothing until read() returns true.
 */
#include "drovane/TarListing.h"

#include "drovane/Clock.h"
#include "drovane/UpdateArchive.h"

#include <limits>

namespace {

constexpr int blockSize = 512;

// A text field that fills its whole width has no terminating zero and is then taken in full.
QByteArray field(const QByteArray& header, int offset, int length)
{
    QByteArray bytes = header.mid(offset, length);
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

// Reads a numeric header field in either encoding: octal text, where "00000001750" is 1000, or
// binary when the top bit of the first byte is set. A blank field counts as zero.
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
            // The bound is 2^55 - 1: shifted by 8 bits and filled with 0xff it gives exactly 2^63
            // - 1, the largest qint64.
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

// The sum is taken as if the checksum's own eight bytes were spaces. An all-zero block therefore
// sums to 256 against a stored 0 and fails, which is why read() looks for the end block first.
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

// What a pax extended header says of the member that follows it.
struct PaxRecords
{
    QByteArray name;          // "path", or the real name of a sparse member
    qint64 size = -1;         // "size": the stored size past the octal field
    qint64 expandedSize = -1; // a sparse member's size once extracted
};

bool decimal(const QByteArray& text, qint64* value)
{
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok && *value >= 0 && !text.startsWith('+');
}

// pax extended header records: "<length> <key>=<value>\n", the length
// counting the whole record. False for a record that does not fit.
bool paxRecords(const QByteArray& data, PaxRecords* records)
{
    int pos = 0;
    while (pos < data.size()) {
        const int space = data.indexOf(' ', pos);
        if (space < 0)
            return false;
        bool ok = false;
        const int length = data.mid(pos, space - pos).toInt(&ok);
        const int remaining = data.size() - pos;
        // The length must cover its own digits, the space and the newline, or the record's length
        // below would turn negative. It is compared with the remaining bytes before at() uses it
        // as an index.
        if (!ok || length <= space - pos + 1 || length > remaining || data.at(pos + length - 1) != '\n')
            return false;
        // For "12 path=a/b\n" the space is at 2, so this takes 12 - 2 - 2 = 8 bytes from offset 3:
        // "path=a/b".
        const QByteArray record = data.mid(space + 1, length - (space - pos) - 2);
        const int equals = record.indexOf('=');
        const QByteArray key = record.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : record.mid(equals + 1);
        // tar takes the last of the names, as it reads them.
        if (key == "path" || key == "GNU.sparse.name")
            records->name = value;
        else if (key == "size" && !decimal(value, &records->size))
            return false;
        else if ((key == "GNU.sparse.realsize" || key == "GNU.sparse.size") && !decimal(value, &records->expandedSize))
            return false;
        pos += length;
    }
    return true;
}

} // namespace

QString TarListing::Member::topLevelName() const
{
    // "./a.bin" gives "a.bin", while "dir/a.bin" and a bare "./" give an empty string.
    QString plain = name;
    while (plain.startsWith(QLatin1String("./")))
        plain.remove(0, 2);
    if (plain.isEmpty() || plain.contains(QLatin1Char('/')))
        return QString();
    return plain;
}

bool TarListing::read(const UpdateArchive& archive, const std::function<bool(const Member&)>& onMember,
                      const Clock* clock, qint64 deadline)
{
    m_error.clear();
    const qint64 fileSize = archive.size();
    qint64 pos = 0;
    const auto readBytes = [&](qint64 length) {
        QByteArray bytes(int(length), Qt::Uninitialized);
        const qint64 got = archive.readAt(pos, bytes.data(), length);
        // A failed or short read shows as a shorter array, which callers compare with what they
        // asked for; pos moves by the bytes really read.
        bytes.resize(int(qMax<qint64>(got, 0)));
        pos += bytes.size();
        return bytes;
    };
    QByteArray longName;
    PaxRecords pax;
    for (;;) {
        if (clock && clock->nowMs() > deadline) {
            m_error = QStringLiteral("listing stopped at its time limit");
            return false;
        }
        const QByteArray header = readBytes(blockSize);
        if (header.size() < blockSize) {
            m_error = QStringLiteral("archive ends inside a header");
            return false;
        }
        // The first all-zero block ends the listing with success and what follows it is not read.
        // An archive that stops without one fails above as a short header.
        if (header.count('\0') == blockSize)
            return true;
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
        const bool extended = type == 'L' || type == 'K' || type == 'x' || type == 'g';
        // The pending size belongs to the real member, so an extended header in between keeps its
        // own.
        if (!extended && pax.size >= 0)
            size = pax.size;
        // Links, folders, devices and pipes carry no data blocks.
        const bool hasData = !QByteArray("123456").contains(type);
        // Checked against what the file still holds before any arithmetic on it.
        if (hasData && size > fileSize - pos) {
            m_error = QStringLiteral("archive ends inside a member");
            return false;
        }
        // Data fills whole blocks: 1000 bytes take up 1024, 512 stay 512.
        const qint64 padded = hasData ? (size + blockSize - 1) / blockSize * blockSize : 0;
        if (type == 'K' || type == 'g') {
            pos += padded;
            continue;
        }
        if (type == 'L' || type == 'x') {
            // A long name holds its terminating zero.
            if (type == 'L' && size > maxNameBytes + 1) {
                m_error = QStringLiteral("member name longer than a path");
                return false;
            }
            // Checked before the read, as the whole block is held in memory and readBytes()
            // narrows its length to int.
            if (size > 1024 * 1024) {
                m_error = QStringLiteral("oversized extended header");
                return false;
            }
            // Reading the padding too leaves pos on the next header; it is cut off again before
            // the records are parsed, as its zeros would not form a valid record.
            const QByteArray data = readBytes(padded);
            if (data.size() < padded) {
                m_error = QStringLiteral("archive ends inside a member");
                return false;
            }
            if (type == 'L') {
                longName = field(data, 0, int(size));
            } else if (!paxRecords(data.left(int(size)), &pax)) {
                m_error = QStringLiteral("bad extended header");
                return false;
            }
            continue;
        }
        // Names are tried from weakest to strongest: the header's own field, joined to its prefix
        // ("usr/lib" and "a.so" give "usr/lib/a.so"), then a long name, then the pax name.
        QByteArray name = field(header, 0, 100);
        if (header.mid(257, 5) == "ustar") {
            const QByteArray prefix = field(header, 345, 155);
            if (!prefix.isEmpty())
                name = prefix + '/' + name;
        }
        if (!longName.isEmpty())
            name = longName;
        if (!pax.name.isEmpty())
            name = pax.name;
        if (name.size() > maxNameBytes) {
            m_error = QStringLiteral("member name longer than a path");
            return false;
        }
        Member member;
        member.name = QString::fromUtf8(name);
        member.type = type;
        // The two sizes differ for sparse members: size is what the archive stores, expandedSize
        // what extraction would write.
        member.size = hasData ? size : 0;
        member.expandedSize = pax.expandedSize >= 0 ? pax.expandedSize : member.size;
        // An old GNU sparse member keeps its real size in the header.
        qint64 realSize = 0;
        if (type == 'S' && number(header, 483, 12, &realSize))
            member.expandedSize = realSize;
        // Without this reset the next member would inherit this one's name and sizes.
        longName.clear();
        pax = PaxRecords();
        pos += padded;
        // The earlier check covers the data but not its padding: a 10-byte member with just 10
        // bytes left passes there and is refused here.
        if (pos > fileSize) {
            m_error = QStringLiteral("archive ends inside a member");
            return false;
        }
        if (!onMember(member)) {
            m_error = QStringLiteral("listing stopped");
            return false;
        }
    }
}
