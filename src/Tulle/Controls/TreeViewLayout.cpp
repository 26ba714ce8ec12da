// The tree view's separators between the columns, drawn over the rows.

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

#include <algorithm>
#include <utility>

namespace
{

constexpr int SeparatorWidth = 4;
constexpr int SeparatorRings = 2;
/// The edges of the default border, without its corners.
constexpr TDrawBorderFlags SeparatorShading = 0x1C96;

bool HasSections(const CHeader& header)
{
    // The list may be null; a true result also means that the caller may go through it without a
    // check.
    const CControlsList* children = header.GetChilds();
    return children &&
           std::ranges::any_of(*children, [](const CBaseControl* child) { return Cast<CHeaderItem>(child); });
}

} // namespace

void CTreeView::DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    CBaseControl::DrawWindowChildWindows(origin, clip, wrapper);
    CHeader* columns = header;
    if (!wrapper || !columns || !HasSections(*columns))
        return;

    TRect2D area;
    GetWindowClientRect(area, ClientRect::Client);
    // Taken before the area is cut to the clip, so that a partly covered tree keeps separators of
    // full length.
    const int height = area.Height();
    LocalRectToScreenRect(area, origin);
    if (!ShowsAnything(area.Limit(clip)))
        return;
    const TPoint2D clientCorner = ScreenOrigin(*this) + ClientOrigin(*this);
    wrapper->SetDeltaOffset(clientCorner);
    wrapper->SetClipRect(area, false);

    bool first = true;
    for (CBaseControl* child : *columns->GetChilds())
    {
        auto* section = Cast<CHeaderItem>(child);
        if (!section || section->state_flags.Has(NotShown))
            continue;
        // Only a shown section uses up the flag, so when the first section is hidden the second
        // gets no separator.
        if (std::exchange(first, false))
            continue;
        // Relative to the client corner, which is the drawing offset set above. With that corner
        // at x 100 and the section at 250, at.x is 150 and the separator covers 146 to 150, ending
        // where the section begins.
        const TPoint2D at = ScreenOrigin(*section) + ClientOrigin(*section) - clientCorner;
        wrapper->DrawDefaultBorder({at.x - SeparatorWidth, at.y, at.x, at.y + height}, SeparatorRings, window_color,
                                   SeparatorShading);
    }
}
