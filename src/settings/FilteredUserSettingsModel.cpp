/*
 * Creates a settings model with its access filter, both owned by this object, and forwards
 * clearing and the security level.
 */
#include "settings/FilteredUserSettingsModel.h"

#include "settings/UserSettingAccessFilter.h"
#include "settings/UserSettingsModel.h"

// The header declares the model first, so it exists when the filter takes it.
FilteredUserSettingsModel::FilteredUserSettingsModel(QObject* parent)
    : QObject(parent)
    , m_model(new UserSettingsModel(this))
    , m_filter(new UserSettingAccessFilter(m_model, this))
{
}

void FilteredUserSettingsModel::clear()
{
    m_model->clear();
    m_filter->invalidate();
}

void FilteredUserSettingsModel::setSecurityLevel(int level)
{
    m_filter->setSecurityLevel(level);
}
