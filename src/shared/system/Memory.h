#pragma once

// Tagged allocation. Whatever `new (tag)` makes is released by plain `delete`, so std::unique_ptr owns it as it is.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

/// The budget that the engine's memory manager charges an allocation to.
enum class EMemoryTag : int32_t
{
    General = 0,       ///< Long-lived objects: the singletons, forms, string and list storage.
    Temporary = 1,     ///< Loading work: texts read whole, loaders' records, message boxes.
    Client = 3,        ///< The pools of effects and entities.
    Toolkit = 11,      ///< The GUI toolkit and its host.
    EventStrings = 12, ///< The texts of event values.
    Untagged = 13,     ///< Plain `new`.
};

/// Where tagged allocations go. A program sets this if, and only if, it replaces `operator delete` to match, as the
/// library does. While it is unset the tag is ignored and the ordinary `operator new` serves.
struct CTaggedHeap
{
    void* (*m_pfnAlloc)(size_t size, EMemoryTag tag) = nullptr;
    void* (*m_pfnAllocDebug)(size_t size, EMemoryTag tag, const char* file, int line) = nullptr;
};

extern constinit CTaggedHeap g_TaggedHeap;

/// Raw memory; null if the memory manager gave none.
[[nodiscard]] void* AllocateTagged(size_t size, EMemoryTag tag);
void FreeTagged(void* memory) noexcept;

[[nodiscard]] void* operator new(size_t size, EMemoryTag tag);
[[nodiscard]] void* operator new[](size_t size, EMemoryTag tag);
[[nodiscard]] void* operator new(size_t size, EMemoryTag tag, const char* file, int line);

// Called when a constructor throws.
void operator delete(void* memory, EMemoryTag tag) noexcept;
void operator delete[](void* memory, EMemoryTag tag) noexcept;
void operator delete(void* memory, EMemoryTag tag, const char* file, int line) noexcept;

template <class T, class... Args>
std::unique_ptr<T> MakeUnique(EMemoryTag tag, Args&&... args)
{
    return std::unique_ptr<T>(new (tag) T(std::forward<Args>(args)...));
}

/// `count` value-initialised elements.
template <class T>
std::unique_ptr<T[]> MakeUniqueArray(EMemoryTag tag, size_t count)
{
    return std::unique_ptr<T[]>(new (tag) T[count]());
}

/// Lets a standard container charge its storage to a tag.
template <class T, EMemoryTag Tag>
struct TTaggedAllocator
{
    using value_type = T;

    template <class U>
    struct rebind
    {
        using other = TTaggedAllocator<U, Tag>;
    };

    constexpr TTaggedAllocator() = default;
    template <class U>
    constexpr TTaggedAllocator(const TTaggedAllocator<U, Tag>&)
    {
    }

    T* allocate(size_t count) { return static_cast<T*>(AllocateTagged(count * sizeof(T), Tag)); }
    void deallocate(T* memory, size_t) noexcept { FreeTagged(memory); }

    bool operator==(const TTaggedAllocator&) const = default;
};

template <class T, EMemoryTag Tag = EMemoryTag::General>
using TaggedVector = std::vector<T, TTaggedAllocator<T, Tag>>;
