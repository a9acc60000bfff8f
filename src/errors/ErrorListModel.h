#pragma once

// The rows of the error dialog: the error handler's current list, oldest
// first, read afresh on every call. A change of the list moves only the rows
// it touches, so one more error costs one row, not a rebuild of the list.

#include "errors/Error.h"
#include "errors/ErrorCodes.h"

#include <QAbstractListModel>
#include <QVector>

class ErrorHandler;

class ErrorListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { CodeRole = Qt::UserRole, NameRole, DetailsRole, StatusRole, TimeRole };

    explicit ErrorListModel(ErrorHandler* handler, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Everything read again (a language change).
    void refresh();
    // Follows a change of the handler's list: rows removed, rows added at the
    // end, states changed.
    void update();
    // Follows a list that has only grown at its end (a new error): costs
    // the new rows alone.
    void takeAppended();

private:
    // What a row showed last, to tell which rows a change touched.
    struct Shown {
        int codes[4];
        int state;
    };
    static Shown shownOf(const Error& error);
    static bool sameError(const Shown& shown, const Error& error);
    void takeList();

    ErrorHandler* m_handler;
    ErrorCodes m_codes;
    QVector<Shown> m_shown;
};
