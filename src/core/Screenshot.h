#pragma once

// Saves a picture of the program's window as a PNG file on request from QML
// ("Screenshot"), time-stamped or named after the current screen.

#include <QImage>
#include <QObject>
#include <QString>

class QQuickView;

class Screenshot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString screenId READ getScreenId WRITE setScreenId NOTIFY screenIdChanged)
public:
    // The folder may be missing; nothing is saved until it exists.
    Screenshot(QQuickView& view, const QString& path);

    void registerContextProperty();
    void setScreenId(const QString& id);
    QString getScreenId() const;

    // Saves a time-stamped picture into the folder, which must be the
    // screenshot folder or one below it; returns the file name, or an empty
    // text when nothing was saved.
    Q_INVOKABLE QString saveTo(QString path);

    // A picture of the view's window; null when none can be had.
    static QImage grab(QQuickView& view);

public slots:
    void setPath(QString path);
    virtual void take();
    virtual void takeScreen();

signals:
    void screenIdChanged();

private:
    bool save(const QString& fileName);

    QQuickView& m_view;
    QString m_path;
    QString m_screenId;
};
