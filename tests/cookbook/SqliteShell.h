#pragma once

// Runs the sqlite3 command-line tool on a database file, so tests check and
// build cookbook files independently of the program's own SQL code.

#include <QProcess>
#include <QString>
#include <QStringList>

struct SqliteShell
{
    // Runs the statements; returns standard output, or a null text when the
    // tool fails (its error is kept in lastError).
    static QString run(const QString& database, const QString& sql, QString* error = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), QStringLiteral("-bail"), database});
        if (!process.waitForStarted(10000))
            return QString();
        process.write(sql.toUtf8());
        process.closeWriteChannel();
        process.waitForFinished(30000);
        if (error)
            *error = QString::fromUtf8(process.readAllStandardError());
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QString();
        QString out = QString::fromUtf8(process.readAllStandardOutput());
        return out.isNull() ? QStringLiteral("") : out;
    }

    // One output line per row, columns separated by "|".
    static QStringList rows(const QString& database, const QString& sql)
    {
        const QString out = run(database, sql);
        QStringList lines = out.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    static QString hex(const QByteArray& bytes)
    {
        return QStringLiteral("X'%1'").arg(QString::fromLatin1(bytes.toHex()));
    }
};
