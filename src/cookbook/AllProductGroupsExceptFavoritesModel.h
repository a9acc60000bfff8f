#pragma once

// The product groups without the favourites: the group tab lists the
// favourites under a tab of their own.

#include <QSortFilterProxyModel>

class CookbookManager;

class AllProductGroupsExceptFavoritesModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit AllProductGroupsExceptFavoritesModel(CookbookManager* manager, QObject* parent = nullptr);

public slots:
    void refresh();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    CookbookManager* m_manager;
};
