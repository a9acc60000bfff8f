#pragma once

// The files of a folder that match name filters, optionally with every
// subfolder; kept until the next refresh.

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

class FileList
{
public:
    FileList() = default;
    FileList(QString folder, QStringList filters, bool recursive);

    // Rescans only when an argument differs from the stored ones.
    void scan(const QString& folder, const QStringList& filters, bool recursive);
    void refresh();

    const QList<QFileInfo>& getFileList() const { return m_files; }
    QList<QFileInfo>::const_iterator begin() const { return m_files.begin(); }
    QList<QFileInfo>::const_iterator end() const { return m_files.end(); }
    QString getFolder() const { return m_folder; }
    QStringList getFilter() const { return m_filters; }

private:
    void addFolder(const QString& folder);
    QFileInfoList matchingFiles(const QString& folder) const;

    QString m_folder;
    QStringList m_filters;
    bool m_recursive = true;
    QList<QFileInfo> m_files;
};
