#pragma once

// Compares of two lists whose failure prints both lists whole: Qt Test's own
// compare of lists names only their sizes or the first item that differs,
// which hides an item too many at either end or one out of its place.

#include "StateWait.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QString>
#include <QTest>

#include <type_traits>

namespace listcompare {

// Both lists, each as QDebug writes it, on a line of its own.
template <typename List>
QString bothLists(const List& actual, const List& expected)
{
    QString text;
    QDebug(&text).nospace() << "\n   Actual:   " << actual << "\n   Expected: " << expected;
    return text;
}

} // namespace listcompare

// QCOMPARE of two lists, both printed when they differ.
#define COMPARE_LISTS(actual, expected)                                                                        \
    do {                                                                                                       \
        const auto listActual_ = (actual);                                                                     \
        const std::decay_t<decltype(listActual_)> listExpected_ = (expected);                                  \
        QVERIFY2(listActual_ == listExpected_,                                                                 \
                 qPrintable(QStringLiteral("Compared lists differ (" #actual ", " #expected "):")              \
                            + listcompare::bothLists(listActual_, listExpected_)));                            \
    } while (false)

// QTRY_COMPARE_WITH_TIMEOUT of two lists: until the actual list (evaluated
// again at every look, as often as QTRY_COMPARE looks: reading it may cost)
// equals the expected one; on time-out both lists, the actual one as last
// seen.
#define TRY_COMPARE_LISTS_WITH_TIMEOUT(actual, expected, timeoutMs)                                            \
    do {                                                                                                       \
        std::decay_t<decltype((actual))> listSeen_ {};                                                         \
        const std::decay_t<decltype((actual))> listWanted_ = (expected);                                       \
        QDeadlineTimer listDeadline_(timeoutMs);                                                               \
        bool listsEqual_ = false;                                                                              \
        while (!(listsEqual_ = (listSeen_ = (actual)) == listWanted_) && !listDeadline_.hasExpired())          \
            QTest::qWait(50);                                                                                  \
        QVERIFY2(listsEqual_,                                                                                  \
                 qPrintable(QStringLiteral("Lists still differ after %1 ms (" #actual ", " #expected "):")     \
                                .arg(timeoutMs)                                                                \
                            + listcompare::bothLists(listSeen_, listWanted_)));                                \
    } while (false)

#define TRY_COMPARE_LISTS(actual, expected) TRY_COMPARE_LISTS_WITH_TIMEOUT(actual, expected, StateWaitMs)
