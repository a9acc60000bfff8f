/*
 * Serves a copy of the user cleaning programs to QML views by role name, with one selected row
 * kept beside the list, so that a selection refreshes two rows at most while a new list resets the
 * whole model.
 */
#include "cleaning/UserCleaningProfileModel.h"

UserCleaningProfileModel::UserCleaningProfileModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int UserCleaningProfileModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_profiles.size();
}

QVariant UserCleaningProfileModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_profiles.size())
        return QVariant();
    const UserCleaningProfile& profile = m_profiles.at(index.row());
    switch (role) {
    case NameRole:
        return profile.getName();
    case TimeInSecondsRole:
        return profile.getDuration();
    case IsSelectedRole:
        return index.row() == m_selected;
    case ImageRole:
        return QStringLiteral("qrc:/%1").arg(profile.getImageId());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> UserCleaningProfileModel::roleNames() const
{
    return {{NameRole, "name"}, {TimeInSecondsRole, "timeInSeconds"}, {IsSelectedRole, "isSelected"},
            {ImageRole, "image"}};
}

void UserCleaningProfileModel::rowChanged(int row)
{
    if (row < 0 || row >= m_profiles.size())
        return;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {IsSelectedRole});
}

void UserCleaningProfileModel::selectItem(int index)
{
    if (index == m_selected)
        return;
    const int previous = m_selected;
    // Stored before the rows are announced, because views answer dataChanged by reading
    // IsSelectedRole, which compares with m_selected. An old or new row outside the list, such as
    // -1, is dropped by rowChanged.
    m_selected = index;
    rowChanged(previous);
    rowChanged(index);
    emit selectedIndexChanged();
}

void UserCleaningProfileModel::setProfiles(const QList<UserCleaningProfile>& profiles)
{
    beginResetModel();
    m_profiles = profiles;
    // Row numbers of the old list mean nothing in the new one.
    m_selected = -1;
    endResetModel();
    emit selectedIndexChanged();
}
