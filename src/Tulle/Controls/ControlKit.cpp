#include "Tulle/Controls/ControlKit.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/RendererWrapper/Image.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"

#include <utility>

namespace
{

/// The client area in the control's own coordinates, as the push buttons and check boxes measure it.
TRect2D InnerRect(const CBaseControl& control)
{
    TRect2D rect = WholeArea(control);
    if (control.draw_flags.Has(EControlDraw::Border))
        rect.Shrink(control.border_size);
    if (control.draw_flags.Has(EControlDraw::Header))
        rect.top += control.header_height;
    return rect;
}

TRect2D ClientArea(CBaseControl& control)
{
    TRect2D rect;
    control.GetWindowClientRect(rect, ClientRect::Client);
    return rect;
}

} // namespace

CBaseControl* SenderControl(const CBaseEvent* event)
{
    if (!event || event->send_event_flags.Has(EProcessEvent::UnsafeSender) || !g_pObjectsList)
        return nullptr;
    const CObjectsListObjectInfoRec* record = g_pObjectsList->FindInfoRecForObject(event->sender);
    return record ? Cast<CBaseControl>(record->GetObjWithProps()) : nullptr;
}

void RefuseChild(CBaseControl* made, const char* className, const char* wanted)
{
    if (!made)
        return;
    ReportRunError(Va("Create Control fails '%s' not member of %s", className, wanted));
    g_pGUIManager->DestroyControl(made);
}

TPoint2D PlaceInContent(CBaseControl& container, CBaseControl& inside)
{
    const TPoint2D scrolled = std::exchange(container.top_left, TPoint2D());
    TPoint2D place;
    inside.ClientToScreen(place);
    container.ScreenToClient(place);
    container.top_left = scrolled;
    return place;
}

bool AimAt(CBaseControl& control, TRect2D area, TPoint2D from, const TRect2D& clip, CRendererWrapper& wrapper)
{
    const TPoint2D origin = ScreenOrigin(control);
    area.Move(origin).Limit(clip);
    if (!ShowsAnything(area))
        return false;
    wrapper.SetDeltaOffset(origin + from);
    wrapper.SetClipRect(area, false);
    return true;
}

std::optional<TRect2D> BeginContent(CBaseControl& control, const TRect2D& clip, CRendererWrapper* wrapper,
                                    EContentOrigin origin)
{
    if (!wrapper || !control.draw_flags.Has(EControlDraw::WindowContent))
        return std::nullopt;

    if (origin == EContentOrigin::Control)
    {
        const TRect2D area = InnerRect(control);
        return AimAt(control, area, {}, clip, *wrapper) ? std::optional(area) : std::nullopt;
    }
    TRect2D area = ClientArea(control);
    if (!AimAt(control, area, ClientOrigin(control), clip, *wrapper))
        return std::nullopt;
    return area.Normalize();
}

const TTextInfo& ContentText(const CBaseControl& control)
{
    return control.draw_flags.Has(EControlDraw::SwapCaptionAndText) ? control.caption : control.text;
}

void FillContent(const CBaseControl& control, CRendererWrapper& wrapper, const TRect2D& rect)
{
    if (control.draw_flags.Has(EControlDraw::DoFillAlpha) || AlphaOf(control.window_color) == 0xFF)
        wrapper.FillRect(rect, control.window_color);
}

void DrawContentText(const CBaseControl& control, CRendererWrapper& wrapper, const TRect2D& rect)
{
    const bool pressed = control.abilities.Has(EControlAbility::CanClick) &&
                         control.state_flags.Has({EControlState::Down, EControlState::MousePressed});
    wrapper.DrawTextRect(rect, pressed ? PressedShift : TPoint2D(), &ContentText(control));
}

bool IsLoaded(const CImage* image)
{
    return image && image->Loaded();
}

std::unique_ptr<CImage> CreateSizedImage(const char* name, TPoint2D size, TColor32 color)
{
    std::unique_ptr<CImage> image = g_pRendererWrapper ? g_pRendererWrapper->CreateImage(name, AutoImageID1000)
                                                       : MakeUnique<CImage>(EMemoryTag::Toolkit, AutoImageID1000);
    if (image)
    {
        image->size = size;
        image->color = color;
    }
    return image;
}

std::unique_ptr<CImage> CreateMarkImage(const char* name)
{
    constexpr TPoint2D MarkSize{16, 16};
    constexpr TColor32 MarkTint = 0xF77F7FF7;
    return CreateSizedImage(name, MarkSize, MarkTint);
}

void ReCreateImage(std::unique_ptr<CImage>& image)
{
    if (g_GUIImports.ReCreateImage)
        g_GUIImports.ReCreateImage(image, g_pRendererWrapper);
}

bool HasFocusIn(const CBaseControl& control)
{
    CDeskTop* deskTop = control.GetDeskTop(true);
    if (!deskTop)
        deskTop = g_pDeskTop;
    const CBaseControl* focused = deskTop ? deskTop->active_control.Get() : nullptr;
    return focused && (focused == &control || focused->HasParentWindow(&control));
}
