// Writes the sample cookbook of the desktop demo.
//   samplecookbook FILE     an SQLite cookbook file (".db"); an existing file
//                           is replaced

#include "SampleCookbook.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    // The pictures are shapes drawn into images: no screen, no fonts.
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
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
