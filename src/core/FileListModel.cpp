/*
 * Presents a FileList to views as one row per file, with the file's details as named roles. The
 * shorter scan() forms fill in defaults and end in the full one, which, like refresh(), wraps the
 * work in a model reset so that views read all rows again.
 */
#include "core/FileListModel.h"

FileListModel::FileListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

FileListModel::FileListModel(const QString& folder, const QStringList& filters, bool recursive, QObject* parent)
    : QAbstractListModel(parent)
    , m_list(folder, filters, recursive)
{
    // The list's constructor only stores its arguments, and a scan() with the same ones would
    // return early, so the first read needs refresh().
    m_list.refresh();
}

void FileListModel::scan(QString folder, QStringList filter, bool recurse)
{
    beginResetModel();
    // Unchanged arguments do not touch the disk; refresh() is the call that picks up new files in
    // the same folder.
    m_list.scan(folder, filter, recurse);
    endResetModel();
}

void FileListModel::scan(QString folder, QStringList filter)
{
    scan(std::move(folder), std::move(filter), true);
}

void FileListModel::scan(QString folder)
{
    scan(std::move(folder), {QStringLiteral("*")}, true);
}

void FileListModel::refresh()
{
    beginResetModel();
    m_list.refresh();
    endResetModel();
}

QString FileListModel::getName(int index)
{
    // An index out of range gives an invalid QVariant and so an empty string.
    return data(this->index(index), NameRole).toString();
}

QString FileListModel::getFilePath(int index)
{
    return data(this->index(index), FilePathRole).toString();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row, being a valid parent, has no children.
    return parent.isValid() ? 0 : m_list.getFileList().size();
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    const QList<QFileInfo>& files = m_list.getFileList();
    if (!index.isValid() || index.row() < 0 || index.row() >= files.size())
        return QVariant();
    const QFileInfo& file = files.at(index.row());
    // The part below the scanned folder, when that was given absolute.
    const int skip = m_list.getFolder().size() + 1;
    switch (role) {
    case NameRole:
        return file.fileName();
    case SizeRole:
        return qint64(file.size());
    case PathRole:
        return file.absolutePath();
    case FilePathRole:
        return file.absoluteFilePath();
    case FilePathUrlRole:
        return QStringLiteral("file://%1").arg(file.absoluteFilePath());
    case SubPathRole:
        // For the folder "/media/usb" skip is 11, so "/media/usb/a/b.txt" gives "a" here and
        // "a/b.txt" below. A file directly in the folder gives an empty sub path.
        return file.absolutePath().mid(skip);
    case SubFilePathRole:
        return file.absoluteFilePath().mid(skip);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> FileListModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {SizeRole, "size"},
        {PathRole, "path"},
        {FilePathRole, "filePath"},
        {FilePathUrlRole, "filePathUrl"},
        {SubPathRole, "subPath"},
        {SubFilePathRole, "subFilePath"},
    };
}
