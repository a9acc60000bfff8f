/*
 * Builds, packs, prints and compares the four codes of an error.
 */
#include "errors/Error.h"

// The codes stay zero and the state Invalid; just the time is set.
Error::Error()
    : m_time(QDateTime::currentDateTime())
{
}

Error::Error(int mainCode, int subCode1, int subCode2, int subCode3)
    : Error(mainCode, subCode1, subCode2, subCode3, QDateTime::currentDateTime())
{
}

Error::Error(int mainCode, int subCode1, int subCode2, int subCode3, const QDateTime& time)
    : m_state(New)
    , m_mainCode(mainCode)
    , m_subCode1(subCode1)
    , m_subCode2(subCode2)
    , m_subCode3(subCode3)
    , m_time(time)
{
}

quint32 Error::getID() const
{
    return (quint32(m_mainCode) << 24) | ((quint32(m_subCode1) & 0xFFu) << 16) | ((quint32(m_subCode2) & 0xFFu) << 8)
        | (quint32(m_subCode3) & 0xFFu);
}

QString Error::toString() const
{
    return QStringLiteral("E%1.%2.%3.%4").arg(m_mainCode).arg(m_subCode1).arg(m_subCode2).arg(m_subCode3);
}

bool Error::operator==(const Error& other) const
{
    // Compares whole numbers, so sub codes 0 and 256 differ here although getID packs both as 0.
    return m_mainCode == other.m_mainCode && m_subCode1 == other.m_subCode1 && m_subCode2 == other.m_subCode2
        && m_subCode3 == other.m_subCode3;
}
