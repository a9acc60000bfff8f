#pragma once

// The update packages of one folder whose names match a filter, with the
// machine, version and variant read from each file name for the chooser's
// tiles. Nothing is read from inside the files.

#include <QAbstractListModel>
#include <QString>
#include <QVector>

class UpdateFileModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        FilenameRole = Qt::UserRole,
        MachineRole,
        VersionRole,
        VariantRole,
    };

    struct Entry
    {
        QString filename;
        QString machine;
        QString version;
        QString variant;
    };

    explicit UpdateFileModel(QObject* parent = nullptr);
    ~UpdateFileModel() override;

    // Replaces every row by the folder's matching files (none when the
    // folder cannot be read).
    void load(const QString& directory, const QString& nameFilter);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QString m_directory;
    QVector<Entry> m_entries;
};
