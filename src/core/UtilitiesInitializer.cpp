/*
 * Both types share one import; the engine calls the singleton's factory on first use and owns the
 * object it returns.
 */
#include "core/UtilitiesInitializer.h"

#include "core/FileListModel.h"
#include "core/InitConstants.h"

#include <QQmlEngine>

UtilitiesInitializer::UtilitiesInitializer()
{
    qmlRegisterSingletonType<InitConstants>("Brannovale", 1, 0, "InitConstants",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new InitConstants; });
    qmlRegisterType<FileListModel>("Brannovale", 1, 0, "FileListModel");
}
