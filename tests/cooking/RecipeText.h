#pragma once

// Recipes and record checks written as short texts, so table rows stay
// readable:
//   recipe "steam 10000 60; combi 16000 120; convection 18000 ctc 6500"
//   (algorithm, temperature in 1/100 C, then a time in seconds, "ctc" and a
//   core target, or "endless"; optional "fan N", "moisture N", "humidity N",
//   "message TEXT" (a message step without action) or "action TEXT", and
//   "msgid ID": a cookbook message row of that id, its text empty, no action),
//   record words "0=1 4=0x0301" (word=value, the other words not checked).

#include "cookbook/Recipe.h"
#include "sib/SibAdapter.h"

#include <QStringList>

namespace RecipeText {

inline int algoOf(const QString& name)
{
    static const QStringList names { QStringLiteral("none"), QStringLiteral("steam"), QStringLiteral("combi"),
                                     QStringLiteral("convection"), QStringLiteral("alacarte"), QStringLiteral("banquet"),
                                     QStringLiteral("plate"), QStringLiteral("smoke") };
    return int(names.indexOf(name));
}

inline QSharedPointer<Step> step(const QString& text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto step = QSharedPointer<Step>::create(algoOf(words.value(0)));
    step->setTemperature(words.value(1).toInt());
    step->setFanSpeed(4);
    for (int i = 2; i < words.size(); ++i) {
        const QString& word = words[i];
        if (word == QLatin1String("ctc"))
            step->setCTC(words.value(++i).toInt());
        else if (word == QLatin1String("endless"))
            step->setEndless();
        else if (word == QLatin1String("fan"))
            step->setFanSpeed(words.value(++i).toInt());
        else if (word == QLatin1String("moisture"))
            step->setAddMoisture(words.value(++i).toInt());
        else if (word == QLatin1String("humidity"))
            step->setHumidificationSettings(words.value(++i).toInt());
        else if (word == QLatin1String("msgid")) {
            step->setMessageID(words.value(++i));
            step->setMessageAction(0);
        }
        else if (word == QLatin1String("message") || word == QLatin1String("action")) {
            step->setMessageAction(word == QLatin1String("action") ? 1 : 0);
            step->setMessage(words.mid(i + 1).join(QLatin1Char(' ')));
            break;
        } else
            step->setTime(word.toInt());
    }
    return step;
}

inline Recipe recipe(const QString& text, const QString& name = QStringLiteral("Test recipe"))
{
    Recipe recipe;
    recipe.setName(name);
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        recipe.addStep(step(part.trimmed()));
    return recipe;
}

// Empty when the record holds the words; otherwise what differs.
inline QString mismatch(const SibAdapter::CookingProcess& record, const QString& words)
{
    QStringList wrong;
    for (const QString& pair : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const unsigned word = pair.section(QLatin1Char('='), 0, 0).toUInt();
        const unsigned value = pair.section(QLatin1Char('='), 1).toUInt(nullptr, 0);
        if (record.word(word) != value)
            wrong << QStringLiteral("word %1 is %2, not %3").arg(word).arg(record.word(word)).arg(value);
    }
    return wrong.join(QStringLiteral("; "));
}

} // namespace RecipeText

#define VERIFY_RECORD(record, words)                                                                                   \
    do {                                                                                                               \
        const QString recordMismatch = RecipeText::mismatch(record, words);                                            \
        QVERIFY2(recordMismatch.isEmpty(), qPrintable(recordMismatch));                                                \
    } while (false)
