#pragma once

#include "shared/xmath/Vec3.h"

#include <cstdint>

enum class EWeaponId : int32_t;

/// The motion of the weapon in the player's hands.
struct TWeaponView
{
    XVec3 m_vOffset; ///< Written by effects and by the crosshair.
    float m_fForwardSway = 0;
    float m_fSideSway = 0;
    float m_fBob = 0;
};

/// The column of weapons that the player picks from.
struct TWeaponSelector
{
    bool m_bShown = false;
    bool m_bSelecting = false; ///< The pointer has moved and is not confirmed yet.
    EWeaponId m_eSelected{};
    EWeaponId m_eLastSwitched{};
};
