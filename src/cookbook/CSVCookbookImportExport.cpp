/*
 * Builds the whole table in memory and writes it through SafeFile in one go. exportCookbook()
 * writes two heading lines and then a line per recipe, for which stepFields() supplies the cells
 * of each step. The headings and stepFields() must agree in number and order of columns, or values
 * land under the wrong heading.
 */
#include "cookbook/CSVCookbookImportExport.h"

#include "cookbook/Cookbook.h"
#include "cookbook/Recipe.h"
#include "cookbook/Step.h"
#include "cookbook/TemperatureConverter.h"
#include "cooking/CookingEnums.h"
#include "core/SafeFile.h"

#include <QFile>

namespace {

const QChar separator = QLatin1Char(';');

QString algorithmName(int algo)
{
    switch (algo) {
    case CookingEnums::Steam:
        return QStringLiteral("Steam");
    case CookingEnums::Combi:
        return QStringLiteral("Combi");
    case CookingEnums::Convection:
        return QStringLiteral("Convection");
    case CookingEnums::Smoke:
        return QStringLiteral("Smoker");
    case CookingEnums::ALaCarte:
        return QStringLiteral("Retherm");
    default:
        return QStringLiteral("---");
    }
}

// Hours keep counting past a day: a step of 25 hours shows 25:00:00.
QString durationText(int seconds)
{
    const qint64 total = seconds;
    // Each part is padded to two digits: 3725 seconds give 01:02:05.
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600, 2, 10, QLatin1Char('0'))
        .arg((total / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CSVCookbookImportExport::~CSVCookbookImportExport() = default;

bool CSVCookbookImportExport::importCookbook(const QString&, Cookbook*)
{
    return false;
}

QString CSVCookbookImportExport::field(const QString& text)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    // Quotes are doubled before the outer pair is added, otherwise that pair would be doubled too.
    // The text a"b;c becomes "a""b;c".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CSVCookbookImportExport::temperatureText(int centiCelsius) const
{
    return QString::fromStdString(TemperatureConverter::getTemperatureString(centiCelsius, 0, false, m_unit));
}

QString CSVCookbookImportExport::stepFields(const Step& step) const
{
    QString timeOrCore;
    // The order decides: an endless step shows dashes whatever else it holds, and a core
    // temperature other than 0 wins over the time.
    if (step.isEndless())
        timeOrCore = QStringLiteral("---");
    else if (step.getCTC() != 0)
        timeOrCore = temperatureText(step.getCTC());
    else
        timeOrCore = durationText(step.getTime());

    // One setting feeds two columns: Combi steps show it under NB, all others under VLR, and the
    // column not used gets 0.
    const bool combi = step.getAlgo() == CookingEnums::Combi;
    const QStringList fields = {
        algorithmName(step.getAlgo()),
        temperatureText(step.getTemperature()),
        timeOrCore,
        QString::number(step.getFanSpeed()),
        QString::number(combi ? step.getHumidificationSettings() : 0),
        QString::number(combi ? 0 : step.getHumidificationSettings()),
        QString::number(step.getAddMoisture()),
    };
    QString line;
    // The separator follows the last field too, so a step takes exactly seven separators, as in
    // both heading lines.
    for (const QString& text : fields)
        line += field(text) + separator;
    return line;
}

bool CSVCookbookImportExport::exportCookbook(const QString& path, Cookbook* cookbook)
{
    if (!cookbook)
        return false;

    // The longest recipe sets the width of the headings. Recipes of 2 and 5 steps give five blocks
    // of seven columns after the name, and the shorter line simply ends earlier.
    int columns = 0;
    for (const Recipe* recipe : cookbook->getAllRecipes())
        columns = qMax(columns, recipe->getNumOfSteps());

    QString text = QStringLiteral(";");
    for (int i = 1; i <= columns; ++i)
        text += QStringLiteral("Step %1;;;;;;;").arg(i);
    text += QStringLiteral("\nProg;");
    for (int i = 1; i <= columns; ++i)
        text += QStringLiteral("Algo;Temp;Time/Ctc;Fan;NB;VLR;Tormelo;");
    text += QLatin1Char('\n');

    for (const Recipe* recipe : cookbook->getAllRecipes()) {
        text += field(recipe->getName()) + separator;
        for (const QSharedPointer<Step>& step : recipe->getAllSteps()) {
            if (step)
                text += stepFields(*step);
        }
        text += QLatin1Char('\n');
    }

    const QByteArray bytes = text.toUtf8();
    SafeFile safe;
    QFile* file = safe.open(path, QIODevice::WriteOnly);
    if (!file->isOpen()) {
        safe.close();
        return false;
    }
    // Compared in bytes, since UTF-8 can need more bytes than the text has characters. The result
    // is kept so that close() still runs after a short write.
    const bool written = file->write(bytes) == bytes.size();
    // Closing swaps the file in only when all of it reached the disk.
    return safe.close() && written;
}
