#pragma once

// A test whose system calls a preloaded library stands in for runs its body
// in a child: the test executable again, for the current function and row,
// with the library preloaded (LD_PRELOAD). The child finds the library in
// itself and runs the body; the parent only hears whether it passed. So the
// test passes alone, under CTest or not, and no other test of the executable
// ever runs with the library.
//
//   if (!PreloadedRun::isLoaded("kavrelStickFaults")) {
//       QVERIFY(PreloadedRun::inChild(KAVREL_STICK_FAULTS_LIB));
//       return;
//   }

#include "ChildProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QtTest>

#include <cstdio>
#include <dlfcn.h>

namespace PreloadedRun {

// Whether a library that defines the symbol is in this process.
inline bool isLoaded(const char* symbol)
{
    return dlsym(RTLD_DEFAULT, symbol) != nullptr;
}

// Runs the current test function's current row in a child with the library
// preloaded; its output goes to standard error when it fails. True when the
// child passed.
inline bool inChild(const QString& library, int timeoutMs = 240000)
{
    if (!QFileInfo(library).isFile()) {
        std::fprintf(stderr, "PreloadedRun: no library %s\n", qPrintable(library));
        return false;
    }
    QStringList arguments;
    // An executable of many tests is told which (support/TestRegistry.h).
    const QString program = QCoreApplication::applicationFilePath();
    const QString name = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    if (name != QFileInfo(program).fileName())
        arguments << name;
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    arguments << function;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), library);
    // The sanitizers' runtime would refuse to come after a preloaded library.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS"))
                                                            + QStringLiteral(":verify_asan_link_order=0"));
    ChildProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(program, arguments);
    const bool passed = child.waitForFinished(timeoutMs) && child.exitStatus() == QProcess::NormalExit
        && child.exitCode() == 0;
    if (!passed) {
        child.kill();
        child.waitForFinished(5000);
        std::fprintf(stderr, "PreloadedRun: %s %s with %s:\n%s\n", qPrintable(program),
                     qPrintable(arguments.join(QLatin1Char(' '))), qPrintable(library),
                     child.readAll().constData());
    }
    return passed;
}

} // namespace PreloadedRun
