// The partition, boot-environment, version and file helpers of the update
// service against the stand-in board root and the real tools.

#include "DrovaneBed.h"
#include "LogCapture.h"
#include "TestRegistry.h"
#include "drovane/BootEnvironment.h"
#include "drovane/FileTools.h"
#include "drovane/MountTable.h"
#include "drovane/Partitions.h"
#include "drovane/QDrovane.h"
#include "drovane/TarListing.h"
#include "drovane/UpdateArchive.h"
#include "drovane/Versions.h"

#include <QDir>
#include <QFile>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer puts its own allocator in place of malloc, so the counters of glibc would miss the
// program's blocks. Its count of live bytes is read instead.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// Makes missing parent folders first, so callers can name a file in a tree that does not exist
// yet. An existing file is replaced, and a failed open or a short write gives false.
bool write(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Every member of an archive file as the listing hands it on; false with the
// listing's reason when it refuses the file.
bool listMembers(const QString& path, QList<TarListing::Member>* members, QString* error)
{
    const std::shared_ptr<UpdateArchive> archive = UpdateArchive::open(path);
    if (!archive) {
        *error = QStringLiteral("does not open");
        return false;
    }
    TarListing listing;
    // Members are appended as they are met, so those before a refused header may be in the list
    // although the result is false. Callers compare the list only after a read that succeeded.
    const bool read = listing.read(*archive, [members](const TarListing::Member& member) {
        members->append(member);
        return true;
    });
    *error = listing.error();
    return read;
}

// Bytes the program holds on its heap now.
qint64 liveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    // Blocks that malloc maps on their own are counted in hblkhd and not in uordblks. Without the
    // sum a large buffer would go unnoticed.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

// A GNU long name record followed by the header it names, of a member without data.
QByteArray longNamed(const QByteArray& name)
{
    // The record's data includes the closing zero byte. A name of 4096 bytes makes 4097 bytes of
    // data, which is padded to nine blocks, or 4608 bytes.
    const QByteArray data = name + '\0';
    const QByteArray padded = data.leftJustified((data.size() + 511) / 512 * 512, '\0');
    // Sizes are written as 11 octal digits, 4097 as 00000010001. The second header has room for
    // the first 100 bytes of the name only, so a reader gets the full name from the record alone.
    return DrovaneBed::tarHeader("././@LongLink", 'L', QByteArray::number(data.size(), 8).rightJustified(11, '0')) + padded
           + DrovaneBed::tarHeader(name.left(100), '0', "00000000000");
}

// A pax extended header of the given records, "key=value" each.
QByteArray paxHeader(const QList<QByteArray>& records)
{
    QByteArray data;
    for (const QByteArray& record : records) {
        // The length counts itself: grow it until it does.
        int length = record.size() + 3;
        while (QByteArray::number(length).size() + record.size() + 2 != length)
            ++length;
        data += QByteArray::number(length) + ' ' + record + '\n';
    }
    return DrovaneBed::tarHeader("pax", 'x', QByteArray::number(data.size(), 8).rightJustified(11, '0'))
           + data.leftJustified((data.size() + 511) / 512 * 512, '\0');
}

} // namespace

// Each row builds its own board or temporary folder, so files and recorded calls do not pass from
// one row to the next. QDrovane::bootDev is static and does outlive a row, which is why the boot
// environment and compatibility tests set it before they call the service.
class PartitionsTest : public QObject
{
    Q_OBJECT
private slots:
    void bootEnvironment_data();
    void bootEnvironment();
    void sdCardNamesItsConfiguration();
    void compatibility_data();
    void compatibility();
    void formatAndMount_data();
    void formatAndMount();
    void partitionSizeOfImage();
    void mountPointsUnescaped();
    void fileHelpers();
    void tarListing();
    void hostileTarHeaders_data();
    void hostileTarHeaders();
    void listingKeepsNoMember();
};

// Values in angle brackets are orders to the test and are not stored. An unset variable reads as
// empty while a failing tool reads as "Undefined", so the two stay distinct. A value ends at its
// own first equals sign: "b=c" is read as "b".
void PartitionsTest::bootEnvironment_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("value") << "2" << "2";
    QTest::newRow("value holding =") << "b=c" << "b";
    QTest::newRow("empty value") << "" << "";
    QTest::newRow("not set") << "<unset>" << "";
    QTest::newRow("tool fails") << "<fail>" << "Undefined";
}

