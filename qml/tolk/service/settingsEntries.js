.pragma library

// The rows of the compact panel's settings screen, in the order shown (see
// HubPage for the keys): the main program's rows with the display settings
// and without the cookbook's recipe models. The texts are translated in the
// context of SettingsPage.

var entries = [
    {
        name: "operatingSettings",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Operating settings"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Cooking, preheat, quick start, steam, fans and the other settings of the oven"),
        source: "qrc:/settings/OperatingSettingsPage.qml"
    },
    {
        name: "sounds",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Sounds"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Alarm sounds, their volume and how long they play"),
        source: "qrc:/settings/SoundSettingsPage.qml"
    },
    {
        name: "display",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Display Settings"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "How the panel shows its buttons"),
        source: "qrc:/settings/SettingsListPage.qml",
        properties: { pageName: "display" }
    },
    {
        name: "movies",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Videos"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Play or delete the videos on the panel"),
        source: "qrc:/settings/MoviesPage.qml"
    },
    {
        name: "cleaning",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Cleaning"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "The programs and extras the cleaning screen offers"),
        source: "qrc:/cleaning/CleaningSettingsPage.qml"
    },
    {
        name: "password",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Access code"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Set, change or remove the kitchen manager's code"),
        source: "qrc:/password/PasswordPage.qml"
    },
    {
        name: "language",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Language"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "The language of the panel"),
        source: "qrc:/settings/LanguagePage.qml"
    },
    {
        name: "dateTime",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Date and time"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Set the clock, 24 or 12 hours"),
        source: "qrc:/settings/DateTimePage.qml"
    },
    {
        name: "timeZone",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Time zone"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Where the oven is, for its local time"),
        source: "qrc:/settings/TimeZonePage.qml"
    },
    {
        name: "ethernet",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Ethernet"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Cable network: automatic or fixed address"),
        source: "qrc:/settings/EthernetPage.qml"
    },
    {
        name: "wifi",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Wi-Fi"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Switch Wi-Fi on or off, join a network"),
        source: "qrc:/settings/WifiPage.qml"
    },
    {
        // Until the settings catalogue has its cookbook settings.
        name: "cookbooks",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Cookbooks"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Use, create or delete a cookbook file"),
        source: "qrc:/cookbook/CookbookFileSettingsPage.qml",
        properties: { embedded: true }
    },
    {
        name: "cookbookImport",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Cookbook import"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Add a cookbook from the USB stick, use it or merge it"),
        source: "qrc:/records/CookbookImportPage.qml"
    },
    {
        name: "cookbookExport",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Cookbook export"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Copy the cookbook in use or a stored one to the USB stick"),
        source: "qrc:/records/CookbookExportPage.qml"
    },
    {
        name: "logbook",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Logbook"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "HACCP records and the error log to the USB stick"),
        source: "qrc:/records/LogbookPage.qml"
    },
    {
        name: "information",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Information"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "Versions of the software on this oven"),
        source: "qrc:/settings/InformationPage.qml"
    },
    {
        name: "service",
        title: QT_TRANSLATE_NOOP("SettingsPage", "Service"),
        detail: QT_TRANSLATE_NOOP("SettingsPage", "For service technicians: oven configuration, tunable parameters, sensors"),
        screen: "Service"
    }
]
