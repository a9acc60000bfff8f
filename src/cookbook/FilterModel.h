#pragma once

// The recipes whose name contains the search text, in any letter case; empty
// until something is typed.

#include <QSortFilterProxyModel>
#include <QString>

class AllRecipesModel;

class FilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FilterModel(AllRecipesModel* source, QObject* parent = nullptr);

    void setFilterString(const QString& text);
    QString getFilterString() const { return m_filterString; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_filterString;
};
