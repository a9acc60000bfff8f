#pragma once

// KAVREL_TEST_SHARD "k/n" (see kavrel_add_test's SHARDS): CTest runs a test
// program n times side by side, and each run takes every n-th row from the
// k-th on, the rows counted over the whole program in the order Qt Test runs
// them, so rows that wait alike spread over the shards. Unset, every row.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class TestShard
{
public:
    TestShard()
    {
        const QStringList shard = qEnvironmentVariable("KAVREL_TEST_SHARD").split(QLatin1Char('/'));
        bool ok = shard.size() == 2;
        const int k = ok ? shard.at(0).toInt(&ok) : 0;
        const int n = ok ? shard.at(1).toInt(&ok) : 0;
        if (ok && n > 0 && k >= 0 && k < n) {
            m_shard = k;
            m_shards = n;
        }
    }

    // Once per row, in init(): whether the row is this run's.
    bool takesNextRow() { return m_row++ % m_shards == m_shard; }

private:
    int m_shard = 0;
    int m_shards = 1;
    int m_row = 0;
};
