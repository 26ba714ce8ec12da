// The frame's camera and listener, made of the two latest player states.
#include "cl/game/ClEntManager.h"
#include "cl/game/player/ViewMotion.h"
#include "cl/hud/HUD.h"
#include "cl/hud/slots/HUDCrosshair.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/vid/screen/Screen.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/engine/PerformanceCustom.h"
#include "shared/engine/Render.h"
#include "shared/engine/Sound.h"
#include "shared/engine/WorldTrace.h"
#include "shared/game/WeaponId.h"
#include "shared/system/Print.h"
#include "shared/xmath/Scalar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace
{
// Builds the frame's viewer and sound listener from the two latest player states, the input angles
// and the view state kept in the manager. A builder made for one frame blends the states, picks
// the angles for the kind of view, turns them into a rotation, places the eye and finds its room.
// One of four endings then completes the picture: free camera, cut scene, server camera or first
// person. The steps depend on their order, since each reads what earlier ones left in the shared
// view state.
constexpr float LookAtDistance = 1000;
/// How near to a wall a shake may throw the eye.
constexpr float ShakeClearance = 250;
/// Below this field of view a rifle is aimed over its own sights.
constexpr float IronSightsFov = 50;
constexpr float UnzoomedFov = 90;

bool NeedToDrawCrosshair(const CPlayerState& player)
{
    // Weapons without a shot never have a crosshair. The two rifles lose it at a field of view of
    // 50 or less, the others at the limit of the variable unless a server camera is active.
    switch (player.weapon.id)
    {
    case EWeaponId::None:
    case EWeaponId::Melee:
    case EWeaponId::Bludgeon:
    case EWeaponId::ButtOfWeapon:
        return false;
    case EWeaponId::K98:
    case EWeaponId::Svt40NoSniper:
        return player.fov > IronSightsFov;
    default:
        return player.weapon.id != EWeaponId{WeaponCount} &&
               (player.fov > cl_hide_sniper_fov->GetFloat() || player.camera.active);
    }
}

/// The room behind the portal that lies between two points.
std::optional<int> RoomEntered(const XVec3& from, const XVec3& to)
{
    const TXTraceResult trace = TraceWorld(from, to, ETraceMask::Portals);
    // A fraction of 1 means that nothing was hit on the way, so no portal was crossed.
    return trace.m_fFraction != 1 && trace.m_nRoom >= 0 ? std::optional(trace.m_nRoom) : std::nullopt;
}

bool IsValidPosition(const XVec3& point)
{
    constexpr float limit = std::numeric_limits<float>::max();
    // Infinity and values that are not numbers both fail these comparisons.
    return std::abs(point.x) < limit && std::abs(point.y) < limit && std::abs(point.z) < limit;
}

void PrintMaterialAhead(const TViewState& view)
{
    const XVec3 end = view.m_vEye + Direction(view.m_vEye, view.m_vLookAt) * 50000;
    if (const TXTraceResult trace = TraceWorld(view.m_vEye, end, ETraceMask::Solid); trace.m_fFraction < 1)
        ConPrintf("material : %d", trace.m_nMaterial);
}

/// The steps of one frame's view, over what they all need.
class CViewBuilder
{
public:
    explicit CViewBuilder(CClEntManager& manager) : m_Manager(manager) {}

    void Build();

private:
    void Interpolate();
    void Orient();
    void FaceHost();
    void SetAngles(float yaw, float pitch);
    void Rotate();
    void PlaceEye();
    CCamera ServerCamera() const;

    void SetRoom(int room);
    void FollowRoom();

    void SetLens(float fov);
    void ViewFreely();
    void ViewCutScene();
    void ViewThroughCamera();
    void ViewFirstPerson();

    // Must stay the first member: the references below are initialised from it in the order of
    // declaration.
    CClEntManager& m_Manager;
    const CPlayerState& m_Previous = m_Manager.m_PrevPlayerState;
    const CPlayerState& m_Current = m_Manager.m_PlayerState;
    const TInputState& m_Input = m_Manager.m_Input;
    TViewState& m_View = m_Manager.m_View;
    XViewer& m_Viewer = m_View.m_Viewer;
    CHUD& m_HUD = *CHUD::ms_pHUD;
    const float m_fFraction = m_Manager.m_fLerpFrac;
    /// The player was put somewhere else, and did not travel there.
    const bool m_bJumped = m_Current.move.flags.Has(EMoveFlag::NoLerp) || m_Previous.entity != m_Current.entity;
    // Set by Interpolate and added to the origin by PlaceEye.
    XVec3 m_vViewOffset;
    // The turn that the server adds to the view, set by Interpolate before Orient, FaceHost and
    // PlaceEye use it.
    XEuler m_eDelta;
};

void CViewBuilder::Build()
{
    m_Viewer.m_fNear = cl_nearplane->GetFloat();
    // A screen without a size keeps the last aspect and avoids a division by zero.
    if (const TScreenInfo screen = gm->pDraw2D->GetScreenInfo(); screen.m_nWidth != 0 && screen.m_nHeight != 0)
        m_Viewer.m_fAspect = static_cast<float>(screen.m_nWidth) / static_cast<float>(screen.m_nHeight);

    Interpolate();
    m_HUD.Crosshair().SetVisible(NeedToDrawCrosshair(m_Current));
    Orient();
    // Comes after Orient, which may just have switched the HUD on.
    if (m_Manager.m_Fade.m_dwFadeFlags.HasAll({EFadeFlag::Active, EFadeFlag::Holding}) && !g_video_started->IsSet())
        m_HUD.RenderEnable(false);

    Rotate();
    // Once the level has failed, the eye stays where it last was, though the view can still turn.
    if (GetLevelResult() != ELevelResult::Failed)
        PlaceEye();

    if (cl_freecamera->IsSet())
        return ViewFreely();

    // Forgetting the room makes the next free flight start again from the player's own.
    m_View.m_nFreeCameraRoom = NoRoom;
    // Must run before the next statement, because it traces from the previous eye to the new one.
    FollowRoom();
    m_View.m_vPreviousEye = m_View.m_vEye;

    if (m_Current.IsCutScene())
        ViewCutScene();
    else if (m_Current.camera.active)
        ViewThroughCamera();
    else
        ViewFirstPerson();
}

void CViewBuilder::Interpolate()
{
    // After a jump the position goes straight to the newest state. At a fraction of 0.25, going
    // from 100 to 200 gives 125 normally and 200 after a jump. The field of view is blended either
    // way.
    const float fraction = m_bJumped ? 1 : m_fFraction;
    m_View.m_fFov = Lerp(m_Previous.fov, m_Current.fov, m_fFraction);
    m_View.m_vOrigin = LerpExact(m_Previous.move.origin, m_Current.move.origin, fraction);
    m_View.m_vVelocity = m_Current.move.velocity;
    m_vViewOffset = LerpExact(m_Previous.viewOffset, m_Current.viewOffset, fraction);
    m_eDelta = m_bJumped ? m_Current.deltaAngles : Slerp(m_Previous.deltaAngles, m_Current.deltaAngles, fraction);
}

/// Also says whether this kind of view has a HUD.
void CViewBuilder::Orient()
{
    const auto limited = [](float pitch) { return std::clamp(pitch, -TInputState::MaxPitch, TInputState::MaxPitch); };
    const XEuler server = Slerp(m_Previous.viewAngles, m_Current.viewAngles, m_fFraction);

    switch (m_Current.move.viewType)
    {
    case EViewType::Normal:
    case EViewType::Vehicle:
    case EViewType::Turret:
        // Uses the client's own angles, so the view follows the mouse without waiting for the
        // server.
        SetAngles(m_Input.m_fYaw - m_eDelta.yaw, limited(m_eDelta.pitch + m_Input.m_fPitch));
        return m_HUD.RenderEnable(true);
    case EViewType::Crew:
        return FaceHost();
    case EViewType::Spectator:
        // The angles in viewAngles run opposite to those of the view, hence the minus signs here
        // and below.
        SetAngles(-server.yaw - m_eDelta.yaw, limited(m_eDelta.pitch - server.pitch));
        return m_HUD.RenderEnable(false);
    case EViewType::Fixed:
        // Leaves the HUD as it was.
        return SetAngles(-server.yaw, -server.pitch);
    case EViewType::Dead:
    case EViewType::Gibbed:
    case EViewType::Scripted:
        SetAngles(-server.yaw, -server.pitch);
        return m_HUD.RenderEnable(true);
    case EViewType::CutScene:
        // The angles of the last frame stay, because a cut scene takes its view from a model.
        return m_HUD.RenderEnable(true);
    default:
        return m_HUD.RenderEnable(false);
    }
}

void CViewBuilder::FaceHost()
{
    const CClEnt* const host = m_Manager.Ent(m_Current.hostEntity);
    // Without a host the angles and the HUD stay as they were.
    if (!host)
        return ConPrintf("ERROR: Invalid dwHostEntity %d for CREW mode", m_Current.hostEntity);

    // Only the yaw of the bearing is used: the view faces the host sideways, while the pitch stays
    // with the player.
    const XEuler bearing = Direction(m_View.m_vOrigin, host->m_vOrigin).ToEuler();
    SetAngles(-(bearing.yaw + m_eDelta.yaw), m_eDelta.pitch + m_Input.m_fPitch);
    m_HUD.RenderEnable(true);
}

void CViewBuilder::SetAngles(float yaw, float pitch)
{
    // Yaw and pitch are kept apart so that TiltView can change each of them and Rotate can
    // multiply their matrices in a fixed order.
    m_View.m_eYaw = {0, yaw, 0};
    m_View.m_ePitch = {pitch, 0, 0};
}

void CViewBuilder::Rotate()
{
    // Sets the roll and also changes the angles, so it must come before the matrix is made. Other
    // kinds of view have no lean, and only a dead one has a roll.
    if (m_Current.move.viewType == EViewType::Normal)
        TiltView(m_View, m_Current, m_Input);
    else
        m_Viewer.m_fRoll = m_Current.IsDeadView() ? m_Manager.m_Death.m_fRoll : 0;

    m_View.m_mRotation = XMat3(m_View.m_eYaw) * XMat3(m_View.m_ePitch);
    m_View.m_vForward = m_View.m_mRotation.Column(0);
}

void CViewBuilder::PlaceEye()
{
    // The dead views place the eye themselves and get neither the bob nor the roll below.
    if (m_Current.IsDeadView())
        return IsMultiplayer() ? m_Manager.ViewOffsetDeadMP() : m_Manager.ViewOffsetDead();

    XVec3 eye = m_View.m_vOrigin + m_vViewOffset;
    XVec3 forward = m_View.m_vForward;
    if (m_Current.camera.active)
    {
        const CCamera camera = ServerCamera();
        eye = camera.origin;
        forward = camera.angles.Forward();
    }

    const float bob = VerticalBob(m_Current, m_Input);
    m_View.m_vEye = eye.Raised(bob);
    // The bob lifts the eye and its target alike, so the view rises and sinks without nodding.
    m_View.m_vLookAt = (eye + forward * LookAtDistance).Raised(bob);
    // Does not pile up over the frames, because Rotate sets the roll afresh each time.
    m_Viewer.m_fRoll += m_eDelta.roll;
    m_Manager.ResetDeadMode();
}

CCamera CViewBuilder::ServerCamera() const
{
    const CCamera& from = m_Previous.camera;
    const CCamera& to = m_Current.camera;
    // A camera that has just been switched on has nothing to blend from, so the view cuts to it.
    if (!from.active)
        return to;

    return {.origin = LerpExact(from.origin, to.origin, m_fFraction),
            .angles = Slerp(from.angles, to.angles, m_fFraction),
            .fov = Lerp(from.fov, to.fov, m_fFraction)};
}

/// A number that is no room changes nothing.
void CViewBuilder::SetRoom(int room)
{
    if (!m_Manager.m_Rooms.Find(room))
        return;

    m_Viewer.m_nRoom = room;
    m_Manager.ChangeRoomTo(room);
}

void CViewBuilder::FollowRoom()
{
    const XVec3& eye = m_View.m_vEye;
    if (m_bJumped)
    {
        // Without a forced room the present one stays.
        SetRoom(m_Current.forcedRoom);
        if (m_Current.forcedRoom != NoRoom && g_developer->IsSet())
            Printf("Setting forced room %d", m_Current.forcedRoom);
        return;
    }

    if (m_Current.IsDeadView())
    {
        const std::optional<int> room = RoomEntered(m_View.m_vPreviousEye, eye);
        // As long as no portal is crossed, a dead view keeps its room.
        SetRoom(room.value_or(NoRoom));
        if (room && g_developer->IsSet())
            Printf("Tracing to room %d", *room);
        return;
    }

    XVec3& shake = m_View.m_Shake.m_vEye;
    // Shortens the shake to the part that a box around the eye can travel before it meets a wall:
    // a shake of 100 stopped at 0.4 becomes 40. The change is made in the shared state, so
    // ViewFirstPerson uses the shortened one.
    shake *= TraceWorld(eye, eye + shake, ETraceMask::Solid, XBBox::Around(g_vNull, ShakeClearance)).m_fFraction;

    const CClEnt* const player = m_Manager.PlayerEnt();
    // A portal crossed since the last frame decides first, as the eye may be in another room than
    // the body. Otherwise the room of the player's entity counts.
    SetRoom(RoomEntered(m_View.m_vPreviousEye, eye + shake).value_or(player ? player->m_Current.room : NoRoom));
}

void CViewBuilder::SetLens(float fov)
{
    m_Viewer.m_fFov = fov;
    m_Viewer.m_fHudFov = fov * cl_hudfov->GetFloat();
    m_Viewer.m_fFar = cl_farplane->GetFloat();
}

void CViewBuilder::ViewFreely()
{
    xscreen->DebugUpdateViewer(m_Viewer);
    // The first free frame has no room yet and starts in the player's. Later ones change rooms
    // only through portals, traced from the origin stored at the end of the frame before.
    if (m_View.m_nFreeCameraRoom != NoRoom)
    {
        SetRoom(RoomEntered(m_View.m_vPreviousEye, m_Viewer.m_vOrigin).value_or(NoRoom));
    }
    else if (const CClEnt* const player = m_Manager.PlayerEnt())
    {
        m_View.m_nFreeCameraRoom = player->m_Current.room;
        SetRoom(player->m_Current.room);
    }

    gm->pRender->SetViewer(&m_Viewer);
    gm->pSound->PlaceListener(m_Viewer.m_vOrigin, m_Viewer.m_vTarget - m_Viewer.m_vOrigin, m_View.m_vUp);
    m_View.m_vPreviousEye = m_Viewer.m_vOrigin;
}

/// The player's model is the camera; the viewer only records where the renderer has put it.
void CViewBuilder::ViewCutScene()
{
    const CClEnt* const player = m_Manager.PlayerEnt();
    if (!player)
        return;
    if (IXModelInstance* const camera = player->Instance())
        gm->pRender->SetCameraModel(camera, &cl_camerafov->m_fValue);

    const XMat4& view = gm->pDraw2D->GetViewMatrix();
    // Transposing a pure rotation inverts it, which turns the view matrix back into a place in the
    // world: an unturned view with the translation -10, 0, 0 belongs to a camera at 10, 0, 0.
    const XMat3 axes = view.Rotation().Transposed();
    const XVec3 position = -(view.GetTranslate() * axes);
    const XVec3 direction = axes[2];
    gm->pSound->PlaceListener(position, direction, axes[1]);

    SetRoom(player->m_Current.room);
    SetLens(cl_camerafov->GetFloat());
    m_Viewer.m_bAnglesGiven = false;
    m_Viewer.m_vOrigin = position;
    m_Viewer.m_vTarget = position + direction;
    m_View.m_fHeading = direction.ToPitch();
}

void CViewBuilder::ViewThroughCamera()
{
    const CCamera camera = ServerCamera();
    const XVec3 forward = camera.angles.Forward();
    // Freezing holds the picture at its last values, while the listener and the heading below
    // still follow the camera.
    if (!cl_camera_freeze->IsSet())
    {
        // The long line of sight tames the shake: 50 units sideways turn the view by only about
        // 0.6 degrees.
        const XVec3 sight = forward * 5000 + m_View.m_Shake.m_vCamera;
        const XEuler angles = sight.ToEuler();
        SetLens(camera.fov);
        m_Viewer.m_bAnglesGiven = true;
        m_Viewer.m_vOrigin = camera.origin;
        m_Viewer.m_vTarget = camera.origin + sight;
        // A direction has no roll, so that comes from the camera itself.
        m_Viewer.m_eAngles = {angles.pitch, angles.yaw, camera.angles.roll};
    }

    gm->pRender->SetViewer(&m_Viewer);
    gm->pSound->PlaceListener(camera.origin, forward, m_View.m_vUp);
    m_View.m_fHeading = -camera.angles.yaw;
}

void CViewBuilder::ViewFirstPerson()
{
    // In a network game players may widen their view, but not while they zoom.
    const bool widened = IsMultiplayer() && m_View.m_fFov >= UnzoomedFov && cl_fov->GetFloat() >= UnzoomedFov;
    // With the variable at 100, a network player sees 100 degrees at the normal 90, but the plain
    // 40 when zoomed to 40.
    SetLens(widened ? cl_fov->GetFloat() : m_View.m_fFov);

    TViewShake& shake = m_View.m_Shake;
    m_Viewer.m_bAnglesGiven = false;
    m_Viewer.m_vOrigin = m_View.m_vEye + shake.m_vEye;
    // The eye's shake moves both points and only shifts the view; the second one moves the target
    // alone and so turns it.
    m_Viewer.m_vTarget = m_View.m_vLookAt + shake.m_vEye + shake.m_vLookAt;
    if (!IsValidPosition(m_Viewer.m_vOrigin))
    {
        ConPrintf("Viewer position is not valid!");
        m_Viewer.m_vOrigin = m_View.m_vEye;
        m_Viewer.m_vTarget = m_View.m_vLookAt;
        // The shake is cleared as well, or its bad value would spoil the next frame too.
        shake.m_vEye = shake.m_vLookAt = {};
    }

    gm->pRender->SetViewer(&m_Viewer);
    gm->pSound->PlaceListener(m_View.m_vEye, m_View.m_vForward, m_View.m_vUp);
    // A fixed view ignores the player's input, so its heading is the yaw that Orient set.
    m_View.m_fHeading = m_Current.move.viewType == EViewType::Fixed ? m_View.m_eYaw.yaw : m_Input.m_fYaw;
}
} // namespace

void CClEntManager::AddViewerAndListener()
{
    const CPerformanceCustom profile("AddViewerAndListener");
    CViewBuilder(*this).Build();
    // Comes after Build, so that the trace starts from this frame's eye.
    if (cl_debug_material->IsSet())
        PrintMaterialAhead(m_View);
}
