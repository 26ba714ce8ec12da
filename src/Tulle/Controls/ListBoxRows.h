#pragma once

#include "Tulle/Controls/ScrolledControl.h"
#include "shared/system/Memory.h"

#include <cstdint>
#include <optional>
#include <utility>

/// Whether the row lies wholly above or below its parent, as the parent's scroll offset shows it: then no part of its
/// parent's client area shows it. A row that does not scroll with its parent, or is not placed in its client area, is
/// never known to.
bool RowOutOfTheView(const CBaseControl& row);

/// The rows of a list box's client by their place. A plain row has nothing to do in a frame in which it did not change
/// and nothing to paint while it is out of the view: the client's painting reaches it only while it is in the view or
/// has just left it, and the client's frame not at all. Every other child, and every child in the first walk after a
/// change to them, is reached as before. The walks of a frame then cost what the view shows, however long the list.
class CListRowIndex final : public IChildIndex
{
public:
    std::optional<TChildPlaces> ChildrenToVisit(CScrolledControl& client, EChildWalk walk) override;

    /// The places of the children that a walk over every child would find something to do at, now: what the
    /// places chosen must hold.
    static TaggedVector<int, EMemoryTag::Toolkit> MustReach(CScrolledControl& client, EChildWalk walk);

private:
    /// The rows the client shows, from the top of its content down.
    struct TView
    {
        int top = 0;
        int height = 0;

        bool operator==(const TView&) const = default;
    };
    /// A shown plain row: where it lies in the content, and its place in the child list.
    struct TRow
    {
        int top = 0;
        int bottom = 0;
        int place = 0;
    };

    /// Sorts the children anew, after they changed.
    void Build(const CScrolledControl& client);
    /// The children that paint: every one but the plain rows out of both views.
    TChildPlaces PaintPlaces(TView view, TView before);
    void AddRowsIn(TView view);
    void Check(CScrolledControl& client, EChildWalk walk, TChildPlaces places) const;

    /// The count of changes to the children at the start of the last walk of each kind over them all. While it holds,
    /// every plain row has thought since its last change, and painted where it now lies.
    std::optional<uint32_t> m_ThinkWalkedAt;
    std::optional<uint32_t> m_PaintWalkedAt;
    std::optional<uint32_t> m_BuiltAt;
    TView m_PaintedView; ///< The view of the last painting, which a row that left it still shows.

    TaggedVector<int, EMemoryTag::Toolkit> m_Others; ///< Places of the children that are no plain rows.
    TaggedVector<TRow, EMemoryTag::Toolkit> m_Rows;  ///< By their tops.
    int m_nTallest = 0;

    TaggedVector<int, EMemoryTag::Toolkit> m_PaintPlaces;
    std::optional<std::pair<TView, TView>> m_PaintPlacesFor; ///< The view and the one before.
};
