#include "Tulle/Controls/ControlKit.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/RendererWrapper/Image.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"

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

/// What the clip rectangle leaves of an area of the control on the screen; nothing only when it is empty both ways.
std::optional<TRect2D> VisiblePart(CBaseControl& control, TRect2D area, const TRect2D& clip)
{
    TPoint2D screen;
    control.ClientToScreen(screen);
    area.Move(screen).Limit(clip);
    if (area.right <= area.left && area.bottom <= area.top)
        return std::nullopt;
    return area;
}

} // namespace

bool IsSentBy(const CBaseEvent* event, const CObjWithProps* object)
{
    return event && object && event->sender == object;
}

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

std::optional<TRect2D> BeginContent(CBaseControl& control, const TRect2D& clip, CRendererWrapper* wrapper,
                                    EContentOrigin origin)
{
    if (!wrapper || !control.draw_flags.Has(EControlDraw::WindowContent))
        return std::nullopt;

    const bool fromClient = origin == EContentOrigin::Client;
    TRect2D area = fromClient ? ClientArea(control) : InnerRect(control);
    const std::optional<TRect2D> visible = VisiblePart(control, area, clip);
    if (!visible)
        return std::nullopt;

    TPoint2D offset = fromClient ? ClientOrigin(control) : TPoint2D();
    control.ClientToScreen(offset);
    wrapper->SetDeltaOffset(offset);
    wrapper->SetClipRect(*visible, false);
    return fromClient ? area.Normalize() : area;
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

bool IsLoaded(const CImage* image)
{
    return image && image->Loaded();
}

std::unique_ptr<CImage> CreateMarkImage(const char* name)
{
    constexpr TPoint2D MarkSize{16, 16};
    constexpr TColor32 MarkTint = 0xF77F7FF7;

    std::unique_ptr<CImage> image = g_pRendererWrapper ? g_pRendererWrapper->CreateImage(name, AutoImageID1000)
                                                       : MakeUnique<CImage>(EMemoryTag::Toolkit, AutoImageID1000);
    if (image)
    {
        image->size = MarkSize;
        image->color = MarkTint;
    }
    return image;
}

void ReCreateImage(std::unique_ptr<CImage>& image)
{
    if (g_GUIImports.ReCreateImage)
        g_GUIImports.ReCreateImage(image, g_pRendererWrapper);
}
