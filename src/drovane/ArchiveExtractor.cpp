/*
 * Extraction runs in stages: a listing decides by name, type and size what may be taken, one tar
 * run writes the chosen names, and a last look at the folder confirms that plain files arrived.
 * The listing callback fills two maps under the same top-level keys; the names feed tar, the sizes
 * feed the partition check. Each failure returns early with an error text, so ok is the field a
 * caller has to test.
 */
#include "drovane/ArchiveExtractor.h"

#include "drovane/Clock.h"
#include "drovane/Command.h"
#include "drovane/FileTools.h"
#include "drovane/TarListing.h"
#include "drovane/UpdateArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryFile>

namespace ArchiveExtractor {

ExtractResult extract(const UpdateArchive& archive, const QString& folder,
                      const std::function<bool(const QString&)>& wanted, const ExtractLimits& limits)
{
    ExtractResult result;
    QDir().mkpath(folder);
    // Nothing left over from an interrupted run counts as part of this archive.
    cleanDirectory(folder);
    const Clock& clock = limits.clock ? *limits.clock : Clock::steady();

    // A negative partitionBytes means unknown and skips the size checks. A size equal to the
    // partition still passes.
    if (limits.partitionBytes >= 0 && archive.size() > limits.partitionBytes) {
        result.error = QStringLiteral("archive larger than its partition");
        return result;
    }
    // The name tar is given for each member taken: the last one stored under
    // its top-level name, which is what tar leaves in the folder.
    QMap<QString, QString> storedNames;
    QMap<QString, qint64> expandedSizes;
    QString refusal;
    TarListing listing;
    const bool listed = listing.read(
        archive,
        [&](const TarListing::Member& member) {
            // tar lists member names; one holding these words has always marked a broken archive.
            if (member.name.contains(QLatin1String("error")) || member.name.contains(QLatin1String("fail"))) {
                refusal = QStringLiteral("member name reports a failure: ") + member.name;
                return false;
            }
            const QString topLevel = member.topLevelName();
            // Returning true here passes over the member and goes on listing; the type check below
            // therefore applies to wanted members only.
            if (topLevel.isEmpty() || !wanted(topLevel))
                return true;
            if (!member.isRegularFile()) {
                refusal = QStringLiteral("member is not a plain file: ") + member.name;
                return false;
            }
            // A repeated top-level name replaces its entry and takes no new place, so only the
            // 65th distinct name is refused.
            if (!storedNames.contains(topLevel) && storedNames.size() >= maxMembers) {
                refusal = QStringLiteral("more members than an update archive carries");
                return false;
            }
            storedNames.insert(topLevel, member.name);
            expandedSizes.insert(topLevel, member.expandedSize);
            return true;
        },
        &clock, clock.nowMs() + limits.listMs);
    if (!listed) {
        // An empty refusal means the callback turned nothing down, so the listing itself failed
        // and its own error is reported.
        result.error = refusal.isEmpty() ? QStringLiteral("not a tar archive: ") + listing.error() : refusal;
        return result;
    }
    qint64 expanded = 0;
    for (qint64 size : qAsConst(expandedSizes))
        expanded += size;
    if (limits.partitionBytes >= 0 && expanded > limits.partitionBytes) {
        result.error = QStringLiteral("members expand past the data partition");
        return result;
    }
    // Set before tar runs because keepGoing measures these files while they grow. The list can
    // therefore be filled in a failed result.
    result.extracted = storedNames.keys();
    // An archive without wanted members is a success with nothing extracted, and tar is not
    // started.
    if (storedNames.isEmpty()) {
        result.ok = true;
        return result;
    }

    // tar reads the archive on its standard input, so the names go in a file.
    QTemporaryFile names;
    if (!names.open()) {
        result.error = QStringLiteral("no file for the member names");
        return result;
    }
    // Each name ends in a zero byte to match tar's --null, so a name containing a line break stays
    // one name.
    for (const QString& name : qAsConst(storedNames))
        names.write(name.toUtf8() + '\0');
    // tar opens this file by name as another process, so the buffered names must be written out
    // first.
    names.flush();

    CommandOptions options;
    // Command::run rewinds the descriptor in the child, so tar starts at the beginning wherever
    // the listing left the offset.
    options.inputDescriptor = archive.descriptor();
    // The time for tar is counted from here; what the listing used is not deducted.
    const qint64 deadline = clock.nowMs() + limits.extractMs;
    QString stopReason;
    options.keepGoing = [&] {
        if (clock.nowMs() > deadline) {
            stopReason = QStringLiteral("extraction stopped at its time limit");
            return false;
        }
        if (limits.partitionBytes >= 0) {
            // Counts what is on disk now, whatever sizes the listing gave; a file not yet created
            // adds 0.
            qint64 written = 0;
            for (const QString& name : qAsConst(result.extracted))
                written += QFileInfo(QDir(folder).filePath(name)).size();
            if (written > limits.partitionBytes) {
                stopReason = QStringLiteral("extraction stopped past the data partition");
                return false;
            }
        }
        return true;
    };
    // --no-wildcards takes a "*" in a name literally, and --verbatim-files-from keeps a name
    // beginning with "-" from being read as an option.
    const CommandResult tar = Command::run(
        QStringLiteral("/bin/tar"),
        {QStringLiteral("-x"), QStringLiteral("-f"), QStringLiteral("-"), QStringLiteral("-C"), folder,
         QStringLiteral("--no-same-owner"), QStringLiteral("--warning=no-timestamp"), QStringLiteral("--no-wildcards"),
         QStringLiteral("--null"), QStringLiteral("--verbatim-files-from"), QStringLiteral("-T"), names.fileName()},
        options);
    if (tar.stopped) {
        cleanDirectory(folder);
        result.error = stopReason;
        return result;
    }
    const QString error = CommandResult::text(tar.standardError);
    // Any text on standard error is a failure even with status 0, which is why timestamp warnings
    // are turned off above.
    if (!tar.succeeded() || !error.isEmpty()) {
        result.error = error.isEmpty() ? QStringLiteral("tar failed with status %1").arg(tar.exitCode) : error;
        return result;
    }
    for (const QString& name : qAsConst(result.extracted)) {
        const QFileInfo file(QDir(folder).filePath(name));
        // isFile() follows links, so a link to a plain file would pass without the isSymLink()
        // test.
        if (file.isSymLink() || !file.isFile()) {
            result.error = QStringLiteral("member is not a plain file: ") + name;
            return result;
        }
    }
    result.ok = true;
    return result;
}

} // namespace ArchiveExtractor
