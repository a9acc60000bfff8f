#pragma once

// The rows of the error dialog: the error handler's current list, oldest
// first, read afresh on every call.

#include "errors/ErrorCodes.h"

#include <QAbstractListModel>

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
    void refresh();

private:
    ErrorHandler* m_handler;
    ErrorCodes m_codes;
};
