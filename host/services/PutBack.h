#pragma once

#include "shared/engine/CVar.h"

#include <string>
#include <string_view>

namespace host
{

/// How a run's start tells of a variable that it puts back: the text it had then and has now, and where the two texts
/// are the same, the integer or the float that differs, which the module may write alone.
std::string DescribePutBack(std::string_view name, const CVar& then, const CVar& now);

} // namespace host
