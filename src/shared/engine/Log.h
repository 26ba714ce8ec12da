#pragma once

#include <cstdint>

/// Levels of `pLogf`. The call returns at every level.
enum class ELogLevel : int32_t
{
    Notice = 0,
    Warning = 1,
    Error = 2,
};

/// Levels of `pErrorf`. The call returns at every level.
enum class EErrorLevel : int32_t
{
    Warning = 0,
    Script = 16, ///< a data file that cannot be read or run
};

enum class ELogChannel : uint32_t
{
    General = 0,
    Developer = 0x20,
};

/// The engine's log file.
class IArdexLog
{
public:
    /// Takes a C format. The module calls it through `LogPrintf`.
    virtual void Printf(ELogChannel channel, const char* format, ...) = 0;

protected:
    ~IArdexLog() = default;
};
