// The control-board flasher: pellaton [image [device [status endpoint]]].

#include "pellaton/PellatonRun.h"

int main(int argc, char* argv[])
{
    return runPellaton(argc, argv);
}
