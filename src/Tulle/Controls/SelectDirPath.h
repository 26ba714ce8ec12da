#pragma once

// The arithmetic of a directory browser's paths and entry names.

#include "Tulle/GUIShared/Str.h"

#include <string_view>

/// Whether the path ends in either slash.
bool EndsWithSlash(std::string_view path);

/// "." and "..", which both lead one folder up.
bool IsDotName(std::string_view name);

/// What lists a folder: its path without a final slash, unless that is all of it, then "\*.*"; "*.*" alone for the
/// working folder, which the empty path stands for.
XStr SearchPattern(std::string_view folder);

/// How an entry shows its name: before the last dot, and after it as its extension. A dot that opens the name, or
/// comes before a slash, does not count; a folder shows its whole name.
struct TEntryName
{
    std::string_view caption;
    std::string_view extension;
};
TEntryName SplitEntryName(std::string_view name, bool folder);
