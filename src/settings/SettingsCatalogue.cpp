/*
 * Holds the settings menu as one constant table of rows and turns rows into setting objects on
 * demand. Helpers make a row from menu number, label, type and back end; chained calls add limits,
 * access level and condition. Building a page copies the oven configuration once, lets
 * makeSetting() pick a class for each row by its back end, and attaches a visibility function that
 * reads that copy or the store. A row that cannot be built is reported on standard error and left
 * out. Further functions put a row's back end, target, condition and type into words.
 */
#include "settings/SettingsCatalogue.h"

#include "core/SettingsInterface.h"
#include "ovenconfig/TunableParameters.h"
#include "settings/UserSettingCombiner.h"
#include "settings/UserSettingOvenConfig.h"
#include "settings/UserSettingOvenConfigFlag.h"
#include "settings/UserSettingSettingsInterface.h"
#include "settings/UserSettingTunable.h"
#include "settings/UserSettingTunableFlag.h"
#include "settings/userSettingOvenConfigFlagSwitcher.h"
#include "sib/SibAdapter.h"

#include <cstdio>
#include <utility>

using Row = SettingsCatalogue::Row;
using Backend = SettingsCatalogue::Backend;
using Condition = SettingsCatalogue::Condition;
using LimitKind = SettingsCatalogue::LimitKind;

namespace {

// Translations are looked up by this context together with the source text. Changing either one
// without the translation files makes translate() return the source text unchanged.
const char* const context = "UserSettingsViewController";

// These aliases fill the type column of the table. The type is passed on to the setting for
// tunables, store keys, configuration words and combinations; the flag and switcher classes are
// built without it.
constexpr UserSetting::Type Txt = UserSetting::Text;
constexpr UserSetting::Type Num = UserSetting::Number;
constexpr UserSetting::Type Temp = UserSetting::Temperature;
constexpr UserSetting::Type Pct = UserSetting::Percent;
constexpr UserSetting::Type Sel = UserSetting::Selection;
constexpr UserSetting::Type Yes = UserSetting::Bool;
// For differences such as the hysteresis rows, where Temp stands for a temperature itself:
// cavityHystBioRange is a DTemp, bypassTargetTempBio a Temp.
constexpr UserSetting::Type DTemp = UserSetting::DeltaTemperature;

// Aliases for the condition column; visibility() gives them their meaning. A hidden row is still
// built and still returned with its page, and only its visibility function answers false.
constexpr Condition Hidden = Condition::Hidden;
constexpr Condition Boiler = Condition::Boiler;
constexpr Condition Gas = Condition::Gas;
// Asks the configuration's isTolk(), and NotCompact asks for the opposite, so on a given oven
// exactly one of the two holds.
constexpr Condition Compact = Condition::Compact;
constexpr Condition NotCompact = Condition::NotCompact;
// Asks the configuration's isBrevante().
constexpr Condition Basic = Condition::BasicVariant;
// The one condition that depends on the settings store and not on the oven configuration.
constexpr Condition Automated = Condition::AutomatedCooking;

// Sets the four fields common to all rows. The other fields keep the values a new Row has, and
// each helper below then fills those that its back end reads in makeSetting() and targetText(). A
// new helper has to do the same, or both functions work with unset targets.
Row base(const char* menu, const char* label, UserSetting::Type type, Backend backend)
{
    Row row;
    row.menu = QString::fromLatin1(menu);
    // Just the pointer is kept, because translate() needs the source text later. The label must
    // therefore outlive the row, as a string literal does.
    row.label = label;
    row.type = type;
    row.backend = backend;
    return row;
}

// A tunable of the board; limits from the register table, access level 2.
Row T(const char* menu, const char* label, UserSetting::Type type, const char* key)
{
    // The key is looked up among the tunables when the setting is built, not here. A misspelt key
    // therefore shows up as a message and a missing row at run time.
    Row row = base(menu, label, type, Backend::Tunable);
    row.key = QString::fromLatin1(key);
    // Makes rowLimit() return an empty limit. A tunable's setting is built from the tunable and
    // receives no limit from the row, so chaining range() to such a row would have no effect on
    // it.
    row.limitKind = LimitKind::Table;
    return row;
}

// A bit of a tunable.
Row TB(const char* menu, const char* label, const char* key, int bit)
{
    // The type is fixed to Bool, and no limit is needed for a single bit. Several rows may share
    // one key with different bits: the cool-down page has four rows for
    // cooldownPreheatAvailability, with bits 8, 1, 0 and 9.
    Row row = base(menu, label, Yes, Backend::TunableBit);
    row.key = QString::fromLatin1(key);
    row.bit = bit;
    return row;
}

// A key of the settings store.
Row S(const char* menu, const char* label, UserSetting::Type type, const char* key)
{
    // Sets no limit kind, so a store row states its limit by a chained call; each one in the table
    // does. The key is the full name including its group, as in "logging.logDataInterval".
    Row row = base(menu, label, type, Backend::Store);
    row.key = QString::fromLatin1(key);
    return row;
}

// A configuration word (a text runs over several).
Row CW(const char* menu, const char* label, UserSetting::Type type, int word)
{
    // The word is an index into the oven configuration. A text row also needs a maximum above 0,
    // which makeSetting() checks through isUsableTextLimit(); the serial number, for example,
    // starts at word 2 with a maximum of 12.
    Row row = base(menu, label, type, Backend::ConfigWord);
    row.word = word;
    return row;
}

// A bit of a configuration word.
Row CB(const char* menu, const char* label, int word, int bit)
{
    // Word and bit together name the target, and many rows share a word: word 33 carries most of
    // the equipment flags. The same bit may also appear on two pages, as word 39 bit 1 does on
    // "GS" and on "ovenConfig".
    Row row = base(menu, label, Yes, Backend::ConfigBit);
    row.word = word;
    row.bit = bit;
    return row;
}

// Two bits of a configuration word as a choice of two.
Row SW(const char* menu, const char* label, int word, int bitA, int bitB)
{
    // The order of the two bits is kept all the way into the switcher, as is the order of the
    // texts given to choose(). The heating method uses bits 0 and 1 of word 33 with the texts
    // Electric and Gas.
    Row row = base(menu, label, Sel, Backend::Switcher);
    row.word = word;
    row.bit = bitA;
    row.bitB = bitB;
    return row;
}

// Two switchers that always take the same choice.
Row COMB(const char* menu, const char* label, int word, int bitA, int bitB, int word2, int bit2A, int bit2B)
{
    // The first three numbers describe one switcher and the last three the other. The steam row
    // passes 37, 0, 1 and 33, 3, 2: bits 0 and 1 of word 37, then bits 3 and 2 of word 33. The
    // descending second pair is part of the data and must not be sorted.
    Row row = base(menu, label, Sel, Backend::Combination);
    row.word = word;
    row.bit = bitA;
    row.bitB = bitB;
    row.word2 = word2;
    row.bit2A = bit2A;
    row.bit2B = bit2B;
    return row;
}

// Number and kind have to be set together, since toVariant() decides by the kind whether the
// number is read at all.
SettingsCatalogue::Value number(int n)
{
    SettingsCatalogue::Value v;
    v.kind = SettingsCatalogue::Value::Int;
    v.number = n;
    return v;
}

// A limit that is present but is a text without characters, as opposed to an absent one. blank()
// and rangeBlankDefault() use it.
SettingsCatalogue::Value emptyText()
{
    SettingsCatalogue::Value v;
    v.kind = SettingsCatalogue::Value::EmptyText;
    return v;
}

} // namespace

// Turns the plain table value into the variant that UserSetting::Limit takes. The kind decides the
// variant's type: the number 1 becomes the integer 1 as Int and true as Bool.
QVariant SettingsCatalogue::Value::toVariant() const
{
    switch (kind) {
    case Int:
        return QVariant(number);
    case Bool:
        return QVariant(number != 0);
    case EmptyText:
        // A valid variant of type string. The invalid variant returned below for an absent value
        // is a different thing, and code that tests isValid() tells the two apart.
        return QVariant(QStringLiteral(""));
    // Shares its result with any kind not named above, so an unexpected value reads as no value.
    case Absent:
    default:
        return QVariant();
    }
}

// The arguments come as minimum, maximum, default, whereas the Limit built in rowLimit() takes the
// default first. The numbers are kept as integers even on a Bool row: range(0, 1, 0) gives 0 and
// 1, not false and true.
Row& Row::range(int min, int max, int def)
{
    limitKind = LimitKind::Range;
    minValue = number(min);
    maxValue = number(max);
    defaultValue = number(def);
    // Returning the row itself allows chaining on the temporary a helper returns. The table copies
    // the finished row before that temporary ends, so no reference to it remains.
    return *this;
}

// Not the same as leaving the limit out: the kind is Range, and all three values are present as
// texts. rowLimit() therefore builds a limit from three valid variants instead of an empty one.
Row& Row::blank()
{
    limitKind = LimitKind::Range;
    minValue = emptyText();
    maxValue = emptyText();
    defaultValue = emptyText();
    return *this;
}

// For texts whose maximum matters while the default has no characters. The model number uses (0,
// 14): the limit gets the numbers 0 and 14 and a text as default, so its values differ in type.
Row& Row::rangeBlankDefault(int min, int max)
{
    limitKind = LimitKind::Range;
    minValue = number(min);
    maxValue = number(max);
    defaultValue = emptyText();
    return *this;
}

// Leaves minimum and maximum untouched, because rowLimit() reads nothing but the default for this
// kind. It suits on/off rows: defaultOnly(true) on the camera row yields a limit with the default
// true.
Row& Row::defaultOnly(bool value)
{
    limitKind = LimitKind::DefaultOnly;
    defaultValue.kind = Value::Bool;
    defaultValue.number = value ? 1 : 0;
    return *this;
}

