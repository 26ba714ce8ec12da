/*
 * Formats one timing, name first, for both the console and general output.
 */
#include "shared/system/PerfOutput.h"

#include "shared/system/Print.h"

void DefaultPerfOutput(double seconds, const char* name)
{
    constexpr const char* Report = "%s TIMING: %f";
    ConPrintf(Report, name, seconds);
    Printf(Report, name, seconds);
}
