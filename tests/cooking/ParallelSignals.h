/*
 * The constructor hooks a lambda to each listed signal of the manager, and every lambda appends
 * one text to the same list. A test builds this before the operation, since earlier emissions are
 * not logged, then reads the list with peek() or drains it with take(). Entries from the setup
 * stay in front of the next look unless they are taken first.
 */
#pragma once

// Every signal of a parallel cooking manager in the order of emission, as
// "name(arguments)" texts, so a test states what an operation announced and
// in which order.

#include "cooking/ParallelCookingManager.h"

#include <QStringList>

class ParallelSignals
{
public:
    explicit ParallelSignals(ParallelCookingManager* manager)
    {
        using M = ParallelCookingManager;
        plain(manager, &M::prestepStarted, "prestepStarted");
        plain(manager, &M::prestepFinished, "prestepFinished");
        plain(manager, &M::cookingStarted, "cookingStarted");
        plain(manager, &M::cookingStopped, "cookingStopped");
        plain(manager, &M::cookingInterrupted, "cookingInterrupted");
        plain(manager, &M::cookingWarmstarted, "cookingWarmstarted");
        plain(manager, &M::cookingFinished, "cookingFinished");
        plain(manager, &M::cookingFinishedConfirmed, "cookingFinishedConfirmed");
        plain(manager, &M::cookingPaused, "cookingPaused");
        plain(manager, &M::cookingResumed, "cookingResumed");
        plain(manager, &M::trayStatesUpdated, "trayStatesUpdated");
        plain(manager, &M::trayListReset, "trayListReset");
        indexed(manager, &M::trayChanged, "trayChanged");
        indexed(manager, &M::trayFinished, "trayFinished");
        indexed(manager, &M::trayAdded, "trayAdded");
        indexed(manager, &M::trayCanceled, "trayCanceled");
        QObject::connect(manager, &M::cookingRecipeStarted, &m_context, [this](const QString& id, int bits) {
            m_log << QStringLiteral("cookingRecipeStarted(%1,%2)").arg(id).arg(bits);
        });
        QObject::connect(manager, &M::cookingRecipeFinished, &m_context, [this](const QString& id, int bits) {
            m_log << QStringLiteral("cookingRecipeFinished(%1,%2)").arg(id).arg(bits);
        });
        // The flag is logged as a word: true gives "cookingEndedUnasked(reset)", false gives
        // "cookingEndedUnasked(givenUp)".
        QObject::connect(manager, &M::cookingEndedUnasked, &m_context, [this](bool boardReset) {
            m_log << QStringLiteral("cookingEndedUnasked(%1)").arg(boardReset ? "reset" : "givenUp");
        });
    }

    // What was emitted since the last look, in order; peek() leaves it.
    QStringList peek() const { return m_log; }
    QStringList take()
    {
        // Copied before the clear, so the next call starts from an empty log.
        QStringList log = m_log;
        m_log.clear();
        return log;
    }
    // The same without trayChanged, which every tick repeats.
    QStringList takeWithoutTrayChanged()
    {
        QStringList log;
        for (const QString& entry : take()) {
            // Goes through take(), so the skipped entries are gone for good. The bracket in the
            // prefix keeps the match to that one signal name.
            if (!entry.startsWith(QLatin1String("trayChanged(")))
                log << entry;
        }
        return log;
    }

private:
    template <typename Signal>
    void plain(ParallelCookingManager* manager, Signal signal, const char* name)
    {
        const QString text = QString::fromLatin1(name) + QStringLiteral("()");
        QObject::connect(manager, signal, &m_context, [this, text] { m_log << text; });
    }
    // For signals with one int: index 2 of trayFinished becomes "trayFinished(2)". The lambda
    // holds its own copy of the name.
    template <typename Signal>
    void indexed(ParallelCookingManager* manager, Signal signal, const char* name)
    {
        const QString text = QString::fromLatin1(name);
        QObject::connect(manager, signal, &m_context,
                         [this, text](int index) { m_log << QStringLiteral("%1(%2)").arg(text).arg(index); });
    }

    // Declared before m_context and so destroyed after it: the connections are cut while the list
    // they write to still exists.
    QStringList m_log;
    // Ends the connections with this log.
    QObject m_context;
};
