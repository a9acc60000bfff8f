.pragma library

// Texts and rules of the cleaning pages. The texts are translated in the
// context of CleaningPage.

// "1:05 h" from an hour on, "45 min" below, "0 min" for nothing, in the
// language shown: a binding that shows it adds Tr.emptyStr() to follow a
// change of language.
function duration(seconds) {
    var s = Math.max(0, Math.round(seconds || 0))
    var minutes = Math.ceil(s / 60)
    if (minutes < 60)
        return qsTranslate("CleaningPage", "%1 min").arg(minutes)
    var h = Math.floor(minutes / 60)
    var m = minutes % 60
    return qsTranslate("CleaningPage", "%1:%2 h").arg(h).arg((m < 10 ? "0" : "") + m)
}

// "01:20:05" for the time left in a run.
function clock(seconds) {
    var s = Math.max(0, Math.round(seconds || 0))
    var h = Math.floor(s / 3600)
    var m = Math.floor(s / 60) % 60
    var sec = s % 60
    return (h < 10 ? "0" : "") + h + ":" + (m < 10 ? "0" : "") + m + ":" + (sec < 10 ? "0" : "") + sec
}

// "06:30" from seconds of the day.
function timeOfDay(seconds) {
    var h = Math.floor(seconds / 3600) % 24
    var m = Math.floor(seconds / 60) % 60
    return (h < 10 ? "0" : "") + h + ":" + (m < 10 ? "0" : "") + m
}

// The dialog of each ui state: what it says, and how it is answered:
// "message" (messageConfirmedClicked), "finished" (finishedConfirmedClicked)
// or nothing (the oven's door answers).
var dialogs = {
    "closeDoor": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Close the door"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "The cleaning goes on once the oven door is closed.")
    },
    "coolDownOpenDoor": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "The oven is too hot"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Open the door so the cooking chamber can cool down.")
    },
    "safeCooldown": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Cooling down"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Keep the door closed while the oven cools down for the cleaning.")
    },
    "openDoor": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Open the door"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Open the oven door to go on.")
    },
    "removeFood": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Remove the food"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Take all food and containers out of the cooking chamber.")
    },
    "addDetergent": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Add detergent"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Put the detergent into the cooking chamber, close the door and confirm."),
        answer: "message"
    },
    "addRinse": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Add care agent"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Put the care agent into the cooking chamber, close the door and confirm."),
        answer: "message"
    },
    "addFlask": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Insert detergent flasks"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Insert the detergent flasks, close the door and confirm."),
        answer: "message"
    },
    "addDescaler": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Add descaler"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Put the descaler into the cooking chamber, close the door and confirm."),
        answer: "message"
    },
    "needsWater": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "No water"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Open the water supply, then confirm to go on."),
        answer: "message"
    },
    "needsDetergent": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Detergent empty"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Refill the detergent, then confirm: the pump is primed and the step runs again."),
        answer: "message"
    },
    "needsCare": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Care agent empty"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "Refill the care agent, then confirm: the pump is primed and the step runs again."),
        answer: "message"
    },
    "disabled": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Cleaning problem"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "The oven reports a problem with the cleaning. Confirm to end it; the error list tells more."),
        answer: "message"
    },
    "finished": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Cleaning finished"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "The oven is clean. Open and close the door, or confirm here."),
        answer: "finished"
    },
    // The end of the forced rinse that followed a cleaning cut short,
    // cancelled or interrupted (the controller's rinseFinished beside the
    // state "finished").
    "rinseFinished": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Rinsing finished"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "The cleaning did not run to its end. The oven is rinsed, but not clean. Open and close the door, or confirm here."),
        answer: "finished"
    },
    // A run the oven stopped on its own (the controller's interrupted beside
    // the state "normal"): the oven is free, the cook is told.
    "interrupted": {
        title: QT_TRANSLATE_NOOP("CleaningPage", "Cleaning interrupted"),
        text: QT_TRANSLATE_NOOP("CleaningPage", "The oven stopped the cleaning. It did not run to its end: the oven is not clean."),
        answer: "interrupted"
    }
}

// Why a run ended without the cook's word (the controller's endedUnasked):
// the oven's control board restarted (1), or did not take the cleaning's
// records and the panel gave the run up (2). Told first in the dialog of its
// interruption, or of the end of the rinse that followed it.
var endedUnaskedReasons = {
    1: QT_TRANSLATE_NOOP("CleaningPage", "The oven's control board has restarted."),
    2: QT_TRANSLATE_NOOP("CleaningPage", "The oven's control board did not take the panel's orders.")
}

// The dialog's text for its entry, in the language shown, with why the run
// ended unasked where that entry tells the end of such a run.
function dialogText(name, endedUnasked) {
    var dialog = dialogs[name]
    if (!dialog)
        return ""
    var text = qsTranslate("CleaningPage", dialog.text)
    var reason = endedUnaskedReasons[endedUnasked]
    if (reason && (name === "interrupted" || name === "rinseFinished"))
        return qsTranslate("CleaningPage", reason) + " " + text
    return text
}

// The dialog's entry for the state: a finished rinse and an interrupted run
// have their own.
function dialogState(uiState, rinseFinished, interrupted) {
    if (uiState === "finished" && rinseFinished)
        return "rinseFinished"
    if (interrupted && (uiState === "normal" || uiState === ""))
        return "interrupted"
    return uiState
}

// The ui states shown as a run in progress rather than as a dialog.
function isRun(uiState) {
    return uiState === "progress" || uiState === "cooldown" || uiState === "forcedRinse"
}
