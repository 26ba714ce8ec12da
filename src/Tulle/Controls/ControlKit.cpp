/*
 * Holds the non-template helpers that controls share for events, child creation, placement, images
 * and focus. They keep no state of their own and work through the toolkit's globals, and most of
 * them fall back or do nothing when such a global is null.
 */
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

CBaseControl* SenderControl(const CBaseEvent* event)
{
    if (!event || event->send_event_flags.Has(EProcessEvent::UnsafeSender) || !g_pObjectsList)
        return nullptr;
    // The sender's address is looked up before anything is called on it, so a sender without a
    // record gives null.
    const CObjectsListObjectInfoRec* record = g_pObjectsList->FindInfoRecForObject(event->sender);
    return record ? Cast<CBaseControl>(record->GetObjWithProps()) : nullptr;
}

void RefuseChild(CBaseControl* made, const char* className, const char* wanted)
{
    // `CreateChild` also comes here when the manager made nothing, which needs no second report.
    if (!made)
        return;
    ReportRunError(Va("Create Control fails '%s' not member of %s", className, wanted));
    g_pGUIManager->DestroyControl(made);
}

TPoint2D PlaceInContent(CBaseControl& container, CBaseControl& inside)
{
    // Both conversions below run with the scroll at zero, so the result does not shift as the
    // container scrolls. Every way out has to put the saved value back.
    const TPoint2D scrolled = std::exchange(container.top_left, TPoint2D());
    TPoint2D place;
    inside.ClientToScreen(place);
    container.ScreenToClient(place);
    container.top_left = scrolled;
    return place;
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
    // Without the host's function the image stays as it was, a missing one included.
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
