#pragma once

// What the blurs of the player's view share: they borrow the engine's post effect for a while.

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/families/VisionMode.h"

#include <cstdint>

/// The `m_nParam` of a Blur that is a shell shock. Any other number but 0 gives the long blur alone.
namespace BlurParam
{
constexpr int32_t ShellShock = 1;
} // namespace BlurParam

/// A blur about to start gives way to another look of the picture and to rage, unless the player keeps the film look
/// on.
inline bool MustBlurGiveWay()
{
    return !cl_fx_likefilm->IsSet() && (CVisionMode::IsAltered() || g_pCLFX->IsRaging());
}

/// A running blur ends once something has put the picture back to normal, or the player has died.
inline bool IsBlurCutShort()
{
    return !CVisionMode::IsAltered() || g_pCEM->IsPlayerDead();
}
