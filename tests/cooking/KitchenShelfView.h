#pragma once

// What a page's shelf list shows: the state of each row as the model last
// told its view (reset, rows changed), not as the trays are now. A row the
// model never announced keeps what the view read before.

#include "core/BaseViewController.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QVector>

class KitchenShelfView
{
public:
    static constexpr int StateRole = Qt::UserRole + 1; // "state": Tray::State as int
    static constexpr int Running = 3;                  // Tray::Running
    static constexpr int Paused = 4;                   // Tray::Paused

    // page: the controller whose screenEntered makes the page (and its view)
    // anew, reading every row.
    KitchenShelfView(QAbstractItemModel* model, BaseViewController* page) : m_model(model)
    {
        if (!model)
            return;
        QObject::connect(page, &BaseViewController::screenEntered, &m_context, [this] { readAll(); });
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_context, [this] { readAll(); });
        QObject::connect(model, &QAbstractItemModel::layoutChanged, &m_context, [this] { readAll(); });
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_context, [this] { readAll(); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_context, [this] { readAll(); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, &m_context,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             for (int row = from.row(); row <= to.row(); ++row)
                                 readRow(row);
                         });
        readAll();
    }

    // The rows the view shows cooking (running or paused), 0-based.
    QVector<int> cookingRows() const
    {
        QVector<int> rows;
        for (int i = 0; i < m_states.size(); ++i) {
            if (m_states[i] == Running || m_states[i] == Paused)
                rows << i;
        }
        return rows;
    }

private:
    void readAll()
    {
        if (!m_model)
            return;
        m_states.fill(0, m_model->rowCount());
        for (int row = 0; row < m_states.size(); ++row)
            readRow(row);
    }
    void readRow(int row)
    {
        if (!m_model || row < 0)
            return;
        if (row >= m_states.size())
            m_states.resize(row + 1);
        m_states[row] = m_model->data(m_model->index(row, 0), StateRole).toInt();
    }

    // The view's connections go with it.
    QObject m_context;
    QPointer<QAbstractItemModel> m_model;
    QVector<int> m_states;
};
