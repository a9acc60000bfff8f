/*
 * Shows the handler's error list as rows without copying the errors: data reads the live list,
 * while m_shown remembers the codes and state last announced for each row. Comparing the two tells
 * update and takeAppended which rows to insert, remove or mark as changed. One of them has to run
 * after the handler's list changes, otherwise views keep the old rows.
 */
#include "errors/ErrorListModel.h"

#include "errors/ErrorHandler.h"

ErrorListModel::ErrorListModel(ErrorHandler* handler, QObject* parent)
    : QAbstractListModel(parent)
    , m_handler(handler)
{
    takeList();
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
    // The handler changes its list before the model is told, so a view may still ask for a row
    // that is gone.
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
    // An error at 13:05:10 gives 47110.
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

ErrorListModel::Shown ErrorListModel::shownOf(const Error& error)
{
    return { { error.getMainCode(), error.getSubCode1(), error.getSubCode2(), error.getSubCode3() },
             int(error.getState()) };
}

// Leaves the state out, so an acknowledged error remains the same row and only its state is
// announced.
bool ErrorListModel::sameError(const Shown& shown, const Error& error)
{
    return shown.codes[0] == error.getMainCode() && shown.codes[1] == error.getSubCode1()
        && shown.codes[2] == error.getSubCode2() && shown.codes[3] == error.getSubCode3();
}

void ErrorListModel::takeList()
{
    m_shown.clear();
    if (!m_handler)
        return;
    const QList<Error>& errors = m_handler->getErrorList();
    m_shown.reserve(errors.size());
    for (const Error& error : errors)
        m_shown.append(shownOf(error));
}

void ErrorListModel::refresh()
{
    beginResetModel();
    takeList();
    endResetModel();
}

void ErrorListModel::takeAppended()
{
    if (!m_handler)
        return;
    const QList<Error>& errors = m_handler->getErrorList();
    // A repeated report emits errorDetected without growing the list and ends here. With 3 rows
    // shown and 5 errors, rows 3 to 4 are inserted.
    if (errors.size() <= m_shown.size())
        return;
    beginInsertRows(QModelIndex(), m_shown.size(), errors.size() - 1);
    for (int i = m_shown.size(); i < errors.size(); ++i)
        m_shown.append(shownOf(errors.at(i)));
    endInsertRows();
}

// Walks both lists together and removes shown rows with no counterpart. From A B C D to A D E, A
// matches, B and C go as one block (rows 1 to 2), D matches, and takeAppended then adds E as row
// 2.
void ErrorListModel::update()
{
    if (!m_handler)
        return;
    // The handler appends new errors and removes recovered ones wherever
    // they are; the rows that stay keep their order.
    const QList<Error>& errors = m_handler->getErrorList();
    int row = 0;
    int next = 0;
    while (row < m_shown.size()) {
        if (next < errors.size() && sameError(m_shown.at(row), errors.at(next))) {
            ++row;
            ++next;
            continue;
        }
        int last = row;
        // Extends the block until the next surviving error. Once the handler's list is used up,
        // everything left goes in one removal.
        while (last + 1 < m_shown.size() && !(next < errors.size() && sameError(m_shown.at(last + 1), errors.at(next))))
            ++last;
        beginRemoveRows(QModelIndex(), row, last);
        m_shown.remove(row, last - row + 1);
        endRemoveRows();
    }
    // Must come before the state check: afterwards both lists have the same length, so
    // errors.at(i) is valid for each shown row.
    takeAppended();

    int first = -1;
    // Runs one step past the end to close a run that reaches the last row. Neighbouring changes
    // share one signal: rows 1 and 2 changed give a single dataChanged(1, 2).
    for (int i = 0; i <= m_shown.size(); ++i) {
        const bool changed = i < m_shown.size() && m_shown.at(i).state != int(errors.at(i).getState());
        if (changed) {
            m_shown[i].state = int(errors.at(i).getState());
            if (first < 0)
                first = i;
        } else if (first >= 0) {
            emit dataChanged(index(first), index(i - 1), { StatusRole });
            first = -1;
        }
    }
}
