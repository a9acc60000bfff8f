#pragma once

// Applies a configuration update left in the folder "upd/reg" (groups
// "config" and "tunable") to the manager's held configuration and tunables.

#include "core/UpdateItem.h"

#include <QList>
#include <QString>
#include <QVariant>

class OvenConfigManager;

class ConfigUpdater : public UpdateItem
{
public:
    explicit ConfigUpdater(OvenConfigManager* manager);

    // False for a link in its place: that is refused and left alone.
    bool isUpdateAvailable() override;
    // Applies every acceptable entry in memory. The folder stays: the manager
    // removes it with removeUpdate() once the board holds the values. False
    // when applying stopped on an exception.
    bool processUpdate() override;
    bool removeUpdate();

    // One entry each; false when the entry was skipped (reported on standard
    // error) and nothing changed.
    bool setConfigValue(const QString& key, const QVariant& value);
    bool setTunable(const QString& name, const QVariant& value);

    // What the last processUpdate() changed: configuration word indexes and
    // tunable register indexes whose board values confirm the update.
    QList<unsigned> touchedConfigWords() const { return m_configWords; }
    QList<int> touchedTunableRegisters() const { return m_tunableRegisters; }

private:
    OvenConfigManager* m_manager;
    QList<unsigned> m_configWords;
    QList<int> m_tunableRegisters;
    bool m_linkReported = false;
};
