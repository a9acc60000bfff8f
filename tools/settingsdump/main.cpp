// settingsdump: builds the settings catalogue without a board and prints it,
// one tab-separated line per row of the 35 pages (see usage below).

#include "core/SettingsFromFilesystem.h"
#include "ovenconfig/ModbusTunableRegistersInfo.h"
#include "ovenconfig/OvenConfigManagerImplementation.h"
#include "ovenconfig/OvenConfigModel.h"
#include "ovenconfig/TunableParameters.h"
#include "settings/FilteredUserSettingsModel.h"
#include "settings/SettingsCatalogue.h"
#include "settings/UserSettingAccessFilter.h"
#include "settings/UserSettingsModel.h"
#include "sib/SibAdapter.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Turns the command line into one run: main first collects the options, then fills a store and an
// oven manager with starting values, builds a model for each catalogue page from them, applies the
// edits and prints the result as a table. The order matters, because defaults and words are set
// before the pages are built from them, while edits need finished models. The output loop relies
// on the row pointers gathered while building, which tie each model row to its catalogue row.
// Wrong input ends the run with exit code 2 before the table starts, so standard output then stays
// empty.
const char* const usage =
    "usage: settingsdump [--level N] [--settings DIR] [--word INDEX=VALUE]... [--set PAGE.ROW=TEXT]...\n"
    "Builds the settings catalogue without a board and prints one tab-separated line per row:\n"
    "tunables at their table defaults, configuration words 0 unless set with --word (VALUE\n"
    "decimal or 0x hexadecimal), the settings store from DIR (default: an empty store, nothing\n"
    "written), listed at security level N (default 4). --set gives TEXT to the row's model as\n"
    "a page edit would; PAGE is the page number (1-35) or its property name, ROW the row's\n"
    "number in its page (from 1).\n";

// One --set option as parsed. Page and row are checked against the catalogue only once the pages
// are built; row counts from 1.
struct Edit
{
    QString page;
    int row = 0;
    QString text;
};

