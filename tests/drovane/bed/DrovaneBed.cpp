/*
 * Builds a throw-away board under temporary folders, runs the system's own tools on it, and hands
 * tests the means to inspect or disturb it. The constructor runs build(), which lays out the file
 * tree, boot environment and partition images in order and then gives Platform the root and the
 * command folder; the destructor detaches real mounts and calls Platform::reset(). Three folders
 * hold the state: m_root is the board's file system, m_bin the command replacements with their
 * call records and flags, and m_work the scratch input. Environments, images and firmware folders
 * are costly to make, so function-level statics keep one master of each for the whole program and
 * every bed works on a copy. Check isValid() before using a bed, since the constructor reports
 * failure only through m_error.
 */
#include "DrovaneBed.h"

#include "core/platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Creates missing parent folders first, so callers can name deep paths such as
// "/proc/self/mountinfo" without preparing them. An existing file is replaced, and a short write
// counts as failure.
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

// Partitions 1 and 2 are FAT and the others ext4. Image creation, mounting and imageFile() all
// choose their tools by this answer, so they have to agree on it.
QString typeOf(int partition)
{
    return partition == 1 || partition == 2 ? QStringLiteral("vfat") : QStringLiteral("ext4");
}

QByteArray randomBytes(int size)
{
    // The upper bound of bounded() is exclusive, so 256 covers the byte values 0 to 255. Random
    // content hardly compresses, which keeps an archive about as large as its payload.
    QByteArray bytes(size, '\0');
    for (char& byte : bytes)
        byte = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

// Delegates instead of using a default argument in the class: the member initialisers of the
// nested Options are not usable there until the enclosing class is complete.
DrovaneBed::DrovaneBed() : DrovaneBed(Options()) {}

DrovaneBed::DrovaneBed(const Options& options) : m_options(options)
{
    // Several steps of build() return false without a message. The fallback text matters because
    // isValid() looks at nothing but whether m_error is empty.
    if (!build() && m_error.isEmpty())
        m_error = QStringLiteral("test bed could not be built");
}

DrovaneBed::~DrovaneBed()
{
    // Real mounts must not outlive the folder.
    if (m_options.mounts == Mounts::Loop) {
        // Mounts can be stacked on one folder, so each pass takes off one layer until the mount
        // table no longer lists it. The lazy option detaches a file system that is still in use.
        // This has to happen in the destructor body, because the QTemporaryDir members delete
        // their folders right after it.
        for (int partition : {1, 2, 4, 5, 6}) {
            while (QFile::exists(mountPoint(partition)) && isMounted(partition))
                runTool(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint(partition)});
        }
    }
    Platform::reset();
}

// Runs a program to its end, blocking for at most 60 seconds. Arguments go to the program as a
// list with no shell between, so spaces and quotes in paths need no escaping.
QByteArray DrovaneBed::runTool(const QString& program, const QStringList& arguments, int* exitCode,
                               QByteArray* standardError)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    // A crashed process has no meaningful exit code. It is reported as -1, which no normal exit
    // status (0 to 255) can be mistaken for.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (standardError)
        *standardError = process.readAllStandardError();
    return process.readAllStandardOutput();
}

// Finds out by trying: a 4 MiB image is formatted and mounted as ext4, then the same file as FAT.
// Both are tried because a kernel may support loop mounts and still lack one of the two file
// systems.
QString DrovaneBed::loopUnavailableReason()
{
    if (getuid() != 0)
        return QStringLiteral("mounting needs root");
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("probe.img"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(4 * 1024 * 1024))
        return QStringLiteral("no image file");
    file.close();
    int code = 0;
    QByteArray error;
    runTool(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), image}, &code, &error);
    if (code != 0)
        return QStringLiteral("mkfs.ext4: ") + QString::fromUtf8(error);
    const QString folder = dir.filePath(QStringLiteral("mnt"));
    QDir().mkpath(folder);
    runTool(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("ext4"), image, folder}, &code, &error);
    if (code != 0)
        return QStringLiteral("loop mount refused: ") + QString::fromUtf8(error).trimmed();
    // The image must be released before it is formatted again, and the folder must be free before
    // the temporary directory is removed.
    runTool(QStringLiteral("umount"), {folder});
    runTool(QStringLiteral("mkfs.vfat"), {image}, &code, &error);
    runTool(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("vfat"), image, folder}, &code, &error);
    if (code != 0)
        return QStringLiteral("FAT loop mount refused: ") + QString::fromUtf8(error).trimmed();
    runTool(QStringLiteral("umount"), {folder});
    return QString();
}