void PartitionsTest::bootEnvironment()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    DrovaneBed::Options options;
    options.images = false;
    // Drops whatever the options hold by default, so that mmcpart exists only in the rows that
    // store it.
    options.env.clear();
    if (!stored.startsWith(QLatin1Char('<')))
        options.env.insert(QStringLiteral("mmcpart"), stored);
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    // The tool is made to fail only once the board stands and has been checked, so the failure
    // meets the read below and not the setup.
    if (stored == QLatin1String("<fail>"))
        bed.setFlag(QStringLiteral("fw_printenv.fail"), true);
    QCOMPARE(getBootEnv(QStringLiteral("mmcpart")), read);
    // On eMMC the tools take the board's default configuration.
    QCOMPARE(bed.calls(QStringLiteral("fw_printenv")), QStringList{QStringLiteral("mmcpart")});
}

void PartitionsTest::sdCardNamesItsConfiguration()
{
    DrovaneBed::Options options;
    options.images = false;
    options.env.insert(QStringLiteral("upgrade_available"), QStringLiteral("0"));
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const QString config = QStringLiteral("-c ") + bed.root() + QStringLiteral("/etc/fw_env_sd.config");
    for (int device : {1, 2}) {
        QDrovane::bootDev = device;
        // Calls pile up in the record, so both lists are emptied before each device. Otherwise the
        // exact comparisons for device 2 would also see the calls made for device 1.
        bed.clearCalls(QStringLiteral("fw_printenv"));
        bed.clearCalls(QStringLiteral("fw_setenv"));
        clearUpgradeAvailable();
        QCOMPARE(bed.calls(QStringLiteral("fw_printenv")), QStringList{config + QStringLiteral(" upgrade_available")});
        // The variable is already 0, so clearing it must end with the read and write nothing.
        QVERIFY(bed.calls(QStringLiteral("fw_setenv")).isEmpty());
        QVERIFY(setUpgradeAvailable());
        // The count comes first because QCOMPARE leaves the test when it fails, so at(0) below is
        // reached only with a call in the list.
        QCOMPARE(bed.calls(QStringLiteral("fw_setenv")).size(), 1);
        QVERIFY(bed.calls(QStringLiteral("fw_setenv")).at(0).startsWith(config + QStringLiteral(" -s ")));
        // Puts the variable back to 0 for the next device. If it stayed set, clearUpgradeAvailable
        // would have something to clear and the check for no write would fail.
        QVERIFY(bed.setEnv(QStringLiteral("upgrade_available"), QStringLiteral("0")));
    }
}

// One matching line is enough, but it must cover the whole model number: the rule "Q9-1011" does
// not accept "Q9-1011-EL". A line that is no valid expression is passed over and the next one
// still counts. Without a model number even ".*" refuses, and so do empty or absent rules.
void PartitionsTest::compatibility_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exact") << "Q9-1011" << QByteArray("Q9-1011\n") << true;
    QTest::newRow("pattern") << "Q9-1011-EL" << QByteArray("X.*\nQ9-[0-9]+-EL\n") << true;
    QTest::newRow("part only") << "Q9-1011-EL" << QByteArray("Q9-1011\n") << false;
    QTest::newRow("invalid line skipped") << "Q9" << QByteArray("Q9(\nQ9\n") << true;
    QTest::newRow("trailing blank kept") << "Q9 " << QByteArray("Q9\n") << false;
    QTest::newRow("empty rules") << "Q9" << QByteArray() << false;
    QTest::newRow("no model number") << "<none>" << QByteArray(".*\n") << false;
    QTest::newRow("no rules file") << "Q9" << QByteArray("<none>") << false;
}

void PartitionsTest::compatibility()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, rules);
    QFETCH(bool, accepted);
    DrovaneBed::Options options;
    options.images = false;
    // The board gets no model number of its own, so the only one it can have is the one the row
    // writes below.
    options.modelNumber = QString();
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QDrovane::bootDev = 0;
    if (model != QLatin1String("<none>"))
        QVERIFY(write(bed.dataFolder() + QStringLiteral("/modelNumber.txt"), model.toUtf8() + '\n'));
    const QString rulesPath = bed.scratch(QStringLiteral("rules")) + QStringLiteral("/compatibility_rules.txt");
    if (rules != "<none>")
        QVERIFY(write(rulesPath, rules));
    QCOMPARE(checkCompatibility(rulesPath), accepted);
}

