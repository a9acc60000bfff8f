#pragma once

// The hardware service in the test's own process, on a stand-in board root
// and a connection of its own to the private system bus, sampled by hand.
//
// Its timeline records, in the order they happen, the service's log
// messages, the overheat signal handed to the bus, the steps the test notes
// and the writes to the USB driver's bind and unbind files (which are FIFOs
// here, so that every write of a sequence shows, not only the last).

#include "ManualTimer.h"
#include "TestWorkDir.h"
#include "hestovar/HestovarService.h"

#include <QDBusConnection>
#include <QStringList>

#include <memory>

class QThread;

class ServiceRig
{
public:
    static const QString thermalFile;
    static const QString hwmonFile;
    static const QString backlightFile;
    static const QString fuseFile;
    static const QString bindFile;
    static const QString unbindFile;

    // Board files: CPU 45000, board 35000, brightness 100, fuse word 0.
    // Without a bus address the service stays off the bus.
    explicit ServiceRig(const QString& busAddress = QString());
    ~ServiceRig();

    ServiceRig(const ServiceRig&) = delete;
    ServiceRig& operator=(const ServiceRig&) = delete;

    HestovarService& service() { return *m_service; }
    ManualTimer& timer() { return *m_timer; }
    QDBusConnection connection() const { return m_connection; }

    // A file of the stand-in board by its board path; an empty text removes it.
    bool setBoardFile(const QString& boardPath, const QByteArray& content);
    QByteArray boardFile(const QString& boardPath) const;
    QString boardPath(const QString& boardPath) const;

    // Writes the CPU temperature (or removes the file for "missing") and
    // plays one tick of the sampling timer, noting "sample <text>".
    void sample(const QString& cpuText);
    void note(const QString& entry);
    QStringList timeline();

private:
    void drainUsbFiles();
    static void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    TestWorkDir m_board;
    int m_bindFd = -1;
    int m_unbindFd = -1;
    QStringList m_timeline;
    QtMessageHandler m_previousHandler = nullptr;
    QThread* m_thread = nullptr;
    ManualTimer* m_timer = nullptr;
    std::unique_ptr<HestovarService> m_service;
    QString m_connectionName;
    QDBusConnection m_connection;
};