// With bootDev 1, partition 5 becomes "<root>/dev/mmcblk2p5"; with bootDev 0 it is
// "<root>/dev/mmcblk0p5". mountPoint() uses the same numbering, so the two paths always match.
QString DrovaneBed::device(int partition) const
{
    return root() + QStringLiteral("/dev/mmcblk") + (m_options.bootDev == 0 ? "0" : "2") + QLatin1Char('p')
           + QString::number(partition);
}

QString DrovaneBed::mountPoint(int partition) const
{
    return root() + QStringLiteral("/run/media/mmcblk") + (m_options.bootDev == 0 ? "0" : "2") + QLatin1Char('p')
           + QString::number(partition);
}

// The order matters: the environment needs its configuration file, mounts need images and mount
// points, and Platform is set only once the files exist. A false return leaves a partly built tree
// that the temporary folders clean up.
bool DrovaneBed::build()
{
    if (!m_root.isValid() || !m_bin.isValid() || !m_work.isValid())
        return false;
    // The private bus and an unprivileged client must reach files below here.
    QFile::setPermissions(root(), QFile::permissions(root()) | QFile::ReadOther | QFile::ExeOther);

    // Searched on the PATH of the test program, not in m_bin, so these are the installed tools and
    // not the replacements of the same name copied below.
    const QString fwPrintenv = QStandardPaths::findExecutable(QStringLiteral("fw_printenv"));
    const QString fwSetenv = QStandardPaths::findExecutable(QStringLiteral("fw_setenv"));
    if (fwPrintenv.isEmpty() || fwSetenv.isEmpty()) {
        m_error = QStringLiteral("fw_printenv/fw_setenv missing (libubootenv-tool)");
        return false;
    }
    QStringList standIns{QStringLiteral("fw_printenv"), QStringLiteral("fw_setenv"), QStringLiteral("reboot")};
    if (m_options.mounts == Mounts::StandIn)
        standIns << QStringLiteral("mount") << QStringLiteral("umount");
    for (const QString& name : standIns) {
        const QString target = m_bin.filePath(name);
        if (!QFile::copy(QStringLiteral(DROVANE_TEST_DIR "/standins/") + name, target))
            return false;
        // A copied file takes over the source's permissions, which need not include the execute
        // bit.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner);
    }
    // The replacements share their names with the real tools, so the real paths and the bed's root
    // are recorded in files beside them.
    writeFile(m_bin.filePath(QStringLiteral(".root")), root().toUtf8());
    writeFile(m_bin.filePath(QStringLiteral(".fw_printenv")), fwPrintenv.toUtf8());
    writeFile(m_bin.filePath(QStringLiteral(".fw_setenv")), fwSetenv.toUtf8());

    writeFile(root() + QStringLiteral("/proc/cmdline"), m_options.cmdline.toUtf8() + '\n');
    // With replaced mounts the table is an ordinary file that later steps append to. With loop
    // mounts it links to the kernel's live table, which a bed must not write to; "self" then means
    // whichever process reads it.
    if (m_options.mounts == Mounts::StandIn) {
        writeFile(root() + QStringLiteral("/proc/self/mountinfo"),
                  "21 27 0:20 / /proc rw,relatime - proc proc rw\n");
    } else {
        QDir().mkpath(root() + QStringLiteral("/proc/self"));
        QFile::link(QStringLiteral("/proc/self/mountinfo"), root() + QStringLiteral("/proc/self/mountinfo"));
    }
    writeFile(root() + QStringLiteral("/etc/version"), m_options.runningVersion.toUtf8() + '\n');
    // Offset 0 and size 0x4000 (16384 bytes) must agree with the size given to uboot.env below.
    // Both configuration files name that one file, so a change made through either is visible
    // through the other.
    const QByteArray envConfig = root().toUtf8() + "/uboot.env 0x0000 0x4000\n";
    writeFile(root() + QStringLiteral("/etc/fw_env.config"), envConfig);
    writeFile(root() + QStringLiteral("/etc/fw_env_sd.config"), envConfig);
    QFile envFile(root() + QStringLiteral("/uboot.env"));
    if (!envFile.open(QIODevice::WriteOnly) || !envFile.resize(0x4000))
        return false;
    envFile.close();
    // QMap iterates in key order, so equal environments give equal text however they were filled
    // in, and the text can serve as cache key. The default options yield
    // "bootcount=0\nmmcpart=1\nupgrade_available=0\n".
    QByteArray defaults;
    for (auto it = m_options.env.cbegin(); it != m_options.env.cend(); ++it)
        defaults += it.key().toUtf8() + '=' + it.value().toUtf8() + '\n';
    // writeEnvironment() sets bootdelay=1 in any case, so this line adds nothing new to the
    // environment but keeps the defaults file from being empty.
    if (defaults.isEmpty())
        defaults = "bootdelay=1\n";
    static QMap<QByteArray, QString> environments;
    static QTemporaryDir environmentCache;
    if (environments.contains(defaults)) {
        // QFile::copy() refuses to overwrite, so the zero-filled file created above has to go
        // first.
        if (!QFile::remove(root() + QStringLiteral("/uboot.env"))
            || !QFile::copy(environments.value(defaults), root() + QStringLiteral("/uboot.env")))
            return false;
    } else if (!writeEnvironment(defaults)) {
        return false;
    }
    // Masters are named by the number of entries so far: "0", "1" and so on. If the copy fails
    // nothing is inserted, and the next bed with this environment simply runs fw_setenv again.
    const QString cached = environmentCache.filePath(QString::number(environments.size()));
    if (!environments.contains(defaults) && QFile::copy(root() + QStringLiteral("/uboot.env"), cached))
        environments.insert(defaults, cached);

    // Partition 3 gets neither a mount point nor an image.
    for (int partition : {1, 2, 4, 5, 6})
        QDir().mkpath(mountPoint(partition));
    // Only a null string leaves the file out. An empty but non-null string still writes a file,
    // holding a single newline.
    if (!m_options.modelNumber.isNull())
        writeFile(dataFolder() + QStringLiteral("/modelNumber.txt"), m_options.modelNumber.toUtf8() + '\n');
    QDir().mkpath(root() + QStringLiteral("/media/usbstorage"));

    // Without images, Options::mounted has no effect and the device files do not exist, but the
    // environment, version files and commands are ready for use.
    if (!m_options.images) {
        Platform::setRoot(root());
        Platform::setCommandDir(binDir());
        return true;
    }
    // Partitions 1 and 5 form set A, 2 and 6 set B. Set B carries version 0.9 and "old" texts, so
    // a test can tell from content alone which set it is looking at.
    const QMap<int, QMap<QString, QByteArray>> contents{
        {1, {{QStringLiteral("zImage"), "kernel of set A"}, {QStringLiteral("marker-A"), "A"}}},
        {2, {{QStringLiteral("zImage"), "old kernel of set B"}}},
        {5, {{QStringLiteral("etc/version"), m_options.runningVersion.toUtf8() + '\n'},
             {QStringLiteral("etc/marker"), "root of set A"}}},
        {6, {{QStringLiteral("etc/version"), "0.9\n"}, {QStringLiteral("etc/marker"), "old root of set B"}}}};
    for (auto it = contents.cbegin(); it != contents.cend(); ++it) {
        if (!makeImage(it.key(), typeOf(it.key()), it.value()))
            return false;
    }
    // The data partition bounds what an update archive may hold.
    if (!makeImage(4, QStringLiteral("ext4"), {}))
        return false;
    Platform::setRoot(root());
    Platform::setCommandDir(binDir());
    for (int partition : m_options.mounted) {
        // An empty partition is all zeros with no file system in it, so there is nothing to mount.
        if (m_options.emptyPartitions.contains(partition))
            continue;
        if (m_options.mounts == Mounts::Loop) {
            if (!mount(partition, typeOf(partition)))
                return false;
            continue;
        }
        // What the stand-in mount would unpack, written straight away.
        for (auto it = contents.value(partition).cbegin(); it != contents.value(partition).cend(); ++it)
            writeFile(mountPoint(partition) + QLatin1Char('/') + it.key(), it.value());
        // Formatting ext4 creates lost+found, so a folder posing as a mounted ext4 partition needs
        // it too.
        if (typeOf(partition) != QLatin1String("vfat"))
            QDir().mkpath(mountPoint(partition) + QStringLiteral("/lost+found"));
        QFile mountinfo(root() + QStringLiteral("/proc/self/mountinfo"));
        if (!mountinfo.open(QIODevice::Append))
            return false;
        // The mount point has to be the fifth field, since isMounted() compares that one.
        // Partition 2 yields "90 1 7:0 / <root>/run/media/mmcblk0p2 rw,relatime - vfat
        // <root>/dev/mmcblk0p2 rw".
        mountinfo.write(QStringLiteral("90 1 7:0 / %1 rw,relatime - %2 %3 rw\n")
                            .arg(mountPoint(partition), typeOf(partition), device(partition))
                            .toUtf8());
    }
    return true;
}

