#include "core/SettingsUpdater.h"

#include "core/SettingsFromFilesystem.h"
#include "core/SettingsInterface.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
const QString updateFolder = QStringLiteral("upd/settings");
}

SettingsUpdater::SettingsUpdater(SettingsInterface& settings)
    : m_settings(settings)
{
}

bool SettingsUpdater::isUpdateAvailable()
{
    return QFileInfo(updateFolder).isDir();
}

bool SettingsUpdater::processUpdate()
{
    bool ok = false;
    {
        const SettingsFromFilesystem update(updateFolder);
        ok = m_settings.setFrom(update) && m_settings.save();
    }
    ok = ok && QDir(updateFolder).removeRecursively();
    if (!ok)
        qWarning("error updateing settings");
    return ok;
}
