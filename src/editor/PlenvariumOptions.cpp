/*
 * Turns the command line into a PlenvariumOptions value. Both parseOptions overloads end in the
 * same template, so the application's arguments and an explicit list follow the same option rules.
 */
#include "editor/PlenvariumOptions.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>

PlenvariumOptions::PlenvariumOptions(bool isStandalone, const QString& languageId)
    : m_isStandalone(isStandalone)
    , m_languageId(languageId)
{
}

namespace {

template <typename Source>
PlenvariumOptions parse(const Source& source)
{
    QCommandLineParser parser;
    const QCommandLineOption standalone(QStringList{QStringLiteral("s"), QStringLiteral("standalone")},
                                        QStringLiteral("run application standalone"));
    const QCommandLineOption language(QStringList{QStringLiteral("l"), QStringLiteral("language")},
                                      QStringLiteral("specify language id (en, fr, de, es)"), QStringLiteral("langId"),
                                      QStringLiteral("en"));
    parser.addOption(standalone);
    parser.addOption(language);
    // QCommandLineParser has a process() overload for the application and one for a string list,
    // which is what lets Source be either. "-s -l de" ends as true and "de", no arguments as false
    // and "en".
    parser.process(source);
    return PlenvariumOptions(parser.isSet(standalone), parser.value(language));
}

} // namespace

PlenvariumOptions parseOptions(const QApplication& application)
{
    return parse(application);
}

PlenvariumOptions parseOptions(const QStringList& arguments)
{
    return parse(arguments);
}
