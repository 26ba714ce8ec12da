// The entity inspector's part in the mouse over the game view: picking along the ray under the pointer, the hover
// box, and the drags that move or scale the selected entity or move the camera.

#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"

#include "Tulle/Controls/FlatButton.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/game/ClEntManager.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"
#include "shared/xmath/Mat4.h"
#include "shared/xmath/Viewer.h"

namespace
{

// GetTraceDirection gives the forward axis a weight of one, so this factor is a depth along the
// view axis: towards the edges of the screen the ray itself is longer than 100000 units.
constexpr float RayLength = 100000;
constexpr float TraceHalfWidth = 10;
constexpr uint32_t RayColor = 0xFFFFFFFF;
// World units of drag for one pixel of pointer movement, before the free axes are applied; a move
// of 3 pixels makes a step of 30 units.
constexpr int UnitsPerPixel = 10;
// Masks `butons` down to its low five bits, so that the handlers can compare for an exact
// combination: left together with another of these buttons is not equal to LeftButton.
constexpr uint32_t ButtonBits = 0x1F;
constexpr uint32_t LeftButton = 1;
constexpr uint32_t RightButton = 2;
constexpr uint32_t LeftAndRight = LeftButton | RightButton;
constexpr int TraceAllKinds = -1;

// A button that does not exist counts as up, so the mouse handlers need no null checks of their
// own.
bool IsDown(const CFlatButton* button)
{
    return button && button->state_flags.Has(EControlState::Selected);
}

XVec3 FirstThree(const XVec4& row)
{
    return {row.x, row.y, row.z};
}

const XViewer* FrameViewer()
{
    return g_pCEM ? &g_pCEM->m_View.m_Viewer : nullptr;
}

} // namespace

// The point is first scaled to -1..1 on both axes with y turned upwards: on an 800 by 600 screen,
// (600, 150) gives nx = 1.5 - 1 = 0.5 and ny = 1 - 0.5 = 0.5. Dividing by the projection's
// diagonal turns that into offsets at a depth of one, which then weight the camera's axes in world
// space.
XVec3 GetTraceDirection(const XViewer* viewer, const TPoint2D& point, const TPoint2D& screenSize, XVec3* origin)
{
    // Without a viewer or with an empty screen the result is the zero vector and `origin` is left
    // untouched, so a caller has to initialise it.
    if (!viewer || screenSize.x == 0 || screenSize.y == 0)
        return {};
    const float nx = 2.0f * static_cast<float>(point.x) / static_cast<float>(screenSize.x) - 1;
    const float ny = 1 - 2.0f * static_cast<float>(point.y) / static_cast<float>(screenSize.y);
    const XMat4& projection = viewer->m_mProjection;
    XMat4 inverse = viewer->m_mView;
    // The inverse of the view matrix leads from camera to world space: its rows 0 to 2 are the
    // right, up and forward axes and row 3 is the camera's position.
    inverse.Inverse();
    const float right = nx / projection(0, 0);
    const float up = ny / projection(1, 1);
    if (origin)
        *origin = FirstThree(inverse.Row(3));
    return FirstThree(inverse.Row(0)) * right + FirstThree(inverse.Row(1)) * up + FirstThree(inverse.Row(2));
}

XVec3 CEntityInspectorForm::GetTraceSrcPos() const
{
    const XViewer* viewer = FrameViewer();
    return viewer ? viewer->m_vOrigin : XVec3{};
}

XBBox CEntityInspectorForm::GetTraceBBox()
{
    return XBBox::Around({}, TraceHalfWidth);
}

// Runs for a click with the select button down and for every mouse move without a drag, and draws
// its ray each time when 2D drawing is available. Null means either that nothing was hit or that
// something the trace needs is not there yet.
CEntObj* CEntityInspectorForm::FindEntity()
{
    CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr;
    const CArdexGameState* game = gm && gm->GAME_GetState ? gm->GAME_GetState() : nullptr;
    if (!pointer || !g_pDeskTop || !world || !game || !game->pCollision)
        return nullptr;
    XVec3 camera;
    const XVec3 direction = GetTraceDirection(FrameViewer(), pointer->GetPosition(), g_pDeskTop->size, &camera);
    const XVec3 start = GetTraceSrcPos();
    const XVec3 end = start + direction * RayLength;
    if (gm->pDraw2D)
        gm->pDraw2D->DrawLine(start, end, RayColor);

    // The player may have been made anew by a map load since the last pick.
    player = world->FindEntityByName(PlayerName, nullptr);
    TXTraceResult result;
    game->pCollision->TraceEntities(&result, player, TraceAllKinds, start, end, GetTraceBBox(), 0);
    if (result.m_nEntity == TXTraceResult::NoEntityHit)
        return nullptr;
    return world->FindEntityByID(result.m_nEntity);
}

// The point is stored for any button, before the test for the left one, so that the next step of a
// drag is measured from this press. When several mode buttons are down, the order of the tests
// decides: camera, move, scale, then select, which picks at once and starts no drag.
void CEntityInspectorForm::HandleGameEditorFormMouseDown(CMouseEvent* event)
{
    if (!event)
        return;
    last_mouse_point = event->coords;
    if ((event->butons & ButtonBits) != LeftButton)
        return;
    if (IsDown(camera_button))
        drag_mode = DragCamera;
    else if (IsDown(move_button))
        drag_mode = DragMove;
    else if (IsDown(scale_button))
        drag_mode = DragScale;
    else if (IsDown(select_button))
    {
        if (CEntObj* entity = FindEntity())
            GotoEntity(entity, false);
    }
    else
        drag_mode = DragNone;
}

