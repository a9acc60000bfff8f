#pragma once

// Trays set up from a short text for table rows: "state|recipe" per tray,
// separated by ";;", e.g. "running|steam 10000 600;; empty;; loading|combi
// 16000 ctc 6500". States: empty, blocked, loading, running, paused,
// finished, invalid; the recipe is RecipeText's, without a name unless
// "name=TEXT|" comes before it, with the id "id-<tray>" unless "id=TEXT|"
// comes before it.

#include "RecipeText.h"

#include "cooking/TrayManager.h"

namespace TraySetup {

inline QString stateName(Tray::State state)
{
    static const QStringList names { QStringLiteral("empty"),   QStringLiteral("blocked"),  QStringLiteral("loading"),
                                     QStringLiteral("running"), QStringLiteral("paused"),   QStringLiteral("finished"),
                                     QStringLiteral("restarting"), QStringLiteral("invalid") };
    return names.value(int(state));
}

// The trays' states in order: "empty loading running".
inline QString states(const QList<Tray>& trays)
{
    QStringList shown;
    for (const Tray& tray : trays)
        shown << stateName(tray.getState());
    return shown.join(QLatin1Char(' '));
}

inline bool apply(TrayManager& trays, const QString& text)
{
    const QStringList entries = text.isEmpty() ? QStringList() : text.split(QStringLiteral(";;"));
    trays.reserveTrays(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        QStringList parts = entries[i].trimmed().split(QLatin1Char('|'));
        const QString state = parts.takeFirst();
        QString name;
        QString id = QStringLiteral("id-%1").arg(i);
        while (!parts.isEmpty() && parts.first().contains(QLatin1Char('='))) {
            const QString option = parts.takeFirst();
            if (option.startsWith(QLatin1String("name=")))
                name = option.mid(5);
            else if (option.startsWith(QLatin1String("id=")))
                id = option.mid(3);
        }
        Recipe recipe = RecipeText::recipe(parts.join(QLatin1Char('|')), name);
        recipe.setID(id);
        Tray& tray = trays.getTray(i);
        if (state == QLatin1String("empty"))
            continue;
        if (state == QLatin1String("blocked")) {
            tray.block();
        } else if (state == QLatin1String("invalid")) {
            tray.loadInvalid(&recipe);
        } else {
            tray.load(&recipe);
            if (state != QLatin1String("loading"))
                tray.start(false);
            if (state == QLatin1String("paused"))
                tray.pause();
            else if (state == QLatin1String("finished"))
                tray.finish();
            else if (state != QLatin1String("running") && state != QLatin1String("loading"))
                return false;
        }
    }
    return true;
}

// A recipe's steps as "time=600 ctc=0 fan=4" texts joined by "; ", with
// "name=TEXT " in front when it has a name.
inline QString describe(const Recipe& recipe)
{
    QStringList steps;
    for (const auto& step : recipe.getAllSteps()) {
        steps << QStringLiteral("time=%1 ctc=%2 fan=%3").arg(step->getTime()).arg(step->getCTC()).arg(
                     step->getFanSpeed());
    }
    const QString prefix = recipe.getName().isEmpty() ? QString() : QStringLiteral("name=%1 ").arg(recipe.getName());
    return prefix + steps.join(QStringLiteral("; "));
}

} // namespace TraySetup
