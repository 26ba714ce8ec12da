#pragma once

#include "cl/vid/fx/Effect.h"

#include <array>
#include <cstdint>

/// A kind's models or textures. A slot that is empty, or no slot at all, reads as NoHandle.
class CAssetTable
{
public:
    static constexpr int NumSlots = 16;

    constexpr CAssetTable() { m_Handles.fill(NoHandle); }

    constexpr int32_t operator[](int slot) const { return slot >= 0 && slot < NumSlots ? m_Handles[slot] : NoHandle; }
    constexpr void Store(int slot, int32_t handle) { m_Handles[slot] = handle; }

private:
    std::array<int32_t, NumSlots> m_Handles{};
};

/// What the effects of one kind share.
struct XKindState
{
    CAssetTable m_hPrecachedShaderIDs;
    CAssetTable m_hPrecachedModelIDs;
    XCLEffect* m_pRunning = nullptr; ///< Of a kind that exists once. Cleared when that effect has been deleted.
    int m_nInUse = 0;                ///< Of a kind that rations something among its effects.
};

/// Every kind's operations and shared state, by id.
class CKindTable
{
public:
    /// Forgets all assets and enters the kinds of every family.
    void Gather();

    template <class... Kinds>
    void Add()
    {
        (Add(Kinds::ID,
             {Kinds::Create, Kinds::Delete, Kinds::Update, Kinds::IsInStatis, Kinds::Precache, Kinds::AfterLoad}),
         ...);
    }

    bool Has(EEffect id) const { return IsEffectKind(id) && m_Calls[Index(id)].Create; }
    /// How many kinds were added, counting one that was added twice as two.
    int Count() const { return m_nCount; }

    /// An id without a kind gives one that does nothing and ends at once.
    const XCLEffectCalls& operator[](EEffect id) const { return Has(id) ? m_Calls[Index(id)] : ms_NoKind; }
    XKindState& State(EEffect id) { return m_States[Index(id)]; }

private:
    static constexpr size_t Index(EEffect id) { return static_cast<size_t>(id); }

    void Add(EEffect id, const XCLEffectCalls& calls);

    static const XCLEffectCalls ms_NoKind;

    std::array<XCLEffectCalls, NumEffectKinds + 1> m_Calls{};
    std::array<XKindState, NumEffectKinds + 1> m_States{};
    int m_nCount = 0;
};
