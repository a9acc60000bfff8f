#pragma once

// The members of a tar archive read from its headers (ustar, GNU long names,
// pax records), without extracting anything: what an archive holds, and how
// much it expands to, is known before a single file of it is written. Each
// member is handed on as it is read and none is kept, so the listing needs
// the same memory whatever the number of members.

#include <QString>

#include <functional>

class Clock;
class UpdateArchive;

class TarListing
{
public:
    // No path is longer: a longer member name is refused.
    static constexpr int maxNameBytes = 4096;

    struct Member
    {
        QString name;   // as tar matches it, such as "./zImage"
        char type = '0';
        qint64 size = 0;         // bytes stored in the archive
        qint64 expandedSize = 0; // bytes once extracted: more for a sparse member

        bool isRegularFile() const { return type == '0' || type == '\0' || type == '7'; }
        // The name without a leading "./"; empty for anything inside a folder.
        QString topLevelName() const;
    };

    // Hands every member to onMember in archive order; false with a reason
    // when the file is not a readable tar archive, when onMember returns false,
    // or when the clock passes the deadline (a clock time; none without a clock).
    bool read(const UpdateArchive& archive, const std::function<bool(const Member&)>& onMember,
              const Clock* clock = nullptr, qint64 deadline = 0);

    QString error() const { return m_error; }

private:
    QString m_error;
};
