#pragma once

// Byte-level helpers between QByteArray and the multi-part messages of the
// nanomsg links, including the deliberately broken forms tests ask for.

#include "core/nncc/message.h"

#include <QByteArray>

namespace Multipart {

// False for bytes that do not decode.
bool decode(const QByteArray& bytes, nncc::message* message);
QByteArray encode(const nncc::message& message);

nncc::message::part toPart(const QByteArray& bytes);
quint16 toUInt16(const nncc::message::part& part); // part of exactly 2 bytes, little-endian

} // namespace Multipart
