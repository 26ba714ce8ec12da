#pragma once

#include <algorithm>
#include <memory>

/// The last element of a list that `matches` accepts, or null. In the toolkit's tables a later entry hides an earlier.
template <class List, class Predicate>
auto* FindLast(List& list, Predicate matches)
{
    const auto found = std::find_if(list.rbegin(), list.rend(), matches);
    return found == list.rend() ? nullptr : std::addressof(*found);
}

/// The same for a list of owners, whose empty places are skipped.
template <class List, class Predicate>
auto* FindLastOwned(List& list, Predicate matches)
{
    const auto* owner = FindLast(list, [&](const auto& item) { return item && matches(*item); });
    return owner ? owner->get() : nullptr;
}
