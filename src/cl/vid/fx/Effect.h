#pragma once

#include "cl/vid/fx/EffectID.h"
#include "shared/engine/Types.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Vec3.h"

#include <array>
#include <cstdint>
#include <limits>

class CClEnt;
struct XCLEffectCalls;

/// The key of effects that the client starts by itself, with no message or entity effect code behind them.
constexpr uint32_t ClientEffectKey = 0x48;

/// An end time that no age reaches: the effect lives until its Update answers false.
constexpr float Forever = std::numeric_limits<float>::max();

/// What a spawner tells a kind. Beyond origin and owner, each kind gives the fields its own meaning.
struct XCLEffectParams
{
    bool m_bFlag = false;
    XVec3 m_vOrigin{};
    XVec3 m_vDir{};    ///< A direction, a normal or a velocity.
    XEuler m_Angles{}; ///< Angles, or any three numbers.
    const CClEnt* m_pOwner = nullptr;
    int32_t m_nParam = 0;
    uint32_t m_nParam2 = 0;
    float m_fParam = 0;
    XVec3 m_vParam{};
};

/// One live effect. It is saved field by field, so which field a kind keeps a value in is part of the save format.
struct XCLEffect
{
    static constexpr int NumSlots = 8;
    using Handles = std::array<int32_t, NumSlots>;
    static constexpr Handles NoHandles{NoHandle, NoHandle, NoHandle, NoHandle, NoHandle, NoHandle, NoHandle, NoHandle};

    // The manager's fields.
    XCLEffect* m_pNext = nullptr;
    XCLEffect* m_pPrev = nullptr;
    const XCLEffectCalls* m_pCalls = nullptr;
    EEffect m_nID = EEffect::None;
    uint32_t m_nKey = 0;

    // The kind's fields.
    const CClEnt* m_pOwner = nullptr; ///< Becomes null when the entity dies or is suspended.
    XVec3 m_vOrigin{};
    XVec3 m_vDir{};
    XEuler m_Angles{};
    float m_fAge = 0; ///< Advances in both passes of a frame, so twice as fast as the clock.
    float m_fEndTime = 0;
    int32_t m_nParam = 0;
    uint32_t m_nParam2 = 0;
    float m_fParam = 0;
    XVec3 m_vParam{};
    Handles m_hInstances = NoHandles;
    Handles m_hShaders = NoHandles;
    float m_fAux = 0;
};

/// The operations of an effect kind.
struct XCLEffectCalls
{
    void (*Create)(XCLEffect&, const XCLEffectParams&) = nullptr;
    void (*Delete)(XCLEffect&) = nullptr;
    bool (*Update)(XCLEffect&) = nullptr;
    bool (*IsInStatis)(const XCLEffect&) = nullptr;
    void (*Precache)() = nullptr;
    void (*AfterLoad)(XCLEffect&) = nullptr;
};
