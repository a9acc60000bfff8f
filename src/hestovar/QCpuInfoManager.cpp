/*
 * Turns the grade tests into a name for bus callers; a refused caller's call returns an empty
 * string.
 */
#include "hestovar/QCpuInfoManager.h"

#include "hestovar/CallerCheck.h"
#include "hestovar/CpuGrade.h"

QCpuInfoManager::QCpuInfoManager(QObject* parent)
    : QObject(parent)
{
}

QString QCpuInfoManager::getCpuGrade()
{
    if (!CallerCheck::admit(*this))
        return QString();
    // Each test compares with a different value, so at most one holds. An unreadable fuse word
    // ends here as "Commercial".
    if (isCommercial())
        return QStringLiteral("Commercial");
    if (isExtCommercial())
        return QStringLiteral("ExtCommercial");
    if (isIndustrial())
        return QStringLiteral("Industrial");
    if (isAutomotive())
        return QStringLiteral("Automotive");
    return QStringLiteral("Undefined");
}
