#pragma once

// A QML list model over the files of a folder (FileList): name, size and the
// paths of each file, for the sound, video, cookbook and cleaning pages.

#include "core/FileList.h"

#include <QAbstractListModel>

class FileListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        NameRole = Qt::UserRole,
        SizeRole,
        PathRole,
        FilePathRole,
        FilePathUrlRole,
        SubPathRole,
        SubFilePathRole,
    };

    explicit FileListModel(QObject* parent = nullptr);
    FileListModel(const QString& folder, const QStringList& filters, bool recursive, QObject* parent = nullptr);

    Q_INVOKABLE void scan(QString folder, QStringList filter, bool recurse);
    Q_INVOKABLE void scan(QString folder, QStringList filter);
    Q_INVOKABLE void scan(QString folder);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE QString getName(int index);
    Q_INVOKABLE QString getFilePath(int index);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    FileList m_list;
};
