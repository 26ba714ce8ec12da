#pragma once

#include "cl/ui/base/PropertyGroup.h"

#include <algorithm>
#include <array>
#include <optional>

/// The named properties in the order of their names; nothing if one is missing, which is logged.
template <class... Names>
std::optional<std::array<const CProperty*, sizeof...(Names)>> FindAll(const CPropertyGroup& group, Names... names)
{
    const std::array<const CProperty*, sizeof...(Names)> found = {group.FindProperty(names)...};
    if (std::ranges::find(found, nullptr) != found.end())
        return std::nullopt;
    return found;
}
