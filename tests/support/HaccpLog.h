#pragma once

// Reads the HACCP records a program under test wrote into the log files of
// its working folder.

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

namespace haccplog {

// The records of the log files in "<folder>/log", oldest first, each split
// into its fields.
inline QList<QStringList> records(const QString& folder)
{
    QList<QStringList> result;
    const QDir logs(QDir(folder).filePath(QStringLiteral("log")));
    for (const QString& name : logs.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
        QFile file(logs.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                result << QString::fromUtf8(line.trimmed()).split(QLatin1Char(';'));
        }
    }
    return result;
}

// The job ids of the cooking records of one kind ("START", "END").
inline QStringList jobsOf(const QList<QStringList>& records, const QString& kind)
{
    // Where the job id stands in each kind's line.
    const int field = kind == QLatin1String("START") ? 15 : 9;
    QStringList jobs;
    for (const QStringList& record : records) {
        if (record.value(0) == QLatin1String("&") && record.value(4) == kind)
            jobs << record.value(field);
    }
    return jobs;
}

} // namespace haccplog
