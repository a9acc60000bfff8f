#pragma once

// The languages whose translation file is present, in table order, for the
// language page. QML creates it (type LanguagesModel of "Brannovale" 1.0)
// with "translator" bound to "tro"; the list is filled when that is set.

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>

class Translator;

class LanguagesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* translator READ getTranslatorObject WRITE setTranslatorObject NOTIFY languagesModelChanged)

public:
    struct Entry
    {
        int languageId = -1;
        QString languageName;
    };

    enum Role
    {
        LanguageNameRole = Qt::UserRole,
        LanguageIdRole
    };

    explicit LanguagesModel(QObject* parent = nullptr);

    QObject* getTranslatorObject() const { return m_translator; }
    // A Translator fills the list; another object is only kept; null clears
    // the object kept.
    void setTranslatorObject(QObject* translator);
    void updateLanguages(Translator* translator);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void languagesModelChanged();

private:
    QList<Entry> m_entries;
    QPointer<QObject> m_translator;
};
