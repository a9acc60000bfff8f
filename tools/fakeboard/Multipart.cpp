/*
 * Converts between Qt byte arrays and nncc multi-part messages, turning the exceptions of a failed
 * decode into false.
 */
#include "Multipart.h"

#include "core/nncc/nnexcept.h"

namespace Multipart {

bool decode(const QByteArray& bytes, nncc::message* message)
{
    try {
        message->decode(reinterpret_cast<const unsigned char*>(bytes.constData()), unsigned(bytes.size()));
        return true;
    } catch (const nncc::nnccexcept&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

QByteArray encode(const nncc::message& message)
{
    // Sized beforehand, because encode writes straight into this buffer.
    QByteArray bytes(int(message.encoded_size()), '\0');
    message.encode(reinterpret_cast<unsigned char*>(bytes.data()), unsigned(bytes.size()));
    return bytes;
}

nncc::message::part toPart(const QByteArray& bytes)
{
    return nncc::message::part(bytes.cbegin(), bytes.cend());
}

// Low byte first: 0x34, 0x12 gives 0x1234. Bytes after the second are ignored.
quint16 toUInt16(const nncc::message::part& part)
{
    return quint16(part.at(0) | (part.at(1) << 8));
}

} // namespace Multipart
