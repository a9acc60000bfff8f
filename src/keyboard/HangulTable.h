#pragma once

// Hangul composition: the jamo of one syllable, in the order they are
// touched, give the precomposed syllable they spell.

#include <QMap>
#include <QObject>
#include <QString>

class HangulTable : public QObject
{
    Q_OBJECT
public:
    explicit HangulTable(QObject* parent = nullptr);

    // The syllable the jamo spell; otherwise the last character typed; empty
    // for an empty text.
    Q_INVOKABLE QString get(const QString& chars) const;

private:
    QMap<QString, QString> m_table;
};