// Stores pointers, not copies of the texts, so the texts must be literals or live as long as the
// row. With the flag false they are shown as written; the oven sizes of the camera use that, since
// "6 x GN 1/1" is the same in each language.
Row& Row::choose(std::vector<const char*> texts, bool translated)
{
    limitKind = LimitKind::Choices;
    choices = std::move(texts);
    translatedChoices = translated;
    return *this;
}

// For lists known only at run time: oven sizes, voltage codes and gas types. The row remembers
// just which list it wants, and rowChoices() takes the texts from the sources at each build.
// Passing LimitKind::Choices here would give an empty list, as no texts are stored.
Row& Row::choose(LimitKind list)
{
    limitKind = list;
    return *this;
}

// The table is made on the first call and then shared by all callers. Its entries are not unique:
// the "gas" page repeats fan speed rows of "burner", and menu number 200 01 occurs on both
// "towerParameters" and "steamProtect". Neither a menu number nor a key is thus enough to identify
// a row. A label must keep its exact spelling, odd ones included, because it is also the lookup
// text for its translation.
const std::vector<SettingsCatalogue::Page>& SettingsCatalogue::pages()
{
    // One line per row, in page order. Labels are the source texts of the
    // translations; menu numbers keep their leading blanks.
    static const std::vector<Page> table = {
        {"cooking", {
            T(" 10 07", QT_TR_NOOP("numberOfShelves"), Num, "UI.numberOfShelves"),
            S(" 11 01", QT_TR_NOOP("injectionInterval"), Num, "UI.injectionInterval").blank().when(Hidden),
            S(" 11 02", QT_TR_NOOP("injectionTimeQuickSteam"), Num, "UI.injectionTimeQuickSteam").blank().when(Hidden),
            S(" 11 03", QT_TR_NOOP("injectionTimeSteam"), Num, "UI.injectionTimeSteam").blank().when(Hidden),
            S(" 11 04", QT_TR_NOOP("injectionTimeSuperSteam"), Num, "UI.injectionTimeSuperSteam").blank().when(Hidden),
            S(" 11 05", QT_TR_NOOP("injectionTimeRegeneration"), Num, "UI.injectionTimeRegeneration").blank().when(Hidden),
            T(" 10 04", QT_TR_NOOP("showActualChamberValues"), Yes, "UI.showActualChamberValues").when(Hidden),
            T(" 10 05", QT_TR_NOOP("showActualCTCValues"), Yes, "UI.showActualCTCValues").when(Hidden),
            T(" 10 06", QT_TR_NOOP("cookingResumeButton"), Yes, "UI.cookingResumeButton").when(Hidden),
            T(" 20 01", QT_TR_NOOP("cavityHystBioRange"), DTemp, "Cooking.cavityHystBioRange"),
            T(" 20 02", QT_TR_NOOP("cavityHystReducedPowerBioRange"), DTemp, "Cooking.cavityHystReducedPowerBioRange"),
            T(" 20 03", QT_TR_NOOP("bypassHystBioRange"), DTemp, "Cooking.bypassHystBioRange"),
            T(" 20 04", QT_TR_NOOP("cavityHystAutoRange"), DTemp, "Cooking.cavityHystAutoRange"),
            T(" 20 05", QT_TR_NOOP("bypassHystAutoRange"), DTemp, "Cooking.bypassHystAutoRange"),
            T(" 20 06", QT_TR_NOOP("boilerTempDiffAutoRange"), DTemp, "Cooking.boilerTempDiffAutoRange").when(Boiler),
            T(" 20 07", QT_TR_NOOP("fixedCavityTempSteamRange"), Temp, "Cooking.fixedCavityTempSteamRange"),
            T(" 20 08", QT_TR_NOOP("cavityHystQuickRange"), DTemp, "Cooking.cavityHystQuickRange"),
            T(" 20 09", QT_TR_NOOP("bypassHystQuickRange"), DTemp, "Cooking.bypassHystQuickRange"),
            T(" 20 10", QT_TR_NOOP("bypassTargetTempBio"), Temp, "Cooking.bypassTargetTempBio"),
            T(" 20 11", QT_TR_NOOP("bypassTargetTempAutoRange"), Temp, "Cooking.bypassTargetTempAutoRange"),
            T(" 20 12", QT_TR_NOOP("bypassTargetTempQuickRange"), Temp, "Cooking.bypassTargetTempQuickRange"),
            T(" 20 13", QT_TR_NOOP("bypassTargetTempHotSteamRange"), Temp, "Cooking.bypassTargetTempHotSteamRange"),
            T(" 20 14", QT_TR_NOOP("boilerHoldTimeHotSteamRange"), Temp, "Cooking.boilerHoldTimeHotSteamRange").when(Boiler),
            T(" 20 16", QT_TR_NOOP("boilerTargetTempBioSteam"), Temp, "Cooking.boilerTargetTempBioSteam").when(Boiler),
            T(" 20 17", QT_TR_NOOP("boilerTargetTempAutoSteam"), Temp, "Cooking.boilerTargetTempAutoSteam").when(Boiler),
            T(" 20 18", QT_TR_NOOP("boilerTargetQuickSteam"), Temp, "Cooking.boilerTargetQuickSteam").when(Boiler),
            S("500 01", QT_TR_NOOP("AutoStartMaxTemp"), Temp, "placeholder.autoStartMaxTemp").range(0, 300, 120).level(3).when(Hidden),
        }},
        {"coolDownPreheat", {
            // The board reads bit 0 as preheat offered and bit 8 as
            // cool-down offered, as the cooking does: each row switches the
            // bit its label names.
            TB("170 01", QT_TR_NOOP("Cooldown Available"), "cdParameters.cooldownPreheatAvailability", 8),
            TB("170 01", QT_TR_NOOP("SafeCooldown"), "cdParameters.cooldownPreheatAvailability", 1).when(Compact),
            TB("170 01", QT_TR_NOOP("Preheat Available"), "cdParameters.cooldownPreheatAvailability", 0),
            TB("170 01", QT_TR_NOOP("Preheat Bangbang"), "cdParameters.cooldownPreheatAvailability", 9),
            T("170 02", QT_TR_NOOP("Preheat Tolerance"), DTemp, "cdParameters.cooldownPreheatActiveTempTolerance"),
            T("170 03", QT_TR_NOOP("Cooldown Finish Compensation"), DTemp, "cdParameters.cooldownFinishCompensation"),
            T("170 04", QT_TR_NOOP("Cooldown Fanspeed"), Num, "cdParameters.cooldownFanSpeed"),
            T("170 05", QT_TR_NOOP("Preheat Tolerance Retherm"), DTemp, "UNSPECIFIED.preheatRethermTempTolerance"),
            T("170 06", QT_TR_NOOP("cooldownSafeCdMinValue"), Temp, "cdParameters.cooldownSafeCdMinValue"),
            S("330 01", QT_TR_NOOP("Preheating"), Yes, "cooldownpreheat.Preheating").blank().when(Hidden),
            S("330 02", QT_TR_NOOP("Smart Preheat"), Yes, "cooldownpreheat.Smart Preheat").blank().when(Hidden),
            S("330 03", QT_TR_NOOP("Preheat with Algorithm"), Yes, "cooldownpreheat.Preheat with Algorithm").blank().when(Hidden),
            S("330 04", QT_TR_NOOP("Preheat Tol. Cooking"), Temp, "cooldownpreheat.Preheat Tol. Cooking").range(0, 30000, 0).when(Hidden),
            S("330 05", QT_TR_NOOP("Preheat Tol. Regen."), Temp, "cooldownpreheat.Preheat Tol. Regen.").range(0, 30000, 0).when(Hidden),
            S("330 06", QT_TR_NOOP("Preheat Hold Time"), Yes, "cooldownpreheat.Preheat Hold Time").blank().when(Hidden),
            S("330 07", QT_TR_NOOP("Preheat Hold Time Secs"), Num, "cooldownpreheat.Preheat Hold Time Secs").range(0, 3600, 0).when(Hidden),
            S("330 08", QT_TR_NOOP("Preheat Temp"), Num, "cooldownpreheat.Preheat Temp").blank().when(Hidden),
            S("330 09", QT_TR_NOOP("Preheat Time"), Num, "cooldownpreheat.Preheat Time").blank().when(Hidden),
            S("330 10", QT_TR_NOOP("Preheat Mode"), Num, "cooldownpreheat.Preheat Mode").blank().when(Hidden),
            S("170 01", QT_TR_NOOP("Cooldown"), Yes, "cooldownpreheat.Cooldown").blank().when(Hidden),
            S("330 12", QT_TR_NOOP("Cooldown Mode"), Sel, "cooldownpreheat.Cooldown Mode").choose({QT_TR_NOOP("Safe"), QT_TR_NOOP("Active"), QT_TR_NOOP("Both")}).when(Hidden),
            S("330 13", QT_TR_NOOP("Cooldown Tolerance"), Sel, "cooldownpreheat.Cooldown Tolerance").choose({QT_TR_NOOP("Upper"), QT_TR_NOOP("Lower")}).when(Hidden),
            S("170 02", QT_TR_NOOP("Cooldown Comp. Start"), Temp, "cooldownpreheat.Cooldown Comp. Start").range(0, 30000, 0).when(Hidden),
            S("170 03", QT_TR_NOOP("Cooldown Comp. End"), Temp, "cooldownpreheat.Cooldown Comp. End").range(0, 30000, 0).when(Hidden),
            S("170 04", QT_TR_NOOP("Fan Speed"), Pct, "cooldownpreheat.fanSpeedPercentage").range(0, 100, 0).when(Hidden),
            S(" 83 99", QT_TR_NOOP("Red. Fan Speed"), Num, "cooldownpreheat.reducedFanSpeed").range(0, 100, 0).when(Hidden),
            S(" 39 99", QT_TR_NOOP("Cooldown subtractor"), Temp, "cooldownpreheat.cooldownSubtractor").range(3000, 15000, 3000).when(Hidden),
        }},
        {"nebrovar", {
            T(" 40 02", QT_TR_NOOP("level1OnTime"), Num, "ccParameters.level1OnTime"),
            T(" 40 03", QT_TR_NOOP("level2OnTime"), Num, "ccParameters.level2OnTime"),
            T(" 40 04", QT_TR_NOOP("level3OnTime"), Num, "ccParameters.level3OnTime"),
            T(" 40 05", QT_TR_NOOP("level4OnTime"), Num, "ccParameters.level4OnTime"),
            T(" 40 06", QT_TR_NOOP("level5OnTime"), Num, "ccParameters.level5OnTime"),
            S("400 01", QT_TR_NOOP("level1IntervalTime (<100C)"), Num, "placeholder.level1IntervalTimeLow").range(0, 350, 240).when(Hidden),
            S("400 02", QT_TR_NOOP("level1InjectionTime (<100C)"), Num, "placeholder.level1InjectionTimeLow").range(0, 50, 5).when(Hidden),
            S("400 03", QT_TR_NOOP("level2IntevalTime (<100C)"), Num, "placeholder.level2IntervalTimeLow").range(0, 350, 180).when(Hidden),
            S("400 04", QT_TR_NOOP("level2InjectionTime (<100C)"), Num, "placeholder.level2InjectionTimeLow").range(0, 50, 5).when(Hidden),
            S("400 05", QT_TR_NOOP("level3IntevalTime (<100C)"), Num, "placeholder.level3IntervalTimeLow").range(0, 350, 120).when(Hidden),
            S("400 06", QT_TR_NOOP("level3InjectionTime (<100C)"), Num, "placeholder.level3InjectionTimeLow").range(0, 50, 5).when(Hidden),
            S("400 07", QT_TR_NOOP("level1IntervalTime (>100C)"), Num, "placeholder.level1IntervalTimeHigh").range(0, 350, 180).when(Hidden),
            S("400 08", QT_TR_NOOP("level1InjectionTime (>100C)"), Num, "placeholder.level1InjectionTimeHigh").range(0, 50, 5).when(Hidden),
            S("400 09", QT_TR_NOOP("level2IntevalTime (>100C)"), Num, "placeholder.level2IntervalTimeHigh").range(0, 350, 120).when(Hidden),
            S("400 10", QT_TR_NOOP("level2InjectionTime  (>100C)"), Num, "placeholder.level2InjectionTimeHigh").range(0, 50, 5).when(Hidden),
            S("400 11", QT_TR_NOOP("level3IntevalTime (>100C)"), Num, "placeholder.level3IntervalTimeHigh").range(0, 350, 60).when(Hidden),
            S("400 12", QT_TR_NOOP("level3InjectionTime (>100C)"), Num, "placeholder.level3InjectionTimeHigh").range(0, 50, 5).when(Hidden),
        }},
        {"VL", {
            T(" 50 01", QT_TR_NOOP("flapOpenDelay"), Num, "vlParameter.flapOpenDelay"),
            T(" 50 02", QT_TR_NOOP("cbDrainOnTime"), Num, "vlParameter.cbDrainOnTime"),
            T(" 50 03", QT_TR_NOOP("cbDrainFrequency"), Num, "vlParameter.cbDrainFrequency"),
            T(" 50 04", QT_TR_NOOP("cycleTime"), Num, "vlParameter.cycleTime"),
            T(" 50 05", QT_TR_NOOP("level1OnTime"), Num, "vlParameter.level1OnTime"),
            T(" 50 06", QT_TR_NOOP("level2OnTime"), Num, "vlParameter.level2OnTime"),
            T(" 50 07", QT_TR_NOOP("level3OnTime"), Num, "vlParameter.level3OnTime"),
            T(" 50 08", QT_TR_NOOP("level4OnTime"), Num, "vlParameter.level4OnTime"),
            T(" 50 09", QT_TR_NOOP("level5OnTime"), Num, "vlParameter.level5OnTime"),
            S("410 01", QT_TR_NOOP("OpenFlapWhileDoorOpen"), Num, "placeholder.OpenFlapWhileDoorOpen").blank().when(Hidden),
        }},
        {"AM", {
            T(" 60 01", QT_TR_NOOP("level1OnTime"), Num, "amParameters.level1OnTime"),
            T(" 60 02", QT_TR_NOOP("level1FanOffTime"), Num, "amParameters.level1FanOffTime"),
            T(" 60 03", QT_TR_NOOP("level2OnTime"), Num, "amParameters.level2OnTime"),
            T(" 60 04", QT_TR_NOOP("level2FanOffTime"), Num, "amParameters.level2FanOffTime"),
            T(" 60 05", QT_TR_NOOP("level3OnTime"), Num, "amParameters.level3OnTime"),
            T(" 60 06", QT_TR_NOOP("level3FanOffTime"), Num, "amParameters.level3FanOffTime"),
            T(" 60 07", QT_TR_NOOP("level4OnTime"), Num, "amParameters.level4OnTime"),
            T(" 60 08", QT_TR_NOOP("level4FanOffTime"), Num, "amParameters.level4FanOffTime"),
            T(" 60 09", QT_TR_NOOP("level5OnTime"), Num, "amParameters.level5OnTime"),
            T(" 60 10", QT_TR_NOOP("level5FanOffTime"), Num, "amParameters.level5FanOffTime"),
        }},
        {"cleaning", {
            T(" 90 01", QT_TR_NOOP("maxCountOfRetries"), Num, "cleaningParameters.maxCountOfRetries"),
            T(" 90 02", QT_TR_NOOP("pumpFailureTime"), Num, "cleaningParameters.pumpFailureTime"),
            T(" 90 03", QT_TR_NOOP("fanLoadDelta"), Num, "cleaningParameters.fanLoadDelta"),
            T(" 90 04", QT_TR_NOOP("fanLoadFailTime"), Num, "cleaningParameters.fanLoadFailTime"),
            T(" 90 05", QT_TR_NOOP("abortHighTemp"), Num, "cleaningParameters.abortHighTemp"),
            T(" 90 08", QT_TR_NOOP("deltaTempForCircPumpError"), DTemp, "cleaningParameters2.deltaTempForCircPumpError"),
            S("410 12", QT_TR_NOOP("mainsFrequency"), Sel, "placeholder.mainsFrequency").choose({QT_TR_NOOP("50Hz"), QT_TR_NOOP("60Hz")}).when(Hidden),
            S("410 13", QT_TR_NOOP("dosageType"), Sel, "placeholder.dosageType").choose({QT_TR_NOOP("Single"), QT_TR_NOOP("Multi")}).when(Hidden),
            S("410 02", QT_TR_NOOP("cleanAirPumpTime"), Num, "placeholder.cleanAirPumpTime").blank().when(Hidden),
            S("410 03", QT_TR_NOOP("cleanSprinleTime"), Num, "placeholder.cleanSprinleTime").blank().when(Hidden),
            S("410 04", QT_TR_NOOP("cleanCareTime"), Num, "placeholder.cleanCareTime").blank().when(Hidden),
            S("411 01", QT_TR_NOOP("autoCleanTemperature"), Temp, "placeholder.autoCleanTemperature").blank().when(Hidden),
            S("411 02", QT_TR_NOOP("autoCleanCooldown"), Temp, "placeholder.autoCleanCooldown").blank().when(Hidden),
            S("411 03", QT_TR_NOOP("manualCleanCooldown"), Temp, "placeholder.manualCleanCooldown").blank().when(Hidden),
        }},
        {"retherm", {
            T(" 70 01", QT_TR_NOOP("banquetteCavityHyst"), DTemp, "rethermParameters.banquetteCavityHyst"),
            T(" 70 02", QT_TR_NOOP("banquetteBypassHyst"), DTemp, "rethermParameters.banquetteBypassHyst"),
            T(" 70 03", QT_TR_NOOP("banquetteBypassMinTargetTemp"), Num, "rethermParameters.banquetteBypassMinTargetTemp"),
            T(" 70 04", QT_TR_NOOP("banquetteBypassMaxTargetTemp"), Num, "rethermParameters.banquetteBypassMaxTargetTemp"),
            T(" 70 05", QT_TR_NOOP("banquetteConvPhaseTime"), Num, "rethermParameters.banquetteConvPhaseTime"),
            T(" 70 06", QT_TR_NOOP("banquetteSteamPhaseMinTime"), Num, "rethermParameters.banquetteSteamPhaseMinTime"),
            T(" 70 07", QT_TR_NOOP("banquetteSteamPhaseMaxTime"), Num, "rethermParameters.banquetteSteamPhaseMaxTime"),
            T(" 70 08", QT_TR_NOOP("plateCavityHyst"), DTemp, "rethermParameters.plateCavityHyst"),
            T(" 70 09", QT_TR_NOOP("plateConvPhaseTimePlate"), Num, "rethermParameters.plateConvPhaseTimePlate"),
            T(" 70 10", QT_TR_NOOP("plateSteamPhaseMinTimePlate"), Num, "rethermParameters.plateSteamPhaseMinTimePlate"),
            T(" 70 11", QT_TR_NOOP("plateSteamPhaseMaxTimePlate"), Num, "rethermParameters.plateSteamPhaseMaxTimePlate"),
            T(" 70 12", QT_TR_NOOP("plateSteamTimeFactor"), Num, "rethermParameters.plateSteamTimeFactor"),
            T(" 70 13", QT_TR_NOOP("gnCavityHyst"), DTemp, "rethermParameters.gnCavityHyst"),
            T(" 70 14", QT_TR_NOOP("gnBypassHyst"), DTemp, "rethermParameters.gnBypassHyst"),
            T(" 70 15", QT_TR_NOOP("gnBypassMinTargetTemp"), Num, "rethermParameters.gnBypassMinTargetTemp"),
            T(" 70 16", QT_TR_NOOP("gnBypassMaxTargetTemp"), Num, "rethermParameters.gnBypassMaxTargetTemp"),
            T(" 70 17", QT_TR_NOOP("gnConvPhaseTime"), Num, "rethermParameters.gnConvPhaseTime"),
            T(" 70 18", QT_TR_NOOP("gnSteamPhaseMinTime"), Num, "rethermParameters.gnSteamPhaseMinTime"),
            T(" 70 19", QT_TR_NOOP("gnSteamPhaseMaxTime"), Num, "rethermParameters.gnSteamPhaseMaxTime"),
            S("410 05", QT_TR_NOOP("hlphaseRetherm"), Txt, "placeholder.hlphaseRetherm").blank().when(Hidden),
            S("410 06", QT_TR_NOOP("hlphaseALaCarteRetherm"), Txt, "placeholder.hlphaseALaCarteRetherm").blank().when(Hidden),
            S("410 07", QT_TR_NOOP("regSTPhaseMultiFactorALaCarte"), Txt, "placeholder.regSTPhaseMultiFactorALaCarte").blank().when(Hidden),
        }},
        {"sprindo", {
            S("510 01", QT_TR_NOOP("Idle Temperature SRD"), Temp, "sprindo.preheatTemperature").range(3000, 25000, 14000),
            S("510 02", QT_TR_NOOP("Trays"), Num, "sprg.trays").range(1, 20, 6),
            S("510 03", QT_TR_NOOP("trayStartTime"), Num, "compensation.trayStartTime").range(0, 1440, 0),
            S("510 04", QT_TR_NOOP("trayEndTime"), Num, "compensation.trayEndTime").range(0, 1440, 0),
            S("510 05", QT_TR_NOOP("trayStart"), Pct, "compensation.trayStart").range(0, 50, 0),
            S("510 06", QT_TR_NOOP("trayEnd"), Pct, "compensation.trayEnd").range(0, 50, 0),
            S("510 07", QT_TR_NOOP("semiMixStartTime"), Num, "compensation.semiMixStartTime").range(0, 1440, 0),
            S("510 08", QT_TR_NOOP("semiMixEndTime"), Num, "compensation.semiMixEndTime").range(0, 1440, 0),
            S("510 09", QT_TR_NOOP("semiMixStart"), Pct, "compensation.semiMixStart").range(0, 50, 0),
            S("510 10", QT_TR_NOOP("semiMixEnd"), Pct, "compensation.semiMixEnd").range(0, 50, 0),
            S("510 11", QT_TR_NOOP("loadStart"), Pct, "compensation.loadStart").range(0, 50, 0),
            S("510 12", QT_TR_NOOP("loadEnd"), Pct, "compensation.loadEnd").range(0, 50, 0),
            S("510 13", QT_TR_NOOP("automaticDoor"), Yes, "compensation.automaticDoor").range(0, 1, 0),
            S("510 14", QT_TR_NOOP("door"), Num, "compensation.door").range(0, 200, 0),
            S("510 15", QT_TR_NOOP("addCookingTimeByRunningRecipe"), Num, "compensation.addCookingTimeByRunningRecipe").range(0, 50, 0),
            S("510 16", QT_TR_NOOP("percentRecipeRuntimeForTempRecovery"), Num, "compensation.percentRecipeRuntimeForTempRecovery").range(0, 100, 0),
            S("520 31", QT_TR_NOOP("ForceProductGroup"), Txt, "sprindo.forceProductGroup").rangeBlankDefault(0, 100),
        }},
        {"autoCooking", {
            S("300 01", QT_TR_NOOP("enableCookingInvalid"), Yes, "automatedcooking.enableCookingInvalid").range(1, 0, 0).when(Automated),
            S("300 02", QT_TR_NOOP("idleTimeUntilSleep"), Num, "automatedcooking.idleTimeUntilSleep").range(0, 1800, 0).when(Automated),
            S("300 03", QT_TR_NOOP("loadingDoorOpenTime"), Num, "automatedcooking.loadingDoorOpenTime").range(0, 60, 0).when(Automated),
            S("300 04", QT_TR_NOOP("preheatHoldingTime"), Num, "automatedcooking.preheatHoldingTime").range(0, 600, 0).when(Automated),
            S("300 05", QT_TR_NOOP("preheatNotificationTime"), Num, "automatedcooking.preheatNotificationTime").range(1, 300, 5).when(Automated),
            S("300 06", QT_TR_NOOP("preheatTemperature"), Temp, "automatedcooking.preheatTemperature").range(8000, 30000, 0).when(Automated),
            S("300 07", QT_TR_NOOP("preheatTolerance"), Temp, "automatedcooking.preheatTolerance").range(0, 3000, 0).when(Automated),
            S("300 08", QT_TR_NOOP("showFavoritesOnFirstWrongDetection"), Yes, "automatedcooking.showFavoritesOnFirstWrongDetection").range(1, 0, 0).when(Automated),
            S("301 01", QT_TR_NOOP("peltierCoolingTemperature"), Num, "lumivector.peltierCoolingTemperature").range(30, 50, 40).when(Automated),
            S("301 02", QT_TR_NOOP("lightBrightness"), Num, "lumivector.lightBrightness").range(0, 100, 100).when(Automated),
            S("301 03", QT_TR_NOOP("ovenSize"), Sel, "lumivector.ovenSize").choose({"---", "6 x GN 1/1", "6 x GN 2/1", "10 x GN 1/1", "10 x GN 2/1", "12 x GN 2/1", "20 x GN 1/1", "20 x GN 2/1"}, false).when(Automated),
            S("301 04", QT_TR_NOOP("trayMode"), Sel, "lumivector.trayMode").choose({QT_TR_NOOP("Bake"), QT_TR_NOOP("Protein")}).when(Automated),
            S("301 05", QT_TR_NOOP("enable camera"), Yes, "lumivector.cameraEnabled").defaultOnly(true).when(Automated),
            S("", QT_TR_NOOP("Location Name"), Txt, "lumivector.assetLocationName").blank().when(Automated),
            S("", QT_TR_NOOP("Street"), Txt, "lumivector.assetStreet").blank().when(Automated),
            S("", QT_TR_NOOP("City"), Txt, "lumivector.assetCity").blank().when(Automated),
            S("", QT_TR_NOOP("Postal Code"), Txt, "lumivector.assetPostalCode").blank().when(Automated),
            S("", QT_TR_NOOP("Floor"), Txt, "lumivector.assetFloor").blank().when(Automated),
            S("", QT_TR_NOOP("Region"), Txt, "lumivector.assetRegion").blank().when(Automated),
            S("", QT_TR_NOOP("Country"), Txt, "lumivector.assetCountry").blank().when(Automated),
            S("", QT_TR_NOOP("Email"), Txt, "lumivector.assetEmail").blank().when(Automated),
            S("", QT_TR_NOOP("Telephone Number"), Txt, "lumivector.assetPhoneNumber").blank().when(Automated),
            S("", QT_TR_NOOP("Contact Person"), Txt, "lumivector.assetContactPerson").blank().when(Automated),
        }},
        {"waterTreatment", {
            T("100 25", QT_TR_NOOP("waterHardness"), Num, "steamGeneration.waterHardness").when(NotCompact),
            T("190 02", QT_TR_NOOP("cartridgeChangeMessage"), Yes, "waterTreatment.cartridgeChangeMessage").when(NotCompact),
            T("190 03", QT_TR_NOOP("cartridgeChangeNotification"), Num, "waterTreatment.cartridgeChangeNotification").when(NotCompact),
            T("100 53", QT_TR_NOOP("spritzerWaterLowTime"), Num, "steamGeneration.spritzerWaterLowTime").when(NotCompact),
            S("410 08", QT_TR_NOOP("lowWaterTimeDelay"), Num, "placeholder.lowWaterTimeDelay").blank().when(Hidden),
        }},
        {"steamGeneration", {
            T("100 02", QT_TR_NOOP("autoSteamGeneratorFlush"), Yes, "steamGeneration.autoSteamGeneratorFlush").when(Boiler),
            T("100 03", QT_TR_NOOP("fillValveOnTime"), Num, "steamGeneration.fillValveOnTime").when(Boiler),
            T("100 04", QT_TR_NOOP("heaterMaxOnTime"), Num, "steamGeneration.heaterMaxOnTime").when(Boiler),
            T("100 05", QT_TR_NOOP("lowWaterTimeRun"), Num, "steamGeneration.lowWaterTimeRun").when(Boiler),
            T("100 06", QT_TR_NOOP("lowWaterTimeStop"), Num, "steamGeneration.lowWaterTimeStop").when(Boiler),
            T("100 07", QT_TR_NOOP("preheatTemp"), Num, "steamGeneration.preheatTemp").when(Boiler),
            T("100 08", QT_TR_NOOP("preheatHyst"), Num, "steamGeneration.preheatHyst").when(Boiler),
            T("100 09", QT_TR_NOOP("overTempProbeFailTemp"), Num, "steamGeneration.overTempProbeFailTemp").when(Boiler),
            T("100 10", QT_TR_NOOP("overTempProbeFailTempTime"), Num, "steamGeneration.overTempProbeFailTempTime").when(Boiler),
            T("100 11", QT_TR_NOOP("overTempProbeFailTempTimeStandby"), Num, "steamGeneration.overTempProbeFailTempTimeStandby").when(Boiler),
            T("100 12", QT_TR_NOOP("viewScaleDegree"), Yes, "steamGeneration.viewScaleDegree").when(Boiler),
            T("100 13", QT_TR_NOOP("lowProbeCalcificationFailTime"), Num, "steamGeneration.lowProbeCalcificationFailTime").when(Boiler),
            T("100 14", QT_TR_NOOP("scaleTempDiff"), Num, "steamGeneration.scaleTempDiff").when(Boiler),
            T("100 15", QT_TR_NOOP("descalePercentage"), Num, "steamGeneration.descalePercentage").when(Boiler),
            T("100 16", QT_TR_NOOP("calcificationTempDiff1"), Num, "steamGeneration.calcificationTempDiff1").when(Boiler),
            T("100 17", QT_TR_NOOP("calcificationTempDiff2"), Num, "steamGeneration.calcificationTempDiff2").when(Boiler),
            T("100 18", QT_TR_NOOP("calcificationTempDiff3"), Num, "steamGeneration.calcificationTempDiff3").when(Boiler),
            T("100 19", QT_TR_NOOP("calcificationTempDiff4"), Num, "steamGeneration.calcificationTempDiff4").when(Boiler),
            T("100 20", QT_TR_NOOP("calcificationTempDiff5"), Num, "steamGeneration.calcificationTempDiff5").when(Boiler),
            T("100 21", QT_TR_NOOP("flushBypassCount"), Num, "steamGeneration.flushBypassCount").when(Boiler),
            T("100 22", QT_TR_NOOP("hygeneFlush"), Num, "steamGeneration.hygeneFlush").when(Boiler),
            T("100 25", QT_TR_NOOP("maxTempBoilerDrain"), Temp, "steamGeneration.waterDrainHighTemp").when(Boiler),
            S("100 51", QT_TR_NOOP("boilerPreheat"), Yes, "placeholder.boilerPreheat").blank().when(Boiler),
            S("100 52", QT_TR_NOOP("calcificationStatus"), Num, "placeholder.calcificationStatus").blank().when(Boiler),
            T("100 24", QT_TR_NOOP("salinationFactor"), Num, "steamGeneration.salinationFactor").when(Boiler),
            S("100 54", QT_TR_NOOP("calcificationGradHeatExchStatus"), Num, "placeholder.calcificationGradHeatExchStatus").blank().when(Boiler),
            S("100 55", QT_TR_NOOP("calcificationBoilerFloor"), Num, "placeholder.calcificationBoilerFloor").blank().when(Boiler),
        }},
        {"CB", {
            T("110 01", QT_TR_NOOP("waterDrainHighTemp"), Temp, "cbParameters.waterDrainHighTemp"),
            T("110 02", QT_TR_NOOP("coolingTemp"), Temp, "cbParameters.coolingTemp"),
            T("110 03", QT_TR_NOOP("coolingHyst"), DTemp, "cbParameters.coolingHyst"),
            T("110 04", QT_TR_NOOP("errorTime"), Num, "cbParameters.errorTime"),
            T("190 06", QT_TR_NOOP("drainPumpCoolingTriggerTime"), Num, "UNSPECIFIED.drainPumpCoolingTriggerTime"),
        }},
        {"tcParameters", {
            T("210 01", QT_TR_NOOP("steamMultiplicationFactor"), Num, "tcParameters.steamMultiplicationFactor"),
            T("210 02", QT_TR_NOOP("combiMultiplicationFactor"), Num, "tcParameters.combiMultiplicationFactor"),
            T("210 03", QT_TR_NOOP("convMultiplicationFactor"), Num, "tcParameters.convMultiplicationFactor"),
            T("210 04", QT_TR_NOOP("steamIIRCompensationDivisor"), Num, "tcParameters.steamIIRCompensationDivisor"),
            T("210 05", QT_TR_NOOP("combiIIRCompensationDivisor"), Num, "tcParameters.combiIIRCompensationDivisor"),
            T("210 06", QT_TR_NOOP("convIIRCompensationDivisor"), Num, "tcParameters.convIIRCompensationDivisor"),
        }},
        {"foodSafety", {
            T(" 10 01", QT_TR_NOOP("brownoutRecoveryTime"), Num, "UI.brownoutRecoveryTime"),
            T(" 10 02", QT_TR_NOOP("brownoutCompensation"), Num, "UI.brownoutCompensation"),
            T(" 10 03", QT_TR_NOOP("warmStartTrackingInterval"), Num, "UI.warmStartTrackingInterval"),
            S("320 03", QT_TR_NOOP("HACCPRecInterval"), Num, "logging.logDataInterval").range(10, 240, 10),
        }},
        {"calibration", {
            CB(" 31 01", QT_TR_NOOP("CTP"), 33, 6),
            T(" 30 01", QT_TR_NOOP("ctcOffset1"), Num, "Calibration.ctcOffset1"),
            T(" 30 02", QT_TR_NOOP("ctcOffset2"), Num, "Calibration.ctcOffset2"),
            T(" 30 03", QT_TR_NOOP("ctcOffset3"), Num, "Calibration.ctcOffset3"),
            T(" 30 04", QT_TR_NOOP("ctcOffset4"), Num, "Calibration.ctcOffset4"),
            T(" 30 05", QT_TR_NOOP("sousVideOffset"), Num, "Calibration.sousVideOffset"),
        }},
        {"fan", {
            S("121 01", QT_TR_NOOP("fanPermaturelyOn"), Yes, "coolingFanParameters.errorTemp").blank().when(Compact),
            T("120 01", QT_TR_NOOP("errorTemp"), Num, "coolingFanParameters.errorTemp"),
            T("120 02", QT_TR_NOOP("errorTime"), Num, "coolingFanParameters.errorTime"),
            T("120 03", QT_TR_NOOP("onTemp"), Num, "coolingFanParameters.onTemp"),
            T("120 04", QT_TR_NOOP("hyst"), DTemp, "coolingFanParameters.hyst"),
            T("120 05", QT_TR_NOOP("hystE"), DTemp, "coolingFanParameters2.hystE"),
            T("120 06", QT_TR_NOOP("steamOnTemp"), Temp, "coolingFanParameters2.steamOnTemp"),
            T("120 07", QT_TR_NOOP("convOnTemp"), Temp, "coolingFanParameters2.convOnTemp"),
            T("120 08", QT_TR_NOOP("combiOnTemp"), Temp, "coolingFanParameters2.combiOnTemp"),
            T("120 09", QT_TR_NOOP("steamMinTemp"), Temp, "coolingFanParameters2.steamMinTemp"),
            T("120 10", QT_TR_NOOP("steamMaxTemp"), Temp, "coolingFanParameters2.steamMaxTemp"),
            T("120 11", QT_TR_NOOP("convMinTemp"), Temp, "coolingFanParameters2.convMinTemp"),
            T("120 12", QT_TR_NOOP("convMaxTemp"), Temp, "coolingFanParameters2.convMaxTemp"),
            T("120 13", QT_TR_NOOP("combiMinTemp"), Temp, "coolingFanParameters2.combiMinTemp"),
            T("120 14", QT_TR_NOOP("combiMaxTemp"), Temp, "coolingFanParameters2.combiMaxTemp"),
        }},
        {"coolingFan", {
            T("130 01", QT_TR_NOOP("runDirectionSwitchTime"), Num, "fanParameters.runDirectionSwitchTime"),
            T("130 02", QT_TR_NOOP("rampUpTime"), Num, "fanParameters.rampUpTime"),
            T("130 03", QT_TR_NOOP("rampDownTime"), Num, "fanParameters.rampDownTime"),
            T("130 04", QT_TR_NOOP("speedRegulationFailTime"), Num, "fanParameters.speedRegulationFailTime"),
            T("130 05", QT_TR_NOOP("speedRegulationRange"), Num, "fanParameters.speedRegulationRange"),
            T("130 06", QT_TR_NOOP("cyclicModeActivationTemp"), Num, "fanParameters.cyclicModeActivationTemp"),
            T("130 07", QT_TR_NOOP("cyclicModeShort"), Num, "fanParameters.cyclicModeShort"),
            T("130 08", QT_TR_NOOP("cyclicModeLong"), Num, "fanParameters.cyclicModeLong"),
            T("130 09", QT_TR_NOOP("pulsingOnTime"), Num, "fanParameters.pulsingOnTime"),
            T("130 10", QT_TR_NOOP("pulsingOffTime"), Num, "fanParameters.pulsingOffTime"),
            T("130 11", QT_TR_NOOP("doorCloseFanWaitTime"), Num, "fanParameters.doorCloseFanWaitTime"),
            S("130 60", QT_TR_NOOP("fanReverseDelay"), Txt, "placeholder.fanReverseDelay").blank(),
        }},
        {"EH", {
            T("160 01", QT_TR_NOOP("standbyMode"), Num, "ehParameters.standbyMode"),
            T("160 02", QT_TR_NOOP("runTimeAfterDoorIsClosed"), Num, "ehParameters.runTimeAfterDoorIsClosed"),
            T("160 03", QT_TR_NOOP("runTimeAfterFlapIsClosed"), Num, "ehParameters.runTimeAfterFlapIsClosed"),
            T("160 04", QT_TR_NOOP("switchOnTimeBeforeRecipeEnds"), Num, "ehParameters.switchOnTimeBeforeRecipeEnds"),
        }},
        {"vaporCondensation", {
            T("180 01", QT_TR_NOOP("onTemp"), Num, "vaporCondensation.onTemp"),
            T("180 02", QT_TR_NOOP("offTemp"), Num, "vaporCondensation.offTemp"),
            S("410 10", QT_TR_NOOP("exhCoolingOnTime"), Num, "placeholder.exhCoolingOnTime").blank().when(Compact),
            S("410 11", QT_TR_NOOP("exhCoolingOffTime"), Num, "placeholder.exhCoolingOffTime").blank().when(Compact),
        }},
        {"GS", {
            CB("", QT_TR_NOOP("Grease Separation Syst."), 39, 1).level(3),
            T("185 01", QT_TR_NOOP("gsCavityOnTemp"), Num, "gsParameters.gsCavityOnTemp"),
            T("185 02", QT_TR_NOOP("gsBypassOnTemp"), Num, "gsParameters.gsBypassOnTemp"),
        }},
        {"towerParameters", {
            T("200 01", QT_TR_NOOP("buzzerMode"), Yes, "towerParameters.buzzerMode"),
            T("200 02", QT_TR_NOOP("lightMode"), Num, "towerParameters.lightMode"),
        }},
        {"steamProtect", {
            S("200 01", QT_TR_NOOP("duration"), Num, "placeholder.steamProtectDuration").blank().when(Compact),
            S("200 02", QT_TR_NOOP("doorOpenDelay"), Num, "placeholder.steamProtectDoorOpenDelay").blank().when(Compact),
        }},
        {"ovenConfig", {
            CW("520 01", QT_TR_NOOP("Oven Model"), Sel, 24).choose(LimitKind::OvenSizes).level(3),
            SW("520 02", QT_TR_NOOP("Heating method"), 33, 0, 1).choose({QT_TR_NOOP("Electric"), QT_TR_NOOP("Gas")}).level(3),
            CW("520 04", QT_TR_NOOP("Voltage codes"), Sel, 25).choose(LimitKind::VoltageCodes).level(3),
            COMB("520 03", QT_TR_NOOP("Oven Config Steam"), 37, 0, 1, 33, 3, 2).choose({QT_TR_NOOP("Spritzer"), QT_TR_NOOP("Boiler")}).level(3),
            CW("520 13", QT_TR_NOOP("Gas Type"), Sel, 29).choose(LimitKind::GasTypes).level(3),
            CW("520 05", QT_TR_NOOP("Serialnumber"), Txt, 2).rangeBlankDefault(0, 12).level(4),
            CW("520 06", QT_TR_NOOP("Num Ctc"), Num, 20).range(0, 4, 3).level(3),
            CW("520 07", QT_TR_NOOP("Max Temperature"), Temp, 21).range(0, 25000, 25000).level(3),
            CW("520 17", QT_TR_NOOP("VFD Vendor"), Num, 27).range(0, 1, 0).level(3),
            CW("520 16", QT_TR_NOOP("Num of VFDs"), Num, 28).range(0, 2, 0).level(3),
            CW("520 08", QT_TR_NOOP("Burner Vendor"), Num, 30).range(0, 1, 0).level(3),
            CW("520 09", QT_TR_NOOP("Extraction Hood Type"), Num, 32).range(0, 2, 0).level(3),
            CW("520 10", QT_TR_NOOP("Num of Cooling Fans"), Num, 35).range(0, 1, 0).level(3),
            CW("520 11", QT_TR_NOOP("Cooling Fan Mode"), Num, 36).range(0, 3, 0).level(3),
            CW("520 12", QT_TR_NOOP("Finalcheck"), Num, 0).range(0, 2, 0).level(3),
            CB("520 28", QT_TR_NOOP("Auto-clean System"), 33, 4).level(3),
            CB("520 18", QT_TR_NOOP("Door Venting Switch"), 33, 8).level(3),
            CB("520 14", QT_TR_NOOP("CTP"), 33, 6).level(3),
            CB("520 19", QT_TR_NOOP("Reduced Power Continuous"), 33, 9).level(3),
            CB("520 20", QT_TR_NOOP("Exhibition Mode"), 33, 12).level(3),
            CB("520 21", QT_TR_NOOP("Smoker"), 33, 5).level(3),
            CB("520 22", QT_TR_NOOP("Tolk"), 33, 11).level(3),
            CB("520 36", QT_TR_NOOP("Boiler Stand-by Preheat"), 33, 10).level(3),
            CB("520 35", QT_TR_NOOP("Door lock"), 33, 7).level(3),
            CB("520 23", QT_TR_NOOP("Grease Separation Syst."), 39, 1).level(3),
            CB("520 24", QT_TR_NOOP("Vapor Condensation Syst."), 39, 0).level(3),
            CB("520 25", QT_TR_NOOP("Water Treatment"), 33, 13).level(3),
            CB("520 26", QT_TR_NOOP("Water Treatment Switch NC"), 33, 14).level(3),
            CB("520 27", QT_TR_NOOP("Single Dosage Cleaning"), 33, 15).level(3),
            CW("520 15", QT_TR_NOOP("modelnumber"), Txt, 8).rangeBlankDefault(0, 14).level(4),
            CB("520 29", QT_TR_NOOP("Bake"), 39, 5).level(3),
            CB("520 30", QT_TR_NOOP("Brevante"), 39, 4).level(3),
            T("520 32", QT_TR_NOOP("cbCoolFillSeconds"), Num, "CBTimeBasedParameters.cbCoolFillSeconds").when(Basic),
            T("520 33", QT_TR_NOOP("cbSectionAFillSeconds"), Num, "CBTimeBasedParameters.cbSectionAFillSeconds").when(Basic),
            T("520 34", QT_TR_NOOP("cbSectionBFillSeconds"), Num, "CBTimeBasedParameters.cbSectionBFillSeconds").when(Basic),
            S("520 37", QT_TR_NOOP("Lumivector Demo"), Yes, "system.demoMode").blank().level(3),
            S("520 38", QT_TR_NOOP("Lumivector Demo IP"), Txt, "system.demoModeIp").blank().level(3),
        }},
        {"CBTimeBased", {
            T("", QT_TR_NOOP("cbCoolFillSeconds"), Num, "CBTimeBasedParameters.cbCoolFillSeconds"),
            T("", QT_TR_NOOP("cbSectionAFillSeconds"), Num, "CBTimeBasedParameters.cbSectionAFillSeconds"),
            T("", QT_TR_NOOP("cbSectionBFillSeconds"), Num, "CBTimeBasedParameters.cbSectionBFillSeconds"),
        }},
        {"burner", {
            T("150 01", QT_TR_NOOP("convBurnerMinRunTime"), Num, "burnerParameters.convBurnerMinRunTime").when(Gas),
            T("150 02", QT_TR_NOOP("convBurnerMinBreakTime"), Num, "burnerParameters.convBurnerMinBreakTime").when(Gas),
            T("150 03", QT_TR_NOOP("convBurnerFanMinSpeed"), Num, "burnerParameters.convBurnerFanMinSpeed").when(Gas),
            T("150 04", QT_TR_NOOP("convBurnerFanMaxSpeed"), Num, "burnerParameters.convBurnerFanMaxSpeed").when(Gas),
            T("150 05", QT_TR_NOOP("convBurnerFanStartSpeed"), Num, "burnerParameters.convBurnerFanStartSpeed").when(Gas),
            T("150 06", QT_TR_NOOP("convBurnerPrePurgeTime"), Num, "burnerParameters.convBurnerPrePurgeTime").when(Gas),
            T("150 07", QT_TR_NOOP("convBurner2PrePurgeTime"), Num, "burnerParameters.convBurner2PrePurgeTime").when(Gas),
            T("150 08", QT_TR_NOOP("convBurnerStabilizationTime"), Num, "burnerParameters.convBurnerStabilizationTime").when(Gas),
            T("150 09", QT_TR_NOOP("steamBurnerMinRunTime"), Num, "burnerParameters.steamBurnerMinRunTime").when(Gas),
            T("150 10", QT_TR_NOOP("steamBurnerMinBreakTime"), Num, "burnerParameters.steamBurnerMinBreakTime").when(Gas),
            T("150 11", QT_TR_NOOP("steamBurnerFanMinSpeed"), Num, "burnerParameters.steamBurnerFanMinSpeed").when(Gas),
            T("150 12", QT_TR_NOOP("steamBurnerFanMaxSpeed"), Num, "burnerParameters.steamBurnerFanMaxSpeed").when(Gas),
            T("150 13", QT_TR_NOOP("steamBurnerFanStartSpeed"), Num, "burnerParameters.steamBurnerFanStartSpeed").when(Gas),
            T("150 14", QT_TR_NOOP("steamBurnerPrePurgeTime"), Num, "burnerParameters.steamBurnerPrePurgeTime").when(Gas),
            T("150 15", QT_TR_NOOP("burnerPostPurgeTimeBase"), Num, "burnerParameters.burnerPostPurgeTimeBase").when(Gas),
            T("150 16", QT_TR_NOOP("steamBurnerStabilizationTime"), Num, "burnerParameters.steamBurnerStabilizationTime").when(Gas),
            T("150 17", QT_TR_NOOP("burnerDelayOnStartUp"), Num, "burnerParameters.burnerDelayOnStartUp").when(Gas),
            T("150 18", QT_TR_NOOP("burnerCommLossRetries"), Num, "burnerParameters.burnerCommLossRetries").when(Gas),
            T("150 19", QT_TR_NOOP("burnerCommRecoveryFrequency"), Num, "burnerParameters.burnerCommRecoveryFrequency").when(Gas),
            T("150 20", QT_TR_NOOP("burnerCommTimeout"), Num, "burnerParameters.burnerCommTimeout").when(Gas),
            T("150 21", QT_TR_NOOP("burnerWatchdogTime"), Num, "burnerParameters.burnerWatchdogTime").when(Gas),
            T("150 22", QT_TR_NOOP("burnerAutomaticResetTime"), Num, "burnerParameters.burnerAutomaticResetTime").when(Gas),
        }},
        {"gas", {
            T("150 03", QT_TR_NOOP("convBurnerFanMinSpeed"), Num, "burnerParameters.convBurnerFanMinSpeed").when(Gas),
            T("150 04", QT_TR_NOOP("convBurnerFanMaxSpeed"), Num, "burnerParameters.convBurnerFanMaxSpeed").when(Gas),
            T("150 05", QT_TR_NOOP("convBurnerFanStartSpeed"), Num, "burnerParameters.convBurnerFanStartSpeed").when(Gas),
            T("150 11", QT_TR_NOOP("steamBurnerFanMinSpeed"), Num, "burnerParameters.steamBurnerFanMinSpeed").when(Gas),
            T("150 12", QT_TR_NOOP("steamBurnerFanMaxSpeed"), Num, "burnerParameters.steamBurnerFanMaxSpeed").when(Gas),
            T("150 13", QT_TR_NOOP("steamBurnerFanStartSpeed"), Num, "burnerParameters.steamBurnerFanStartSpeed").when(Gas),
            CW("151 01", QT_TR_NOOP("Gas Type"), Sel, 29).choose(LimitKind::GasTypes).level(3).when(Gas),
        }},
        {"CD", {
            T("530 01", QT_TR_NOOP("cooldownActiveTempTolerance"), Num, "cdParameters.cooldownPreheatActiveTempTolerance"),
            T("530 02", QT_TR_NOOP("cooldownAvailability"), Num, "cdParameters.cooldownPreheatAvailability"),
            T("530 03", QT_TR_NOOP("cooldownFanSpeed"), Num, "cdParameters.cooldownFanSpeed"),
            T("530 04", QT_TR_NOOP("cooldownFinishCompensation"), Num, "cdParameters.cooldownFinishCompensation"),
        }},
        {"serviceNumber", {
            T("", QT_TR_NOOP("serviceTelephoneNumber"), Txt, "serviceNumber.serviceTelephoneNumber"),
        }},
        {"burner2", {
            T("", QT_TR_NOOP("burnerAutomaticResetTimeHigh"), Num, "burner2.burnerAutomaticResetTimeHigh").when(Gas),
            T("", QT_TR_NOOP("convBurnersDelay"), Num, "burner2.convBurnersDelay").when(Gas),
            T("", QT_TR_NOOP("convSteamBurnerDelay"), Num, "burner2.convSteamBurnerDelay").when(Gas),
        }},
        {"cleaningR82", {
            T("", QT_TR_NOOP("deltaTempForCircPumpError"), Num, "cleaningParameters2.deltaTempForCircPumpError"),
            T("", QT_TR_NOOP("pumpTimeCoefficient"), Num, "cleaningParameters2.pumpTimeCoefficient"),
        }},
        {"EH2", {
            T("160 05", QT_TR_NOOP("RunTimeAfterSwitchOff"), Num, "ehParameters2.RunTimeAfterSwitchOff"),
        }},
        {"pid", {
            T(" 80 01", QT_TR_NOOP("proportionalGain"), Num, "pidParameters.proportionalGain"),
            T(" 80 02", QT_TR_NOOP("integralTime"), Num, "pidParameters.integralTime"),
            T(" 80 03", QT_TR_NOOP("derivateTime"), Num, "pidParameters.derivateTime"),
        }},
        {"ssrHeatSink", {
            T("140 01", QT_TR_NOOP("errorTemp"), Num, "ssrHeatSinkParameters.errorTemp"),
            T("140 02", QT_TR_NOOP("errorTime"), Num, "ssrHeatSinkParameters.errorTime"),
            T("140 03", QT_TR_NOOP("fanOnTemp"), Num, "ssrHeatSinkParameters.fanOnTemp"),
            T("140 04", QT_TR_NOOP("fanHyst"), Num, "ssrHeatSinkParameters.fanHyst"),
        }},
        {"display", {
            S("600 00", QT_TR_NOOP("iconsWithText"), Yes, "display.iconsWithText").defaultOnly(false),
        }},
        {"gtrmSettings", {
            S("000 01", QT_TR_NOOP("Skyvantor Active"), Yes, "gtrm.enabled").blank().level(3),
        }},
    };
    // The same object on each call, alive until the program ends. Pointers to its rows, as
    // buildPage() hands them out, stay valid for that long.
    return table;
}

