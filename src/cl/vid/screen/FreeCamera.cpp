/*
 * Flies a viewer with the mouse and keyboard. The angles build up in XCLScreen from call to call,
 * but the position is kept only in the viewer, so the caller has to pass the same one back for the
 * movement to add up.
 */
#include "cl/vid/screen/Screen.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"
#include "shared/xmath/Mat3.h"
#include "shared/xmath/Viewer.h"

#include <algorithm>

namespace
{

constexpr float MaxPitch = 80;

/// The frame's time as the wall clock saw it, so that the camera keeps its speed in slow motion.
float UnscaledFrameTime()
{
    // A scaled 0.005 s at scale 0.5 becomes 0.01 s; a parent timer's scale is divided out the same
    // way.
    const float seconds = SafeDivide(g_Timer->m_fFrameTime, g_Timer->m_fScale);
    return g_Timer->m_pParent ? SafeDivide(seconds, g_Timer->m_pParent->m_fScale) : seconds;
}

float MouseTurn(int movement, const CVar& degreesPerCount)
{
    return static_cast<float>(movement) * cl_mouse_sensitivity->GetFloat() * degreesPerCount.GetFloat();
}

/// 1, -1 or 0.
float KeyAxis(EKey positive, EKey negative)
{
    // Holding both keys cancels out.
    return static_cast<float>(gm->pInput->IsKeyDown(positive) - gm->pInput->IsKeyDown(negative));
}

} // namespace

void XCLScreen::DebugUpdateViewer(XViewer& viewer)
{
    m_fFreeCameraYaw += MouseTurn(gm->pInput->GetMouseDeltaX(), *cl_mouse_lr);
    m_fFreeCameraPitch += MouseTurn(gm->pInput->GetMouseDeltaY(), *cl_mouse_ud);
    // Short of the vertical, `forward` always keeps a horizontal part, from which the side vector
    // is built.
    m_fFreeCameraPitch = std::clamp(m_fFreeCameraPitch, -MaxPitch, MaxPitch);

    const XMat3 rotation = XMat3(XEuler(0, m_fFreeCameraYaw, 0)) * XMat3(XEuler(m_fFreeCameraPitch, 0, 0));
    const XVec3 forward = rotation.Column(0).getNormalized();
    const XVec3 side = XVec3(forward.z, 0, -forward.x).getNormalized();
    viewer.m_vTarget = viewer.m_vOrigin + forward * 1000;

    if (gm->pInput->IsKeyDown(EKey::H))
    {
        // The angles are not reset, so the old view direction returns once H is released.
        viewer.m_vOrigin = g_pCEM->m_View.m_vEye;
        viewer.m_vTarget = viewer.m_vOrigin + AxisX * 100;
    }

    // Normalised so that a diagonal is no faster than a straight move.
    const XVec3 direction = (side * KeyAxis(EKey::D, EKey::A) + forward * KeyAxis(EKey::W, EKey::S)).getNormalized();
    const XVec3 step = direction * cl_forwardmove->GetFloat() * UnscaledFrameTime();
    viewer.m_vOrigin += step;
    viewer.m_vTarget += step;
}
