#include "errors/ErrorListModel.h"

#include "errors/ErrorHandler.h"

ErrorListModel::ErrorListModel(ErrorHandler* handler, QObject* parent)
    : QAbstractListModel(parent)
    , m_handler(handler)
{
}

int ErrorListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_handler)
        return 0;
    return m_handler->getErrorList().size();
}

QVariant ErrorListModel::data(const QModelIndex& index, int role) const
{
    if (!m_handler || index.parent().isValid() || index.column() != 0)
        return QVariant();
    const QList<Error>& errors = m_handler->getErrorList();
    if (index.row() < 0 || index.row() >= errors.size())
        return QVariant();
    const Error& error = errors.at(index.row());
    switch (role) {
    case CodeRole:
        return error.toString();
    case NameRole:
        return QString();
    case DetailsRole:
        return m_codes.match(error.getMainCode(), error.getSubCode1(), error.getSubCode2(), error.getSubCode3());
    case StatusRole:
        return int(error.getState());
    case TimeRole:
        // Seconds since midnight, so the page shows the clock time it happened.
        return QTime(0, 0).secsTo(error.getTime());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ErrorListModel::roleNames() const
{
    return {
        { CodeRole, "code" }, { NameRole, "name" }, { DetailsRole, "details" }, { StatusRole, "status" }, { TimeRole, "time" },
    };
}

void ErrorListModel::refresh()
{
    beginResetModel();
    endResetModel();
}
