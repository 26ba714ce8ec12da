#pragma once

// A run error is a misuse that the code reports and then survives. The toolkit's host decides how it is shown.

using RunErrorHandler = void (*)(const char* type, const char* message, const char* file, int line);

/// Set with the toolkit's host table. While it is null, reports are dropped.
extern constinit RunErrorHandler g_pfnRunError;

/// Reports `message` with the type "D_ERROR", by default from the caller's position.
void ReportRunError(const char* message, const char* file = __builtin_FILE(), int line = __builtin_LINE());
