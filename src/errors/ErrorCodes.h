#pragma once

// The operator's description of an error code: a fixed table of code
// patterns, texts translated at the moment they are looked up.

#include "errors/ErrorDefinition.h"

#include <QList>
#include <QVariant>

class ErrorCodes
{
public:
    static constexpr int Any = -1;

    ErrorCodes();

    // A QString: the translated text of the first matching row, or
    // "Unknown error code" (never translated).
    QVariant match(int mainCode, int subCode1, int subCode2, int subCode3) const;

    const QList<ErrorDefinition>& definitions() const { return m_definitions; }

private:
    void add(int mainCode, int subCode1, int subCode2, int subCode3, const char* text);

    QList<ErrorDefinition> m_definitions;
};