// The mounts column holds the first two words of each expected mount call. A partition that is
// already mounted gets no call at all, and in the other rows there is exactly one, whether or not
// the partition was formatted first.
void PartitionsTest::formatAndMount_data()
{
    QTest::addColumn<bool>("mounted");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("force");
    QTest::addColumn<QStringList>("mounts");
    QTest::addColumn<bool>("keepsContent");
    QTest::newRow("mounted: nothing to do") << true << false << false << QStringList() << true;
    QTest::newRow("file system kept") << false << false << false << QStringList{"-t ext4"} << true;
    QTest::newRow("empty partition formatted") << false << true << false << QStringList{"-t ext4"} << false;
    QTest::newRow("forced always formats") << false << false << true << QStringList{"-t ext4"} << false;
}

void PartitionsTest::formatAndMount()
{
    QFETCH(bool, mounted);
    QFETCH(bool, empty);
    QFETCH(bool, force);
    QFETCH(QStringList, mounts);
    QFETCH(bool, keepsContent);
    DrovaneBed::Options options;
    options.mounted = mounted ? QSet<int>{6} : QSet<int>();
    if (empty)
        options.emptyPartitions = {6};
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    // The leading colons are needed: inside this class the plain name means the test slot, which
    // hides the service's function of the same name.
    QVERIFY(::formatAndMount(bed.device(6), bed.mountPoint(6), QStringLiteral("ext4"), force));
    QStringList seen;
    // Only the option and the type are kept, "-t ext4". The words after them hold paths under the
    // board's root, which differ from run to run.
    for (const QString& call : bed.calls(QStringLiteral("mount")))
        seen << call.section(QLatin1Char(' '), 0, 1);
    QCOMPARE(seen, mounts);
    QVERIFY(bed.isMounted(6));
    // Read through the mount point after the call, so the marker shows which file system is
    // mounted there now: the old one with its content or a freshly made one.
    QCOMPARE(QFile::exists(bed.mountPoint(6) + QStringLiteral("/etc/marker")), keepsContent);
}

void PartitionsTest::partitionSizeOfImage()
{
    DrovaneBed bed;
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    QCOMPARE(partitionSize(bed.device(5)), QString::number(QFileInfo(bed.device(5)).size()));
    // Capturing starts after the successful call, so the message looked for below can only come
    // from the device that does not exist.
    LogCapture log;
    QCOMPARE(partitionSize(bed.root() + QStringLiteral("/dev/none")), QString());
    QVERIFY(!log.matching(QStringLiteral("fdisk failed")).isEmpty());
}

void PartitionsTest::mountPointsUnescaped()
{
    DrovaneBed::Options options;
    options.images = false;
    DrovaneBed bed(options);
    QVERIFY2(bed.isValid(), qPrintable(bed.error()));
    const QString folder = bed.root() + QStringLiteral("/run/media/with blank");
    QDir().mkpath(folder);
    // The folder exists by now, which shows that existence alone does not count as mounted.
    QVERIFY(!MountTable::isMounted(folder));
    QFile mountinfo(bed.root() + QStringLiteral("/proc/self/mountinfo"));
    QVERIFY(mountinfo.open(QIODevice::Append));
    // The kernel writes a blank in a mount point as \040, because blanks separate the fields of a
    // line. The folder "with blank" thus appears as "with\040blank" in the fifth field and has to
    // be turned back before it is compared.
    mountinfo.write(QString(QStringLiteral("91 1 7:1 / %1 rw - ext4 /dev/x rw\n")).arg(QString(folder).replace(' ', QStringLiteral("\\040"))).toUtf8());
    // Closing flushes the buffered line. Without it the lookup below could still read the table as
    // it was.
    mountinfo.close();
    QVERIFY(MountTable::isMounted(folder));
    // A mount below a folder does not make the folder itself mounted, so the whole path has to
    // match and not just its beginning.
    QVERIFY(!MountTable::isMounted(bed.root() + QStringLiteral("/run/media")));
}

