#pragma once

// The product groups of the current cookbook in the user's order, the
// favourites included; the group list and the group sorter show it.

#include "cookbook/ProductGroup.h"

#include <QAbstractListModel>

class CookbookManager;

class AllProductGroupsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using IDType = QString;

    enum Role {
        NameRole = Qt::UserRole,
        ImageRole,
        IdRole,
        IsSelectedRole,
    };

    explicit AllProductGroupsModel(CookbookManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void refresh();
    // Moves the first group to the place of the second.
    void repositionProductGroupById(AllProductGroupsModel::IDType groupId1, AllProductGroupsModel::IDType groupId2);

private:
    CookbookManager* m_manager;
};
