// The update-package chooser:
//   quimbrel [-r] [-f] [-w width] [-h height] [-F] [output file [name filter [folder]]]

#include "quimbrel/QuimbrelView.h"
#include "quimbrel/UpdaterOptions.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const UpdaterOptions options = parseOptions(application);
    const QStringList values = parsePositionalValues(application.arguments());
    QuimbrelView view(options, values.at(0), values.at(1), values.at(2));
    view.show();
    return application.exec();
}
