#pragma once

// The driven program's side of DrivenProgram: reads the test's commands from
// standard input, one a line, and prints the handler's answer for each as
// one line on standard output.

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>

#include <functional>

class ProgramCommands : public QObject
{
public:
    // Gets the command's words; returns the answer line.
    using Handler = std::function<QString(const QStringList& words)>;

    explicit ProgramCommands(Handler handler, QObject* parent = nullptr);

private:
    void readCommands();

    Handler m_handler;
    QSocketNotifier m_input;
    QByteArray m_pending;
};
