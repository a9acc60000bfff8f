#pragma once

// The recipe editor's command line: "-s"/"--standalone" and
// "-l"/"--language <langId>" (default "en").

#include <QString>

class QApplication;
class QStringList;

class PlenvariumOptions
{
public:
    PlenvariumOptions(bool isStandalone, const QString& languageId);

    bool getIsStandalone() const { return m_isStandalone; }
    QString getLanguageId() const { return m_languageId; }

private:
    bool m_isStandalone;
    QString m_languageId;
};

// An option the parser does not know (there is no help option) or "-l"
// without a value prints the parser's message and ends the process with
// status 1.
PlenvariumOptions parseOptions(const QApplication& application);
// The same for an explicit argument list (the program name first).
PlenvariumOptions parseOptions(const QStringList& arguments);
