#pragma once

// The tunables groups for the service screen's list, with one element model
// per group that lists its parameters.

#include <QAbstractListModel>
#include <QList>

class TunableParameters;
class TunablesGroupElementsModel;

class TunableGroupsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole, NumberOfElementsRole, IdRole, PermissionLevelRole };

    explicit TunableGroupsModel(TunableParameters& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The element model of a group, or null outside the groups.
    Q_INVOKABLE QObject* getElements(int index) const;

public slots:
    // Rebuilds the element models; the old ones are released once the
    // views have been told to ask again.
    void refresh();

private:
    void build();

    TunableParameters& m_table;
    QList<TunablesGroupElementsModel*> m_elements;
};
