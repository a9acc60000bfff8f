#pragma once

// The A/B partition sets of the boot device: names of the inactive set's
// partitions and mount points, preparing and formatting them, their size.
// Every path returned is a local path (board path through the platform seam).

#include <QString>

// Mount point of the inactive set's kernel partition.
QString altBootMountPath();
// Mount point of the inactive set's root file system.
QString altRootfsMountPath();
// Device of the inactive set's root file system.
QString altRootfsDevice();
// The updaters' work folder on the data partition.
QString dataFirmwareDir();
// The data partition's mount point.
QString dataMountPath();
// "/dev/mmcblk0p" on eMMC, "/dev/mmcblk2p" otherwise, followed by the number; a board path.
QString bootDevicePartition(int number);
// "/run/media/mmcblk0p" or "/run/media/mmcblk2p", followed by the number; a board path.
QString bootDeviceMountPoint(int number);

// Mounts the device at the mount point unless something is mounted there.
// Unless forced, a device that already holds a file system is only mounted;
// forced, it is always formatted first. Every command's status counts.
bool formatAndMount(const QString& device, const QString& mountPoint, const QString& type, bool force);

// Unmounts the mount point when something is mounted there; true when nothing is left mounted.
bool unmountIfMounted(const QString& mountPoint, QString* error = nullptr);

// True when the device begins with an ext2/3/4 or FAT file system.
bool holdsFileSystem(const QString& device);

// Size in bytes of the data partition, which holds the updaters' work
// folders, read from its device; -1 when it cannot be read.
qint64 dataPartitionBytes();

// Size in bytes as decimal text, or empty on any failure.
QString partitionSize(const QString& device, int timeoutMs = 30000);
