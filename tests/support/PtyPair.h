#pragma once

// A pair of connected pseudo-terminals made by socat, standing in for the
// serial line between the panel and the board: whatever one end writes, the
// other reads.

#include "ChildProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

class PtyPair
{
public:
    ~PtyPair() { stop(); }

    QString panelEnd() const { return m_dir.filePath(QStringLiteral("panel")); }
    QString boardEnd() const { return m_dir.filePath(QStringLiteral("board")); }

    // Starts socat and waits until both links exist: as long as a busy
    // machine takes, the wait ends with the links.
    bool start()
    {
        // socat's -d -d notices only matter when it fails to start.
        m_socat.setStandardOutputFile(QProcess::nullDevice());
        m_socat.setStandardErrorFile(QProcess::nullDevice());
        m_socat.start(QStringLiteral("socat"),
                      {QStringLiteral("-d"), QStringLiteral("-d"),
                       QStringLiteral("pty,raw,echo=0,link=") + panelEnd(),
                       QStringLiteral("pty,raw,echo=0,link=") + boardEnd()});
        if (!m_socat.waitForStarted(30000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 30000) {
            if (QFileInfo::exists(panelEnd()) && QFileInfo::exists(boardEnd()))
                return true;
            // Waiting for an outside process, not for our own behaviour; one
            // that ended will make no links.
            if (m_socat.waitForFinished(10))
                return false;
        }
        return false;
    }

    void stop()
    {
        if (m_socat.state() == QProcess::NotRunning)
            return;
        m_socat.terminate();
        if (!m_socat.waitForFinished(3000))
            m_socat.kill();
        m_socat.waitForFinished(1000);
    }

private:
    QTemporaryDir m_dir;
    ChildProcess m_socat;
};
