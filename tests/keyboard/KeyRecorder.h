#pragma once

// A key-event target that records every key event it receives.

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QVector>

struct RecordedKey
{
    QEvent::Type type;
    int key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    int count;
};

class KeyRecorder : public QObject
{
public:
    QVector<RecordedKey> keys;

    // What was typed: the texts of the presses, one after another.
    QString typed() const
    {
        QString text;
        for (const RecordedKey& key : keys)
            text += key.text;
        return text;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            keys.append({event->type(), key->key(), key->text(), key->modifiers(), key->isAutoRepeat(), key->count()});
            return true;
        }
        return QObject::event(event);
    }
};
