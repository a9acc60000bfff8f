#pragma once

// The chooser's one window: shows the update packages of a folder as tiles
// and writes the name of the one tapped (or nothing, when closed) to the
// output file for the supervisor that started the chooser, then quits.

#include "quimbrel/UpdaterOptions.h"

#include <QQuickView>
#include <QString>

class UpdateFileModel;

class QuimbrelView : public QQuickView
{
    Q_OBJECT
    Q_PROPERTY(QObject* fileModel READ getFileModel CONSTANT)
    Q_PROPERTY(bool rotation READ getRotation CONSTANT)
    Q_PROPERTY(bool flip READ getFlip CONSTANT)
    // The page's size from the options; they hide the window's own for QML.
    Q_PROPERTY(int width READ getWidth CONSTANT)
    Q_PROPERTY(int height READ getHeight CONSTANT)
    Q_PROPERTY(bool forced READ getForced CONSTANT)

public:
    QuimbrelView(UpdaterOptions options, const QString& outputFile, const QString& nameFilter,
                 const QString& directory);

    QObject* getFileModel() const;
    bool getRotation() const { return m_rotation; }
    bool getFlip() const { return m_flip; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool getForced() const { return m_forced; }

signals:
    // From the screen: the chosen file's name, or empty when closed.
    void packageSelected(const QString& package);

public slots:
    // Writes the output file and ends the program: status 0, or 1 when the
    // choice could not be written.
    void handleSelected(const QString& package);

private:
    UpdateFileModel* m_fileModel;
    bool m_rotation;
    bool m_flip;
    int m_width;
    int m_height;
    bool m_forced;
    QString m_outputFile;
    QString m_nameFilter;
    QString m_directory;
};
