#pragma once

// A compare of two lists that, when they differ, prints both whole: where a
// list went wrong shows only next to what came before and after.

#include <QByteArray>
#include <QDebug>
#include <QString>
#include <QTest>

template <typename List>
QByteArray bothLists(const List& actual, const List& expected)
{
    QString text;
    QDebug(&text).nospace() << "\n   actual:   " << actual << "\n   expected: " << expected;
    return text.toUtf8();
}

// Each argument is evaluated twice: pass values, not calls that act.
#define KAVREL_COMPARE_LISTS(actual, expected)                                                                    \
    QVERIFY2((actual) == (expected), bothLists((actual), (expected)).constData())
