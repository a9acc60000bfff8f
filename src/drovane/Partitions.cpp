/*
 * Turns the boot device and the running set, both kept as statics in QDrovane, into device and
 * mount paths, and formats, mounts, unmounts and measures those partitions with system commands.
 * The path functions compute their result anew on each call, so bootDev and currentPartition must
 * be settled before a path is asked for. Mount state is taken from the kernel's table and not
 * remembered here.
 */
#include "drovane/Partitions.h"

#include "core/platform/Platform.h"
#include "drovane/Command.h"
#include "drovane/MountTable.h"
#include "drovane/QDrovane.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString deviceName()
{
    return QDrovane::bootDev == 0 ? QStringLiteral("mmcblk0") : QStringLiteral("mmcblk2");
}

bool setARuns()
{
    return QDrovane::currentPartition == 0;
}

} // namespace

QString bootDevicePartition(int number)
{
    return QStringLiteral("/dev/") + deviceName() + QLatin1Char('p') + QString::number(number);
}

QString bootDeviceMountPoint(int number)
{
    return QStringLiteral("/run/media/") + deviceName() + QLatin1Char('p') + QString::number(number);
}

QString altBootMountPath()
{
    // With set A running (currentPartition 0) the other set is partitions 2 and 6; otherwise it is
    // 1 and 5. Mixing the two up would aim a format at the running system.
    return Platform::path(bootDeviceMountPoint(setARuns() ? 2 : 1));
}

QString altRootfsMountPath()
{
    return Platform::path(bootDeviceMountPoint(setARuns() ? 6 : 5));
}

QString altRootfsDevice()
{
    return Platform::path(bootDevicePartition(setARuns() ? 6 : 5));
}

QString dataMountPath()
{
    // Partition 4 belongs to neither set, so the work folders keep their place after a switch.
    return Platform::path(bootDeviceMountPoint(4));
}

QString dataFirmwareDir()
{
    return dataMountPath() + QStringLiteral("/firmware");
}

bool holdsFileSystem(const QString& device)
{
    QFile file(device);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // 2048 bytes cover both tests: the ext superblock starts at 1024 with its magic 56 bytes in,
    // at 1080, stored low byte first.
    const QByteArray head = file.read(2048);
    if (head.size() >= 1082 && uchar(head.at(1080)) == 0x53 && uchar(head.at(1081)) == 0xEF)
        return true; // ext2/3/4 superblock magic
    // The 55 AA signature also ends a plain partition table, so the type text is needed too: at 54
    // for FAT12/16, at 82 for FAT32.
    if (head.size() >= 512 && uchar(head.at(510)) == 0x55 && uchar(head.at(511)) == 0xAA
        && (head.mid(54, 3) == "FAT" || head.mid(82, 3) == "FAT"))
        return true;
    return false;
}

bool unmountIfMounted(const QString& mountPoint, QString* error)
{
    if (!MountTable::isMounted(mountPoint))
        return true;
    const CommandResult result = Command::run(QStringLiteral("/bin/umount"), {mountPoint});
    if (error)
        *error = CommandResult::text(result.standardError);
    // The table is read again because one umount takes off only the topmost of several mounts
    // stacked on the same folder.
    return result.succeeded() && !MountTable::isMounted(mountPoint);
}

bool formatAndMount(const QString& device, const QString& mountPoint, const QString& type, bool force)
{
    // force skips this test, so a forced format needs the device unmounted beforehand.
    if (!force && MountTable::isMounted(mountPoint))
        return true;
    if (!QFileInfo(mountPoint).isDir()) {
        qInfo() << "Create mount point" << mountPoint;
        QDir().mkpath(mountPoint);
    }
    // At start a partition that holds a file system keeps it; only an empty one is formatted.
    if (force || !holdsFileSystem(device)) {
        const QString program = QStringLiteral("mkfs.") + type;
        QStringList arguments;
        if (type == QLatin1String("vfat")) {
            qInfo() << program << device;
            arguments << device;
        } else {
            // -F keeps mkfs from asking questions nobody could answer; nodiscard skips discarding
            // the device's blocks first.
            arguments << QStringLiteral("-F") << QStringLiteral("-E") << QStringLiteral("nodiscard") << device;
        }
        const CommandResult mkfs = Command::run(QStringLiteral("/sbin/") + program, arguments);
        if (!mkfs.succeeded()) {
            qWarning() << "mkfs failed: " << device << ". Error: " << CommandResult::text(mkfs.standardError);
            return false;
        }
    }
    const QStringList mountArguments{QStringLiteral("-t"), type, device, mountPoint};
    qInfo() << "mount" << "-t" << type << device << mountPoint;
    const CommandResult mount = Command::run(QStringLiteral("/bin/mount"), mountArguments);
    const QString error = CommandResult::text(mount.standardError);
    // Text on standard error counts as a failure even when mount exits with zero.
    if (error.isEmpty() && mount.succeeded())
        return true;
    qWarning() << "Partition mount failed: " << device << " " << mountPoint << ". Error: " << error;
    return false;
}

qint64 dataPartitionBytes()
{
    const QByteArray device = QFile::encodeName(Platform::path(bootDevicePartition(4)));
    struct stat info;
    // Only a block device or a regular file has an end that can be sought; anything else gives -1
    // before it is opened.
    if (::stat(device.constData(), &info) != 0 || !(S_ISBLK(info.st_mode) || S_ISREG(info.st_mode)))
        return -1;
    const int descriptor = ::open(device.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    // A block device's size is where its end lies.
    const off_t end = ::lseek(descriptor, 0, SEEK_END);
    ::close(descriptor);
    return end < 0 ? -1 : qint64(end);
}

QString partitionSize(const QString& device, int timeoutMs)
{
    CommandOptions options;
    options.timeoutMs = timeoutMs;
    // The two programs and the device travel as $1 to $3, so blanks or quotes in a path are not
    // read as shell code. The fifth word of fdisk's first line is the size in bytes.
    const CommandResult result = Command::runScript(QStringLiteral("\"$1\" -l --bytes -- \"$3\" | \"$2\" 'NR==1 {print $5}'"),
                                                    {Platform::command(QStringLiteral("/sbin/fdisk")),
                                                     Platform::command(QStringLiteral("/usr/bin/awk")), device},
                                                    options);
    const QString error = CommandResult::text(result.standardError);
    if (!error.isEmpty() || !result.succeeded()) {
        qWarning() << "fdisk failed" << ". Error: " << error;
        return QString();
    }
    const QString size = CommandResult::text(result.standardOutput).trimmed();
    bool ok = false;
    size.toULongLong(&ok);
    // toULongLong accepts a leading plus, but the text itself is returned and has to be plain
    // digits.
    if (!ok || size.startsWith(QLatin1Char('+'))) {
        qCritical() << "Can't convert partition size string to number " << size;
        return QString();
    }
    return size;
}