// Translates at the time of the call, so a setting keeps the name of the language in force when it
// was built. After a change of language the page has to be built again to show the new names.
QString SettingsCatalogue::label(const Row& row, int securityLevel)
{
    const QString name = QCoreApplication::translate(context, row.label);
    // Menu numbers appear from security level 3 on. The row " 10 07" then reads " 10 07
    // numberOfShelves" where no translation exists, and at level 2 just "numberOfShelves". Rows
    // without a menu number show the name at every level, without a stray blank in front.
    if (securityLevel > 2 && !row.menu.isEmpty())
        return row.menu + QLatin1Char(' ') + name;
    return name;
}

namespace {

// The three run-time lists are returned as the sources supply them, untranslated here. For any
// other kind the row's own texts are used, and a row without texts gives an empty list.
QStringList rowChoices(const Row& row, const SettingsCatalogue::Sources& sources)
{
    switch (row.limitKind) {
    case LimitKind::OvenSizes:
        return sources.ovenSizes;
    case LimitKind::VoltageCodes:
        return sources.voltageCodes;
    case LimitKind::GasTypes:
        return sources.gasTypes;
    default:
        break;
    }
    QStringList texts;
    // Keeps the order of the table, so a text's position in the list equals its position in
    // choose(). Inserting a text in the middle shifts the ones after it.
    for (const char* text : row.choices)
        texts << (row.translatedChoices ? QCoreApplication::translate(context, text) : QString::fromUtf8(text));
    return texts;
}

// Translates the row's limit kind into one of the constructors of UserSetting::Limit.
// makeSetting() calls it once for each row and passes the result to the classes that take a limit.
UserSetting::Limit rowLimit(const Row& row, const SettingsCatalogue::Sources& sources)
{
    switch (row.limitKind) {
    case LimitKind::Range:
        // The default goes first here: range(3000, 25000, 14000) arrives as 14000, 3000, 25000.
        // Swapping the arguments would still compile, since all three are variants.
        return UserSetting::Limit(row.defaultValue.toVariant(), row.minValue.toVariant(), row.maxValue.toVariant());
    case LimitKind::DefaultOnly:
        return UserSetting::Limit(row.defaultValue.toVariant());
    case LimitKind::Choices:
    // One constructor serves fixed and run-time lists alike, because rowChoices() has already
    // settled where the texts come from.
    case LimitKind::OvenSizes:
    case LimitKind::VoltageCodes:
    case LimitKind::GasTypes:
        return UserSetting::Limit(rowChoices(row, sources));
    case LimitKind::None:
    // The limits of a tunable are not known to the row, so it has nothing to give here.
    case LimitKind::Table:
    default:
        return UserSetting::Limit();
    }
}

// Returns the function a setting asks when its page is filtered. The equipment conditions capture
// the shared pointer by value, which keeps the configuration copy alive as long as any setting
// still holds such a function, even after the build has returned.
std::function<bool()> visibility(Condition condition, const SettingsCatalogue::Sources& sources,
                                 const std::shared_ptr<const SibAdapter::OvenConfig>& config)
{
    switch (condition) {
    case Condition::Hidden:
        // Needs neither configuration nor store: the row is built like the others but never passes
        // the filter.
        return [] { return false; };
    case Condition::Boiler:
        // Evaluated at each filtering, but against the copy taken at build time. Its answer
        // therefore does not change during the setting's life.
        return [config] { return config->isBoiler(); };
    case Condition::Gas:
        return [config] { return config->isGas(); };
    case Condition::Compact:
        return [config] { return config->isTolk(); };
    case Condition::NotCompact:
        return [config] { return !config->isTolk(); };
    case Condition::BasicVariant:
        return [config] { return config->isBrevante(); };
    case Condition::AutomatedCooking: {
        // Points at the store itself and not at the Sources object, which may be gone by the time
        // the function runs. The store is not owned here and must outlive the settings built from
        // it.
        SettingsInterface* store = &sources.store;
        // Read anew at every filtering; looked up without creating the key,
        // which would otherwise be saved empty.
        return [store] {
            SettingsGroup& group = store->getGroup(QStringLiteral("sprg"));
            const QString name = QStringLiteral("automatedCookingAvailable");
            // The test for existence has to stay in front of get(). A missing key counts as not
            // available, so the rows of automated cooking stay out of sight.
            return group.has(name) && group.get(name).toBool();
        };
    }
    // An empty function, which cannot be called. buildWith() does not ask for a function when a
    // row has no condition, so this is never installed from there.
    case Condition::None:
    default:
        return {};
    }
}

// Chooses the class by back end and passes on just the fields that back end uses. Null means that
// the row cannot work in this program, either for want of its tunable or for want of a usable text
// limit. Callers have to expect that and skip the row.
std::shared_ptr<UserSetting> makeSetting(const Row& row, const SettingsCatalogue::Sources& sources,
                                         const QString& name)
{
    // Worked out before the back end is known; tunables and single configuration bits simply do
    // not use it.
    const UserSetting::Limit limit = rowLimit(row, sources);
    switch (row.backend) {
    case Backend::Tunable:
    // Both kinds need the same lookup and fail in the same way, so they part only after the
    // tunable has been found.
    case Backend::TunableBit: {
        TunableParameter* tunable = sources.tunables.findTunable(row.key);
        if (!tunable) {
            // The message carries the key as well as the displayed name, since the name may be
            // translated and the same name can occur on several pages: "errorTime" stands on
            // three.
            std::fprintf(stderr, "settings: no tunable %s, row %s left out\n", qPrintable(row.key),
                         qPrintable(name));
            return nullptr;
        }
        if (row.backend == Backend::Tunable)
            return std::make_shared<UserSettingTunable>(row.type, row.access, name, *tunable);
        // Gets no type, as a flag is on or off. The bit is stored signed in the row and must not
        // be negative here, because the cast would turn -1 into a huge bit number.
        return std::make_shared<UserSettingTunableFlag>(row.access, name, *tunable, static_cast<unsigned>(row.bit));
    }
    case Backend::Store:
        // The key is passed on without a check that it exists in the store, so a store row is
        // built in any case, unlike a row for an unknown tunable.
        return std::make_shared<UserSettingSettingsInterface>(row.type, row.access, name, sources.store, row.key,
                                                              limit);
    case Backend::ConfigWord:
        // Tested before construction so that a wrong table row costs one line in the log and not a
        // failure later. Rows of other types pass, whatever their limit. The message distinguishes
        // a maximum that is present but unusable, such as 0, from no maximum at all.
        if (row.type == UserSetting::Text && !UserSettingOvenConfig::isUsableTextLimit(limit)) {
            // It could only fail on the page.
            std::fprintf(stderr, "settings: %s, row %s left out\n",
                         limit.getMaxValue().isValid() ? "UserSettingOvenConfig Type::Text needs max limit > 0!"
                                                       : "UserSettingOvenConfig Type::Text needs Limit!",
                         qPrintable(name));
            return nullptr;
        }
        // For a text the word is the first of several, and the limit goes along with it; for other
        // types it is the one word meant.
        return std::make_shared<UserSettingOvenConfig>(row.type, row.access, name, sources.config,
                                                       static_cast<unsigned>(row.word), limit);
    case Backend::ConfigBit:
        // Takes neither type nor limit: the word and the bit say everything about a flag.
        return std::make_shared<UserSettingOvenConfigFlag>(row.access, name, sources.config,
                                                           static_cast<unsigned>(row.word),
                                                           static_cast<unsigned>(row.bit));
    case Backend::Switcher:
        // Needs the limit for its texts, since the row's two choices are what the user sees in
        // place of the bits.
        return std::make_shared<userSettingOvenConfigFlagSwitcher>(
            row.access, name, sources.config, static_cast<unsigned>(row.word), static_cast<unsigned>(row.bit),
            static_cast<unsigned>(row.bitB), limit);
    case Backend::Combination: {
        // Two switchers of their own, on no page: no label, no menu number.
        auto first = std::make_shared<userSettingOvenConfigFlagSwitcher>(
            row.access, QString(), sources.config, static_cast<unsigned>(row.word), static_cast<unsigned>(row.bit),
            static_cast<unsigned>(row.bitB), limit);
        // Uses the same limit as the first, so both offer the same texts in the same order and one
        // choice can be applied to both. Just the word and the bits differ.
        auto second = std::make_shared<userSettingOvenConfigFlagSwitcher>(
            row.access, QString(), sources.config, static_cast<unsigned>(row.word2),
            static_cast<unsigned>(row.bit2A), static_cast<unsigned>(row.bit2B), limit);
        // The combiner is what the page sees. It carries the name, and it is given both switchers
        // as shared pointers, so they need no other owner.
        return std::make_shared<UserSettingCombiner>(row.type, row.access, name, first, second, limit);
    }
    }
    // Reached only by a back end value outside the cases above. Each case returns by itself, so a
    // new back end without a case ends here and its rows go missing without a message.
    return nullptr;
}

// The row's setting with its condition over the given copy of the
// configuration; null when it cannot be built.
std::shared_ptr<UserSetting> buildWith(const Row& row, const SettingsCatalogue::Sources& sources,
                                       const std::shared_ptr<const SibAdapter::OvenConfig>& config)
{
    // The label is made first and then used both as the setting's name and in the messages about a
    // row left out. With a security level above 2 those messages therefore contain the menu number
    // too.
    std::shared_ptr<UserSetting> setting =
        makeSetting(row, sources, SettingsCatalogue::label(row, sources.securityLevel));
    // The setting is tested first because makeSetting() may have returned null. Without a
    // condition no function is installed, and the setting keeps its own behaviour.
    if (setting && row.condition != Condition::None)
        setting->setVisibleFilterFunction(visibility(row.condition, sources, config));
    return setting;
}

} // namespace

