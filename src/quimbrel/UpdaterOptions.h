#pragma once

// The chooser's command line: display options anywhere, then the output file,
// the package name filter and the folder to scan, by position.

#include <QString>
#include <QStringList>

class QCoreApplication;

struct UpdaterOptions
{
    bool rotation = false;
    bool flip = false;
    int width = 480;
    int height = 800;
    // No close button: a package has to be chosen.
    bool forced = false;
};

UpdaterOptions parseOptions(QCoreApplication& application);
// The same from an argument list whose first entry is the program.
UpdaterOptions parseOptions(const QStringList& arguments);

// Output file, name filter and folder, in that order: the values the option
// parser leaves as positional, with the defaults for those not given.
QStringList parsePositionalValues(const QStringList& arguments);
