/*
 * Filters the settings by visibility and access level, and routes edits back to the model. The
 * page emits settingChanged or settingReset on this object, which is connected to its own signals;
 * editableRow then translates the filtered row and checks the permission. That permission was left
 * in the setting by filterAcceptsRow, so filtering has to come before editing.
 */
#include "settings/UserSettingAccessFilter.h"

#include "settings/UserSettingsModel.h"

#include <cstdio>

UserSettingAccessFilter::UserSettingAccessFilter(UserSettingsModel* model, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_model(model)
{
    setSourceModel(model);
    connect(this, &UserSettingAccessFilter::settingChanged, this, &UserSettingAccessFilter::change);
    connect(this, &UserSettingAccessFilter::settingReset, this, &UserSettingAccessFilter::reset);
    // Connected after setSourceModel, so the proxy handles the reset first and hasContent is read
    // from the new rows.
    connect(model, &QAbstractItemModel::modelReset, this, &UserSettingAccessFilter::changed);
}

bool UserSettingAccessFilter::hasContent() const
{
    return rowCount() > 0;
}

void UserSettingAccessFilter::setSecurityLevel(int level)
{
    if (level == m_securityLevel)
        return;
    m_securityLevel = level;
    invalidateFilter();
    emit changed();
}

int UserSettingAccessFilter::getRealIndex(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    // If model row 1 of four is hidden, filtered row 1 maps to model row 2.
    const QModelIndex source = mapToSource(index(row, 0));
    return source.isValid() ? source.row() : -1;
}

bool UserSettingAccessFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    UserSetting* setting = m_model->getSetting(sourceRow);
    if (!setting || !setting->isVisible())
        return false;
    // Not a pure test: it also stores the permission for this level in the setting, which
    // editableRow reads later.
    return setting->applyAccess(m_securityLevel);
}

int UserSettingAccessFilter::editableRow(int index, const char* edit) const
{
    const int row = getRealIndex(index);
    const UserSetting* setting = m_model->getSetting(row);
    if (!setting)
        return -1;
    // The page offers no editor on a read-only row; a request for one anyway
    // changes nothing.
    if (!setting->getPermission().toBool()) {
        std::fprintf(stderr, "setting %s is read-only at this level, not %s\n",
                     qPrintable(setting->getDisplayName()), edit);
        return -1;
    }
    return row;
}

void UserSettingAccessFilter::change(int index, const QVariant& value)
{
    const int row = editableRow(index, "changed");
    // The refusal carries the page's own row, not the model's. A read-only row sends no signal.
    if (row >= 0 && !m_model->setValue(row, value))
        emit settingRefused(index);
}

void UserSettingAccessFilter::reset(int index)
{
    const int row = editableRow(index, "reset");
    if (row >= 0)
        m_model->reset(row);
}