// Makes one setting outside a page, with a configuration copy of its own. The result is null when
// the row cannot be built. For a whole page buildPage() is the better way, as it copies the
// configuration once for all rows.
std::shared_ptr<UserSetting> SettingsCatalogue::buildRow(const Row& row, const Sources& sources)
{
    return buildWith(row, sources, std::make_shared<const SibAdapter::OvenConfig>(sources.config));
}

// Returns the settings in table order, hidden ones included; neither access level nor condition
// removes a row here. If the caller passes a vector, it receives the matching rows. Their
// addresses point into the given page, so the page must outlive them, as those from pages() do.
QList<std::shared_ptr<UserSetting>> SettingsCatalogue::buildPage(const Page& page, const Sources& sources,
                                                                 QVector<const Row*>* rows)
{
    // The equipment as it is now: the rows' conditions keep this copy, so a
    // configuration edit shows only when the catalogue is built again.
    const auto config = std::make_shared<const SibAdapter::OvenConfig>(sources.config);
    QList<std::shared_ptr<UserSetting>> settings;
    // Has to be a reference: with a copy, the address stored below would point at a loop variable
    // that is gone after each pass.
    for (const Row& row : page.rows) {
        std::shared_ptr<UserSetting> setting = buildWith(row, sources, config);
        // Skips both lists at once. If row 2 of 3 cannot be built, the settings hold rows 1 and 3,
        // and so does the vector.
        if (!setting)
            continue;
        // Setting and row are appended in the same pass, so equal positions belong together,
        // provided the vector was empty on entry. It is added to and not cleared.
        settings.append(setting);
        if (rows)
            rows->append(&row);
    }
    return settings;
}

