/*
 * Turns a list of byte parts into one flat buffer and back. encode writes the part count and then
 * each length with its bytes, and full_encoded_size tells how much room that needs; decode walks
 * the same layout and replaces the parts only at the end. Lengths go through putLength and
 * getLength, so both directions agree on the byte order. Faults in size or framing leave as
 * nnccsizeexcept.
 */
#include "core/nncc/message.h"

#include "core/nncc/nnexcept.h"

#include <limits>

namespace nncc {

namespace {

const char* const bufferTooSmall = "provided buffer is too small!";

// Keeps the low 16 bits only, so callers check the limits first: 300 becomes the bytes 1 and 44.
void putLength(unsigned char* at, std::size_t value)
{
    at[0] = static_cast<unsigned char>((value >> 8) & 0xff);
    at[1] = static_cast<unsigned char>(value & 0xff);
}

std::size_t getLength(const unsigned char* at)
{
    return (std::size_t(at[0]) << 8) | std::size_t(at[1]);
}

} // namespace

message::message(const part& single)
    : m_parts{single}
{
}

message::message(part&& single)
{
    // An initializer list would copy the part, so it is moved in through push_back.
    m_parts.push_back(std::move(single));
}

message::message(message&& other) noexcept
    : m_parts(std::move(other.m_parts))
{
    // A moved-from deque may hold anything valid; clearing makes the source reliably empty.
    other.m_parts.clear();
}

message& message::operator=(message&& other) noexcept
{
    // Without this test a self-assignment would clear the message's own parts.
    if (this != &other) {
        m_parts = std::move(other.m_parts);
        other.m_parts.clear();
    }
    return *this;
}

void message::add(const char* text)
{
    if (!text)
        throw std::invalid_argument("message::add: null text");
    m_parts.emplace_back(text, text + std::strlen(text));
}

void message::add(const std::string& text)
{
    m_parts.emplace_back(text.begin(), text.end());
}

void message::add(const part& bytes)
{
    m_parts.push_back(bytes);
}

void message::add(part&& bytes)
{
    m_parts.push_back(std::move(bytes));
}

std::string message::get_string(std::size_t index) const
{
    const part& bytes = at(index);
    return std::string(bytes.begin(), bytes.end());
}

// Lets the get template raise the fault though its header does not include the exception types.
void message::throw_type_exception(const char* text)
{
    throw nncctypeexcept(text);
}

// Parts of 3 and 0 bytes need 2 + 5 + 2 = 9 bytes.
std::size_t message::full_encoded_size() const
{
    std::size_t size = 2;
    for (const part& p : m_parts)
        size += 2 + p.size();
    return size;
}

uint32_t message::encoded_size() const
{
    const std::size_t size = full_encoded_size();
    if (size > std::numeric_limits<uint32_t>::max())
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(size);
}

// All checks come before the first write, so a throw leaves the buffer untouched.
void message::encode(unsigned char* buffer, unsigned length) const
{
    if (!buffer || length < full_encoded_size())
        throw nnccsizeexcept(bufferTooSmall);
    if (m_parts.size() > max_parts)
        throw nnccsizeexcept("message has to many parts!");
    // The length field would wrap and the peer would misread every later part.
    for (const part& p : m_parts) {
        if (p.size() > max_part_size)
            throw nnccsizeexcept("message part is too large!");
    }

    putLength(buffer, m_parts.size());
    unsigned char* at = buffer + 2;
    for (const part& p : m_parts) {
        putLength(at, p.size());
        // An empty vector's data() may be null, which memcpy must not get even for zero bytes.
        if (!p.empty())
            std::memcpy(at + 2, p.data(), p.size());
        at += 2 + p.size();
    }
}

void message::decode(const unsigned char* buffer, unsigned length)
{
    if (!buffer || length < 2)
        throw nnccsizeexcept(bufferTooSmall);

    const std::size_t count = getLength(buffer);
    std::deque<part> parts;
    std::size_t pos = 2;
    // A count larger than the parts present yields the parts present; a
    // length field or part that runs past the end is a fault.
    while (parts.size() < count && pos < length) {
        if (pos + 2 > length)
            throw nnccsizeexcept(bufferTooSmall);
        const std::size_t partLength = getLength(buffer + pos);
        pos += 2;
        // pos is at most length here, so the subtraction cannot wrap. With length 6, pos 4 and a
        // part length of 3, only 2 bytes are left and it throws.
        if (partLength > length - pos)
            throw nnccsizeexcept(bufferTooSmall);
        parts.emplace_back(buffer + pos, buffer + pos + partLength);
        pos += partLength;
    }
    // Bytes after the last counted part are ignored: encode_to_string()
    // leaves a zero byte there.
    m_parts = std::move(parts);
}

std::string message::encode_to_string() const
{
    const std::size_t size = full_encoded_size();
    if (size >= std::numeric_limits<unsigned>::max())
        throw nnccsizeexcept(bufferTooSmall);
    std::string result(size + 1, '\0');
    encode(reinterpret_cast<unsigned char*>(result.data()), static_cast<unsigned>(size));
    return result;
}

// In a message of two parts whose first is "AB", the result is the bytes 0 2 0 2 65 66 0.
std::string message::encoded_first_part() const
{
    if (m_parts.empty())
        throw std::out_of_range("message::encoded_first_part: message has no parts");
    const part& first = m_parts.front();
    if (m_parts.size() > max_parts)
        throw nnccsizeexcept("message has to many parts!");
    if (first.size() > max_part_size)
        throw nnccsizeexcept("message part is too large!");
    std::string prefix(4, '\0');
    putLength(reinterpret_cast<unsigned char*>(prefix.data()), m_parts.size());
    putLength(reinterpret_cast<unsigned char*>(prefix.data()) + 2, first.size());
    prefix.append(first.begin(), first.end());
    // The zero byte ends it as encode_to_string() ends a message.
    prefix.push_back('\0');
    return prefix;
}

} // namespace nncc
