#include "core/FileList.h"

#include <QDir>

FileList::FileList(QString folder, QStringList filters, bool recursive)
    : m_folder(std::move(folder))
    , m_filters(std::move(filters))
    , m_recursive(recursive)
{
}

void FileList::scan(const QString& folder, const QStringList& filters, bool recursive)
{
    if (folder == m_folder && filters == m_filters && recursive == m_recursive)
        return;
    m_folder = folder;
    m_filters = filters;
    m_recursive = recursive;
    refresh();
}

void FileList::refresh()
{
    if (m_folder.isEmpty())
        return;
    m_files.clear();
    if (!QDir(m_folder).exists())
        return;
    if (m_recursive)
        addFolder(m_folder);
    else
        m_files = matchingFiles(m_folder);
}

QFileInfoList FileList::matchingFiles(const QString& folder) const
{
    // Name filters of QDir match without regard to case.
    return QDir(folder).entryInfoList(m_filters, QDir::Files | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

void FileList::addFolder(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    // Depth first: the files of the subfolders come before the folder's own.
    // A linked folder is not entered: a stick may hold links to itself.
    const QFileInfoList subfolders = dir.entryInfoList(
        {QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subfolders)
        addFolder(sub.absoluteFilePath());
    m_files.append(matchingFiles(folder));
}
