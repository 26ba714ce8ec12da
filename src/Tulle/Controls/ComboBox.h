#pragma once

#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/ImageButton.h"

#include <cstdint>

class CComboBoxPopUpWindow;
class CComboBoxPopUpWindowItem;

enum class EComboBoxFlag : uint32_t
{
    DropDown = 0x1,  ///< A pure chooser: no caret, no typing; a click anywhere opens the list, the wheel steps.
    AlphaSort = 0x2, ///< The items stand in the order of their captions from the frame after they are added.
};
using TComboBoxFlags = TFlags<EComboBoxFlag>;
TYPE_NAME(TComboBoxFlags, "TComboBoxFlags");

/// A one-line edit with a button at its right end that opens a drop-down list of text items. Choosing an item puts
/// its caption into the edit and calls the handler bound for `EV_THIS_CONTROL_ITEM_SELECTED`; Up and Down step
/// through the items, open or not. The text is the edit's own. The remembered item and the list's highlight are apart:
/// opening highlights the item that matches the text.
class CComboBox : public CEdit
{
    REFLECTED_CLASS(CComboBox, CEdit);
    /// Its frame step only keeps up what it shows, and keeps awake for a list to sort while it may show.
    using TRestsUnderHiddenParent = CComboBox;

    /// Makes the button and the hidden list; the edit's result, or -1 when either cannot be made.
    int InitInstance() override;

    /// A list of the class "CComboBoxPopUpWindow", a child of the combo box; null when it cannot be made. A subclass
    /// makes its own kind.
    virtual CComboBoxPopUpWindow* CreatePopUpWindow();
    /// Chooses the control: an item gives its caption to the text and is remembered; null empties the text; the
    /// combo box's own parts are refused; whatever else is only passed on. Each but the refused calls
    /// `ThisControlSelectItem`. The remembered item once more gets its caption back, without a call.
    virtual void SelectedItem(CBaseControl* control);
    /// Bound on the button's click: the left button alone opens or closes the list. `Handled`.
    virtual THandlerResult OnPopUpButtonClick(CMouseEvent* event);
    /// Calls the handler bound for `EV_THIS_CONTROL_ITEM_SELECTED` with the control.
    virtual void ThisControlSelectItem(CBaseControl* control);
    /// Bound on the list's opening: calls the handler bound for `EV_OPEN_POP_UP` with the combo box.
    virtual void OnOpenPopUpNotification(CBaseControl* list);
    /// A turn of the wheel steps the chosen item: up the list for a positive turn. `Handled`.
    virtual THandlerResult HandleMouseWheel(CMouseEvent* event);
    /// Chooses the item before or after the remembered one, or the first when none is; nothing past either end.
    virtual void RollActiveItem(bool previous);
    /// Opens the list under the combo box, as wide as it, unless it holds no items.
    virtual void OpenPopUp();
    virtual void ClosePopUp();
    /// Empties the text and destroys the items.
    virtual void Clear();

    /// With drop_down a left click opens or closes the list. Then the edit's click.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// With drop_down the wheel steps the chosen item.
    THandlerResult ThisControlMouseWheel(CMouseEvent* event) override;
    /// Up and Down step; with drop_down no other key reaches the edit.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// Hides the caret of a drop-down combo box and sorts what was added, then the edit's step.
    void Think() override;

    /// An item with the caption, the last child of the list; null without a list or when it cannot be made.
    CComboBoxPopUpWindowItem* AddItem(const char* caption);
    [[nodiscard]] int ItemsCount() const;
    /// -1 for what is no item of this list.
    [[nodiscard]] int ItemIndex(const CComboBoxPopUpWindowItem* item) const;
    /// Null for an index that names no item.
    [[nodiscard]] CComboBoxPopUpWindowItem* GetItem(int index) const;
    [[nodiscard]] CComboBoxPopUpWindowItem* GetSelected() const { return m_pSelectedItem.Get(); }
    void SetSelected(CComboBoxPopUpWindowItem* item);
    void ToggleDropDown();
    [[nodiscard]] bool IsPopUpOpend() const;

    TWeakRef<CImageButton> bt_popup;
    TWeakRef<CComboBoxPopUpWindow> popup;
    TComboBoxFlags combo_box_flags;

private:
    TWeakRef<CComboBoxPopUpWindowItem> m_pSelectedItem;
};
