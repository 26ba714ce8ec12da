#include "shared/system/Memory.h"

constinit CTaggedHeap g_TaggedHeap;

void* AllocateTagged(size_t size, EMemoryTag tag)
{
    return g_TaggedHeap.m_pfnAlloc ? g_TaggedHeap.m_pfnAlloc(size, tag) : ::operator new(size);
}

void FreeTagged(void* memory) noexcept
{
    ::operator delete(memory);
}

void* operator new(size_t size, EMemoryTag tag)
{
    return AllocateTagged(size, tag);
}

void* operator new[](size_t size, EMemoryTag tag)
{
    return g_TaggedHeap.m_pfnAlloc ? g_TaggedHeap.m_pfnAlloc(size, tag) : ::operator new[](size);
}

void* operator new(size_t size, EMemoryTag tag, const char* file, int line)
{
    return g_TaggedHeap.m_pfnAllocDebug ? g_TaggedHeap.m_pfnAllocDebug(size, tag, file, line) : ::operator new(size);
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
