#pragma once

// Every recipe of the current cookbook, with a mark per recipe used to choose
// the members of a product group (the group editor and the favourites editor).

#include <QAbstractListModel>
#include <QSet>
#include <QString>

class CookbookManager;
class ProductGroup;

class AllRecipesModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole,
        ImageRole,
        IdRole,
        IsSelectedRole,
        IsCtcBasedRole,
    };

    explicit AllRecipesModel(CookbookManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE bool getSelectionByIndex(int index) const;
    // The group whose members are being chosen; null when none.
    ProductGroup* getProductGroupToModify() const;

public slots:
    void refresh();
    void selectProductGroupToModify(QString groupId);
    void setSelectionByIndex(int _index, bool selectionState);
    void toggleSelectionByIndex(int index);
    // Writes the marks into the group being modified and saves.
    void save();

private:
    QString recipeIdAt(int row) const;

    CookbookManager* m_manager;
    // Kept by id: the cookbook may be reloaded or reordered while the marks
    // are being made, and a row number or pointer would then name another
    // recipe or a deleted group.
    QString m_groupId;
    QSet<QString> m_marked;
    bool m_marking = false;
};
