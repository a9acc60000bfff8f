#pragma once

// Hexadecimal digests of texts, as stored for the users' access codes
// (SHA-1, kept because stored files hold such hashes).

#include <QString>

class Hash
{
public:
    Hash() = delete;
    // SHA-1 of the text's UTF-8 bytes: 40 lower-case hexadecimal digits.
    static QString sha1sum(const QString& text);
};
