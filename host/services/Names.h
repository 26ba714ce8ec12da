#pragma once

#include "shared/system/Text.h"

#include <map>
#include <string>
#include <string_view>

namespace host
{

/// Orders names and paths without regard to case or to the kind of slash.
struct TNameLess
{
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

template <class T>
using TNameMap = std::map<std::string, T, TNameLess>;

/// Whether a name fits a pattern with `*` and `?`, compared as by TNameLess.
bool MatchesPattern(std::string_view name, std::string_view pattern);

/// The value under a key, or null.
template <class Map, class Key>
auto* FindIn(Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace host
