#pragma once

#include "shared/engine/MemoryManager.h"

#include <map>
#include <string>
#include <vector>

namespace host
{

/// The C heap with accounts by tag. Budgets are reported, not enforced.
class CHeap final : public IMemoryManager
{
public:
    struct TAccount
    {
        std::string name;
        size_t budget = 0;
        size_t bytes = 0;
        size_t blocks = 0;
    };

    void CreateTag(EMemoryTag tag, size_t budget, int kind, const char* name) override;
    void FreeTag(EMemoryTag tag) override;
    void* Alloc(size_t size, EMemoryTag tag) override;
    void* AllocDebug(size_t size, EMemoryTag tag, const char* file, int line) override;
    void Free(void* memory) override;
    void Checkpoint(const char* label) override { m_Checkpoints.emplace_back(label); }
    int GetTotalUsed() override;
    int GetTotalFree() override;
    const char* GetTagUsage(EMemoryTag tag) override;

    const TAccount& GetAccount(EMemoryTag tag) { return m_Accounts[tag]; }
    /// Since the start, whether freed or not.
    size_t GetAllocationCount() const { return m_nAllocations; }

    std::vector<std::string> m_Checkpoints;

private:
    std::map<EMemoryTag, TAccount> m_Accounts;
    size_t m_nAllocations = 0;
    std::string m_sUsage;
};

} // namespace host
