/*
 * Shows the level as a map, seen from a viewer placed around a centre point. Map objects are
 * collected first, and LoadingFinished then turns their joint bounds into the zoom range that
 * ProcessInput clamps to and Draw takes its far plane from. Activate switches between this view
 * and the normal one, and ClearMap makes the object ready for another level.
 */
#include "cl/game/map/MapView.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "shared/engine/ClientInput.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/engine/Model.h"
#include "shared/engine/Render.h"
#include "shared/system/Color.h"
#include "shared/system/Memory.h"
#include "shared/system/Print.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <span>
#include <utility>

namespace
{
/// The bit of `r_vision_mode` that draws the level as a map.
constexpr int MapVision = 0x40;
constexpr float ShadeSize = 5000;
} // namespace

CMapView::CMapView() : m_hShade(gm->pDraw2D->LoadTexture("textures/system/shade")) {}

CMapView::~CMapView()
{
    gm->pDraw2D->FreeTexture(m_hShade);
}

void CMapView::AddMapObject(int value, IXModel* model)
{
    m_bAvailable = true;
    // Objects beyond the array's capacity are dropped without a message and do not count towards
    // the bounds.
    if (m_nObjects < std::ssize(m_aObjects))
        m_aObjects[m_nObjects++] = {model, value};
}

void CMapView::LoadingFinished()
{
    if (!m_bAvailable)
        return;

    m_Bounds = g_bbNull;
    for (const TMapObject& object : std::span(m_aObjects).first(static_cast<size_t>(m_nObjects)))
    {
        // The bounds are asked for only now, so each model added must still exist when loading
        // finishes.
        const XBBox& box = object.m_pModel->GetBounds();
        m_Bounds.AddPoint(box.min);
        m_Bounds.AddPoint(box.max);
    }

    // The zoom follows the size of the level: a diagonal of 1000 starts at 500 and allows 150 to
    // 2500.
    const float diagonal = m_Bounds.Size().Length();
    m_vCenter = {};
    m_fDistance = 0.5f * diagonal;
    m_fMinDistance = 0.15f * diagonal;
    m_fMaxDistance = 2.5f * diagonal;
    m_fYaw = m_fPitch = 0;
}

void CMapView::ClearMap()
{
    m_nObjects = 0;
    m_bAvailable = false;
    // Without this, a map left open would keep its vision bit set and the HUD hidden.
    Activate(false);
}

void CMapView::Activate(bool show)
{
    m_bShown = show;
    const int vision = r_vision_mode->GetInt();
    // Only the map bit changes, so other vision modes survive: hiding turns 0x43 into 0x03.
    gm->pCvars->SetInt("r_vision_mode", show ? vision | MapVision : vision & ~MapVision);
    CHUD::ms_pHUD->RenderEnable(!show);
    // The centre is taken once, on showing, and does not follow the view afterwards.
    if (show)
        m_vCenter = g_pCEM->m_View.m_vOrigin;
}

void CMapView::ProcessInput(const CClientInput* input)
{
    // Moving forward brings the viewer closer: a forwardMove of 10 takes off 50 units on each
    // call.
    m_fDistance = std::clamp(m_fDistance - 5 * input->forwardMove, m_fMinDistance, m_fMaxDistance);
    // The angles are taken over as they are and not added up, so the view follows the input's
    // absolute direction.
    m_fYaw = DegToRad(input->yaw);
    m_fPitch = DegToRad(input->pitch);
}

void CMapView::Draw()
{
    gm->pDraw2D->DrawBillboard(m_hShade, g_pCEM->m_View.m_vOrigin, ShadeSize, ShadeSize, ColorWhite);

    const TSinCos yaw = SinCos(m_fYaw);
    const TSinCos pitch = SinCos(m_fPitch);
    m_Viewer.m_vOrigin = m_vCenter + XVec3{yaw.cos, pitch.sin, yaw.sin * pitch.cos} * m_fDistance;
    m_Viewer.m_vTarget = m_vCenter;
    m_Viewer.m_fFov = m_Viewer.m_fHudFov = 90;
    // At the largest distance, 2500 for a diagonal of 1000, the far plane lies at 3750 and still
    // leaves 1250 behind the centre.
    m_Viewer.m_fFar = 1.5f * m_fMaxDistance;
    gm->pRender->SetViewer(&m_Viewer);
}

void CreateMapView()
{
    CMapView::ms_pMap = new (EMemoryTag::General) CMapView;
}

void DestroyMapView()
{
    // The pointer is cleared before the destructor runs, and a second call only deletes null,
    // which does nothing.
    delete std::exchange(CMapView::ms_pMap, nullptr);
}

void Cmd_toggle_mapview(const CVarsContainer& /*args*/)
{
    // The command needs the map object, so it may only run between CreateMapView and
    // DestroyMapView.
    CMapView& map = *CMapView::ms_pMap;
    if (!map.IsAvailable())
        ConPrintf("Map is not available for this level");
    else if (IsMultiplayer())
        ConPrintf("Map not allowed for current game mode");
    else
        map.Activate(!map.IsShown());
}