// At this point uboot.env is all zeros and has no valid checksum, so fw_setenv starts from the
// file given with -f and stores it together with bootdelay=1. The configuration file must already
// be in place.
bool DrovaneBed::writeEnvironment(const QByteArray& defaults)
{
    writeFile(m_work.filePath(QStringLiteral("defaults.txt")), defaults);
    int code = 0;
    QByteArray error;
    runTool(QStandardPaths::findExecutable(QStringLiteral("fw_setenv")),
            {QStringLiteral("-c"), root() + QStringLiteral("/etc/fw_env.config"), QStringLiteral("-f"),
             m_work.filePath(QStringLiteral("defaults.txt")), QStringLiteral("bootdelay"), QStringLiteral("1")},
            &code, &error);
    if (code != 0)
        m_error = QStringLiteral("environment not written: ") + QString::fromUtf8(error);
    return code == 0;
}

// Images are made once per test program and copied for each bed.
static QString cachedImage(const QString& key)
{
    // Created on the first call and removed when the program ends, so masters outlive the beds
    // that made them.
    static QTemporaryDir cache;
    return cache.filePath(key);
}

// Leaves the finished image at device(partition), either copied from the cache or newly made and
// then cached. Nothing here mounts anything, so it works without root.
bool DrovaneBed::makeImage(int partition, const QString& type, const QMap<QString, QByteArray>& files)
{
    const QString image = device(partition);
    QDir().mkpath(QFileInfo(image).absolutePath());
    // The key must cover everything the image depends on. The file list is not part of it, so
    // content may vary only with the partition and runningVersion; any new option that changes
    // content has to be added here. Partition 5 of a default bed gives "p5-ext4-0-1.0".
    const QString key = QStringLiteral("p%1-%2-%3-%4")
                            .arg(partition)
                            .arg(type)
                            .arg(m_options.emptyPartitions.contains(partition))
                            .arg(m_options.runningVersion);
    if (QFile::exists(cachedImage(key)))
        return QFile::copy(cachedImage(key), image);
    QFile file(image);
    // Resizing an empty file fills it with zeros: 1 MiB for FAT, 4 MiB for ext4.
    if (!file.open(QIODevice::WriteOnly) || !file.resize((type == QLatin1String("vfat") ? 1 : 4) * 1024 * 1024))
        return false;
    file.close();
    // Stops before formatting, so the zeros are the whole image. The key's third part keeps it
    // apart from the formatted one.
    if (m_options.emptyPartitions.contains(partition))
        return QFile::copy(image, cachedImage(key));
    const QString content = m_work.filePath(QStringLiteral("content-%1").arg(partition));
    QDir().mkpath(content);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeFile(content + QLatin1Char('/') + it.key(), it.value());
    int code = 0;
    QByteArray error;
    if (type == QLatin1String("vfat")) {
        runTool(QStringLiteral("mkfs.vfat"), {image}, &code, &error);
        // mcopy needs at least one source, so it is left out for an empty file list. It copies
        // only the top-level entries named here, and -s makes it descend into folders.
        if (code == 0 && !files.isEmpty()) {
            QStringList arguments{QStringLiteral("-s"), QStringLiteral("-i"), image};
            for (const QString& name : QDir(content).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                arguments << content + QLatin1Char('/') + name;
            arguments << QStringLiteral("::/");
            runTool(QStringLiteral("mcopy"), arguments, &code, &error);
        }
    } else {
        // The -d option fills the new file system from a folder, which saves mounting it; -F
        // accepts a regular file as the target.
        runTool(QStringLiteral("mke2fs"), {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-t"), type,
                                           QStringLiteral("-d"), content, image},
                &code, &error);
    }
    if (code != 0) {
        m_error = QStringLiteral("image %1: %2").arg(partition).arg(QString::fromUtf8(error));
        return false;
    }
    // Cached only after every tool has succeeded, so a broken image is never handed to a later
    // bed.
    return QFile::copy(image, cachedImage(key));
}

bool DrovaneBed::mount(int partition, const QString& type)
{
    // The replacement is called by its full path, because a bare name would find the system's
    // mount on PATH.
    const QString program = m_options.mounts == Mounts::StandIn ? m_bin.filePath(QStringLiteral("mount"))
                                                                : QStringLiteral("mount");
    int code = 0;
    QByteArray error;
    runTool(program, {QStringLiteral("-t"), type, device(partition), mountPoint(partition)}, &code, &error);
    if (code != 0)
        m_error = QStringLiteral("mount %1: %2").arg(partition).arg(QString::fromUtf8(error));
    // Mounting done by the bed itself must not show up in calls("mount"), which is for the code
    // under test.
    clearCalls(QStringLiteral("mount"));
    return code == 0;
}

// Reads the bed's own mount table, so the same check serves both mount modes.
bool DrovaneBed::isMounted(int partition) const
{
    QFile file(root() + QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The kernel lists resolved paths, so a temporary folder reached through a symbolic link would
    // not match without this.
    const QByteArray wanted = QFileInfo(mountPoint(partition)).canonicalFilePath().toUtf8();
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // Counting from zero, field 4 is the mount point: "21 27 0:20 / /proc rw,relatime" gives
        // "/proc". The size check also skips the empty piece after the final newline.
        if (fields.size() > 4 && fields.at(4) == wanted)
            return true;
    }
    return false;
}

// Unlike mount(), this leaves the call record alone, so a test that counts umount calls should use
// clearCalls() afterwards.
bool DrovaneBed::unmount(int partition)
{
    const QString program = m_options.mounts == Mounts::StandIn ? m_bin.filePath(QStringLiteral("umount"))
                                                                : QStringLiteral("umount");
    int code = 0;
    runTool(program, {mountPoint(partition)}, &code);
    return code == 0;
}

// Reads from the image without mounting it, through mtools for FAT and debugfs for ext4. Give the
// path without a leading slash, such as "etc/version". The exit code is not passed on, so a
// missing file cannot be told from an empty one.
QByteArray DrovaneBed::imageFile(int partition, const QString& path) const
{
    if (typeOf(partition) == QLatin1String("vfat"))
        return runTool(QStringLiteral("mtype"), {QStringLiteral("-i"), device(partition), QStringLiteral("::/") + path});
    return runTool(QStringLiteral("debugfs"), {QStringLiteral("-R"), QStringLiteral("cat /") + path, device(partition)});
}

QByteArray DrovaneBed::imageBytes(int partition) const
{
    QFile file(device(partition));
    // An image that cannot be opened gives an empty array, so when comparing two results check
    // that they are not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A command without a record file gives an empty list, the same as one whose record has been
// cleared.
QStringList DrovaneBed::calls(const QString& command) const
{
    QFile file(m_bin.filePath(command + QStringLiteral(".calls")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void DrovaneBed::clearCalls(const QString& command) const
{
    QFile::remove(m_bin.filePath(command + QStringLiteral(".calls")));
}

// The flag is the file's existence: switching it off removes the file, and doing so twice is
// harmless.
void DrovaneBed::setFlag(const QString& name, bool on) const
{
    if (on)
        writeFile(m_bin.filePath(name), "1");
    else
        QFile::remove(m_bin.filePath(name));
}

// Pass a real QByteArray. A bare string literal converts to bool before it converts to QByteArray
// and would pick the overload above.
void DrovaneBed::setFlag(const QString& name, const QByteArray& content) const
{
    writeFile(m_bin.filePath(name), content);
}

// Uses the installed fw_printenv rather than the recording one in m_bin, so a test's own look at
// the environment does not appear in calls().
QString DrovaneBed::env(const QString& name) const
{
    const QByteArray out = runTool(QStandardPaths::findExecutable(QStringLiteral("fw_printenv")),
                                   {QStringLiteral("-c"), root() + QStringLiteral("/etc/fw_env.config"), name});
    const int equals = out.indexOf('=');
    // Cuts at the first equals sign, so a value may contain more of them: "a=b=c" gives "b=c". The
    // "<unset>" marker keeps a missing variable apart from one that is set but empty.
    return equals < 0 ? QStringLiteral("<unset>") : QString::fromUtf8(out.mid(equals + 1)).trimmed();
}

bool DrovaneBed::setEnv(const QString& name, const QString& value) const
{
    int code = 0;
    runTool(QStandardPaths::findExecutable(QStringLiteral("fw_setenv")),
            {QStringLiteral("-c"), root() + QStringLiteral("/etc/fw_env.config"), name, value}, &code);
    return code == 0;
}

// Calling it again for the same name is harmless, since mkpath() accepts existing folders. The two
// methods below rely on that to return paths whose folders exist.
QString DrovaneBed::stick(const QString& name) const
{
    const QString folder = root() + QStringLiteral("/media/usbstorage/") + name;
    QDir().mkpath(folder + QStringLiteral("/vastrel/firmware"));
    QDir().mkpath(folder + QStringLiteral("/vastrel/package"));
    return folder;
}

QString DrovaneBed::firmwareOnStick(const QString& stickName) const
{
    // Only the folder is created; the archive itself is for the test to put there, for instance
    // with tarUp().
    return stick(stickName) + QStringLiteral("/vastrel/firmware/vastrel-firmware-imx6sxsabresd.tar");
}

QString DrovaneBed::packageFolderOnStick(const QString& stickName) const
{
    return stick(stickName) + QStringLiteral("/vastrel/package/");
}

// Writes the signature next to the file, so "version.txt" gets "version.txt.sig". Sign after the
// last change to the content, as a later edit no longer matches. Other digest options produce a
// signature made with a different hash.
bool DrovaneBed::sign(const QString& file, const QStringList& digestOptions)
{
    int code = 0;
    runTool(QStringLiteral("openssl"),
            QStringList{QStringLiteral("dgst")} + digestOptions
                + QStringList{QStringLiteral("-sign"), QStringLiteral(DROVANE_TEST_DIR "/keys/development-private.pem"),
                              QStringLiteral("-out"), file + QStringLiteral(".sig"), file},
            &code);
    return code == 0;
}

QString DrovaneBed::scratch(const QString& name) const
{
    // One counter serves all names, so asking for "package" and then "payload" gives "package-0"
    // and "payload-1", and no folder is handed out twice. The cast lets this const method advance
    // it.
    const QString folder =
        QStringLiteral("%1/%2-%3").arg(m_work.path(), name).arg(const_cast<DrovaneBed*>(this)->m_scratchCount++);
    QDir().mkpath(folder);
    return folder;
}

namespace {

// Stops at the first failure and leaves what it has copied so far. The target should be fresh,
// since QFile::copy() does not overwrite, and hidden entries are not listed and so not copied.
bool copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

QString DrovaneBed::firmwareFolder(const QString& version, const QString& rules)
{
    // Signed once per test program; each test gets its own copy to spoil.
    static QMap<QString, QString> made;
    // Both inputs end up in signed files, so each pair needs a master of its own.
    const QString key = version + QLatin1Char('\n') + rules;
    if (made.contains(key)) {
        const QString copy = scratch(QStringLiteral("firmware"));
        return copyFolder(made.value(key), copy) ? copy : QString();
    }
    static QTemporaryDir templates;
    const QString folder = templates.filePath(QString::number(made.size()));
    QDir().mkpath(folder);
    made.insert(key, folder);
    // The root tree sits beside the master folder, not inside it, so it is neither signed nor
    // copied along with the archive members.
    const QString rootFs = templates.filePath(QStringLiteral("rootfs-") + QString::number(made.size()));
    writeFile(rootFs + QStringLiteral("/etc/version"), version.toUtf8() + '\n');
    writeFile(rootFs + QStringLiteral("/etc/marker"), "new root");
    writeFile(rootFs + QStringLiteral("/usr/bin/tool"), randomBytes(100 * 1024));
    int code = 0;
    runTool(QStringLiteral("tar"), {QStringLiteral("-cjf"), folder + QStringLiteral("/vastrel-image-imx6sxsabresd.tar.bz2"),
                                    QStringLiteral("-C"), rootFs, QStringLiteral(".")},
            &code);
    writeFile(folder + QStringLiteral("/version.txt"), version.toUtf8() + '\n');
    writeFile(folder + QStringLiteral("/compatibility_rules.txt"), rules.toUtf8());
    writeFile(folder + QStringLiteral("/zImage"), randomBytes(64 * 1024));
    writeFile(folder + QStringLiteral("/imx6sx-vastrel.dtb"), randomBytes(3000));
    writeFile(folder + QStringLiteral("/imx6sx-vastrel-evt.dtb"), randomBytes(3100));
    // The list is taken before the loop starts, so the .sig files written during it are not signed
    // in turn. Six files thus become twelve, and every one of them has to be written before this
    // point.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        sign(folder + QLatin1Char('/') + name);
    if (code != 0)
        return QString();
    const QString copy = scratch(QStringLiteral("firmware"));
    return copyFolder(folder, copy) ? copy : QString();
}

// Built afresh on each call, unlike the firmware folder, because the scripts and names differ from
// test to test. An empty result means the payload could not be packed.
QString DrovaneBed::packageFolder(const QString& name, const QString& version, const QString& preinstall,
                                  const QString& postinstall, const QString& payloadName)
{
    const QString folder = scratch(QStringLiteral("package"));
    const QString payload = scratch(QStringLiteral("payload"));
    writeFile(payload + QStringLiteral("/opt/drovane/packages/") + name + QStringLiteral("/version.txt"),
              version.toUtf8() + '\n');
    writeFile(payload + QStringLiteral("/usr/share/") + name + QStringLiteral("/data"), "data of " + name.toUtf8());
    int code = 0;
    // Naming opt and usr gives members such as "opt/drovane/...", without the "./" prefix that
    // packing "." would produce.
    runTool(QStringLiteral("tar"),
            {QStringLiteral("-czf"), folder + QLatin1Char('/') + payloadName, QStringLiteral("-C"), payload,
             QStringLiteral("opt"), QStringLiteral("usr")},
            &code);
    writeFile(folder + QStringLiteral("/version.txt"), version.toUtf8() + '\n');
    // This pattern fits the default model number "Q9-1011-EL"; a test with another model has to
    // rewrite the file and sign it again.
    writeFile(folder + QStringLiteral("/compatibility_rules.txt"), "Q9-1011-.*\n");
    writeFile(folder + QStringLiteral("/preinstall.sh"), preinstall.toUtf8());
    writeFile(folder + QStringLiteral("/postinstall.sh"), postinstall.toUtf8());
    for (const QString& file : QDir(folder).entryList(QDir::Files))
        sign(folder + QLatin1Char('/') + file);
    return code == 0 ? folder : QString();
}

// Given members are passed to tar in the caller's order, which lets a test decide how the archive
// is laid out.
bool DrovaneBed::tarUp(const QString& folder, const QString& archive, QStringList members)
{
    // Without a list, the entries are named one by one, so they carry no "./" prefix. QDir::System
    // adds special files and broken links, while hidden entries stay out. An empty folder leaves
    // no members, and GNU tar then refuses to create the archive.
    if (members.isEmpty())
        members = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    QDir().mkpath(QFileInfo(archive).absolutePath());
    int code = 0;
    runTool(QStringLiteral("tar"), QStringList{QStringLiteral("-cf"), archive, QStringLiteral("-C"), folder} + members,
            &code);
    return code == 0;
}

// Every replace() below swaps a range for one of equal length, which keeps the header at exactly
// 512 bytes and each field at its fixed offset.
QByteArray DrovaneBed::tarHeader(const QByteArray& name, char type, const QByteArray& sizeField)
{
    QByteArray header(512, '\0');
    header.replace(0, qMin(name.size(), 100), name.left(100));
    header.replace(100, 8, QByteArray("0000644\0", 8));
    header.replace(108, 8, QByteArray("0000000\0", 8));
    header.replace(116, 8, QByteArray("0000000\0", 8));
    // Pads or cuts to 12 bytes, so eleven octal digits gain a closing NUL and a 12-byte base-256
    // field passes unchanged.
    header.replace(124, 12, sizeField.leftJustified(12, '\0', true));
    // A fixed modification time makes equal arguments give identical bytes.
    header.replace(136, 12, QByteArray("14000000000\0", 12));
    header[156] = type;
    // The literal is split on purpose: written together, "\000" would be read as a single octal
    // escape and the version digits would be lost.
    header.replace(257, 8, QByteArray("ustar\0" "00", 8));
    // The checksum is defined over the header with its own field full of spaces, so this comes
    // after all other fields and before the sum.
    header.replace(148, 8, QByteArray(8, ' '));
    unsigned sum = 0;
    // Bytes count as unsigned. With a signed char the base-256 marker 0x80 would subtract 128
    // instead of adding it.
    for (char byte : header)
        sum += uchar(byte);
    // The largest possible sum, 512 * 255 = 130560, is below 8^6 = 262144, so six octal digits
    // always suffice. A NUL and a space complete the field.
    header.replace(148, 8, QByteArray::number(sum, 8).rightJustified(6, '0') + QByteArray("\0 ", 2));
    return header;
}

// Joins separately compressed pieces, which works because bzip2 decompresses concatenated streams
// into one output. Only a single 10 MiB block of zeros is ever compressed, however large the
// expanded size.
bool DrovaneBed::writeBzip2Bomb(const QString& path, qint64 expandedBytes)
{
    QTemporaryDir dir;
    const QString header = dir.filePath(QStringLiteral("header"));
    const QString zeros = dir.filePath(QStringLiteral("zeros"));
    const qint64 chunk = 10 * 1024 * 1024;
    // Rounds down to whole 10 MiB blocks, with at least one: 25 MiB asked for gives 2 blocks, or
    // 20 MiB. The header must state this rounded size to match the data that follows.
    const qint64 chunks = qMax<qint64>(1, expandedBytes / chunk);
    const qint64 size = chunks * chunk;
    QByteArray sizeField = QByteArray::number(size, 8).rightJustified(11, '0');
    // Eleven octal digits reach 8^11 - 1, one byte short of 8 GiB. For 10 GiB, which is
    // 0x280000000, the loop puts 0x02 at index 7 and 0x80 at index 8.
    if (sizeField.size() > 11) {
        // Past the octal field: base-256, big-endian after the marker byte.
        sizeField = QByteArray(12, '\0');
        sizeField[0] = '\x80';
        for (int i = 0; i < 8; ++i)
            sizeField[11 - i] = char((size >> (8 * i)) & 0xff);
    }
    if (!writeFile(header, tarHeader("big", '0', sizeField)))
        return false;
    QFile zeroFile(zeros);
    if (!zeroFile.open(QIODevice::WriteOnly) || !zeroFile.resize(chunk))
        return false;
    zeroFile.close();
    int code = 0;
    // bzip2 replaces each file with one ending in .bz2, which is why those names are opened next.
    for (const QString& file : {header, zeros}) {
        runTool(QStringLiteral("bzip2"), {QStringLiteral("-9"), file}, &code);
        if (code != 0)
            return false;
    }
    QFile head(header + QStringLiteral(".bz2"));
    QFile body(zeros + QStringLiteral(".bz2"));
    if (!head.open(QIODevice::ReadOnly) || !body.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = head.readAll();
    const QByteArray stream = body.readAll();
    for (qint64 i = 0; i < chunks; ++i)
        bytes += stream;
    return writeFile(path, bytes);
}

// Also replaces a command that build() installed, such as reboot. The old file is removed first,
// so the new one starts with fresh permissions and then gains the execute bit.
bool DrovaneBed::standIn(const QString& name, const QByteArray& script) const
{
    const QString path = m_bin.filePath(name);
    QFile::remove(path);
    if (!writeFile(path, script))
        return false;
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}
