/*
 * Sends tagged allocations to the hooks in g_TaggedHeap, or to the ordinary operator new while a
 * hook is unset. The matching deletes ignore the tag and call the plain ones.
 */
#include "shared/system/Memory.h"

constinit CTaggedHeap g_TaggedHeap;

namespace
{
/// A `new` expression must never see null: where the memory manager gives none, the allocation fails as it would
/// anywhere else.
void* Required(void* memory)
{
    if (!memory)
        throw std::bad_alloc();
    return memory;
}
} // namespace

void* AllocateTagged(size_t size, EMemoryTag tag)
{
    // A null from the hook is passed on to the caller, while the fallback throws instead.
    return g_TaggedHeap.m_pfnAlloc ? g_TaggedHeap.m_pfnAlloc(size, tag) : ::operator new(size);
}

void FreeTagged(void* memory) noexcept
{
    ::operator delete(memory);
}

void* operator new(size_t size, EMemoryTag tag)
{
    return Required(AllocateTagged(size, tag));
}

void* operator new[](size_t size, EMemoryTag tag)
{
    return g_TaggedHeap.m_pfnAlloc ? Required(g_TaggedHeap.m_pfnAlloc(size, tag)) : ::operator new[](size);
}

void* operator new(size_t size, EMemoryTag tag, const char* file, int line)
{
    // Depends on the debug hook alone: with only m_pfnAlloc set, this form uses the ordinary
    // operator new.
    return g_TaggedHeap.m_pfnAllocDebug ? Required(g_TaggedHeap.m_pfnAllocDebug(size, tag, file, line))
                                        : ::operator new(size);
}

void operator delete(void* memory, EMemoryTag) noexcept
{
    ::operator delete(memory);
}

void operator delete[](void* memory, EMemoryTag) noexcept
{
    ::operator delete[](memory);
}

void operator delete(void* memory, EMemoryTag, const char*, int) noexcept
{
    ::operator delete(memory);
}
