// Design mode's sizing and moving of the selected game controls: the zone under the pointer and its shape, the drag
// that rewrites the controls' "x", "y", "width" and "height", and the release that ends a drag, a band, or opens the
// design pop-up.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/RendererWrapper/DrawTypes.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/DesignParts.h"
#include "cl/Tulle/SpecificFiles/FormUnits.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/controls/Control.h"
#include "shared/engine/Cvars.h"

#include <algorithm>
#include <optional>

namespace
{

/// How deep the edge zones of Auto reach into a control, in form units.
constexpr int AutoZoneDepth = 5;
/// A drag leaves a control at least this wide and high.
constexpr int LeastDraggedSide = 3;

constexpr auto LeftButton = static_cast<uint32_t>(EMouseButton::Left);
constexpr auto RightButton = static_cast<uint32_t>(EMouseButton::Right);

/// The zone depth of one axis in Size, where a negative size may make it -1.
int SizeZoneDepth(int depth, int side)
{
    if (depth != -1)
        return depth;
    return side / 4 > 20 ? side / 4 : AutoZoneDepth;
}

/// The hit code of the point on the control, or nothing when it lies outside the control's zones.
std::optional<int> HitCodeAt(const CControl& control, TPoint2D formPoint)
{
    const ESizeMoveMode mode = SizeMoveMode();
    if (mode != ESizeMoveMode::Auto && mode != ESizeMoveMode::Size && mode != ESizeMoveMode::Move)
        return EDesignHit::None;
    if (mode == ESizeMoveMode::Move)
        return EDesignHit::Move;

    const TRect2D rect = GetFormRect(control);
    const int width = rect.Width();
    const int height = rect.Height();
    int zoneX = AutoZoneDepth;
    int zoneY = AutoZoneDepth;
    if (mode == ESizeMoveMode::Size)
    {
        const int depth = std::min(width, height) / 2 + 1;
        zoneX = SizeZoneDepth(depth, width);
        zoneY = SizeZoneDepth(depth, height);
    }
    if (formPoint.x < rect.left - zoneX || formPoint.y < rect.top - zoneY || formPoint.x > rect.right + zoneX ||
        formPoint.y > rect.bottom + zoneY)
        return std::nullopt;

    int code = EDesignHit::None;
    if (formPoint.x < rect.left + zoneX)
        code |= EDesignHit::Left;
    if (formPoint.y < rect.top + zoneY)
        code |= EDesignHit::Top;
    if (formPoint.x > rect.right - zoneX)
        code |= EDesignHit::Right;
    if (formPoint.y > rect.bottom - zoneY)
        code |= EDesignHit::Bottom;
    if (code == EDesignHit::None)
        code = EDesignHit::Move;
    if (mode != ESizeMoveMode::Size && (width < LeastSizableSide || height < LeastSizableSide))
        code = EDesignHit::Move;
    return code;
}

/// The pointer's shape over a zone; none for a code that names opposite edges.
std::optional<TMousePointerID> PointerOf(int code)
{
    using namespace EDesignHit;
    switch (code)
    {
    case Top:
    case Bottom:
        return TMousePointerID::VertSize;
    case Right:
    case Left:
        return TMousePointerID::HorSize;
    case Top | Right:
    case Bottom | Left:
        return TMousePointerID::TrBlSize;
    case Right | Bottom:
    case Left | Top:
        return TMousePointerID::TlBrSize;
    case Move:
        return TMousePointerID::Move;
    default:
        return std::nullopt;
    }
}

/// The rectangle dragged by `delta` form units from where it was; a sized one keeps a least size. The record's values
/// are form units and stay so: a trip through the screen's pixels and back would truncate them by a unit.
TRect2D Dragged(const TSetPosSizeStruct& record, int code, TPoint2D delta)
{
    TRect2D units{record.pos.x, record.pos.y, record.pos.x + record.size.x, record.pos.y + record.size.y};
    if (code == EDesignHit::Move)
        return units.Move(delta);

    units.left += code & EDesignHit::Left ? delta.x : 0;
    units.top += code & EDesignHit::Top ? delta.y : 0;
    units.right += code & EDesignHit::Right ? delta.x : 0;
    units.bottom += code & EDesignHit::Bottom ? delta.y : 0;
    units.right = std::max(units.right, units.left + LeastDraggedSide);
    units.bottom = std::max(units.bottom, units.top + LeastDraggedSide);
    return units;
}

TRect2D RecordRect(const TSetPosSizeStruct& record)
{
    return {record.pos.x, record.pos.y, record.pos.x + record.size.x, record.pos.y + record.size.y};
}

/// Where a part lies once its plate has gone from one rectangle to another: as far from the plate's middle as it was,
/// and as large.
TRect2D Followed(const TSetPosSizeStruct& part, const TRect2D& from, const TRect2D& to)
{
    const TPoint2D shift{(to.left + to.right - from.left - from.right) / 2,
                         (to.top + to.bottom - from.top - from.bottom) / 2};
    return RecordRect(part).Move(shift);
}

} // namespace

