#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIShared/Strings.h"

class CListBox;

/// A row of a list box: its caption in the first column and its column texts in the next ones, each under its section
/// of the list box's header. A press selects the row, and its double clicks reach the list box's handler first.
class CListItem : public CBaseControl
{
    REFLECTED_CLASS(CListItem, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CListItem;

    /// 20 high and as wide as its list box makes it; a border of 1, no header, no fill, its caption as its content.
    CListItem();

    /// The nearest list box above the item, or null.
    [[nodiscard]] CListBox* GetListBox() const;

    /// A row of this class without children of its own has nothing to lay out: it thinks only when a state bit that
    /// hides it or takes it out of its parent's client area changed.
    void MegaThink() override;
    /// Nothing for a row that lies above or below its parent's view, of which the clip would leave nothing.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// Then the nearest list box above selects the item, without scrolling. `Handled`.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    /// For a row of a list box's client, the list box's double-click handling comes first.
    THandlerResult ThisControlMouseDblClick(CMouseEvent* event) override;
    /// One text a column, clipped to its header section; the selected row shows inverted. A row placed where no list
    /// box owns it is a run error.
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    /// The texts of columns 1, 2 and so on; column 0 is the caption. Not saved with the row.
    CStrings m_ColumnTexts;
};
