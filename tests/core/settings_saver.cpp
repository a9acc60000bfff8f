// Child of the settings store's durability test: gives the store on a folder
// the values its arguments name and saves it once, as a program does, so
// that the test can preload a library that watches its syncs.
//   core_settings_saver <folder> <group.name=value> ...
// Exit status 0 when the save succeeded, 1 when it failed, 2 on bad usage.

#include "core/SettingsFromFilesystem.h"

#include <QString>

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    SettingsFromFilesystem store(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const int equals = argument.indexOf(QLatin1Char('='));
        if (equals <= 0 || !argument.left(equals).contains(QLatin1Char('.')))
            return 2;
        store.get(argument.left(equals)).setValue(argument.mid(equals + 1));
    }
    return store.save() ? 0 : 1;
}
