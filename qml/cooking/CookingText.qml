import QtQuick 2.15
import ".."

// Texts of the cooking pages built from values: algorithm names,
// temperatures (held in 1/100 degrees Celsius) and durations.
QtObject {
    // The oven shows temperatures in Fahrenheit.
    property bool fahrenheit: false

    function algoName(algo) {
        switch (algo) {
        case 1: return qsTr("Steam") + Tr.emptyStr()
        case 2: return qsTr("Combi steam") + Tr.emptyStr()
        case 3: return qsTr("Convection") + Tr.emptyStr()
        case 4: return qsTr("À la carte") + Tr.emptyStr()
        case 5: return qsTr("Banquet") + Tr.emptyStr()
        case 6: return qsTr("Plated meals") + Tr.emptyStr()
        case 7: return qsTr("Smoking") + Tr.emptyStr()
        case 9: return qsTr("Message, then go on") + Tr.emptyStr()
        case 10: return qsTr("Message, then wait") + Tr.emptyStr()
        case 11: return qsTr("Hot smoke, steam") + Tr.emptyStr()
        case 12: return qsTr("Hot smoke, combi") + Tr.emptyStr()
        case 13: return qsTr("Hot smoke, convection") + Tr.emptyStr()
        default: return qsTr("No mode chosen") + Tr.emptyStr()
        }
    }

    function temperature(hundredths) {
        if (fahrenheit)
            return qsTr("%1 °F").arg(Math.round(hundredths * 9 / 500 + 32)) + Tr.emptyStr()
        return qsTr("%1 °C").arg(Math.round(hundredths / 100)) + Tr.emptyStr()
    }

    function pad(n) {
        return (n < 10 ? "0" : "") + n
    }

    // "1:05:00" with hours, "4:09" without.
    function clock(seconds) {
        var s = Math.max(0, Math.round(seconds))
        var h = Math.floor(s / 3600)
        var m = Math.floor((s % 3600) / 60)
        if (h > 0)
            return h + ":" + pad(m) + ":" + pad(s % 60)
        return m + ":" + pad(s % 60)
    }

    // A set time: "1 h 05 min", "25 min", "40 s".
    function duration(seconds) {
        var s = Math.max(0, Math.round(seconds))
        var h = Math.floor(s / 3600)
        var m = Math.floor((s % 3600) / 60)
        if (h > 0)
            return qsTr("%1 h %2 min").arg(h).arg(pad(m)) + Tr.emptyStr()
        if (m > 0 || s === 0)
            return qsTr("%1 min").arg(m) + Tr.emptyStr()
        return qsTr("%1 s").arg(s) + Tr.emptyStr()
    }

    function level(value) {
        return value > 0 ? qsTr("Level %1").arg(value) + Tr.emptyStr() : qsTr("Off") + Tr.emptyStr()
    }
}
