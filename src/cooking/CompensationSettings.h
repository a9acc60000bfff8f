#pragma once

// How much multi-shelf cooking lengthens the trays' times: for door
// openings, trays started together, mixed loads, the temperature recovery of
// a new tray and loading during cooking. Kept in the settings group
// "compensation".

class SettingsInterface;

struct CompensationSettings
{
    // Percent of the door-open time added to a resumed tray.
    int door = 100;
    // The door compensation follows the tray's progress instead.
    bool automaticDoor = false;
    // Percent per additional tray started together; minutes.
    int trayStart = 5;
    int trayStartTime = 20;
    int trayEnd = 2;
    int trayEndTime = 30;
    // Percent of a cooking tray's remaining time when a tray is loaded.
    int loadStart = 3;
    int loadEnd = 5;
    // Percent of another recipe started together; minutes.
    int semiMixStart = 5;
    int semiMixStartTime = 20;
    int semiMixEnd = 2;
    int semiMixEndTime = 30;
    // Percent at most, and how far into its recipe (percent) a tray still
    // counts as recovering.
    int addCookingTimeByRunningRecipe = 5;
    int percentRecipeRuntimeForTempRecovery = 10;

    // Reads the group; a key without a value gets its default written.
    void read(SettingsInterface& settings);

    // The percentage for a recipe of the given length (seconds): start
    // percent up to the start time (minutes), end percent from the end time
    // on, linear in between.
    static float interpolate(int seconds, int startPercent, int startMinutes, int endPercent, int endMinutes);
};
