#pragma once

#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/ListItem.h"
#include "Tulle/Controls/ScrolledControl.h"

#include <cstdint>
#include <optional>

/// A list of rows under a column header, one of which may be selected by the pointer or the keys. The rows are the
/// `CListItem` children of the scrolled client, in its child order, laid out one under the other as wide as the client
/// every frame; a row selected by a key is scrolled into view. The handlers bound for `EV_THIS_CONTROL_SELECT_ITEM` and
/// `EV_THIS_CONTROL_DESELECT_ITEM` hear of every change of the selection.
class CListBox : public CBaseControl
{
    REFLECTED_CLASS(CListBox, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CListBox;

    /// 150 by 150, without a header band; header and client come with `InitInstance`.
    CListBox();

    /// Makes the header and the client; -1 when either cannot be made.
    int InitInstance() override;

    /// A press or move whose sender is a row of some other container than the client selects it: by the left button
    /// alone for a press, by any for a move. `NotHandled` when the sender is no row.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
    /// Up, down, home and end select and scroll into view; page up and down are taken and do nothing; other keys are
    /// left alone.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// The same keys when a row of this list box has the focus and leaves them alone, as after a press on a row.
    THandlerResult SomeControlKeyPress(CKeyboardEvent* event) override;
    /// Then lays out the rows, unless the list box is not shown.
    void Think() override;

    /// Selects the row that the press landed on, without scrolling; `NotHandled` when it landed on none.
    virtual THandlerResult ListItemMouseDown(CMouseEvent* event);
    /// These call the handler bound for their code with the row; a subclass reacts to the selection here.
    virtual void ThisControlItemSelected(CListItem* item);
    virtual void ThisControlItemDeSelected(CListItem* item);
    /// Deselects the selected row, the same one included, then selects `item`, or nothing for null, and scrolls the
    /// client so that the whole row shows, or its top for a row taller than the view.
    virtual void SelectItem(CListItem* item, bool scroll);
    /// Destroys the rows; the selected one is forgotten without a call of the deselect handler.
    virtual void Clear();
    /// Appends a row with the caption, unless it is null; without a client the row has no parent. Null when it
    /// cannot be made.
    virtual CListItem* AddItem(const char* text);

    [[nodiscard]] CListItem* GetSelectedItem() const { return m_pSelectedItem.Get(); }
    /// Lays out the rows of `container` from column `x`, each as wide as the client less `x`, and makes any other
    /// container than the client as wide as the client and as high as its rows.
    void ReBildInsideControl(CBaseControl* container, int x);

    // The navigation keys one by one, as the key press handles them. Each gives `Handled`.

    THandlerResult HandlePageUp(uint32_t key, uint32_t shift);
    THandlerResult HandlePageDown(uint32_t key, uint32_t shift);
    THandlerResult HandleHomeKey(uint32_t key, uint32_t shift);
    THandlerResult HandleEndKey(uint32_t key, uint32_t shift);

    TWeakRef<CHeader> header;
    TWeakRef<CScrolledControl> ctrl_client;

private:
    THandlerResult HandleKeyPress(uint32_t key, uint32_t shift);
    THandlerResult UpKeyHandler();
    THandlerResult DownKeyHandler();
    /// The rows of the client, first to last.
    [[nodiscard]] CListItem* FirstItem() const;
    [[nodiscard]] CListItem* LastItem() const;
    /// The row next to the selected one, going up or down; null at either end or when the selected row has left the
    /// client.
    [[nodiscard]] CListItem* NeighbourOfSelected(int step) const;
    void ScrollIntoView(CListItem& item);

    /// What a layout of the client's rows started from: the client, the room for its rows, the column, and the count of
    /// changes to its children once they were placed.
    struct TRowsLayout
    {
        uint32_t client = 0;
        TRect2D area;
        int x = 0;
        uint32_t childChanges = 0;

        bool operator==(const TRowsLayout&) const = default;
    };

    TWeakRef<CListItem> m_pSelectedItem;
    std::optional<TRowsLayout> m_LastRowsLayout;
    int m_nRowsBottom = 0; ///< Where the last layout of the rows ended.
};
