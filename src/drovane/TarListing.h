#pragma once

// The members of a tar archive read from its headers (ustar, GNU long names,
// pax paths), without extracting anything: what an archive holds is known
// before a single file of it is written.

#include <QString>
#include <QVector>

class TarListing
{
public:
    struct Member
    {
        QString name;   // as stored, such as "./zImage"
        char type = '0';
        qint64 size = 0;

        bool isRegularFile() const { return type == '0' || type == '\0' || type == '7'; }
        // The name without a leading "./"; empty for anything inside a folder.
        QString topLevelName() const;
    };

    // False with a reason when the file is not a readable tar archive.
    bool read(const QString& archivePath);

    const QVector<Member>& members() const { return m_members; }
    QString error() const { return m_error; }

private:
    QVector<Member> m_members;
    QString m_error;
};
