/*
 * Turns the command line into a Q9Options object. Both parseQ9Options() overloads end in the one
 * taking a list, which fills in the caller's default size first and then lets valid width and
 * height options replace it through readSize().
 */
#include "app/Q9Options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int kBaudRate = 115200;
constexpr int kDataBits = 8;
constexpr int kStopBits = 1;

ComPortConfig serialLine(const QByteArray& device)
{
    return ComPortConfig(device.constData(), kBaudRate, kDataBits, ComPortConfig::None, kStopBits);
}

// A size that is not a decimal integer keeps the default: a 0 × 0 interface
// is of no use to anyone.
void readSize(const QCommandLineParser& parser, const QString& name, int& value)
{
    // The parser would return its own default of 480 or 800 for an option that was not given,
    // which would override the caller's default size.
    if (!parser.isSet(name))
        return;
    bool ok = false;
    // Base 10 is fixed, so "0x1E0" fails just like "12px"; "0" and "-5" parse but are refused by
    // the range test.
    const int parsed = parser.value(name).toInt(&ok, 10);
    if (ok && parsed > 0) {
        value = parsed;
        return;
    }
    std::fprintf(stderr, "invalid %s \"%s\", keeping %d\n", qPrintable(name), qPrintable(parser.value(name)), value);
}

} // namespace

Q9Options::Q9Options()
    : m_comPortConfig(serialLine(QByteArray()))
{
}

Q9Options parseQ9Options(const QCoreApplication& app, const QSize& defaultSize)
{
    return parseQ9Options(app.arguments(), defaultSize);
}

Q9Options parseQ9Options(const QStringList& arguments, const QSize& defaultSize)
{
    QCommandLineParser parser;
    const QCommandLineOption device({QStringLiteral("d"), QStringLiteral("device")},
                                    QStringLiteral("serialport device"), QStringLiteral("dev"),
                                    QStringLiteral("/dev/ttyUSB0"));
    const QCommandLineOption simulation({QStringLiteral("s"), QStringLiteral("simulation")},
                                        QStringLiteral("simulation mode"));
    const QCommandLineOption rotation({QStringLiteral("r"), QStringLiteral("rotation")}, QString());
    const QCommandLineOption flip({QStringLiteral("f"), QStringLiteral("flip")}, QString());
    const QCommandLineOption width({QStringLiteral("w"), QStringLiteral("width")},
                                   QStringLiteral("screen width"), QStringLiteral("width"), QStringLiteral("480"));
    // The short name h is taken by the height, so Qt's addHelpOption(), which claims -h as well,
    // does not fit in here.
    const QCommandLineOption height({QStringLiteral("h"), QStringLiteral("height")},
                                    QStringLiteral("screen height"), QStringLiteral("height"), QStringLiteral("800"));
    parser.addOptions({device, simulation, rotation, flip, width, height});
    parser.process(arguments);

    Q9Options options;
    options.setWidth(defaultSize.width());
    options.setHeight(defaultSize.height());
    options.setComPortConfig(serialLine(parser.value(device).toUtf8()));
    options.setSibSimulation(parser.isSet(simulation));
    options.setRotation(parser.isSet(rotation));
    options.setFlip(parser.isSet(flip));
    // Each dimension is replaced on its own: a default size of 1024 × 600 with "-w 800" gives 800
    // × 600.
    int w = options.getWidth();
    int h = options.getHeight();
    readSize(parser, QStringLiteral("width"), w);
    readSize(parser, QStringLiteral("height"), h);
    options.setWidth(w);
    options.setHeight(h);
    return options;
}
