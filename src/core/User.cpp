/*
 * Keeps a code only as its hash, so a check hashes the entered text and compares the two.
 */
#include "core/User.h"

#include "core/Hash.h"

User::User() = default;

User::User(const QString& name, const QString& password, int level)
    : m_name(name)
    , m_hash(Hash::sha1sum(password))
    , m_level(level)
{
}

void User::setPassword(const QString& text)
{
    m_hash = Hash::sha1sum(text);
}

bool User::hasPassword() const
{
    return m_hash != Hash::sha1sum(QString());
}
