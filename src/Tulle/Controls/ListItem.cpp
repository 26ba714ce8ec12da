#include "Tulle/Controls/ListItem.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ListBox.h"
#include "Tulle/Controls/ListBoxRows.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/RunError.h"

#include <optional>

namespace
{

/// The name under which the rows' reports are known.
constexpr const char* ReportSource = "Tulle/Controls/ListBox";

/// How far right of its column's left edge a text begins.
constexpr TPoint2D ColumnTextIndent{2, 0};

/// The list box that the row is drawn for: its parent or its parent's parent. A row deeper in something else is a
/// run error; one that is not yet in anything is not.
const CListBox* OwnerOf(const CListItem& item)
{
    const CBaseControl* up = item.parent;
    if (!up)
        return nullptr;
    if (const auto* listBox = Cast<CListBox>(up))
        return listBox;
    if (!up->parent)
        return nullptr;
    if (const auto* listBox = Cast<CListBox>(up->parent))
        return listBox;
    ReportRunError("Invalid parent", ReportSource);
    return nullptr;
}

/// A column in the row's own coordinates: under its header section, or over the whole row when there is none; nothing
/// under a section that is not shown.
std::optional<TRect2D> ColumnArea(const CHeader& header, int column, const TRect2D& client)
{
    const CHeaderItem* section = header.GetHeadaerSection(column);
    if (!section)
        return client;
    if (section->state_flags.Has(NotShown))
        return std::nullopt;
    return TRect2D{section->pos.x, 0, section->pos.x + section->size.x, client.Height()};
}

} // namespace

void CListItem::Register()
{
    RegisterClass<CListItem>(Palette::None, ClassFlag::Control);
}

CListItem::CListItem()
{
    // A row out of the view keeps an empty place on the screen, whichever way its clip misses it.
    PaintEvenClippedAway();
    size = {0, 20};
    border_size = 1;
    draw_flags.Clear({EControlDraw::Header, EControlDraw::DoFillAlpha});
    draw_flags.Set(EControlDraw::SwapCaptionAndText);
}

CListBox* CListItem::GetListBox() const
{
    return FindParentOf<CListBox>(*this);
}

void CListItem::MegaThink()
{
    // A plain row has nothing to do in a frame in which it did not change; a class built on it may have.
    const bool plain = GetClassInfoA() == g_pClassInfo<CListItem>;
    if (plain)
        ThinkOnlyOnChange();
    if (plain && IdleThisFrame())
        return;
    CBaseControl::MegaThink();
}

void CListItem::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!RowOutOfTheView(*this))
        CBaseControl::DrawToSurface(origin, clip, wrapper);
    else
        m_rScreenRect = {};
}

THandlerResult CListItem::ThisControlMouseDown(CMouseEvent* event)
{
    const TControlWatch self(this);
    CBaseControl::ThisControlMouseDown(event);
    if (self.Lost())
        return THandlerResult::Handled;
    if (CListBox* listBox = GetListBox())
        listBox->ListItemMouseDown(event);
    return THandlerResult::Handled;
}

THandlerResult CListItem::ThisControlMouseDblClick(CMouseEvent* event)
{
    const TControlWatch self(this);
    CListBox* listBox = Cast<CScrolledControl>(parent) ? Cast<CListBox>(parent->parent) : nullptr;
    if (listBox)
        listBox->ThisControlMouseDblClick(event);
    if (self.Lost())
        return THandlerResult::Handled;
    return CBaseControl::ThisControlMouseDblClick(event);
}

void CListItem::DrawWindowContext(TPoint2D, TRect2D clip, CRendererWrapper* wrapper)
{
    if (!draw_flags.Has(EControlDraw::WindowContent))
        return;
    const CListBox* listBox = OwnerOf(*this);
    if (!listBox)
        return;
    const std::optional<TRect2D> client = BeginContent(*this, clip, wrapper, EContentOrigin::Client);
    if (!client)
        return;
    const TRect2D visible = wrapper->GetClipRect(); // What BeginContent left of the client area.
    FillContent(*this, *wrapper, *client);

    TPoint2D corner;
    ClientToScreen(corner);
    for (int column = 0; column <= m_ColumnTexts.Count(); ++column)
    {
        const XStr* shown = column == 0 ? &ContentText(*this).text : m_ColumnTexts.GetItem(column - 1);
        if (!shown || shown->IsEmpty())
            continue;
        const CHeader* header = listBox->header;
        if (!header)
            return;
        std::optional<TRect2D> area = ColumnArea(*header, column, *client);
        if (!area)
            continue;
        area->Move(corner);
        TRect2D part = *area;
        if (!part.Limit(visible).IsValid())
            continue;
        wrapper->SetDeltaOffset(area->TopLeft());
        wrapper->SetClipRect(part, false);
        wrapper->DrawTextRect(TRect2D::At({}, area->Size()), ColumnTextIndent, &text, shown->c_str());
    }

    if (state_flags.Has(EControlState::Selected))
    {
        wrapper->SetDeltaOffset({});
        wrapper->SetClipRect(visible, false);
        wrapper->InvertRect(visible);
    }
}
