#pragma once

// Standard containers that are charged to the toolkit's memory tag. The elements of both stay in place.

#include "shared/system/Memory.h"

#include <list>
#include <unordered_map>

template <class T>
using ToolkitList = std::list<T, TTaggedAllocator<T, EMemoryTag::Toolkit>>;

template <class Key, class Value>
using ToolkitHashMap = std::unordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                          TTaggedAllocator<std::pair<const Key, Value>, EMemoryTag::Toolkit>>;
