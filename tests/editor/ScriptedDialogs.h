#pragma once

// The editor's questions answered from a script, so every file flow runs
// offscreen: each question takes the next answer of its kind (none left:
// cancelled, or "no"), and every question asked is recorded.

#include "editor/EditorDialogs.h"

#include <QList>
#include <QPair>
#include <QStringList>

#include <optional>

class ScriptedDialogs : public EditorDialogs
{
public:
    struct Question
    {
        QString kind;      // "open", "save", "key", "confirm", "inform"
        QString text;      // caption, question or message
        QString filter;
        bool confirm = false; // a key typed twice
    };

    QStringList openAnswers;
    // The name typed and the filter entry selected.
    QList<QPair<QString, QString>> saveAnswers;
    // No value: the prompt was cancelled.
    QList<std::optional<QString>> keyAnswers;
    QList<bool> confirmAnswers;
    QList<Question> asked;

    QStringList kinds() const
    {
        QStringList list;
        for (const Question& question : asked)
            list << question.kind;
        return list;
    }

    QString openFileName(const QString& caption, const QString& filter) override
    {
        asked.append({QStringLiteral("open"), caption, filter, false});
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }

    QString saveFileName(const QString& caption, const QString& filter, QString* selectedFilter) override
    {
        asked.append({QStringLiteral("save"), caption, filter, false});
        if (saveAnswers.isEmpty())
            return QString();
        const QPair<QString, QString> answer = saveAnswers.takeFirst();
        *selectedFilter = answer.second;
        return answer.first;
    }

    bool askKey(bool confirm, QString* key) override
    {
        asked.append({QStringLiteral("key"), QString(), QString(), confirm});
        const std::optional<QString> answer = keyAnswers.isEmpty() ? std::nullopt : keyAnswers.takeFirst();
        if (!answer)
            return false;
        *key = *answer;
        return true;
    }

    bool confirm(const QString& question) override
    {
        asked.append({QStringLiteral("confirm"), question, QString(), false});
        return !confirmAnswers.isEmpty() && confirmAnswers.takeFirst();
    }

    void inform(const QString& message) override
    {
        asked.append({QStringLiteral("inform"), message, QString(), false});
    }
};
