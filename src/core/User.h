#pragma once

// One user of the panel: a name, the SHA-1 hash of the access code and the
// security level the code grants.

#include <QString>

class User
{
public:
    User();
    User(const QString& name, const QString& password, int level);

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // The stored hash, never a code.
    QString getPassword() const { return m_hash; }
    void setPassword(const QString& text);
    void setHash(const QString& hash) { m_hash = hash; }
    int getSecurityLevel() const { return m_level; }
    bool hasPassword() const;

private:
    QString m_name;
    QString m_hash;
    int m_level = 0;
};
