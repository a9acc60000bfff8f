/*
 * Reads the command line in two independent passes over the same arguments: parseOptions() takes
 * the display options, parsePositionalValues() the values left between them. Both go through
 * parse(), so they agree on which arguments belong to an option, and neither depends on the other
 * having run first.
 */
#include "quimbrel/UpdaterOptions.h"

#include "core/platform/Platform.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QCommandLineOption rotationOption({QStringLiteral("r"), QStringLiteral("rotation")},
                                        QStringLiteral("turn the screen by 90 degrees"));
const QCommandLineOption flipOption({QStringLiteral("f"), QStringLiteral("flip")},
                                    QStringLiteral("turn the screen upside down"));
const QCommandLineOption widthOption({QStringLiteral("w"), QStringLiteral("width")}, QStringLiteral("screen width"),
                                     QStringLiteral("width"), QStringLiteral("480"));
const QCommandLineOption heightOption({QStringLiteral("h"), QStringLiteral("height")},
                                      QStringLiteral("screen height"), QStringLiteral("height"),
                                      QStringLiteral("800"));
const QCommandLineOption forcedOption({QStringLiteral("F"), QStringLiteral("forced")},
                                      QStringLiteral("no close button"));

// Unknown options are ignored and nothing is printed, so the result of the
// parse is not looked at.
void parse(QCommandLineParser& parser, const QStringList& arguments)
{
    // Width and height take a value, so in "-w 600 out" the 600 belongs to the option and only
    // "out" is positional; a pass without these definitions would count differently.
    parser.addOptions({rotationOption, flipOption, widthOption, heightOption, forcedOption});
    parser.parse(arguments);
}

} // namespace

UpdaterOptions parseOptions(QCoreApplication& application)
{
    return parseOptions(application.arguments());
}

UpdaterOptions parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    parse(parser, arguments);
    UpdaterOptions options;
    options.rotation = parser.isSet(rotationOption);
    options.flip = parser.isSet(flipOption);
    // The default 480 applies only when the option is absent; text that is no number, as in "-w
    // abc", gives 0.
    options.width = parser.value(widthOption).toInt();
    options.height = parser.value(heightOption).toInt();
    options.forced = parser.isSet(forcedOption);
    return options;
}

QStringList parsePositionalValues(const QStringList& arguments)
{
    QCommandLineParser parser;
    parse(parser, arguments);
    QStringList values = parser.positionalArguments().mid(0, 3);
    const QStringList defaults{Platform::path(QStringLiteral("/tmp/pkg_selection")), QStringLiteral("q9-pkg-*.upd"),
                               Platform::path(QStringLiteral("/media/sda1"))};
    // Fills up from the first position not given: with only "out", the filter and folder come from
    // the defaults. The result thus has exactly three entries, which main() indexes unchecked.
    while (values.size() < defaults.size())
        values << defaults.at(values.size());
    return values;
}
