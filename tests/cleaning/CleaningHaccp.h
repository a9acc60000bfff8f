#pragma once

// The HACCP recorder over a cleaning manager, as the application has it,
// writing into the log folder of the working folder, and what it wrote there
// of the cleaning's runs. Goes before the managers it listens to.

#include "HaccpLog.h"
#include "ManualTimer.h"

#include "records/HaccpManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <memory>

class CleaningHaccp
{
public:
    CleaningHaccp(Oven* oven, CleaningManager* cleaning, ErrorHandler* errors)
    {
        QDir().mkpath(QStringLiteral("log"));
        m_haccp = std::make_unique<HaccpManager>(oven, nullptr, nullptr, nullptr, nullptr, nullptr, cleaning, errors,
                                                 nullptr, nullptr, new ManualTimer, std::function<QDateTime()>(),
                                                 m_sync);
    }

    // The cleaning's records of the log files so far, oldest first: "START",
    // "END" or "CANCEL", the program's file name, and the job id where the
    // record has one.
    QStringList runs()
    {
        m_sync->fire();
        QCoreApplication::processEvents();
        QStringList found;
        for (const QStringList& r : haccplog::records(QDir::currentPath())) {
            if (r.value(0) != QLatin1String("&"))
                continue;
            const QString kind = r.value(4);
            if (kind == QLatin1String("START"))
                found << QStringList{kind, r.value(13), r.value(15)}.join(QLatin1Char(' '));
            else if (kind == QLatin1String("END"))
                found << QStringList{kind, r.value(8), r.value(9)}.join(QLatin1Char(' '));
            else
                found << QStringList{kind, r.value(5)}.join(QLatin1Char(' '));
        }
        return found;
    }
    // The same without the job ids.
    QStringList kinds()
    {
        QStringList found;
        for (const QString& run : runs())
            found << run.section(QLatin1Char(' '), 0, 1);
        return found;
    }

private:
    ManualTimer* m_sync = new ManualTimer;
    std::unique_ptr<HaccpManager> m_haccp;
};
