#pragma once

#include "shared/engine/AnimState.h"
#include "shared/engine/EntityEffect.h"
#include "shared/engine/Render.h"
#include "shared/game/EntityNumber.h"
#include "shared/system/Flags.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Euler.h"
#include "shared/xmath/Vec3.h"

#include <array>
#include <cstdint>

/// An entity's effect flags. The low eleven bits are two numbers: see WeaponIndex and EffectKind.
enum class EEntityFlag : uint32_t
{
    Trigger = 1u << 11,
    NoAnimCommands = 1u << 12,
    SecondChannel = 1u << 13, ///< Animation channel 1 and the turnable parts are in use.
    Ally = 1u << 15,
    SoundIgnoresFade = 1u << 18,
    Usable = 1u << 19,  ///< Gets a help frame.
    Movable = 1u << 21, ///< An engine-placed model that follows the entity's origin and angles.
    Carried = 1u << 23, ///< Its model is drawn with RenderFlag::Attached.
    Hidden = 1u << 24,
    LocalPlayer = 1u << 25, ///< The body that the first-person view looks out of.
    HasRawData = 1u << 26,
    NoLerp = 1u << 27,
    ServerOnly = 1u << 29, ///< Neither this nor the next may reach a client.
    Untransmitted = 1u << 30,
};

/// What the server says of an entity in one frame.
struct CEntityState
{
    static constexpr int NumChannels = 2;
    static constexpr int NumParts = 2;

    static constexpr uint32_t WeaponMask = 0x1F;
    static constexpr uint32_t EffectKindMask = 0x7E0;
    static constexpr int EffectKindShift = 5;

    uint32_t number = 0; ///< Also the key of its model in the renderer's scene.
    int32_t master = -1; ///< The entity whose attachment record this one follows; itself for none.
    uint32_t secondEntity = NoEntity;
    int32_t model = NoHandle;
    int32_t loopSound = NoHandle;
    TFlags<EEntityFlag> flags;
    uint32_t renderFlags = RenderFlag::Visible;
    int32_t room = -1;
    XVec3 origin;
    XEuler angles;
    std::array<int32_t, NumParts> partIds{-1, -1};
    std::array<XEuler, NumParts> partAngles{};
    std::array<IXModelAnimState, NumChannels> anim{};
    XBBox box = XBBox::Around(g_vNull, 10); ///< Relative to the origin.
    uint32_t attachedItems = 0;             ///< One bit for each attach slot.

    bool HasModel() const { return model != NoHandle; }
    /// Whether its model is an instance that the engine placed in the level itself.
    bool IsEnginePlaced() const { return HasModel() && (model & PlacedInstanceFlag) != 0; }

    /// The weapon that it carries, or -1.
    int WeaponIndex() const { return static_cast<int>(flags.ToBits() & WeaponMask) - 1; }
    EEntityEffectKind EffectKind() const
    {
        return EEntityEffectKind{(flags.ToBits() & EffectKindMask) >> EffectKindShift};
    }
    int TextureSet() const
    {
        return static_cast<int>((renderFlags & RenderFlag::TextureSetMask) >> RenderFlag::TextureSetShift);
    }
};

static_assert(sizeof(CEntityState) == 316);
