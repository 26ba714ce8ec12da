#pragma once

#include <cstddef>
#include <cstdint>

enum class EMemoryTag : int32_t;

/// The kind of account that the module opens for each of its tags; what it selects is the engine's business.
inline constexpr int ModuleTagKind = 1;

/// The engine's heap, which keeps accounts by tag. It returns memory or ends the program.
class IMemoryManager
{
public:
    /// Opens an account before anything is charged to it. The module always passes `ModuleTagKind`.
    virtual void CreateTag(EMemoryTag tag, size_t budget, int kind, const char* name) = 0;
    /// Says that a level's memory is done with. Pools under the same tag live on, so nothing may be freed.
    virtual void FreeTag(EMemoryTag tag) = 0;

    /// Aligned for any fundamental type.
    virtual void* Alloc(size_t size, EMemoryTag tag) = 0;
    /// `Alloc` that also notes where in the source it was asked for; `Free` releases it.
    virtual void* AllocDebug(size_t size, EMemoryTag tag, const char* file, int line) = 0;
    /// Accepts null.
    virtual void Free(void* memory) = 0;

    /// Marks a step of start-up or loading in the engine's accounts.
    virtual void Checkpoint(const char* label) = 0;
    /// In bytes.
    virtual int GetTotalUsed() = 0;
    virtual int GetTotalFree() = 0;
    /// A line for the statistics overlay, valid until the next call.
    virtual const char* GetTagUsage(EMemoryTag tag) = 0;

protected:
    ~IMemoryManager() = default;
};
