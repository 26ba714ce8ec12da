#pragma once

namespace host
{

/// Where this build came from.
extern const char* const SourceFolder;

/// The demo's data, separated by ';': the files written by hand, then those that the tools drew.
extern const char* const DataFolders;

} // namespace host
