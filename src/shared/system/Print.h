#pragma once

#include "shared/engine/Main.h"
#include "shared/system/Format.h"

// The engine's print functions behind our own formatter: the engine only ever sees finished text.

/// Warnings and errors sent so far: a reader that sees the count rise while it reads a file knows that the file did not
/// read whole.
inline constinit int g_nProblemsReported = 0;

/// A line in the console.
template <class... Args>
void ConPrintf(const char* format, const Args&... args)
{
    gm->pConPrintf("%s", Va(format, args...));
}

/// A line of the engine's general output.
template <class... Args>
void Printf(const char* format, const Args&... args)
{
    gm->pPrintf("%s", Va(format, args...));
}

template <class... Args>
void Logf(ELogLevel level, const char* format, const Args&... args)
{
    g_nProblemsReported += level != ELogLevel::Notice;
    gm->pLogf(level, "%s", Va(format, args...));
}

template <class... Args>
void Errorf(EErrorLevel level, const char* format, const Args&... args)
{
    ++g_nProblemsReported;
    gm->pErrorf(level, "%s", Va(format, args...));
}

/// A line in the engine's log file only.
template <class... Args>
void LogPrintf(ELogChannel channel, const char* format, const Args&... args)
{
    gm->pLog->Printf(channel, "%s", Va(format, args...));
}