// Fixed words for listings, not translated. The switch has no default, so a compiler that checks
// enumerations can point out a back end added without a name.
QString SettingsCatalogue::backendName(Backend backend)
{
    switch (backend) {
    case Backend::Tunable:
        return QStringLiteral("tunable");
    case Backend::TunableBit:
        return QStringLiteral("tunable-bit");
    case Backend::Store:
        return QStringLiteral("store");
    case Backend::ConfigWord:
        return QStringLiteral("config-word");
    case Backend::ConfigBit:
        return QStringLiteral("config-bit");
    case Backend::Switcher:
        return QStringLiteral("switcher");
    case Backend::Combination:
        return QStringLiteral("combination");
    }
    // For a value outside the enumeration; the caller gets an empty text and no error.
    return QString();
}

// Writes the target in a compact form: "#" comes before a bit, "/" separates the two bits of a
// choice, and "+" joins the two halves of a combination. The fields read for each back end are the
// ones its helper has filled.
QString SettingsCatalogue::targetText(const Row& row)
{
    switch (row.backend) {
    case Backend::Tunable:
    case Backend::Store:
        // Tunables and store keys look alike in this form, so the text is unambiguous only next to
        // backendName().
        return row.key;
    case Backend::TunableBit:
        // Gives, for example, "cdParameters.cooldownPreheatAvailability#8". The second arg() also
        // searches the key already inserted, so a key must not contain a percent sign followed by
        // a digit.
        return QStringLiteral("%1#%2").arg(row.key).arg(row.bit);
    case Backend::ConfigWord:
        return QString::number(row.word);
    case Backend::ConfigBit:
        // The CTP row gives "33#6".
        return QStringLiteral("%1#%2").arg(row.word).arg(row.bit);
    case Backend::Switcher:
        // The heating method gives "33#0/1", with the bits in the order of the row.
        return QStringLiteral("%1#%2/%3").arg(row.word).arg(row.bit).arg(row.bitB);
    case Backend::Combination:
        // The steam row gives "37#0/1+33#3/2". Each arg() fills the lowest marker still left, so
        // the order of the calls has to follow the numbering.
        return QStringLiteral("%1#%2/%3+%4#%5/%6")
            .arg(row.word).arg(row.bit).arg(row.bitB).arg(row.word2).arg(row.bit2A).arg(row.bit2B);
    }
    return QString();
}

