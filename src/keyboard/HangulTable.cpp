/*
 * Loads the generated rows into a map once, then answers each lookup from it.
 */
#include "keyboard/HangulTable.h"

#include "keyboard/HangulTableData.h"

HangulTable::HangulTable(QObject* parent)
    : QObject(parent)
{
    for (int i = 0; i < kHangulTableSize; ++i)
        m_table.insert(QString::fromUtf16(kHangulTableEntries[i].key), QString::fromUtf16(kHangulTableEntries[i].value));
}

QString HangulTable::get(const QString& chars) const
{
    if (chars.isEmpty())
        return QString();
    const auto it = m_table.constFind(chars);
    if (it != m_table.cend())
        return it.value();
    // Without a matching key the earlier characters are dropped: an unlisted "ab" gives "b".
    return chars.right(1);
}
