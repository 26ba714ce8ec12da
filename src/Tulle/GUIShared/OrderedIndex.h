#pragma once

#include "Tulle/GUIShared/TaggedContainers.h"

#include <algorithm>
#include <cstdint>
#include <map>

/// A hash index into a list whose keys may repeat. Entries of one key are kept by their `rank` in the list.
template <class Key, class Value>
class TOrderedIndex
{
public:
    void Add(Key key, uint64_t rank, Value value) { m_Groups[key].emplace(rank, value); }

    void Remove(Key key, uint64_t rank)
    {
        const auto group = m_Groups.find(key);
        if (group != m_Groups.end() && group->second.erase(rank) && group->second.empty())
            m_Groups.erase(group);
    }

    /// The key's earliest value that `matches` accepts, or null.
    template <class Predicate>
    const Value* FindFirst(Key key, Predicate matches) const
    {
        const auto group = m_Groups.find(key);
        if (group == m_Groups.end())
            return nullptr;
        const auto found = std::ranges::find_if(group->second, matches, &Entry::second);
        return found == group->second.end() ? nullptr : &found->second;
    }

    const Value* FindFirst(Key key) const
    {
        return FindFirst(key, [](const Value&) { return true; });
    }

private:
    using Entry = std::pair<const uint64_t, Value>;
    using Group = std::map<uint64_t, Value, std::less<>, TTaggedAllocator<Entry, EMemoryTag::Toolkit>>;

    ToolkitHashMap<Key, Group> m_Groups;
};
