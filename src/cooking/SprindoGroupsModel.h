#pragma once

// The product groups of the quick-start group page, the favourites left
// out. Shows pointers into the current cookbook: its owner sets the groups
// again whenever the cookbook changes.

#include <QAbstractListModel>
#include <QList>

class ProductGroup;

class SprindoGroupsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole, NameRole, ImageRole, IsSelectedRole };

    explicit SprindoGroupsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setGroups(const QList<ProductGroup*>& groups);

private:
    QList<ProductGroup*> m_groups;
};
