// Inside the library every allocation is the engine's, from the moment that it has handed over its tables.

#include "shared/engine/Main.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Memory.h"

#include <new>

namespace
{

void* Allocate(size_t size, EMemoryTag tag)
{
    return im->Alloc(size, tag);
}

/// What a `new` expression gets: memory, or `std::bad_alloc`.
void* AllocateOrFail(size_t size)
{
    if (void* memory = Allocate(size, EMemoryTag::Untagged))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAt(size_t size, EMemoryTag tag, const char* file, int line)
{
    return im->AllocDebug(size, tag, file, line);
}

void Free(void* memory)
{
    if (memory)
        im->Free(memory);
}

/// Runs at load, so that tagged allocations never miss the heap that `operator delete` below returns them to.
[[maybe_unused]] const CTaggedHeap g_InstalledHeap = g_TaggedHeap = {Allocate, AllocateAt};

} // namespace

void* operator new(size_t size)
{
    return AllocateOrFail(size);
}

void* operator new[](size_t size)
{
    return AllocateOrFail(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, EMemoryTag::Untagged);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, EMemoryTag::Untagged);
}

void operator delete(void* memory) noexcept
{
    Free(memory);
}

void operator delete[](void* memory) noexcept
{
    Free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    Free(memory);
}

void operator delete[](void* memory, size_t) noexcept
{
    Free(memory);
}