void PartitionsTest::fileHelpers()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("work"));
    const QString outside = dir.filePath(QStringLiteral("outside"));
    QVERIFY(write(folder + QStringLiteral("/a"), "a"));
    QVERIFY(write(folder + QStringLiteral("/sub/b"), "b"));
    QVERIFY(write(folder + QStringLiteral("/.hidden"), "h"));
    QVERIFY(write(outside + QStringLiteral("/keep"), "k"));
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/link")));
    cleanDirectory(folder);
    // QDir::System is in the filter because Qt lists a dangling link only with it. Visible files,
    // the folder with its content and the link are gone, while the hidden file stays.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral(".hidden")});
    // The link must be removed as a link. Following it would empty a folder outside the one being
    // cleaned.
    QVERIFY(QFile::exists(outside + QStringLiteral("/keep")));

    LogCapture log;
    QVERIFY(copyFileTo(outside + QStringLiteral("/keep"), folder + QStringLiteral("/copy")));
    // The target now exists and is not overwritten, so the same copy fails the second time. The
    // single critical line expected below also shows that the first copy logged no such failure.
    QVERIFY(!copyFileTo(outside + QStringLiteral("/keep"), folder + QStringLiteral("/copy")));
    QCOMPARE(log.lines().filter(QStringLiteral("Critical: Could not copy ")).size(), 1);

    QVERIFY(isOnUsbStorage(QStringLiteral("/x/media/usbstorage/sda1/f.tar")));
    // The storage folder may stand anywhere in the path, but something has to follow it: the bare
    // folder does not count.
    QVERIFY(!isOnUsbStorage(QStringLiteral("/media/usbstorage")));
    QCOMPARE(readFirstLine(folder + QStringLiteral("/none")), QStringLiteral("Undefined"));
    QCOMPARE(readFirstLine(folder), QStringLiteral("Undefined"));
    QVERIFY(write(folder + QStringLiteral("/version"), "1.2 \r\nsecond\n"));
    // The line ending is cut, both carriage return and line feed, but the blank before it stays. A
    // trailing blank is therefore part of the value.
    QCOMPARE(readFirstLine(folder + QStringLiteral("/version")), QStringLiteral("1.2 "));
}

void PartitionsTest::tarListing()
{
    QTemporaryDir dir;
    const QString content = dir.filePath(QStringLiteral("content"));
    // Longer than the 100 bytes of a header's name field, so tar has to store it in a long name
    // record for gnu and in an extended header for pax.
    const QString longName = QString(120, QLatin1Char('n'));
    QVERIFY(write(content + QStringLiteral("/plain"), "p"));
    QVERIFY(write(content + QStringLiteral("/folder/inner"), "i"));
    QVERIFY(write(content + QLatin1Char('/') + longName, "l"));
    QVERIFY(QFile::link(QStringLiteral("plain"), content + QStringLiteral("/link")));
    // Stored in a few blocks, 64 MiB once extracted.
    QFile sparse(content + QStringLiteral("/sparse"));
    QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(64 * 1024 * 1024));
    sparse.close();
    for (const QString& format : {QStringLiteral("gnu"), QStringLiteral("pax")}) {
        const QString archive = dir.filePath(format + QStringLiteral(".tar"));
        int code = 0;
        DrovaneBed::runTool(QStringLiteral("tar"), {QStringLiteral("--format=") + format, QStringLiteral("--sparse"),
                                                    QStringLiteral("-cf"), archive, QStringLiteral("-C"), content,
                                                    QStringLiteral(".")}, &code);
        QCOMPARE(code, 0);
        QList<TarListing::Member> members;
        QString error;
        QVERIFY2(listMembers(archive, &members, &error), qPrintable(error));
        QStringList seen;
        for (const TarListing::Member& member : members)
            seen << QStringLiteral("%1:%2:%3").arg(member.topLevelName()).arg(member.isRegularFile()).arg(member.expandedSize);
        // Tar stores files in the order the folder yields them, which is not fixed. The expected
        // rows below are written in sorted order.
        seen.sort();
        // GNU's own sparse members are of a type of their own; pax ones are plain files under their real name.
        const QString sparseRow = format == QLatin1String("gnu") ? QStringLiteral("sparse:0:") : QStringLiteral("sparse:1:");
        // Only entries directly at the top have a top-level name. The three rows without one are
        // "./", "./folder/" and "./folder/inner", the last being a regular file of one byte. The
        // sparse file counts with its full 67108864 bytes and not with the few that are stored.
        QCOMPARE(seen, QStringList({":0:0", ":0:0", ":1:1", "link:0:0", longName + ":1:1", "plain:1:1",
                                    sparseRow + QString::number(64 * 1024 * 1024)}));
    }
    QList<TarListing::Member> members;
    QString error;
    // Two blocks of letters: the checksum field holds no octal digits, so this cannot pass as a
    // header.
    QVERIFY(write(dir.filePath(QStringLiteral("broken.tar")), QByteArray(1024, 'z')));
    QVERIFY(!listMembers(dir.filePath(QStringLiteral("broken.tar")), &members, &error));
}