// Tab-separated output: tabs and line breaks of values are written escaped.
QString field(QString text)
{
    // The backslash goes first: replaced last, it would also double the backslashes that the other
    // replacements add, and a tab would come out as two backslashes and a t.
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

// "-" for an absent value, "" (two quotes) for the empty text.
QString valueText(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("-");
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    const QString text = value.toString();
    return text.isEmpty() ? QStringLiteral("\"\"") : field(text);
}

QString choicesText(const QList<QVariant>& choices)
{
    if (choices.isEmpty())
        return QStringLiteral("-");
    QStringList texts;
    // An empty choice leaves nothing between the bars; it does not get the two quotes valueText
    // writes.
    for (const QVariant& choice : choices)
        texts << field(choice.toString());
    return texts.join(QLatin1Char('|'));
}

// Leaves *out untouched on failure. Without the 0x prefix the base is 10, so "010" is ten and not
// eight; "0x1F" gives 31. A negative number parses too, so callers check the range.
bool parseNumber(const QString& text, long* out)
{
    bool ok = false;
    const long value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toLong(&ok, 16)
                                                                                   : text.toLong(&ok, 10);
    if (ok)
        *out = value;
    return ok;
}

// Returns the exit code instead of exiting, so main can write "return fail(...)" and still destroy
// its objects normally.
int fail(const QString& message)
{
    std::fprintf(stderr, "settingsdump: %s\n%s", qPrintable(message), usage);
    return 2;
}

// The page's index (0-34) by number or property name; -1 when unknown.
int pageIndex(const QString& name)
{
    bool isNumber = false;
    const int number = name.toInt(&isNumber);
    // A number is never tried as a property name: "35" gives 34, while "0" or a number past the
    // last page gives -1. Names must match exactly, including case.
    if (isNumber)
        return number >= 1 && number <= SettingsCatalogue::PageCount ? number - 1 : -1;
    const std::vector<SettingsCatalogue::Page>& pages = SettingsCatalogue::pages();
    for (int i = 0; i < int(pages.size()); ++i) {
        if (name == QLatin1String(pages.at(i).property))
            return i;
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    int level = 4;
    QString settingsFolder;
    std::vector<std::pair<long, long>> words;
    std::vector<Edit> edits;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(usage, stdout);
            return 0;
        }
        // Every option from here on takes a value, so a last argument standing alone is an error
        // whatever its name.
        if (i + 1 >= args.size())
            return fail(QStringLiteral("unknown option or missing value: %1").arg(arg));
        // Steps over the value, which is taken as it stands even if it looks like an option.
        const QString value = args.at(++i);
        if (arg == QLatin1String("--level")) {
            bool ok = false;
            level = value.toInt(&ok);
            if (!ok)
                return fail(QStringLiteral("--level needs a number"));
        } else if (arg == QLatin1String("--settings")) {
            settingsFolder = value;
        } else if (arg == QLatin1String("--word")) {
            const int equals = value.indexOf(QLatin1Char('='));
            long index = 0;
            long word = 0;
            // The range checks keep the later casts to unsigned types lossless. "12=0x1F" gives
            // index 12 and word 31.
            if (equals < 0 || !parseNumber(value.left(equals), &index) || !parseNumber(value.mid(equals + 1), &word)
                || index < 0 || index >= long(SibAdapter::OvenConfig::Size) || word < 0 || word > 0xFFFF)
                return fail(QStringLiteral("--word needs INDEX=VALUE, index 0-119, value 0-65535: %1").arg(value));
            words.emplace_back(index, word);
        } else if (arg == QLatin1String("--set")) {
            const int equals = value.indexOf(QLatin1Char('='));
            const QString target = value.left(equals);
            // The target is cut at the first equals sign and then at its last dot, so the text may
            // hold both characters: "3.2=a=b.c" is page "3", row 2, text "a=b.c".
            const int dot = target.lastIndexOf(QLatin1Char('.'));
            Edit edit;
            bool ok = false;
            if (equals > 0 && dot > 0) {
                edit.page = target.left(dot);
                edit.row = target.mid(dot + 1).toInt(&ok);
                edit.text = value.mid(equals + 1);
            }
            // ok turns true only when the row number parses, so this one test also covers a
            // missing equals sign or dot.
            if (!ok)
                return fail(QStringLiteral("--set needs PAGE.ROW=TEXT: %1").arg(value));
            edits.push_back(edit);
        } else {
            return fail(QStringLiteral("unknown option: %1").arg(arg));
        }
    }

    std::unique_ptr<SettingsFromFilesystem> store = settingsFolder.isEmpty()
        ? std::make_unique<SettingsFromFilesystem>()
        : std::make_unique<SettingsFromFilesystem>(settingsFolder);

    // No link: the manager holds the blocks and sends nothing.
    OvenConfigManagerImplementation manager(nullptr, false);
    // Negative ids are skipped, because the cast to unsigned would turn them into huge register
    // numbers.
    for (TunableGroup& group : manager.getTunableParameters().getTunableGroups()) {
        for (TunableParameter& p : group.getTunableParameters()) {
            const int id = p.getTunableId();
            if (p.getType() == TunableParameter::Text)
                p.setValue(QString());
            else if (id >= 0)
                p.setValue(ModbusTunableRegistersInfo::defaultValue(static_cast<unsigned>(id)));
        }
    }
    // Words are applied in command-line order, so a repeated index is set again by the later
    // option.
    for (const auto& word : words)
        manager.getOvenConfig().setValueByIndex(static_cast<unsigned>(word.first),
                                                static_cast<unsigned short>(word.second));
    OvenConfigModel choices(&manager);

    const SettingsCatalogue::Sources sources{*store,
                                             manager.getTunableParameters(),
                                             manager.getOvenConfig(),
                                             choices.getOvenSizeModel(),
                                             choices.getVoltageCodeModel(),
                                             choices.getGasTypeModel(),
                                             level};
    const std::vector<SettingsCatalogue::Page>& pages = SettingsCatalogue::pages();
    std::vector<std::unique_ptr<FilteredUserSettingsModel>> models;
    // For each page, the catalogue row behind each model row. The pointers lead into the pages'
    // own row vectors, which both the lookup for edits and the row numbers below depend on.
    std::vector<QVector<const SettingsCatalogue::Row*>> builtRows(pages.size());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        models.push_back(std::make_unique<FilteredUserSettingsModel>());
        models.back()->getModel()->setSettings(SettingsCatalogue::buildPage(pages.at(i), sources, &builtRows.at(i)));
        models.back()->setSecurityLevel(level);
    }

    for (const Edit& edit : edits) {
        const int page = pageIndex(edit.page);
        if (page < 0)
            return fail(QStringLiteral("no page %1").arg(edit.page));
        const std::vector<SettingsCatalogue::Row>& rows = pages.at(std::size_t(page)).rows;
        if (edit.row < 1 || edit.row > int(rows.size()))
            return fail(QStringLiteral("page %1 has no row %2").arg(edit.page).arg(edit.row));
        // Catalogue and model positions differ once a row is left out: if only row 2 was not
        // built, row 5 is found at model row 3.
        const int modelRow = builtRows.at(std::size_t(page)).indexOf(&rows.at(std::size_t(edit.row - 1)));
        if (modelRow < 0)
            return fail(QStringLiteral("row %1 of page %2 was not built").arg(edit.row).arg(edit.page));
        // The edit goes to the unfiltered model, so it also reaches rows that the security level
        // hides.
        models.at(std::size_t(page))->getModel()->setValue(modelRow, QVariant(edit.text));
    }

    QTextStream out(stdout);
    // Set before the first write, so the output encoding does not depend on the locale.
    out.setCodec("UTF-8");
    out << "page\tproperty\trow\tmenu\tlabel\ttype\tbackend\ttarget\taccess\tcondition\tmin\tmax\tdefault\t"
           "choices\tvalue\tlisted\n";
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const SettingsCatalogue::Page& page = pages.at(i);
        UserSettingsModel* model = models.at(i)->getModel();
        UserSettingAccessFilter* filter = models.at(i)->getFilter();
        for (int r = 0; r < model->rowCount(); ++r) {
            const SettingsCatalogue::Row& row = *builtRows.at(i).at(r);
            const UserSetting* setting = model->getSetting(r);
            // The distance from the start of the page's rows gives the same number --set takes;
            // rows that were not built leave gaps.
            const int number = int(&row - page.rows.data()) + 1;
            // The filter gives an invalid index for a row it hides. Such a row is still printed,
            // with 0 in the last column.
            const bool listed = filter->mapFromSource(model->index(r, 0)).isValid();
            const QString condition = SettingsCatalogue::conditionText(row.condition);
            // The fields follow the order of the header line above; a column added or moved in one
            // must change in the other. The value is read back from the model, after the edits.
            out << (i + 1) << '\t' << page.property << '\t' << number << '\t'
                << (row.menu.isEmpty() ? QStringLiteral("-") : row.menu) << '\t' << row.label << '\t'
                << SettingsCatalogue::typeText(row.type) << '\t' << SettingsCatalogue::backendName(row.backend)
                << '\t' << SettingsCatalogue::targetText(row) << '\t' << row.access << '\t'
                << (condition.isEmpty() ? QStringLiteral("-") : condition) << '\t'
                << valueText(setting->getMinValue()) << '\t' << valueText(setting->getMaxValue()) << '\t'
                << valueText(setting->getDefaultValue()) << '\t' << choicesText(setting->getSelection()) << '\t'
                << valueText(model->data(model->index(r, 0), UserSettingsModel::ValueRole)) << '\t'
                << (listed ? 1 : 0) << '\n';
        }
    }
    return 0;
}
