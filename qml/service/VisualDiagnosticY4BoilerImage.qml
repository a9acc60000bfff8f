import QtQuick 2.15
import ".."

// The oven scheme of the visual diagnosis: full-size layers of one common
// size from "/diagnosticY4/", stacked bottom to top, each chosen by the live
// outputs and inputs. The condenser's water is remembered here: full at
// first, full again when its fill valve opens, empty when the drain pump runs.
Item {
    id: scheme

    property var service: null
    property bool boiler: true

    readonly property bool valveOn: !!service && service.condenserWaterValve
    readonly property bool drainOn: !!service && service.drainPump
    property bool condenserFull: true

    onValveOnChanged: if (valveOn) condenserFull = true
    onDrainOnChanged: if (drainOn) condenserFull = false

    function on(name) {
        return !!service && !!service[name]
    }
    function path(name) {
        return "qrc:/diagnosticY4/" + name + ".png"
    }

    // Bottom to top; an empty name leaves the layer out.
    readonly property var layers: {
        var list = []
        if (boiler) {
            list.push(on("boilerFillValve") ? "boilerWaterValveOn" : "boilerWaterValveOff")
            list.push(on("flushPump") ? "boilerFlushPumpOn" : "boilerFlushPumpOff")
            list.push(on("inWaterLevelHigh") ? "boilerWaterLevelHigh"
                                             : on("inWaterLevelLow") ? "boilerWaterLevelLow" : "")
            list.push(on("boiler1") || on("boiler2") ? "boilerHeatingOn" : "boilerHeatingOff")
        } else {
            list.push(on("spritzer") ? "injectorOn" : "injectorOff")
        }
        list.push(valveOn ? "condenserFillValveOn" : "condenserFillValveOff")
        list.push(condenserFull ? "condenserWaterLevelHigh" : "condenserWaterLevelLow")
        list.push("chamber")
        list.push(boiler ? "boiler" : "injector")
        list.push("fanOff")
        list.push(on("convection1") || on("convection2") ? "heatingOn" : "heatingOff")
        list.push(drainOn ? "drainPumpOn" : "drainPumpOff")
        list.push(on("dehumidificationFlap") ? "dehumidificationOn" : "dehumidificationOff")
        list.push(on("coolingFans") ? "coolingFanOn" : "coolingFanOff")
        list.push(on("detergentPump") ? "cleaningDetergentOn" : on("neutralizerPump") ? "cleaningCareOn" : "cleaningOff")
        list.push(on("inCleaningPressureSwitch") ? "cleaningPreassureSwitchOn" : "cleaningPreassureSwitchOff")
        list.push(on("circulationPump") ? "circulationPumpOn" : "circulationPumpOff")
        return list
    }

    Repeater {
        model: scheme.layers

        Image {
            objectName: "layer_" + modelData
            anchors.fill: parent
            visible: modelData !== ""
            source: modelData !== "" ? scheme.path(modelData) : ""
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
}
