#pragma once

// The user cleaning programs as a QML list, with one selected row.

#include "cleaning/UserCleaningProfile.h"

#include <QAbstractListModel>
#include <QList>

class UserCleaningProfileModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY selectedIndexChanged)

public:
    enum Role { NameRole = 256, TimeInSecondsRole = 257, IsSelectedRole = 258, ImageRole = 259 };

    explicit UserCleaningProfileModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The caller guarantees the row.
    const UserCleaningProfile& get(int row) const { return m_profiles.at(row); }
    int getSelectedProfile() const { return m_selected; }
    // Sets the row without telling the views (the controller's -2 after a
    // deletion: nothing is selected until the new list arrives).
    void setSelectedProfile(int row) { m_selected = row; }
    bool isSelected() const { return m_selected >= 0 && m_selected < m_profiles.size(); }

    Q_INVOKABLE void selectItem(int index);
    void setProfiles(const QList<UserCleaningProfile>& profiles);

signals:
    void selectedIndexChanged();

private:
    void rowChanged(int row);

    QList<UserCleaningProfile> m_profiles;
    int m_selected = -1;
};
