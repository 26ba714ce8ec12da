/*
 * Reads the eye and the camera from the view in g_pCEM, and adds the jolts of blasts to that
 * view's shake.
 */
#include "cl/vid/fx/common/Drawing.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/vid/fx/common/Dice.h"
#include "shared/system/Numeric.h"

const XVec3& ViewPosition()
{
    return g_pCEM->m_View.m_vEye;
}

const XVec3& CameraPosition()
{
    return g_pCEM->m_View.m_Viewer.m_vOrigin;
}

XVec3 CameraDirection()
{
    return Direction(CameraPosition(), g_pCEM->m_View.m_Viewer.m_vTarget);
}

void EarthQuake(const XVec3& position, float amplitude, float radius)
{
    TViewShake& shake = g_pCEM->m_View.m_Shake;
    if (!cl_fx_earthquake->IsSet() || IsMultiplayer())
    {
        shake.m_vEye = g_vNull;
        return;
    }

    const XVec3 jolt = RandSignedVector();
    const float distance = Distance(ViewPosition(), position);
    // Strength falls evenly to 0 at the radius: with amplitude 8 and radius 400, a blast 300 away
    // gives 0.5 * 0.25 * 8, so at most 1 unit on each axis.
    if (distance > radius)
        return;

    // The shake only ever halves, so what is not finite would stay in it for good.
    const XVec3 offset = jolt * (0.5f * (SafeDivide(radius - distance, radius) * amplitude));
    if (!offset.IsFinite())
        return;
    shake.m_vEye += offset;
    shake.m_vCamera += offset;
}
