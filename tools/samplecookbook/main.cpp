// Writes the sample cookbook of the desktop demo.
//   samplecookbook FILE     an SQLite cookbook file (".db"); an existing file
//                           is replaced

#include "SampleCookbook.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Pictures are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2 || arguments.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: samplecookbook FILE.db\n");
        return 2;
    }
    if (!SampleCookbook::write(arguments.at(1))) {
        std::fprintf(stderr, "samplecookbook: cannot write %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
