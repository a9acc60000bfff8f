#pragma once

// Watches single files or a whole folder tree and reports each changed file.

#include <QObject>
#include <QString>

class QFileSystemWatcher;

class FileWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FileWatcher(QObject* parent = nullptr);

    void addFile(const QString& path);
    // The folder, its files and every subfolder below it; a missing folder is ignored.
    void addDirectory(const QString& path);

signals:
    void fileChanged(QString filename);

private slots:
    void handleDirectoryChange(QString name);
    void handleFileChange(QString name);

private:
    QFileSystemWatcher* m_watcher;
};
