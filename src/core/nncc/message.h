#pragma once

// An ordered list of byte parts sent as one nanomsg message in the multi-part
// framing: a big-endian 16-bit part count, then per part a length and its bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace nncc {

class message
{
public:
    using part = std::vector<unsigned char>;
    using const_iterator = std::deque<part>::const_iterator;

    // Both limits follow from the 16-bit fields of the framing.
    static constexpr std::size_t max_parts = 65535;
    static constexpr std::size_t max_part_size = 65535;

    message() = default;
    explicit message(const part& single);
    explicit message(part&& single);
    message(const message&) = default;
    message& operator=(const message&) = default;
    message(message&& other) noexcept;
    message& operator=(message&& other) noexcept;
    virtual ~message() = default;

    // The text's bytes without the terminating zero; text must not be null.
    void add(const char* text);
    void add(const std::string& text);
    void add(const part& bytes);
    void add(part&& bytes);

    // A fixed-size value as one part of sizeof(T) bytes in memory order.
    template<typename T, typename = std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>>
    void add(T value)
    {
        part bytes(sizeof(T));
        std::memcpy(bytes.data(), &value, sizeof(T));
        m_parts.push_back(std::move(bytes));
    }

    template<typename T>
    T get(std::size_t index) const
    {
        static_assert(std::is_trivially_copyable_v<T>, "get<T> needs a fixed-size type");
        const part& bytes = at(index);
        if (bytes.size() != sizeof(T))
            throw_type_exception("size mismatch: sizeof(T) != sizeof(part)");
        T value;
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

    // The part as text; for parts that hold characters.
    std::string get_string(std::size_t index) const;

    [[noreturn]] static void throw_type_exception(const char* text);

    std::size_t size() const { return m_parts.size(); }
    bool empty() const { return m_parts.empty(); }
    const part& at(std::size_t index) const { return m_parts.at(index); }
    const_iterator begin() const { return m_parts.begin(); }
    const_iterator end() const { return m_parts.end(); }

    bool operator==(const message& other) const { return m_parts == other.m_parts; }
    bool operator!=(const message& other) const { return !(*this == other); }

    // Saturates at UINT32_MAX; only a message far beyond the limits gets there.
    uint32_t encoded_size() const;
    void encode(unsigned char* buffer, unsigned length) const;
    // A count larger than the parts present yields the parts present. On
    // failure (a length or part past the end) the message keeps its parts.
    void decode(const unsigned char* buffer, unsigned length);

    // The encoding followed by one zero byte.
    std::string encode_to_string() const;
    // Part count and first part as they open the encoding, then a zero byte:
    // the subscription prefix for messages of this shape.
    std::string encoded_first_part() const;

private:
    std::size_t full_encoded_size() const;

    std::deque<part> m_parts;
};

} // namespace nncc
