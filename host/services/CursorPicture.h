#pragma once

#include "shared/platform/WindowSystem.h"

#include <string>
#include <vector>

namespace host
{

class CFiles;

struct TCursorPicture
{
    platform::TCursorShape shape;
    std::vector<uint32_t> pixels; ///< ARGB, the top row first.
};

/// Reads a .cur file of one 32-bit image. Any other file, or none, gives a white arrow.
TCursorPicture LoadCursorPicture(const CFiles& files, const std::string& path);

} // namespace host