int CSkarnDeskTop::HI_MouseMove(const TPoint2D& point, uint32_t shift)
{
    const TControlWatch self(this);
    const CBaseForm* inspectorForm = m_pUIEditorForm;
    if (inspectorForm && !inspectorForm->state_flags.Has({EControlState::Hidden, EControlState::Minimized}))
    {
        if (IUIEditorControl* inspector = UIEditorControl())
            inspector->MouseMoveHook(point, shift);
        if (self.Lost())
            return 0;
    }

    if (g_dwDeskTopStateFlags.Has(EDeskTopState::DebugOverlay))
    {
        CBaseControl* found = FindWindowAt(point, EFindWindow::Descend);
        m_pWindowUnderMouse = found;
        CBaseControl* control = found ? found : this;
        TPoint2D local = point;
        ClientToScreen(local);
        const char* name = "";
        int result = 0;
        if (control == m_pStatusPanel.Get())
            name = "Status Window";
        else
        {
            control->ScreenToClient(local);
            result = static_cast<uint8_t>(control->HitTest(local, {}));
        }
        const CClassInfo* info = control->GetClassInfoA();
        const char* className = info && !info->GetName().IsEmpty() ? info->GetName().c_str() : "ERROR";
        if (CDebugDeskTopStatusPanel* panel = m_pStatusPanel)
            panel->caption.text = Va("Mouse move (%dx%d) pControl (%p) '%s' (%s) (%dx%d) result (%d)", point.x, point.y,
                                     static_cast<const void*>(control), name, className, local.x, local.y, result);
    }

    if (cl_disable_vkl_ui_execution->GetInt() != 0)
    {
        SizeMoveHandler(point, shift);
        if (self.Lost())
            return 0;
    }
    return CDeskTop::HI_MouseMove(point, shift);
}

void CSkarnDeskTop::SizeMoveHandler(const TPoint2D& point, uint32_t shift)
{
    if (m_SelRect.top != -1 && m_SelRect.left != -1)
    {
        m_SelRect.right = point.x;
        m_SelRect.bottom = point.y;
        return;
    }

    const bool dragging = (m_dwDesignMouseFlags & static_cast<uint32_t>(EDesignMouse::MayDrag)) &&
                          (shift & MouseButtonsMask) == LeftButton;
    TrackHover(point, dragging);
    if (dragging)
        DragSelection(point);
}

