/*
 * Takes memory from the C heap and books it by tag, so that usage can be told for each tag. Alloc
 * puts a header with size and tag before the block it hands out, and Free steps back to that
 * header to undo the same booking. A pointer given to Free must therefore come from Alloc or
 * AllocDebug. Freeing a tag releases no memory: it only records a checkpoint.
 */
#include "host/services/Heap.h"

#include "shared/platform/Environment.h"
#include "shared/system/Format.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace host
{
namespace
{

// 1 GiB, which still fits the int that the totals are returned in.
constexpr int NominalSize = 1 << 30;

/// Stands before every block.
struct alignas(std::max_align_t) THeader
{
    size_t size;
    EMemoryTag tag;
    bool aside;
};

} // namespace

void CHeap::CreateTag(EMemoryTag tag, size_t budget, int, const char* name)
{
    TAccount& account = m_Accounts[tag];
    account.name = name;
    account.budget = budget;
}

void CHeap::FreeTag(EMemoryTag tag)
{
    // The effect pools outlive a level under the level's own tag.
    Checkpoint(Va("level's end for tag %d", tag));
}

void* CHeap::Alloc(size_t size, EMemoryTag tag)
{
    // Without the check a huge size would wrap around in the sum and yield a tiny block.
    void* block = size <= SIZE_MAX - sizeof(THeader) ? std::malloc(sizeof(THeader) + size) : nullptr;
    if (!block)
        platform::FatalExit("Out of memory");

    TAccount& account = m_Accounts[tag];
    account.bytes += size;
    ++account.blocks;
    if (m_bAside)
    {
        account.asideBytes += size;
        ++account.asideBlocks;
    }
    ++m_nAllocations;
    return new (block) THeader{size, tag, m_bAside} + 1;
}

void* CHeap::AllocDebug(size_t size, EMemoryTag tag, const char*, int)
{
    return Alloc(size, tag);
}

void CHeap::Free(void* memory)
{
    if (!memory)
        return;

    THeader* header = static_cast<THeader*>(memory) - 1;
    TAccount& account = m_Accounts[header->tag];
    account.bytes -= header->size;
    --account.blocks;
    // The header remembers the state at Alloc, so SetAside may change before the block is freed.
    if (header->aside)
    {
        account.asideBytes -= header->size;
        --account.asideBlocks;
    }
    std::free(header);
}

int CHeap::GetTotalUsed()
{
    size_t bytes = 0;
    for (const auto& [tag, account] : m_Accounts)
        bytes += account.bytes;
    return static_cast<int>(std::min<size_t>(bytes, NominalSize));
}

int CHeap::GetTotalFree()
{
    return NominalSize - GetTotalUsed();
}

const char* CHeap::GetTagUsage(EMemoryTag tag)
{
    const TAccount& account = m_Accounts[tag];
    m_sUsage = Va("tag %d: %u bytes in %u blocks", tag, account.bytes, account.blocks);
    if (account.budget != 0)
        m_sUsage += Va(" of %u (%s)", account.budget, account.name);
    return m_sUsage.c_str();
}

} // namespace host
