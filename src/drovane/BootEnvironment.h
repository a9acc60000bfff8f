#pragma once

// The boot loader's variables, read and written with the U-Boot environment
// tools, and the switch to the other partition set.

#include <QPair>
#include <QString>
#include <QVector>

// The variable's value, or "Undefined" when the tools fail or print no "=".
QString getBootEnv(const QString& name);
void setBootEnv(const QString& name, const QString& value);
// Writes all variables in one call and reads each back; true only when every
// variable then holds its value.
bool setBootEnvs(const QVector<QPair<QString, QString>>& variables);

// Confirms the running set: "upgrade_available" becomes "0" unless it is.
void clearUpgradeAvailable();
// "upgrade_available" 1 and "bootcount" 0 together, after flushing every write.
bool setUpgradeAvailable();
// Points the boot loader at the other set and reboots; false when the running
// set is unknown, the variables did not take (then no reboot) or the reboot
// command failed.
bool switchPartitionSet(int rebootLimitMs = 30000);
// Points the boot loader back at the running set, confirmed ("upgrade_available"
// 0, "bootcount" 0): what a later power cycle boots is what runs now.
bool restoreRunningSet();
// True when the reboot command accepted the request; one still running after
// the limit is ended and has failed.
bool rebootSystem(int limitMs = 30000);
