/*
 * Swaps standard error for a temporary file and keeps the old descriptor in m_saved, which stays
 * -1 when the file fails to open, so the destructor restores nothing.
 */
#include "StderrCapture.h"

#include <cstdio>
#include <unistd.h>

StderrCapture::StderrCapture()
{
    if (!m_file.open())
        return;
    std::fflush(stderr);
    m_saved = ::dup(STDERR_FILENO);
    ::dup2(m_file.handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    if (m_saved < 0)
        return;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    // Shown again, so a failing test still tells what was reported.
    const QByteArray captured = text();
    std::fwrite(captured.constData(), 1, size_t(captured.size()), stderr);
}

QByteArray StderrCapture::text()
{
    std::fflush(stderr);
    // A separate open leaves the offset that standard error writes at unmoved.
    QFile reader(m_file.fileName());
    if (!reader.open(QIODevice::ReadOnly))
        return {};
    return reader.readAll();
}
