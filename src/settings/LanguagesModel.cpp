/*
 * Lists for QML the languages whose translation file is present. The list is built when a
 * translator is set and is not updated by itself when files come or go later.
 */
#include "settings/LanguagesModel.h"

#include "settings/Translator.h"

#include <QFileInfo>

LanguagesModel::LanguagesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// An object of another type is stored, but the list stays as it was.
void LanguagesModel::setTranslatorObject(QObject* translator)
{
    m_translator = translator;
    if (auto* languages = qobject_cast<Translator*>(translator))
        updateLanguages(languages);
}

void LanguagesModel::updateLanguages(Translator* translator)
{
    beginResetModel();
    m_entries.clear();
    for (int index = 0; index < translator->getNumOfAllLanguages(); ++index) {
        // The translator's index is kept as the id because rows close up: with the file for index
        // 1 missing, row 1 holds language 2.
        if (QFileInfo::exists(translator->getLanguageFile(index) + QStringLiteral(".qm")))
            m_entries.append({index, translator->getLanguageName(index)});
    }
    endResetModel();
}

int LanguagesModel::rowCount(const QModelIndex& parent) const
{
    // A flat list has no children, so a valid parent yields zero rows.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant LanguagesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    const Entry& entry = m_entries.at(index.row());
    if (role == LanguageNameRole)
        return entry.languageName;
    if (role == LanguageIdRole)
        return entry.languageId;
    return QVariant();
}

QHash<int, QByteArray> LanguagesModel::roleNames() const
{
    return {{LanguageNameRole, "languageName"}, {LanguageIdRole, "languageId"}};
}
