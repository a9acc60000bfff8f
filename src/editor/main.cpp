// Entry point of the recipe editor.

#include "core/SettingsFromFilesystem.h"
#include "core/UtilitiesInitializer.h"
#include "editor/Plenvarium4.h"
#include "editor/PlenvariumOptions.h"

#include <QApplication>

#include <memory>

// Builds the application before parsing, because the options are read from it, and returns the
// event loop's result as the exit status.
int main(int argc, char* argv[])
{
    // Widgets: the file and password dialogs.
    auto application = std::make_unique<QApplication>(argc, argv);
    UtilitiesInitializer utilities;
    const PlenvariumOptions options = parseOptions(*application);

    SettingsFromFilesystem settings(QStringLiteral("settings"));
    auto editor = std::make_unique<Plenvarium4>(&settings, options);
    editor->start();
    const int result = application->exec();
    // Destroys the editor while the settings it was given and the application still exist.
    editor.reset();
    return result;
}
