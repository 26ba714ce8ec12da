#pragma once

#include "host/Display.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace host
{

struct TOptions
{
    bool help = false;
    bool dedicated = false;
    std::filesystem::path script;
    std::filesystem::path userFolder;
    TDisplaySettings display;
    uint32_t seed = 1;
};

extern const char* const Usage;

/// Takes the arguments after the program's name. Throws `std::runtime_error` for a bad one.
TOptions ParseOptions(std::span<const char* const> arguments);

} // namespace host
