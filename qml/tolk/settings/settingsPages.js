.pragma library

// The settings pages that the compact panel's lists show, by the
// controller's page property, with their titles (translated in the context
// given). The automated-cooking (camera) and gas-burner pages are not in the
// compact menu; the display page is opened by the settings screen. "menu":
// listed by the operating-settings menu, in this order, while the page has
// content; page 6 is shown by the cleaning settings page and page 23 by the
// service section instead.

var pages = [
    { property: "cooking", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Cooking"), menu: true },
    { property: "coolDownPreheat", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Cooldown / Preheat"), menu: true },
    { property: "nebrovar", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Nebrovar"), menu: true },
    { property: "VL", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Vellicor"), menu: true },
    { property: "AM", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Tormelo"), menu: true },
    { property: "cleaning", title: QT_TRANSLATE_NOOP("settings screen", "Cleaning"), context: "settings screen", menu: false },
    { property: "retherm", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Retherm"), menu: true },
    { property: "sprindo", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Sprindo"), menu: true },
    { property: "autoCooking", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Automated Cooking"), menu: false },
    { property: "waterTreatment", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Water Treatment"), menu: true },
    { property: "steamGeneration", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Steam Generation"), menu: true },
    { property: "CB", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Collector Box"), menu: true },
    { property: "tcParameters", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Temperature Control"), menu: true },
    { property: "foodSafety", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Food Safety"), menu: true },
    { property: "calibration", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Core Temperatute Probe"), menu: true },
    { property: "fan", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Aux Fan"), menu: true },
    { property: "coolingFan", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Fan"), menu: true },
    { property: "EH", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Extraction Hood"), menu: true },
    { property: "vaporCondensation", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Vapor Condensation"), menu: true },
    { property: "GS", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Grease Separation"), menu: true },
    { property: "towerParameters", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Signal Tower"), menu: true },
    { property: "steamProtect", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Steam Protect"), menu: true },
    { property: "ovenConfig", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "System Configuration"), menu: false },
    { property: "burner", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Gas Burner"), menu: false },
    { property: "gas", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Gas Settings"), menu: true },
    { property: "ssrHeatSink", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Heat Sink"), menu: true },
    { property: "display", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Display"), menu: false },
    { property: "gtrmSettings", title: QT_TRANSLATE_NOOP("OperatingSettingsPage", "Skyvantor"), menu: true }
]

// The entry of a page property; null when no list shows that page.
function find(property) {
    for (var i = 0; i < pages.length; ++i) {
        if (pages[i].property === property)
            return pages[i]
    }
    return null
}

function contextOf(entry) {
    return entry && entry.context ? entry.context : "OperatingSettingsPage"
}
