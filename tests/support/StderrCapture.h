#pragma once

// Redirects the process's standard error into a file for its lifetime, so a
// test can check the one-line reports the program writes there.

#include <QByteArray>
#include <QTemporaryFile>

class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();

    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written to standard error so far (the capture goes on).
    QByteArray text();

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};
