#pragma once

// The service's intervals and time limits in milliseconds; tests shorten them.

#include <QtGlobal>

struct UpdateTimings
{
    int scanIntervalMs = 5000;       // between the end of one USB scan and the next
    int stepPauseMs = 200;           // a worker's pause between two steps of its updater
    qint64 decisionWaitMs = 10000;   // an announced update installs after this without an answer
    qint64 suspendMs = 600000;       // a postponed update is announced again after this
    int unpackDrainMs = 30000;       // an unpack still running this long after its output ended is killed
    int partitionSizeLimitMs = 30000; // the partition size query
    // Listing an archive's members: a forced file's answer comes within it.
    qint64 archiveListLimitMs = 8000;
    // Extracting the members an updater takes from its archive.
    qint64 archiveExtractLimitMs = 600000;
    int rebootLimitMs = 30000;       // a reboot command still running then has failed
};
