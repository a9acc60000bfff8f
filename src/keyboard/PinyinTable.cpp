#include "keyboard/PinyinTable.h"

#include "keyboard/PinyinTableData.h"

PinyinTable::PinyinTable(QObject* parent)
    : QObject(parent)
{
    for (int i = 0; i < kPinyinTableSize; ++i)
        m_table.insert(QString::fromUtf16(kPinyinTableEntries[i].key), QString::fromUtf16(kPinyinTableEntries[i].value));
    // After the syllable's own candidates, so Space still types the first of
    // those.
    for (int i = 0; i < kPinyinAddedSize; ++i)
        m_table[QString::fromUtf16(kPinyinAddedEntries[i].key)] += QString::fromUtf16(kPinyinAddedEntries[i].value);
}

QString PinyinTable::get(const QString& chars) const
{
    const auto exact = m_table.constFind(chars);
    if (exact != m_table.cend())
        return exact.value();
    QString candidates;
    // Keys that begin with the text follow it in key order.
    for (auto it = m_table.lowerBound(chars); it != m_table.cend() && it.key().startsWith(chars); ++it)
        candidates += it.value();
    return candidates;
}
