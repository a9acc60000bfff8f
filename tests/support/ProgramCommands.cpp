/*
 * Answers line commands from standard input whenever the event loop reports it readable, gathering
 * bytes in m_pending until a newline completes a command.
 */
#include "ProgramCommands.h"

#include <unistd.h>

#include <cstdio>

ProgramCommands::ProgramCommands(Handler handler, QObject* parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_input(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&m_input, &QSocketNotifier::activated, this, [this] { readCommands(); });
}

void ProgramCommands::readCommands()
{
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        // At end of input the descriptor stays readable, so the notifier would keep firing.
        m_input.setEnabled(false);
        return;
    }
    m_pending.append(buffer, int(n));
    int end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
        const QString answer = m_handler(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        std::printf("%s\n", qPrintable(answer));
        // Stdout into a pipe is block-buffered, so the answer would linger here.
        std::fflush(stdout);
    }
}