// The release of any button ends the drag, even while another one is still held.
void CEntityInspectorForm::HandleGameEditorFormMouseUp(CMouseEvent*)
{
    drag_mode = DragNone;
}

void CEntityInspectorForm::HandleGameEditorFormMouseMove(CMouseEvent* event)
{
    switch (drag_mode)
    {
    case DragNone:
        HandleUnownedMouseMove(event);
        break;
    case DragCamera:
        HandleCameraCtrl(event);
        break;
    case DragMove:
        HandleMoveEnt(event);
        break;
    case DragScale:
        HandleScaleEnt(event);
        break;
    default:
        break;
    }
}

void CEntityInspectorForm::HandleGameEditorFormMouseWheel(CMouseEvent* event)
{
    if (IsDown(camera_button))
        HandleCameraCtrl(event);
}

// Turns the pointer's movement into a step along the camera's axes, chosen by the buttons held.
// With the left button, a movement of (3, -2) gives a = 30 and b = -20, hence 30 units to the
// right and 20 up, as screen y grows downwards.
XVec3 CEntityInspectorForm::CalcDelta(CMouseEvent* event)
{
    if (!event)
        return {};
    const TPoint2D moved{event->coords.x - last_mouse_point.x, event->coords.y - last_mouse_point.y};
    // Stored before the viewer is checked, so that movement made without a viewer does not pile up
    // into one large step later.
    last_mouse_point = event->coords;
    const auto a = static_cast<float>(UnitsPerPixel * moved.x);
    const auto b = static_cast<float>(UnitsPerPixel * moved.y);

    const XViewer* viewer = FrameViewer();
    if (!viewer)
        return {};
    const XMat4& view = viewer->m_mView;
    const XVec3 right = FirstThree(view.Column(0));
    const XVec3 up = FirstThree(view.Column(1));
    const XVec3 forward = FirstThree(view.Column(2));
    XVec3 delta;
    switch (event->butons & ButtonBits)
    {
    case LeftButton:
        delta = right * a - up * b;
        break;
    case RightButton:
        delta = right * a - forward * b;
        break;
    case LeftAndRight:
        delta = forward * a - up * b;
        break;
    default:
        break;
    }
    // The step is filtered along the world's axes, not the camera's: with only the x button down
    // just its x part survives, and with none down nothing moves.
    if (!IsDown(x_button))
        delta.x = 0;
    if (!IsDown(y_button))
        delta.y = 0;
    if (!IsDown(z_button))
        delta.z = 0;
    return delta;
}

// Box and origin shift together, as ApplyChanges centres the box on the origin anyway. It writes
// the whole record, so values typed in the property tree and not yet applied go to the entity with
// the first step of a drag.
void CEntityInspectorForm::HandleMoveEnt(CMouseEvent* event)
{
    if (!record.entity)
        return;
    const XVec3 delta = CalcDelta(event);
    record.bbox.min += delta;
    record.bbox.max += delta;
    record.origin += delta;
    ApplyChanges();
}

// Both corners move apart by the step, so a step of 20 along x widens the box by 40 while the
// origin stays; a negative step shrinks it.
void CEntityInspectorForm::HandleScaleEnt(CMouseEvent* event)
{
    if (!record.entity)
        return;
    const XVec3 delta = CalcDelta(event);
    record.bbox.min -= delta;
    record.bbox.max += delta;
    ApplyChanges();
}

// The camera is moved by teleporting the player's entity, looked up by name on each call because a
// map load may replace it. The angles are read only to be handed back unchanged.
void CEntityInspectorForm::HandleCameraCtrl(CMouseEvent* event)
{
    CEntObj* camera = world ? world->FindEntityByName(PlayerName, nullptr) : nullptr;
    if (!camera)
        return;
    XVec3 position;
    XVec3 angles;
    world->GetEntityTransform(camera, &position, &angles, nullptr);
    const XVec3 delta = CalcDelta(event);
    if (delta.x == 0 && delta.y == 0 && delta.z == 0)
        return;
    world->TeleportEntity(camera, position + delta, angles);
}

// FindEntity returns an entity only when `world` is set, which is why `world` is used here
// unchecked. The hover box is valid only while HoverValid is set.
void CEntityInspectorForm::HandleUnownedMouseMove(CMouseEvent*)
{
    if (CEntObj* entity = FindEntity())
    {
        inspector_flags |= HoverValid;
        world->GetEntityBBox(entity, &hover_box);
        Hint(GetEntDescription(entity));
    }
    else
    {
        Hint("no entity");
        inspector_flags &= ~HoverValid;
    }
}

const char* CEntityInspectorForm::GetEntDescription(CEntObj* entity) const
{
    if (!world)
        return "";
    const char* type = world->GetEntityTypeName(static_cast<int>(TypeBits(world->GetEntityType(entity))));
    return Va("Entity [%p] [%s]\"%s\"", static_cast<const void*>(entity), ViewOf(type),
              ViewOf(world->GetEntityName(entity)));
}
