#pragma once

// Pinyin candidates: the Chinese characters a typed syllable, or the start
// of one, can stand for, in the order they are offered.

#include <QMap>
#include <QObject>
#include <QString>

class PinyinTable : public QObject
{
    Q_OBJECT
public:
    explicit PinyinTable(QObject* parent = nullptr);

    // The candidates of exactly this syllable; otherwise those of every
    // syllable that begins with it, in syllable order; empty when none does.
    Q_INVOKABLE QString get(const QString& chars) const;

private:
    QMap<QString, QString> m_table;
};
