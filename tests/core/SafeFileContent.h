#pragma once

// The versions the SafeFile writer child rewrites in a loop: each one is
// recognisable on its own, so a reader can tell a whole version from a torn one.

#include <QByteArray>

namespace SafeFileContent {

inline QByteArray version(int n)
{
    const QByteArray header = "version " + QByteArray::number(n) + "\n";
    // Sizes differ between versions, so a mix of two cannot pass as either.
    const int bodySize = 24000 + (n % 7) * 1500;
    return header + QByteArray(bodySize, char('a' + n % 26)) + "\nend " + QByteArray::number(n) + "\n";
}

// The version number of a whole version, or -1 for anything else.
inline int parse(const QByteArray& content)
{
    if (!content.startsWith("version "))
        return -1;
    const int eol = content.indexOf('\n');
    bool ok = false;
    const int n = content.mid(8, eol - 8).toInt(&ok);
    return ok && n >= 0 && content == version(n) ? n : -1;
}

} // namespace SafeFileContent
