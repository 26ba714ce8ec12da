/*
 * Forwards each report to the handler, if one is set.
 */
#include "shared/system/RunError.h"

constinit RunErrorHandler g_pfnRunError = nullptr;

void ReportRunError(const char* message, const char* file, int line)
{
    if (g_pfnRunError)
        g_pfnRunError("D_ERROR", message, file, line);
}