void PartitionsTest::hostileTarHeaders_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QStringList>("members");

    // Two blocks of zeros mark the end of a tar archive.
    const QByteArray end(1024, '\0');
    // A set top bit in the first byte marks the field as a binary number with the highest byte
    // first. For 5 the field is 0x80, ten zero bytes and 0x05.
    const auto base256 = [](quint8 low) {
        QByteArray field(12, '\0');
        field[0] = '\x80';
        field[11] = char(low);
        return field;
    };
    const QByteArray payload = QByteArray("hello").leftJustified(512, '\0');
    QTest::newRow("plain member") << DrovaneBed::tarHeader("a.txt", '0', "00000000005") + payload + end << true
                                  << QStringList{"a.txt"};
    QTest::newRow("base-256 size that fits") << DrovaneBed::tarHeader("a.txt", '0', base256(5)) + payload + end
                                             << true << QStringList{"a.txt"};
    // The size is 2^63 - 1, which still fits a signed 64-bit number, but rounding it up to whole
    // blocks would overflow. The length 12 is given because the literal holds zero bytes and would
    // otherwise end at the first one.
    QTest::newRow("base-256 size 0x7fff...") << DrovaneBed::tarHeader("a.txt", '0', QByteArray("\x80\0\0\0\x7f\xff\xff\xff\xff\xff\xff\xff", 12)) + payload + end
                                             << false << QStringList();
    // Read as a signed binary number, a field of ones is -1. A negative size would move the reader
    // backwards.
    QTest::newRow("size all 0xFF") << DrovaneBed::tarHeader("a.txt", '0', QByteArray(12, '\xff')) + payload + end << false
                                   << QStringList();
    // The 1 stands for 2^80. A reader that kept only the low 64 bits would see a size of 0 and go
    // on.
    QTest::newRow("base-256 size past 64 bits") << DrovaneBed::tarHeader("a.txt", '0', QByteArray("\x80\x01\0\0\0\0\0\0\0\0\0\0", 12)) + payload + end
                                                << false << QStringList();
    // The octal digits stand for 8589934591 bytes, while the whole file has 2048.
    QTest::newRow("octal size past the end") << DrovaneBed::tarHeader("a.txt", '0', "77777777777") + payload + end << false
                                             << QStringList();
    QTest::newRow("long name of 0x7fff... bytes") << DrovaneBed::tarHeader("././@LongLink", 'L', QByteArray("\x80\0\0\0\x7f\xff\xff\xff\xff\xff\xff\xff", 12)) + payload + end
                                                  << false << QStringList();
    // The second record claims 2^31 - 1 bytes.
    const QByteArray records = "12 a=bcdefg\n2147483647 path=x\n";
    // The first record is 12 bytes long, as it says, so the second starts at offset 12. Adding
    // 2147483647 to that goes past a 32-bit int, and a bounds check on the sum could wrap round.
    // There are 30 bytes of records in all.
    QTest::newRow("pax record length near 2^31") << DrovaneBed::tarHeader("pax", 'x', QByteArray::number(records.size(), 8).rightJustified(11, '0'))
                                                        + records.leftJustified(512, '\0') + DrovaneBed::tarHeader("a.txt", '0', "00000000005")
                                                        + payload + end
                                                 << false << QStringList();
    // A link has no data blocks, yet its size field is still checked.
    QTest::newRow("link with a huge size") << DrovaneBed::tarHeader("l", '2', QByteArray(12, '\xff')) + end << false << QStringList();
    // No path is longer than 4096 bytes.
    QTest::newRow("long name of 4096 bytes") << longNamed(QByteArray(4096, 'a')) + end << true
                                             << QStringList{QString(4096, QLatin1Char('a'))};
    QTest::newRow("long name of 4097 bytes") << longNamed(QByteArray(4097, 'a')) + end << false << QStringList();
    // With the closing zero byte the data fills exactly 2048 blocks, all of them present. The
    // length of the name is thus the only ground for the refusal.
    QTest::newRow("long name of 1 MiB") << longNamed(QByteArray(1024 * 1024 - 1, 'a')) + end << false << QStringList();
    // The limit holds for a pax path as well, and the listing does not fall back to the short name
    // in the header that follows.
    QTest::newRow("pax path of 4097 bytes") << paxHeader({"path=" + QByteArray(4097, 'a')})
                                                   + DrovaneBed::tarHeader("a.txt", '0', "00000000005") + payload + end
                                            << false << QStringList();
    // The pax size stands for the octal field, as tar reads it: the data block is not a header.
    QTest::newRow("pax size") << paxHeader({"size=5"}) + DrovaneBed::tarHeader("a.txt", '0', "00000000000") + payload
                                     + DrovaneBed::tarHeader("b.txt", '0', "00000000000") + end
                              << true << QStringList{"a.txt", "b.txt"};
    // The octal field says 0 and would fit. The refusal shows that the pax size is the one checked
    // against the end of the file.
    QTest::newRow("pax size past the end") << paxHeader({"size=999999"}) + DrovaneBed::tarHeader("a.txt", '0', "00000000000")
                                                  + payload + end
                                           << false << QStringList();
}

