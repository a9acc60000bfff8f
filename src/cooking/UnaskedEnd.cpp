/*
 * Builds the notice from whole sentences: message() puts together what ended, the reason and the
 * next action, each chosen by its own helper. Each sentence is translated when asked for, so a
 * text follows the translators installed at that moment.
 */
#include "cooking/UnaskedEnd.h"

#include <QCoreApplication>
#include <QStringList>

namespace UnaskedEnd {

namespace {

// The texts are marked for lupdate where they stand.
QString translated(const char* text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and returns the source text.
    return QCoreApplication::translate("UnaskedEnd", text);
}

QString ended(Ended what)
{
    switch (what) {
    case Ended::Preheat:
        return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "Heating up has stopped before the oven was ready."));
    case Ended::Cooldown:
        return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "Cooling down has stopped before the oven was ready."));
    case Ended::KeepingWarm:
        return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "Keeping the oven warm has stopped."));
    case Ended::Shelves:
        return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "The cooking of the shelves has stopped."));
    case Ended::Cooking:
        // Leaves the switch for the general sentence below, which also gives a value outside the
        // enumerators a text.
        break;
    }
    return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "The cooking has stopped."));
}

QString next(Next what)
{
    switch (what) {
    case Next::ChooseRecipe:
        return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "The oven heats again for the recipe you choose next."));
    case Next::WarmUp:
        return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "Touch Warm up to heat the oven again."));
    case Next::StartAgain:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "Start the cooking again when you are ready."));
}

} // namespace

QString reason(bool boardReset)
{
    if (boardReset)
        return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "The oven's control board has restarted."));
    return translated(QT_TRANSLATE_NOOP("UnaskedEnd", "The oven's control board did not take the panel's orders."));
}

QString message(Ended what, bool boardReset, Next then)
{
    // Preheat gives three sentences: what ended, why, what next. Shelves and Cooking give four,
    // with the food check placed third.
    QStringList sentences { ended(what), reason(boardReset) };
    // Food was in the oven.
    if (what == Ended::Shelves || what == Ended::Cooking)
        sentences << translated(QT_TRANSLATE_NOOP("UnaskedEnd", "Check the food."));
    sentences << next(then);
    return sentences.join(QLatin1Char(' '));
}

} // namespace UnaskedEnd
