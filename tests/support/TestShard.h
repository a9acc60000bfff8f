#pragma once

// KAVREL_TEST_SHARD "k/n" (see kavrel_add_test's SHARDS): CTest runs a test
// program n times side by side, and each run takes every n-th row from the
// k-th on, the rows counted over the whole program in the order Qt Test runs
// them, so rows that wait alike spread over the shards. Unset, every row.
// A variable that names no shard ("2/2", "1/0", "one/2", "1") fails the test
// with what is wrong with it: a run that took none of its rows would pass
// without having tested anything.

#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGlobal>

class TestShard
{
public:
    TestShard()
    {
        if (qEnvironmentVariableIsEmpty("KAVREL_TEST_SHARD"))
            return;
        const QString value = qEnvironmentVariable("KAVREL_TEST_SHARD");
        const QStringList parts = value.split(QLatin1Char('/'));
        bool ok = parts.size() == 2;
        const int k = ok ? parts.at(0).toInt(&ok) : 0;
        const int n = ok ? parts.at(1).toInt(&ok) : 0;
        if (!ok || n <= 0)
            m_error = QStringLiteral("KAVREL_TEST_SHARD \"%1\" is no shard: \"k/n\" with 0 <= k < n").arg(value);
        else if (k < 0 || k >= n)
            m_error = QStringLiteral("KAVREL_TEST_SHARD \"%1\" names no shard: the shards of %2 are 0 to %3")
                          .arg(value)
                          .arg(n)
                          .arg(n - 1);
        if (!m_error.isEmpty())
            return;
        m_shard = k;
        m_shards = n;
    }

    // Empty when the variable is unset or names a shard, else what is wrong
    // with it.
    const QString& error() const { return m_error; }

    // This run's shard and the number of shards: 0 and 1 when unset.
    int shard() const { return m_shard; }
    int shards() const { return m_shards; }

    // True when the variable is unset or names a shard; else false, with the
    // running test function (or data function) failed with the error.
    bool verify() const
    {
        if (m_error.isEmpty())
            return true;
        QTest::qFail(qPrintable(m_error), __FILE__, __LINE__);
        return false;
    }

    // Whether the row of that number (from 0) is this run's. With a wrong
    // variable the test fails (verify()) and the row is taken, so that none
    // is left out unseen.
    bool takesRow(int row) const { return !verify() || row % m_shards == m_shard; }

    // Once per row, in init(): whether the next row is this run's.
    bool takesNextRow() { return takesRow(m_row++); }

private:
    QString m_error;
    int m_shard = 0;
    int m_shards = 1;
    int m_row = 0;
};
