#pragma once

#include <algorithm>
#include <string_view>

/// The text without the runs of `c` at both ends.
constexpr std::string_view Stripped(std::string_view text, char c)
{
    text.remove_prefix(std::min(text.find_first_not_of(c), text.size()));
    return text.substr(0, text.find_last_not_of(c) + 1);
}
