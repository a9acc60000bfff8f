#include "core/SettingsUpdater.h"

#include "core/SettingsFromFilesystem.h"
#include "core/SettingsInterface.h"
#include "core/UpdateFolder.h"

#include <QDebug>

namespace {
const QString updateFolder = QStringLiteral("upd/settings");
}

SettingsUpdater::SettingsUpdater(SettingsInterface& settings)
    : m_settings(settings)
{
}

bool SettingsUpdater::isUpdateAvailable()
{
    // A link there is refused by processUpdate(), and left alone.
    const UpdateFolder folder(updateFolder);
    return folder.hasUpdate() || folder.isLink();
}

bool SettingsUpdater::processUpdate()
{
    const UpdateFolder folder(updateFolder);
    bool ok = false;
    if (folder.isLink()) {
        qWarning("settings update refused: %s is a link", qPrintable(updateFolder));
    } else {
        const std::unique_ptr<SettingsFromFilesystem> update = folder.read();
        ok = m_settings.setFrom(*update) && m_settings.save();
    }
    // Only the update's own files go, and only once they are stored.
    ok = ok && folder.remove();
    if (!ok)
        qWarning("error updateing settings");
    return ok;
}
