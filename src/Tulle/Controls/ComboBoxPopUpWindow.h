#pragma once

#include "Tulle/Controls/PopUpWindow.h"

class CComboBox;
class CComboBoxPopUpWindowItem;

/// The drop-down list of a combo box. Its items are its `CComboBoxPopUpWindowItem` children, stacked from the top as
/// wide as the list, which takes their height up to `max_height` and scrolls beyond it. Other children (the scroll
/// parts, or check boxes that an editor puts there) are no items. One item may be highlighted: it is drawn inverted.
class CComboBoxPopUpWindow : public CPopUpWindow
{
    REFLECTED_CLASS(CComboBoxPopUpWindow, CPopUpWindow);

    /// Has the combo box choose the event's sender; `NotHandled` when there is no sender or no combo box. The class
    /// handler of `EV_POP_UP_CHOOSE_ITEM`.
    virtual THandlerResult ThisControlSelectItem(CBaseEvent* event);
    /// With the combo box's alpha_sort, puts the items in ascending order of their captions, in the places that items
    /// held; other children keep theirs.
    virtual void SortWindows();
    virtual void SetComboBox(CComboBox* comboBox);

    /// These mark the items for sorting, and clear the mark.
    void AddChildWindow(CBaseControl* child) override;
    void RemoveChildWindow(CBaseControl* child) override;
    /// A click on an item chooses it and closes the list; `NotHandled` for any other sender.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// `NotHandled` for a release over no control.
    THandlerResult ThisControlMouseUp(CMouseEvent* event) override;
    /// A move over an item of this list highlights it; `NotHandled` for any other sender.
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
    /// Lays out the items first; nothing while hidden.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// The items one under the other from the top, as wide as the client; the height then fits them, with 4 to spare,
    /// up to `max_height`. Children with an alignment of their own are left to it.
    void ReBildItems() override;
    /// Not for a press on the combo box or its button, whose own toggling decides.
    [[nodiscard]] bool CanClosePopUp(CBaseControl* control) const override;

    /// Moves the highlight, which carries the selected state, to `item`, or to none.
    void SelectItem(CComboBoxPopUpWindowItem* item);
    /// The captions byte by byte as unsigned characters, a shorter text first; a missing caption before any text.
    /// Negative, 0 or positive.
    static int SortProcCompareItems(const CBaseControl* a, const CBaseControl* b);

    [[nodiscard]] CComboBox* GetComboBox() const { return m_pComboBox.Get(); }
    [[nodiscard]] CComboBoxPopUpWindowItem* GetSelectedItem() const { return m_pSelectedItem.Get(); }

    int max_height = 180;
    /// Set by an added child, cleared by a removed one and by each sort.
    bool m_bNeedSort = false;

private:
    TWeakRef<CComboBox> m_pComboBox;
    TWeakRef<CComboBoxPopUpWindowItem> m_pSelectedItem;
};
