#pragma once

// The rows of one settings page, in table order, as a list model for QML.
// Values are read from the settings' back ends on every call.

#include "settings/UserSetting.h"

#include <QAbstractListModel>
#include <QList>

#include <initializer_list>
#include <memory>

class UserSettingsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        TypeRole = Qt::UserRole, // 256
        LabelRole,
        ValueRole,
        MinValueRole,
        MaxValueRole,
        DefaultValueRole,
        SelectionValuesRole,
        WriteableRole
    };

    explicit UserSettingsModel(QObject* parent = nullptr);

    // Replaces the rows in one model reset.
    void setSettings(std::initializer_list<std::shared_ptr<UserSetting>> settings);
    void setSettings(const QList<std::shared_ptr<UserSetting>>& settings);
    void clear();

    // Null outside the list.
    UserSetting* getSetting(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Hand the value to the row's setting (which converts and clamps it), or
    // put the row back to its default; the row then announces a change even
    // when the setting kept its value. Rows outside the list are ignored.
    // False when the setting refused the value (no number for a number).
    bool setValue(int row, const QVariant& value);
    void reset(int row);

private:
    QList<std::shared_ptr<UserSetting>> m_settings;
};
