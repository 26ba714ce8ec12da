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
        /// Of those, the blocks taken while the heap set them aside, and not yet freed.
        size_t asideBytes = 0;
        size_t asideBlocks = 0;

        /// What is held beyond what was set aside.
        [[nodiscard]] size_t KeptBytes() const { return bytes - asideBytes; }
        [[nodiscard]] size_t KeptBlocks() const { return blocks - asideBlocks; }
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
    /// While on, every block taken is counted in its account's share set aside too, until it is freed: what a piece of
    /// the module takes while it is at work, told apart from the rest however long it holds it.
    void SetAside(bool aside) { m_bAside = aside; }

    std::vector<std::string> m_Checkpoints;

private:
    std::map<EMemoryTag, TAccount> m_Accounts;
    size_t m_nAllocations = 0;
    bool m_bAside = false;
    std::string m_sUsage;
};

} // namespace host