// Names the condition as a kind, without asking whether it holds on the present oven; that is the
// task of visibility(). A row without a condition gives an empty text.
QString SettingsCatalogue::conditionText(Condition condition)
{
    switch (condition) {
    case Condition::Hidden:
        return QStringLiteral("hidden");
    case Condition::Boiler:
        return QStringLiteral("boiler");
    case Condition::Gas:
        return QStringLiteral("gas");
    case Condition::Compact:
        return QStringLiteral("compact");
    case Condition::NotCompact:
        return QStringLiteral("not compact");
    case Condition::BasicVariant:
        return QStringLiteral("basic variant");
    case Condition::AutomatedCooking:
        return QStringLiteral("automated cooking");
    // Listed although it has no name, so that the switch covers the whole enumeration and the
    // empty text below is a deliberate result for it.
    case Condition::None:
        break;
    }
    return QString();
}

// Gives the numeric code followed by a word, so a listing stays comparable even if the wording
// changes.
QString SettingsCatalogue::typeText(UserSetting::Type type)
{
    // Indexed by the numeric value of the type, so the order must follow the enumeration in
    // UserSetting. A type inserted there in the middle needs its word at the same place here, or
    // all later ones are named wrongly.
    static const char* const names[] = {"text", "number", "time", "temperature", "percent", "selection", "bool",
                                        "temperature difference", "multi-selection", "unclamped number"};
    const int code = static_cast<int>(type);
    // The array has ten entries, so codes 0 to 9 have a word and code 10 is returned as plain
    // "10". The size is cast to int to compare signed with signed; a negative code is caught by
    // the first test before it can be used as an index.
    if (code < 0 || code >= int(sizeof(names) / sizeof(names[0])))
        return QString::number(code);
    // Code 3 becomes "3 temperature". The words contain no percent sign, so inserting them last
    // needs no further care.
    return QStringLiteral("%1 %2").arg(code).arg(QLatin1String(names[code]));
}
