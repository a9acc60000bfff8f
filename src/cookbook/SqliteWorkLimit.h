#pragma once

// Bounds the work SQLite does on one connection: once the budget of virtual
// machine steps is used up, every statement still running is interrupted.
// Cookbook files come from sticks and updates; a view over an endless query
// must not keep a reader busy for ever.

#include <QtGlobal>

class QSqlDatabase;
struct sqlite3;

class SqliteWorkLimit
{
public:
    // About eighty times what reading the largest cookbook the oven accepts
    // takes, every picture included (0.6 million): a fraction of a second
    // of SQLite's work on a desktop, a few seconds on the panel.
    static const qint64 defaultSteps = 50LL * 1000 * 1000;

    explicit SqliteWorkLimit(qint64 steps = defaultSteps);
    ~SqliteWorkLimit();
    SqliteWorkLimit(const SqliteWorkLimit&) = delete;
    SqliteWorkLimit& operator=(const SqliteWorkLimit&) = delete;

    // Watches the open connection from now on, with the budget afresh.
    // False when the connection is not a SQLite one.
    bool attach(const QSqlDatabase& db);
    // Before the connection closes.
    void detach();

    bool exceeded() const { return m_exceeded; }
    // Steps counted so far, in whole thousands.
    qint64 used() const { return m_used; }

private:
    static int onProgress(void* self);

    sqlite3* m_handle = nullptr;
    qint64 m_steps;
    qint64 m_used = 0;
    bool m_exceeded = false;
};
