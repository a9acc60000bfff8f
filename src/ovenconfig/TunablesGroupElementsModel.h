#pragma once

// The parameters of one tunables group for the service screen's list: name,
// value, type, limits and default of each.

#include <QAbstractListModel>

class TunableGroup;

class TunablesGroupElementsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole, ValueRole, TypeRole, UnitRole, DefaultValueRole, MinValueRole, MaxValueRole };

    // The group is held by reference: value changes show at once.
    explicit TunablesGroupElementsModel(const TunableGroup& group, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void refresh();

private:
    const TunableGroup& m_group;
};
