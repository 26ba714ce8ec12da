#include "bench/BenchEngine.h"

#include <cstdlib>
#include <new>

namespace
{
constinit size_t g_nNewCount = 0;
} // namespace

// The other forms of `new` and `delete` end in these. Inlined, they would look like a mismatch to the compiler.

[[gnu::noinline]] void* operator new(size_t size)
{
    ++g_nNewCount;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    ::operator delete(memory);
}

size_t CBenchEngine::GetAllocationCount() const
{
    return g_nNewCount + heap.GetAllocationCount();
}
