#pragma once

// What the effects at a weapon's muzzle share.

#include "cl/vid/fx/kinds/Kind.h"

constexpr const char* MuzzleTag = "tag_fire1";

/// A tag of a weapon. Its two transforms differ only on the view weapon.
struct XMuzzle
{
    XMat4 m_OnWeapon; ///< For what is drawn on the weapon.
    XMat4 m_InWorld;  ///< For what leaves it.
};

/// Nothing when the effect has no owner, or the owner's weapon no such tag.
inline std::optional<XMuzzle> FindMuzzle(const XCLEffect& fx, const char* tag = MuzzleTag)
{
    XMuzzle muzzle;
    if (!XCLFXManager::GetFireMatrix(fx.m_pOwner, muzzle.m_OnWeapon, &muzzle.m_InWorld, tag))
        return std::nullopt;
    return muzzle;
}

/// The looks of a muzzle flash, each named after a gun that has it: a ShootFire's `m_nParam`.
enum class EFireType : int32_t
{
    K98,
    STG44,
    MP40,
    FG42,
    Luger,
    Colt,
    Svt40,
    MG45,
    B41,
    Bar,
    Zenitka,
    Count
};

/// `shot` is what the shot itself was spawned with.
inline void SpawnMuzzleFlash(const XCLEffect& fx, EFireType type, XCLEffectParams shot)
{
    shot.m_nParam = ToUnderlying(type);
    SpawnChild(fx, EEffect::ShootFire, shot);
}
