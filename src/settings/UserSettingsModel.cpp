/*
 * Offers a list of shared settings to QML, one row per setting and one role per property. Nothing
 * is cached: data() asks the setting each time, and setValue() and reset() change the setting and
 * then emit dataChanged so that views read it again. Reading a value, writing it and resetting it
 * pass through guarded(), which turns an exception into an invalid QVariant.
 */
#include "settings/UserSettingsModel.h"

#include <cstdio>
#include <exception>

namespace {

// A back end that fails (a wrong table entry) must not take the page down.
template <typename Call>
QVariant guarded(const UserSetting& setting, Call&& call)
{
    try {
        // The result of the call must convert to QVariant. Exceptions not derived from
        // std::exception still pass through.
        return call();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "setting %s: %s\n", qPrintable(setting.getDisplayName()), e.what());
        return QVariant();
    }
}

} // namespace

UserSettingsModel::UserSettingsModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void UserSettingsModel::setSettings(std::initializer_list<std::shared_ptr<UserSetting>> settings)
{
    // The explicit QList selects the other overload; handing on the initializer list itself would
    // call this function again without end.
    setSettings(QList<std::shared_ptr<UserSetting>>(settings));
}

void UserSettingsModel::setSettings(const QList<std::shared_ptr<UserSetting>>& settings)
{
    beginResetModel();
    // The shared pointers keep the settings alive while they are rows, so a raw pointer from
    // getSetting() should not be kept across a setSettings() or clear().
    m_settings = settings;
    endResetModel();
}

void UserSettingsModel::clear()
{
    beginResetModel();
    m_settings.clear();
    endResetModel();
}

UserSetting* UserSettingsModel::getSetting(int row) const
{
    if (row < 0 || row >= m_settings.size())
        return nullptr;
    return m_settings.at(row).get();
}

int UserSettingsModel::rowCount(const QModelIndex& parent) const
{
    // A list: its rows have no children of their own.
    if (parent.isValid())
        return 0;
    return m_settings.size();
}

QVariant UserSettingsModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, which getSetting() answers with null.
    const UserSetting* setting = getSetting(index.row());
    if (!setting)
        return QVariant();
    switch (role) {
    case TypeRole:
        return QVariant(static_cast<int>(setting->getType()));
    case LabelRole:
        return QVariant(setting->getDisplayName());
    case ValueRole:
        return guarded(*setting, [setting] { return setting->getValue(); });
    case MinValueRole:
        return setting->getMinValue();
    case MaxValueRole:
        return setting->getMaxValue();
    case DefaultValueRole:
        return setting->getDefaultValue();
    case SelectionValuesRole:
        return QVariant(QVariantList(setting->getSelection()));
    case WriteableRole:
        return setting->getPermission();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> UserSettingsModel::roleNames() const
{
    return {
        {TypeRole, "type"},
        {LabelRole, "label"},
        {ValueRole, "value"},
        {MinValueRole, "minValue"},
        {MaxValueRole, "maxValue"},
        {DefaultValueRole, "defaultValue"},
        {SelectionValuesRole, "selectionValues"},
        {WriteableRole, "writeable"},
    };
}

bool UserSettingsModel::setValue(int row, const QVariant& value)
{
    UserSetting* setting = getSetting(row);
    if (!setting)
        return true;
    const QVariant taken = guarded(*setting, [setting, &value] { return QVariant(setting->setValue(value)); });
    const QModelIndex at = index(row, 0);
    // The empty role list means that every role may have changed, so an editor still showing a
    // refused or clamped input reads the stored value again.
    emit dataChanged(at, at, {});
    // An invalid result means the call threw, and that counts as true; false comes back only when
    // the setting itself returned false.
    return !taken.isValid() || taken.toBool();
}

void UserSettingsModel::reset(int row)
{
    UserSetting* setting = getSetting(row);
    if (!setting)
        return;
    // The empty QVariant is there only because guarded() needs a result. It is ignored, so the
    // change is announced even after a failed reset.
    guarded(*setting, [setting] {
        setting->resetToDefault();
        return QVariant();
    });
    const QModelIndex at = index(row, 0);
    emit dataChanged(at, at, {});
}
