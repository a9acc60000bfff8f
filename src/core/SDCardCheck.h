#pragma once

// Checks once at boot that the SD card is mounted, writable, and gives back
// what was written to it.

#include <QObject>
#include <QString>

class QProcess;

class SDCardCheck : public QObject
{
    Q_OBJECT
public:
    SDCardCheck(QString mountPoint, QObject* parent = nullptr);
    ~SDCardCheck() override;

public slots:
    // Asynchronous; the result is exactly one of the two signals.
    void start();

signals:
    void checkPassed();
    // 1 not mounted, 2 cannot write the test file, 3 cannot read it back,
    // 4 it reads back different.
    void checkFailed(int code);

private:
    void testFile();

    QString m_mountPoint;
    QProcess* m_process;
};
