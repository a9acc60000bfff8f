/*
 * Counts the virtual machine steps SQLite runs on one connection and interrupts its statements
 * once the budget is passed. attach resets the count and registers onProgress with this object as
 * context, SQLite then calls back about every 1000 steps, and detach removes the callback. SQLite
 * keeps only the bare pointer, so the object must stay in place while attached.
 */
#include "cookbook/SqliteWorkLimit.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>

namespace {
// Steps between two calls of the handler.
const int stride = 1000;
} // namespace

SqliteWorkLimit::SqliteWorkLimit(qint64 steps)
    : m_steps(steps)
{
}

SqliteWorkLimit::~SqliteWorkLimit()
{
    // Without this, SQLite would go on calling back into a destroyed object.
    detach();
}

bool SqliteWorkLimit::attach(const QSqlDatabase& db)
{
    detach();
    m_used = 0;
    m_exceeded = false;
    if (!db.isOpen() || !db.driver())
        return false;
    // The type name is checked before the cast, because other drivers return handles of other
    // types.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    m_handle = *static_cast<sqlite3* const*>(handle.constData());
    if (!m_handle)
        return false;
    sqlite3_progress_handler(m_handle, stride, &SqliteWorkLimit::onProgress, this);
    return true;
}

void SqliteWorkLimit::detach()
{
    // This still calls into SQLite with the stored handle, so the connection must be open here.
    if (m_handle)
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
    m_handle = nullptr;
}

int SqliteWorkLimit::onProgress(void* self)
{
    auto* limit = static_cast<SqliteWorkLimit*>(self);
    limit->m_used += stride;
    // The comparison is strict: with a budget of 50,000,000 the 50,000th call still passes and the
    // next one trips. The flag then stays set until the next attach, so later statements are
    // interrupted too.
    if (limit->m_used > limit->m_steps)
        limit->m_exceeded = true;
    // Non-zero interrupts the statement running.
    return limit->m_exceeded ? 1 : 0;
}
