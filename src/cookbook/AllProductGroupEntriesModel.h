#pragma once

// The entries of one product group in display order, each shown through its
// recipe; empty without a group.

#include <QAbstractListModel>
#include <QString>

class CookbookManager;
class ProductGroup;

class AllProductGroupEntriesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString groupId READ getGroupId NOTIFY groupChanged)
    Q_PROPERTY(QString imageId READ getImageId NOTIFY groupChanged)
public:
    enum Role {
        NameRole = Qt::UserRole,
        ImageRole,
        IdRole,
        IsSelectedRole,
        IsCtcBasedRole,
    };

    explicit AllProductGroupEntriesModel(CookbookManager* manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString getGroupId() const;
    QString getImageId() const;
    // The group shown, looked up in the current cookbook; null when none.
    ProductGroup* getProductGroup() const;

public slots:
    void refresh();
    void setProductGroup(ProductGroup* group);
    void selectFavorites();
    // Moves the entry of the first recipe to the place of the second's.
    void repositionEntryById(QString id1, QString id2);

signals:
    void groupChanged();

private:
    CookbookManager* m_manager;
    // Kept by id, so a cookbook reloaded under the list never leaves it
    // pointing at a deleted group.
    QString m_groupId;
};
