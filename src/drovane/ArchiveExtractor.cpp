#include "drovane/ArchiveExtractor.h"

#include "drovane/Command.h"
#include "drovane/FileTools.h"
#include "drovane/TarListing.h"

#include <QDir>
#include <QFileInfo>

namespace ArchiveExtractor {

ExtractResult extract(const QString& archivePath, const QString& folder,
                      const std::function<bool(const QString&)>& wanted)
{
    ExtractResult result;
    QDir().mkpath(folder);
    // Nothing left over from an interrupted run counts as part of this archive.
    cleanDirectory(folder);

    TarListing listing;
    if (!listing.read(archivePath)) {
        result.error = QStringLiteral("not a tar archive: ") + listing.error();
        return result;
    }
    QStringList storedNames;
    for (const TarListing::Member& member : listing.members()) {
        // tar lists member names; one holding these words has always marked a broken archive.
        if (member.name.contains(QLatin1String("error")) || member.name.contains(QLatin1String("fail"))) {
            result.error = QStringLiteral("member name reports a failure: ") + member.name;
            return result;
        }
        const QString topLevel = member.topLevelName();
        if (topLevel.isEmpty() || !wanted(topLevel))
            continue;
        if (!member.isRegularFile()) {
            result.error = QStringLiteral("member is not a plain file: ") + member.name;
            return result;
        }
        if (!storedNames.contains(member.name))
            storedNames.append(member.name);
        if (!result.extracted.contains(topLevel))
            result.extracted.append(topLevel);
    }
    if (storedNames.isEmpty()) {
        result.ok = true;
        return result;
    }

    CommandOptions options;
    options.input = storedNames.join(QLatin1Char('\0')).toUtf8() + '\0';
    const CommandResult tar = Command::run(
        QStringLiteral("/bin/tar"),
        {QStringLiteral("-x"), QStringLiteral("-f"), archivePath, QStringLiteral("-C"), folder,
         QStringLiteral("--no-same-owner"), QStringLiteral("--warning=no-timestamp"), QStringLiteral("--no-wildcards"),
         QStringLiteral("--null"), QStringLiteral("--verbatim-files-from"), QStringLiteral("-T"), QStringLiteral("-")},
        options);
    const QString error = CommandResult::text(tar.standardError);
    if (!tar.succeeded() || !error.isEmpty()) {
        result.error = error.isEmpty() ? QStringLiteral("tar failed with status %1").arg(tar.exitCode) : error;
        return result;
    }
    for (const QString& name : qAsConst(result.extracted)) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.isSymLink() || !file.isFile()) {
            result.error = QStringLiteral("member is not a plain file: ") + name;
            return result;
        }
    }
    result.ok = true;
    return result;
}

} // namespace ArchiveExtractor
