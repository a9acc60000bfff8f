#pragma once

// A stand-in board root for the update service: the boot device's partitions
// as image files behind "/dev/mmcblk0pN" (or "mmcblk2pN"), their mount points,
// the real fw_printenv/fw_setenv on a file-backed environment, a recording
// reboot, USB sticks, and signed firmware and package archives. Partitions are
// mounted by the stand-in mount and umount (image content unpacked into and
// packed back from the folder), or, where loop devices work, by the real ones.

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class DrovaneBed
{
public:
    enum class Mounts { StandIn, Loop };

    struct Options
    {
        int bootDev = 0; // 0 eMMC, 1 SD card
        QString cmdline = QStringLiteral("console=ttymxc0,115200 root=/dev/mmcblk0p5 rootwait rw");
        QMap<QString, QString> env{{QStringLiteral("mmcpart"), QStringLiteral("1")},
                                   {QStringLiteral("upgrade_available"), QStringLiteral("0")},
                                   {QStringLiteral("bootcount"), QStringLiteral("0")}};
        Mounts mounts = Mounts::StandIn;
        QSet<int> emptyPartitions;     // zero-filled instead of formatted
        QSet<int> mounted{2, 6};       // mounted at their mount points at the start
        QString modelNumber = QStringLiteral("Q9-1011-EL");
        QString runningVersion = QStringLiteral("1.0");
        bool images = true;            // without: no partitions at all, for tests of states alone
    };

    DrovaneBed();
    explicit DrovaneBed(const Options& options);
    ~DrovaneBed();
    DrovaneBed(const DrovaneBed&) = delete;
    DrovaneBed& operator=(const DrovaneBed&) = delete;

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // Empty when loop mounts work here; else why not.
    static QString loopUnavailableReason();

    QString root() const { return m_root.path(); }
    QString binDir() const { return m_bin.path(); }
    QString device(int partition) const;
    QString mountPoint(int partition) const;
    QString dataFolder() const { return mountPoint(4); }

    // Lines recorded by a stand-in (mount, umount, fw_printenv, fw_setenv, reboot).
    QStringList calls(const QString& command) const;
    void clearCalls(const QString& command) const;
    void setFlag(const QString& name, bool on) const;
    // A flag file with content, for stand-ins that read it (reboot.fail: how many calls fail).
    void setFlag(const QString& name, const QByteArray& content) const;
    bool isMounted(int partition) const;
    // Unmounts with the stand-in or the real umount, so the image holds the content.
    bool unmount(int partition);
    // A file inside an unmounted partition's image ("" when missing).
    QByteArray imageFile(int partition, const QString& path) const;
    QByteArray imageBytes(int partition) const;

    QString env(const QString& name) const;
    bool setEnv(const QString& name, const QString& value) const;

    // "/media/usbstorage/<name>/vastrel/..." folders; returns the stick folder.
    QString stick(const QString& name) const;
    QString firmwareOnStick(const QString& stickName) const;
    QString packageFolderOnStick(const QString& stickName) const;

    // Signing with the development key's private half.
    static bool sign(const QString& file, const QStringList& digestOptions = {QStringLiteral("-sha256")});
    // A folder with the twelve signed files of a firmware archive.
    QString firmwareFolder(const QString& version = QStringLiteral("2.0"),
                           const QString& rules = QStringLiteral("Q9-.*\n"));
    // A folder with the ten signed files of a package whose payload installs
    // opt/drovane/packages/<name>/version.txt and usr/share/<name>/data.
    QString packageFolder(const QString& name, const QString& version, const QString& preinstall,
                          const QString& postinstall, const QString& payloadName = QStringLiteral("data.tar.gz"));
    // tar of the given members of the folder (all its entries when empty).
    static bool tarUp(const QString& folder, const QString& archive, QStringList members = {});
    // One 512-byte ustar header with a valid checksum and the size field as
    // given (12 bytes, octal digits or base-256), for archives no tar writes.
    static QByteArray tarHeader(const QByteArray& name, char type, const QByteArray& sizeField);
    // A bzip2 file of a few kilobytes that expands to a tar archive of one
    // member of the given size (zeros), in concatenated bzip2 streams.
    static bool writeBzip2Bomb(const QString& path, qint64 expandedBytes);
    // An executable stand-in for a board command, in the command folder.
    bool standIn(const QString& name, const QByteArray& script) const;
    QString scratch(const QString& name) const; // a fresh folder for a test's files

    static QByteArray runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr,
                              QByteArray* standardError = nullptr);

private:
    bool build();
    bool writeEnvironment(const QByteArray& defaults);
    bool makeImage(int partition, const QString& type, const QMap<QString, QByteArray>& files);
    bool mount(int partition, const QString& type);

    Options m_options;
    QTemporaryDir m_root;
    QTemporaryDir m_bin;
    QTemporaryDir m_work;
    QString m_error;
    int m_scratchCount = 0;
};
