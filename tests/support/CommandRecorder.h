#pragma once

// Points board commands (aplay, amixer, mountpoint ...) at a stand-in script
// that records each call's argument vector; tests read the calls and steer
// how long a stand-in runs and how it exits. Link `core` for the platform seam.
// The sound player (aplay) plays for a second before it ends, as the real one
// plays a sound: a player that ended at once would have the program start an
// endless sound again at once, hundreds of times a second, each a fork of the
// whole program.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CommandRecorder
{
public:
    struct Call
    {
        qint64 pid = 0;
        QStringList arguments;
    };

    // How long a call of the sound player runs (see above).
    static constexpr int PlayerPassMs = 1000;

    // The board paths of the commands to replace, such as "/usr/bin/aplay".
    explicit CommandRecorder(const QStringList& boardCommands);
    // Every command the whole panel program runs, booted and at work: a test
    // of the whole program replaces them all, so none reaches this machine.
    static QStringList panelCommands();
    // Releases held stand-ins and puts the platform seam back.
    ~CommandRecorder();

    CommandRecorder(const CommandRecorder&) = delete;
    CommandRecorder& operator=(const CommandRecorder&) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }

    // Calls logged under the name (a command's base name unless shared).
    QList<Call> calls(const QString& logName) const;
    // The arguments alone, each call joined with single spaces.
    QStringList callLines(const QString& logName) const;
    // Held stand-ins keep running until released or interrupted.
    void setHold(const QString& command, bool hold);
    // How long each call runs before it ends (0: it ends at once).
    void setRunTime(const QString& command, int milliseconds);
    void setExitCode(const QString& command, int code);
    // What the stand-in prints on standard output at every call.
    void setOutput(const QString& command, const QByteArray& output);
    // Lets several commands write one log, so their order shows.
    void shareLog(const QString& command, const QString& logName);

private:
    QTemporaryDir m_dir;
    QStringList m_names;
    bool m_valid = false;
};
