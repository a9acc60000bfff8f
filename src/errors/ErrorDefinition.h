#pragma once

// One row of the error code table: a code pattern (a byte per code, wildcard
// bytes masked out) and the English text shown for it.

#include <QString>

struct ErrorDefinition
{
    int mainCode = 0;
    quint32 value = 0;
    quint32 mask = 0xFFFFFFFFu;
    // English; the source text of the translations.
    QString text;
};