// Headers that no tar writes: each is refused or read, never trusted for
// arithmetic, and the listing never reads past the file.
void PartitionsTest::hostileTarHeaders()
{
    QFETCH(QByteArray, archive);
    QFETCH(bool, readable);
    QFETCH(QStringList, members);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.tar"));
    QVERIFY(write(path, archive));
    QList<TarListing::Member> listed;
    QString error;
    QCOMPARE(listMembers(path, &listed, &error), readable);
    QStringList names;
    for (const TarListing::Member& member : listed)
        names << member.name;
    // Names are compared only for a file that was read to its end. A refused one has to give a
    // reason instead.
    if (readable)
        QCOMPARE(names, members);
    else
        QVERIFY(!error.isEmpty());
}

// However many members an archive has, the listing holds one at a time: 3000
// names of 4000 bytes each (24 MB as text) never add up in memory.
void PartitionsTest::listingKeepsNoMember()
{
    QTemporaryDir dir;
    QByteArray bytes;
    // Each member takes 5120 bytes: a header, the name of 4001 bytes with its zero byte padded to
    // 4096, and a second header. The number at the front makes every name different.
    for (int i = 0; i < 3000; ++i)
        bytes += longNamed(QByteArray::number(i).leftJustified(4000, 'm'));
    bytes += QByteArray(1024, '\0');
    const QString path = dir.filePath(QStringLiteral("many.tar"));
    QVERIFY(write(path, bytes));
    // Freed before the baseline is taken. Released later, these 15 MB would lower the count and
    // hide growth in the listing.
    bytes.clear();
    const std::shared_ptr<UpdateArchive> archive = UpdateArchive::open(path);
    QVERIFY(archive);
    TarListing listing;
    const qint64 before = liveHeapBytes();
    qint64 peak = 0;
    int count = 0;
    // The heap is measured while the listing runs, since memory it piled up could be gone again
    // once it returns. The archive was opened before the baseline, so what it already holds does
    // not count.
    QVERIFY(listing.read(*archive, [&](const TarListing::Member& member) {
        peak = qMax(peak, liveHeapBytes() - before);
        ++count;
        return member.name.size() == 4000;
    }));
    QCOMPARE(count, 3000);
    // 4 MiB leaves room for buffers but is far below the 24 MB that the kept names would need.
    QVERIFY2(peak < 4 * 1024 * 1024, qPrintable(QString::number(peak)));
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included below
// it. Without that include the program would not link.
KAVREL_TEST_GUILESS_MAIN(PartitionsTest)
#include "tst_partitions.moc"
