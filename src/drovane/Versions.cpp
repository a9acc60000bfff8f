/*
 * Takes the first line of small text files and tests a model number against a list of patterns.
 * Both version getters are readFirstLine() on different paths, so a missing file gives them the
 * text "Undefined" and not an empty string. withoutLineEnd() cleans the lines for both uses.
 */
#include "drovane/Versions.h"

#include "core/platform/Platform.h"
#include "drovane/Partitions.h"
#include "drovane/QDrovane.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>

namespace {

QString withoutLineEnd(QByteArray line)
{
    // The line feed goes first because the carriage return stands before it: "1.2\r\n" becomes
    // "1.2\r", then "1.2".
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

QString readFirstLine(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        qWarning() << "Can't find file: " << path;
        return QStringLiteral("Undefined");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Undefined");
    // An empty file gives an empty string here, not "Undefined".
    return withoutLineEnd(file.readLine());
}

QString runningVersion()
{
    return readFirstLine(Platform::path(QStringLiteral("/etc/version")));
}

QString altVersion()
{
    return readFirstLine(altRootfsMountPath() + QStringLiteral("/etc/version"));
}

bool checkCompatibility(const QString& rulesPath)
{
    if (QDrovane::bootDev != 0 && QDrovane::bootDev != 1) {
        qWarning() << "SD or EMMC not found";
        return false;
    }
    const QString modelPath = dataMountPath() + QStringLiteral("/modelNumber.txt");
    if (!QFileInfo::exists(rulesPath)) {
        qWarning() << "Can't find file: " << rulesPath;
        return false;
    }
    QFile model(modelPath);
    if (!model.open(QIODevice::ReadOnly)) {
        // Without the oven's model number nothing can be shown to fit it.
        qWarning() << "Can't open file:  " << modelPath;
        return false;
    }
    QFile rules(rulesPath);
    if (!rules.open(QIODevice::ReadOnly)) {
        qWarning() << "Can't open file: " << rulesPath;
        return false;
    }
    const QString modelNumber = withoutLineEnd(model.readLine());
    while (!rules.atEnd()) {
        const QString line = withoutLineEnd(rules.readLine());
        const QRegExp expression(line, Qt::CaseSensitive, QRegExp::RegExp);
        // A malformed rule is skipped, so a later line can still match.
        if (!expression.isValid()) {
            qWarning() << "RegExp is not valid " << line;
            continue;
        }
        // The whole number must match: for "AB12" the rule "AB.*" fits and "AB" does not.
        if (expression.exactMatch(modelNumber)) {
            qInfo() << "Model brand matches";
            return true;
        }
        qInfo() << "Not exactMatch" << line;
    }
    // An empty rules file ends here too.
    return false;
}
