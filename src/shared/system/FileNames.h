#pragma once

#include <string_view>

/// Whether outside text is the name of an entry of one folder, and so cannot lead out of it: no separator, drive or
/// wildcard, and not a name that the system takes for the folder itself or its parent.
bool IsPlainFileName(std::string_view name);
