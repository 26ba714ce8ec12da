#include "Tulle/Controls/ListBoxRows.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ListItem.h"
#include "shared/system/Format.h"
#include "shared/system/RunError.h"

#include <algorithm>

namespace
{

/// Scrolls with its parent and lies in its client area.
bool ScrollsWithItsParent(const CBaseControl& row)
{
    return !row.abilities.Has(EControlAbility::StaticTop) &&
           !row.draw_flags.Has({EControlDraw::IncludeHeaderArea, EControlDraw::ScreenPositioned});
}

/// A row of the base class without children, which thinks only on a change and paints nothing out of the view.
bool IsPlainRow(const CBaseControl& child)
{
    return child.GetClassInfoA() == g_pClassInfo<CListItem> && child.ThinksOnlyOnChange() &&
           (!child.GetChilds() || child.GetChilds()->IsEmpty()) && ScrollsWithItsParent(child);
}

/// Left out of every painting of its parent.
bool NotPainted(const CBaseControl& child)
{
    return child.state_flags.Has(NotShown) || child.draw_flags.Has(EControlDraw::DrawApart);
}

} // namespace

bool RowOutOfTheView(const CBaseControl& row)
{
    const CBaseControl* parent = row.parent;
    if (!parent || !ScrollsWithItsParent(row))
        return false;
    const int top = row.pos.y - parent->top_left.y;
    return top >= parent->size.y || top + row.size.y <= 0;
}

std::optional<TChildPlaces> CListRowIndex::ChildrenToVisit(CScrolledControl& client, EChildWalk walk)
{
    const uint32_t changes = client.GetChildChanges();
    const TView view{client.top_left.y, client.size.y};
    std::optional<uint32_t>& walkedAt = walk == EChildWalk::Think ? m_ThinkWalkedAt : m_PaintWalkedAt;
    if (walkedAt != changes)
    {
        walkedAt = changes;
        if (walk == EChildWalk::Paint)
            m_PaintedView = view;
        return std::nullopt;
    }

    if (m_BuiltAt != changes)
        Build(client);
    TChildPlaces places = m_Others;
    if (walk == EChildWalk::Paint)
    {
        places = PaintPlaces(view, m_PaintedView);
        m_PaintedView = view;
    }
    if constexpr (ChecksKeptChildren)
        Check(client, walk, places);
    return places;
}

void CListRowIndex::Build(const CScrolledControl& client)
{
    m_BuiltAt = client.GetChildChanges();
    m_PaintPlacesFor.reset();
    m_Others.clear();
    m_Rows.clear();
    m_nTallest = 0;
    const CControlsList& childs = *client.GetChilds();
    for (int place = 0; place < childs.Count(); ++place)
    {
        const CBaseControl* child = childs.begin()[place];
        if (!child)
            continue;
        if (!IsPlainRow(*child))
            m_Others.push_back(place);
        else if (!child->state_flags.Has(NotShown)) // The walk passes over one drawn apart itself.
        {
            m_Rows.push_back({child->pos.y, child->pos.y + child->size.y, place});
            m_nTallest = std::max(m_nTallest, child->size.y);
        }
    }
    std::sort(m_Rows.begin(), m_Rows.end(), [](const TRow& a, const TRow& b) { return a.top < b.top; });
    // Both views' rows and the others, before duplicates go: the choice never grows the list.
    m_PaintPlaces.reserve(m_Others.size() + 2 * m_Rows.size());
}

TChildPlaces CListRowIndex::PaintPlaces(TView view, TView before)
{
    if (m_PaintPlacesFor == std::pair(view, before))
        return m_PaintPlaces;
    m_PaintPlacesFor = std::pair(view, before);
    m_PaintPlaces.assign(m_Others.begin(), m_Others.end());
    AddRowsIn(view);
    // A row that has left the view paints once more, to show nothing.
    if (before != view)
        AddRowsIn(before);
    std::sort(m_PaintPlaces.begin(), m_PaintPlaces.end());
    m_PaintPlaces.erase(std::unique(m_PaintPlaces.begin(), m_PaintPlaces.end()), m_PaintPlaces.end());
    return m_PaintPlaces;
}

void CListRowIndex::AddRowsIn(TView view)
{
    // No row that begins a whole tallest row's height above the view reaches into it.
    const int from = view.top - m_nTallest;
    auto row = std::upper_bound(m_Rows.begin(), m_Rows.end(), from, [](int top, const TRow& r) { return top < r.top; });
    for (; row != m_Rows.end() && row->top < view.top + view.height; ++row)
    {
        if (row->bottom > view.top)
            m_PaintPlaces.push_back(row->place);
    }
}

TaggedVector<int, EMemoryTag::Toolkit> CListRowIndex::MustReach(CScrolledControl& client, EChildWalk walk)
{
    TaggedVector<int, EMemoryTag::Toolkit> places;
    const CControlsList& childs = *client.GetChilds();
    for (int place = 0; place < childs.Count(); ++place)
    {
        const CBaseControl* child = childs.begin()[place];
        if (!child)
            continue;
        const bool idle = walk == EChildWalk::Think
                              ? child->IdleThisFrame()
                              : NotPainted(*child) || (child->GetClassInfoA() == g_pClassInfo<CListItem> &&
                                                       RowOutOfTheView(*child) && child->m_rScreenRect == TRect2D{});
        if (!idle)
            places.push_back(place);
    }
    return places;
}

void CListRowIndex::Check(CScrolledControl& client, EChildWalk walk, TChildPlaces places) const
{
    const TaggedVector<int, EMemoryTag::Toolkit> must = MustReach(client, walk);
    if (std::includes(places.begin(), places.end(), must.begin(), must.end()))
        return;
    // The client has no caption of its own: its list box names it.
    const CBaseControl& named = client.parent ? *client.parent : client;
    ReportRunError(Va("The index of the rows of '%s' is out of date", named.caption.text), "Tulle/Controls/ListBox");
}
