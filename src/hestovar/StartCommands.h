#pragma once

// The board preparations run once before the service goes on the bus: the
// audio server, the speaker of the mixer and the RS-485 mode of the control
// board's serial line.

// How long each command may run and how long the audio server is given to
// come up; tests shorten both.
struct StartCommandTimes
{
    int commandLimitMs = 30000;
    int pauseAfterAudioMs = 2000;
};

// Runs "pulseaudio", "amixer" and "busybox stty" one after another, blocking.
// Failures are not reported: the service starts all the same.
void runStartCommands(const StartCommandTimes& times = StartCommandTimes());
