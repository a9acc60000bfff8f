#pragma once

// The weekly schedule of one user cleaning program, as the scheduler reads
// it: days (bit 0 Monday to bit 6 Sunday), reminder start and force time as
// hour x 100 + minute, reminder interval in minutes, and what to run.

#include <QString>

struct CleaningSchedule
{
    QString name;
    int days = 0;
    int startHhmm = 0;
    int forceHhmm = 0;
    int intervalMinutes = 0;
    int cleaningProfileId = -1;
    int options = -1;
};
