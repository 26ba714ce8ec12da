// The game desk top's frame: its input, the inspector's transitions test around the toolkit's frame, the debug
// overlay, and the drawing of the toolkit's windows with the design marks over the game's current form.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/FormUnits.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"

#include <string_view>

namespace
{

constexpr TColor32 OverlayGrey = 0x7F7F7F7F;

TRect2D Grown(TRect2D rect, int by)
{
    return {rect.left - by, rect.top - by, rect.right + by, rect.bottom + by};
}

/// The square of the side centred on the point.
TRect2D Around(TPoint2D centre, int side)
{
    return {centre.x - side / 2, centre.y - side / 2, centre.x + side / 2, centre.y + side / 2};
}

/// Whether the inspector's transitions test is due now: before the toolkit's frame while the order toggle is up, after
/// it while it is down.
bool IsTransitionsTestDue(IUIEditorControl* inspector, bool afterFrame)
{
    const CBaseControl* toggle = inspector ? inspector->GetTransitionsOrderToggle() : nullptr;
    return toggle && toggle->state_flags.Has(EControlState::Down) == afterFrame;
}

} // namespace

void CSkarnDeskTop::UpdateFrame()
{
    const TControlWatch self(this);
    QueryDirectInput();
    if (self.Lost())
        return;
    if (IUIEditorControl* inspector = UIEditorControl(); IsTransitionsTestDue(inspector, false))
        inspector->DrawTransitionsTest();
    if (self.Lost())
        return;

    CDeskTop::UpdateFrame();
    if (self.Lost())
        return;

    if (IUIEditorControl* inspector = UIEditorControl(); IsTransitionsTestDue(inspector, true))
        inspector->DrawTransitionsTest();
    if (self.Lost())
        return;
    if (g_dwDeskTopStateFlags.Has(EDeskTopState::DebugOverlay))
        DrawDebugOverlay();
    if (CBaseForm* inspector = m_pUIEditorForm)
        inspector->ChangeState(EControlState::Hidden, cl_show_vkl_ui_inspector->GetInt() == 0);
}

void CSkarnDeskTop::DrawDebugOverlay()
{
    CRendererWrapper* wrapper = g_pRendererWrapper;
    if (!wrapper)
        return;
    const TRect2D desk = TRect2D::At({}, size);
    wrapper->SetDeltaOffset({});
    wrapper->SetClipRect(desk, false);

    if (CBaseControl* window = m_pWindowUnderMouse)
    {
        TPoint2D origin{};
        window->ClientToScreen(origin);
        const TRect2D shown = TRect2D::At(origin, window->m_rScreenRect.Size());
        const TRect2D whole = TRect2D::At({origin.x - window->top_left.x, origin.y - window->top_left.y}, window->size);
        wrapper->DrawDefaultBorder(Grown(shown, 2), 1, OverlayGrey, 0);
        wrapper->DrawDefaultBorder(Grown(whole, 2), 1, OverlayGrey, 0);
    }

    wrapper->SetDeltaOffset({});
    wrapper->SetClipRect(desk, false);
    if (!gm->pInput->IsKeyDown(EKey::MouseMiddle))
        return;

    // A clip test around the pointer.
    const TPoint2D mouse = GetMouseCoords();
    wrapper->DrawDefaultBorder(Grown(desk, 100), 1, OverlayGrey, 0);
    const TRect2D clip{200, 200, 600, 400};
    wrapper->SetClipRect(clip, false);
    wrapper->FillRect(clip, 0x7F202020);
    wrapper->FillRect(Around(mouse, 20), OverlayGrey);
    const TRect2D square = Around(mouse, 40);
    wrapper->DrawDefaultBorder(square, 4, OverlayGrey, 0);
    text.font.color = 0x7F007FFF;
    TPoint2D pen{mouse.x - 40, mouse.y - 12};
    for (const char letter : std::string_view("Clip Test"))
        pen.x += wrapper->DrawChar(pen, static_cast<unsigned char>(letter), &text.font).x;
    wrapper->DrawDefaultBorder({square.left - 100, square.top, square.right + 100, square.bottom}, 1, 0xFF0000FF, 0);
}

void CSkarnDeskTop::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    const TControlWatch self(this);
    CDeskTop::DrawToSurface(origin, clip, wrapper);
    if (self.Lost())
        return;

    if (m_pUIEditorForm && FindWindowAt(GetMouseCoords(), EFindWindow::DrawnOnly) == this)
    {
        IUIEditorControl* inspector = UIEditorControl();
        // With the right Shift held, hidden controls are found too.
        const uint32_t hiddenToo = (AutoDetectShift() & Key::RightShift) != 0 ? 1 : 0;
        CControl* hovered = inspector ? inspector->Find_ControlAt(GetMouseCoords(), hiddenToo) : nullptr;
        if (hovered && cl_disable_vkl_ui_highlight->GetInt() != 0 && wrapper)
        {
            // The windows drawn last left their clip and origin in the wrapper; the frame is the desk top's own.
            wrapper->Reset();
            HighLight_Control(hovered, wrapper, 0xFFFFFFFF);
            wrapper->Reset();
            wrapper->DrawRectSelection(GetPixelRect(*hovered), 30, 0);
        }
        m_pHoverControl = hovered;
    }

    if (modal_windows.UsedCount() == 0 && wrapper)
    {
        wrapper->Reset();
        for (CControl* control : m_SelectedControls)
        {
            if (control)
                HighLight_Control(control, wrapper, 0xFF0000FF);
        }
    }

    if (m_SelRect.left != -1 && m_SelRect.top != -1)
        CheckRectSelection();
}

void CSkarnDeskTop::UpdateResolutionInfo()
{
    const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
    const TPoint2D screenSize{static_cast<int>(screen.m_nWidth), static_cast<int>(screen.m_nHeight)};
    if (screenSize != size)
        SizeByHand(screenSize);
}
