#pragma once

// The table of the settings pages: 35 pages of rows, each row one setting
// with its menu number, label, type, back end, limits, access level and the
// condition under which it is shown; and the building of the settings from
// it. The settings screen's controller builds its pages here, the settings
// dump prints them.

#include "settings/UserSetting.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

class SettingsInterface;
class TunableParameters;

namespace SibAdapter {
class OvenConfig;
}

class SettingsCatalogue
{
    // The labels and choice texts belong to the settings screen's controller.
    Q_DECLARE_TR_FUNCTIONS(UserSettingsViewController)

public:
    enum class Backend { Tunable, TunableBit, Store, ConfigWord, ConfigBit, Switcher, Combination };
    enum class Condition { None, Hidden, Boiler, Gas, Compact, NotCompact, BasicVariant, AutomatedCooking };
    // How a row's limit is made.
    enum class LimitKind {
        None,          // no limit (bit rows)
        Table,         // the tunable register table
        Range,         // default, minimum, maximum given
        DefaultOnly,   // a default without range
        Choices,       // choice texts of the row
        OvenSizes,     // choice texts of the configuration screen's lists
        VoltageCodes,
        GasTypes
    };
    // A default or limit value: absent, a number, a yes/no or the empty text.
    struct Value
    {
        enum Kind { Absent, Int, Bool, EmptyText } kind = Absent;
        int number = 0;
        QVariant toVariant() const;
    };

    // One line of a page table. Made with the helpers below and their
    // chained setters, one line per row.
    struct Row
    {
        QString menu;
        const char* label = "";
        UserSetting::Type type = UserSetting::Number;
        Backend backend = Backend::Store;
        QString key;           // tunable or store key
        int word = -1;         // configuration word
        int bit = -1;          // bit of a bit row; bit A of a switcher
        int bitB = -1;         // bit B of a switcher
        int word2 = -1;        // the combination's second switcher
        int bit2A = -1;
        int bit2B = -1;
        int access = 2;
        Condition condition = Condition::None;
        LimitKind limitKind = LimitKind::None;
        Value defaultValue;
        Value minValue;
        Value maxValue;
        std::vector<const char*> choices;
        bool translatedChoices = true;

        Row& when(Condition c) { condition = c; return *this; }
        Row& level(int accessLevel) { access = accessLevel; return *this; }
        // Minimum, maximum and default as numbers.
        Row& range(int min, int max, int def);
        // Minimum, maximum and default all empty texts.
        Row& blank();
        // A numeric range with the empty text as default.
        Row& rangeBlankDefault(int min, int max);
        Row& defaultOnly(bool value);
        Row& choose(std::vector<const char*> texts, bool translated = true);
        Row& choose(LimitKind list);
    };

    struct Page
    {
        const char* property;
        std::vector<Row> rows;
    };

    // Where the settings keep their values, and what the labels and choices
    // depend on.
    struct Sources
    {
        SettingsInterface& store;
        TunableParameters& tunables;
        SibAdapter::OvenConfig& config;
        QStringList ovenSizes;
        QStringList voltageCodes;
        QStringList gasTypes;
        int securityLevel = 0;
    };

    static constexpr int PageCount = 35;

    // The 35 pages in the order of the controller's page properties.
    static const std::vector<Page>& pages();

    // The settings of one page in table order. A row that cannot be built (a
    // tunable the table lacks, a text row without a length) is left out with
    // a line on standard error; rows, when given, receives the table row of
    // each setting built.
    static QList<std::shared_ptr<UserSetting>> buildPage(const Page& page, const Sources& sources,
                                                         QVector<const Row*>* rows = nullptr);
    // Null when the row cannot be built (see buildPage).
    static std::shared_ptr<UserSetting> buildRow(const Row& row, const Sources& sources);
    // The row's label at a security level: above 2 the menu number, a blank
    // and the translated name; else the translated name.
    static QString label(const Row& row, int securityLevel);

    // Names for the dump: the back end, its target ("key", "key#bit", "word",
    // "word#bit", "word#a/b", "37#0/1+33#3/2"), the condition in the words of
    // the page tables ("" for none) and the type as "<code> <name>".
    static QString backendName(Backend backend);
    static QString targetText(const Row& row);
    static QString conditionText(Condition condition);
    static QString typeText(UserSetting::Type type);
};
