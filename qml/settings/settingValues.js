.pragma library

// Numbers of the settings rows as the pages show and enter them. The rows
// keep temperatures in 1/100 degree Celsius; the pages show whole degrees,
// in Fahrenheit when the oven is set so. The type codes are those of the
// rows' "type" role.

var TypeText = 0
var TypeNumber = 1
var TypeTime = 2
var TypeTemperature = 3
var TypePercent = 4
var TypeSelection = 5
var TypeBool = 6
var TypeDeltaTemperature = 7
var TypeMultiSelection = 8
var TypeUnclampedNumber = 9

// The editor a row takes: "number", "choice" or "text".
function editorOf(type) {
    switch (type) {
    case TypeText:
        return "text"
    case TypeSelection:
    case TypeBool:
    case TypeMultiSelection:
        return "choice"
    default:
        return "number"
    }
}

// A stored value as a number, or NaN when it is none (absent, empty, text).
function asNumber(value) {
    if (value === undefined || value === null || value === "" || typeof value === "boolean")
        return NaN
    return Number(value)
}

function isTemperature(type) {
    return type === TypeTemperature || type === TypeDeltaTemperature
}

// The number shown for a stored one.
function toDisplay(type, value, fahrenheit) {
    var v = asNumber(value)
    if (isNaN(v))
        return NaN
    if (type === TypeTemperature)
        return Math.round(fahrenheit ? v / 100 * 9 / 5 + 32 : v / 100)
    if (type === TypeDeltaTemperature)
        return Math.round(fahrenheit ? v / 100 * 9 / 5 : v / 100)
    if (type === TypePercent)
        return Math.round(v * 10) / 10
    return Math.round(v)
}

// The number stored for one entered.
function fromDisplay(type, shown, fahrenheit) {
    if (type === TypeTemperature)
        return Math.round(fahrenheit ? (shown - 32) * 5 / 9 * 100 : shown * 100)
    if (type === TypeDeltaTemperature)
        return Math.round(fahrenheit ? shown * 5 / 9 * 100 : shown * 100)
    if (type === TypePercent)
        return shown
    return Math.round(shown)
}

// The unit written after a shown number; empty for plain numbers.
function unit(type, fahrenheit) {
    if (isTemperature(type))
        return fahrenheit ? "\u00b0F" : "\u00b0C"
    if (type === TypePercent)
        return "%"
    return ""
}

// A shown number with its unit; hours and minutes for a time.
function numberText(type, value, fahrenheit) {
    var shown = toDisplay(type, value, fahrenheit)
    if (isNaN(shown))
        return ""
    if (type === TypeTime) {
        var minutes = Math.floor(shown / 60)
        var rest = minutes % 60
        return Math.floor(minutes / 60) + ":" + (rest < 10 ? "0" : "") + rest
    }
    var u = unit(type, fahrenheit)
    return u === "" ? String(shown) : shown + " " + u
}

// Whether a row's limits are a numeric range to show.
function hasRange(minValue, maxValue) {
    return !isNaN(asNumber(minValue)) && !isNaN(asNumber(maxValue))
}