void CSkarnDeskTop::TrackHover(const TPoint2D& point, bool dragging)
{
    const bool overDeskTop = FindWindowAt(point, EFindWindow::DrawnOnly) == this;
    const TPoint2D formPoint = ToFormUnits(point);
    const CRendererWrapper* wrapper = GetRendererWrapper(true);
    const bool hasPointer = wrapper && wrapper->GetMousePointer();

    std::optional<int> hit;
    for (int i = m_SelectedControls.Count() - 1; i >= 0 && !hit; --i)
    {
        const CControl* control = m_SelectedControls[i];
        if (control && control->IsIn(static_cast<float>(formPoint.x), static_cast<float>(formPoint.y)))
            hit = HitCodeAt(*control, formPoint);
    }

    int code = hit.value_or(EDesignHit::None);
    if (!hit && m_nSizeMoveAction != EDesignHit::None && overDeskTop && !dragging)
    {
        // Over the bare desk top the zone last in force stays in force.
        switch (SizeMoveMode())
        {
        case ESizeMoveMode::Move:
            code = EDesignHit::Move;
            break;
        case ESizeMoveMode::Auto:
        case ESizeMoveMode::Size:
            code = m_nSizeMoveAction;
            break;
        default:
            break;
        }
    }

    m_nHoverHitCode = code;
    if (dragging)
        return;
    if (const std::optional<TMousePointerID> shape = PointerOf(code))
        SetMousePointer(*shape);
    m_nSizeMoveAction = code;
    if (hasPointer && (!hit || !overDeskTop))
        SetMousePointer(TMousePointerID::DefArrow);
}

void CSkarnDeskTop::DragSelection(const TPoint2D& point)
{
    // The pointer's way as the form measures it, so that a pointer back at the press point leaves every control
    // where it was.
    const TPoint2D delta = ToFormUnits(point) - ToFormUnits(m_MouseDownPoint);
    for (CControl* control : m_SelectedControls)
    {
        if (const TSetPosSizeStruct* record = m_PosSizeRecords.Find(control))
            SetFormRect(*control, Dragged(*record, m_nSizeMoveAction, delta));
    }
    for (int i = 0; i < m_PartRecords.Count(); ++i)
    {
        const TSetPosSizeStruct* part = m_PartRecords.GetItem(i);
        const CControl* plate = part && part->control ? PlateOf(*part->control) : nullptr;
        const TSetPosSizeStruct* record = plate ? m_PosSizeRecords.Find(plate) : nullptr;
        if (!record)
            continue;
        const TRect2D to = Dragged(*record, m_nSizeMoveAction, delta);
        SetFormRect(*part->control, Followed(*part, RecordRect(*record), to));
    }
    if (IUIEditorControl* inspector = UIEditorControl())
        inspector->SizeMove_ControlHandler(&m_SelectedControls);
}

int CSkarnDeskTop::HI_MouseUp(const TPoint2D& point, uint32_t shift)
{
    const TControlWatch self(this);
    if (m_dwDesignMouseFlags & static_cast<uint32_t>(EDesignMouse::MayDrag))
    {
        ClearPosSizeRecords();
        UpdateSelState(true);
    }

    if (point == m_MouseDownPoint && cl_show_vkl_ui->GetInt() != 0 && cl_disable_design_popup->GetInt() == 0 &&
        IsDesignMode() && (shift & MouseButtonsMask) == RightButton && modal_windows.UsedCount() == 0)
    {
        const CBaseControl* under = FindWindowAt(point, EFindWindow::DrawnOnly);
        const bool onToolWindow = under && under != this && under->HasSystemParent(nullptr);
        if (CSkarnDesignUIPopUp* popUp = m_pDesignPopUp; popUp && !onToolWindow)
        {
            if (popUp->state_flags.Has(EControlState::Hidden))
            {
                m_PopUpPoint = point;
                m_pPopUpControl = Find_ControlAt(point, 0);
                popUp->PopUp(point, nullptr);
            }
            else
                popUp->ClosePopUp();
            if (self.Lost())
                return -1;
        }
    }

    m_dwDesignMouseFlags = 0;
    m_MouseDownPoint = {};
    if (m_SelRect.left != -1 && m_SelRect.top != -1)
    {
        MakeRectSelection();
        if (self.Lost())
            return -1;
    }
    return CDeskTop::HI_MouseUp(point, shift);
}
