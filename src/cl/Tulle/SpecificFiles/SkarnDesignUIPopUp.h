#pragma once

#include "Tulle/Controls/PopUpMenu.h"
#include "shared/system/Memory.h"

class CControl;
class CSkarnDeskTop;

/// The design mode's right-click menu over the game's menus: create a control at the click, select or destroy one of
/// the controls under it, show or hide the main menu, clear or invert the selection, and cut, copy, paste and clear
/// the selected controls. Copied controls are kept as form-file text in the desk top's paste buffer.
///
/// The entries of the Select and Destroy sub-menus stand for game controls, which are no toolkit objects: the menu
/// keeps which entry stands for which, and forgets a control as soon as the game tells that it goes.
class CSkarnDesignUIPopUp : public CPopUpMenu
{
    REFLECTED_CLASS(CSkarnDesignUIPopUp, CPopUpMenu);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CSkarnDesignUIPopUp;

    /// One of the toolkit's own windows, with no items yet.
    CSkarnDesignUIPopUp();

    /// Then the items, the control types listed from the last to the first, and `OnMenuItemClick` bound for the
    /// clicks on them; the menu's result when that fails.
    int InitInstance() override;
    /// `HandlePopUp`, then the opening, on which the desk top fills the Select and Destroy sub-menus.
    void PopUp(TPoint2D point, CPopUpWindow* parent) override;
    /// Then, while shown, the Selection and Select captions say whether a Ctrl key toggles.
    void Think() override;
    /// Drops the tags of a destroyed item, then the menu's handling.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override;
    /// A click on a control that `CheckMouseEvent` takes is consumed; anything else goes to the menu.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;

    /// Carries out the command of a clicked item: true when the item was one of this menu's or no item at all.
    bool CheckMouseEvent(CMouseEvent* event);
    /// Bound for `EV_MENU_ITEM_CLICK`, which every command of the menu and its sub-menus comes by. `Handled`.
    THandlerResult OnMenuItemClick(CMouseEvent* event);
    /// Sets the items' states for an opening: Show Main Menu checked while the menu bar shows, Cut, Copy and Clear
    /// only with a selection, Paste only with something copied.
    void HandlePopUp(CBaseControl* unused = nullptr);
    void HandleShowMainMenuClick();
    /// Empties the selection, or with Ctrl held selects exactly the controls that were not selected.
    void HandleSelectionClick();
    void HandleCutClick();
    /// Puts the selected controls into the paste buffer as form-file entries, the last selected first.
    void HandleCopyClick();
    /// Makes the controls of the paste buffer in the current form, with names of their own. A text that does not
    /// read goes to the clipboard and is shown with the reader's messages.
    void HandlePasteClick();
    /// Destroys the selected controls.
    void HandleClearClick();
    /// The desk top when it is the game's; null otherwise.
    [[nodiscard]] static CSkarnDeskTop* GetSkarnDeskTop();

    /// Makes the entry stand for the game control, or for the whole selection with null.
    void TagControl(CMenuItem& item, CControl* control);
    /// Whether the entry stands for something, and for which control; null for the whole selection.
    [[nodiscard]] bool IsTagged(const CMenuItem& item) const;
    [[nodiscard]] CControl* GetTaggedControl(const CMenuItem& item) const;
    /// Whether the entry stood for a control that has gone since: it stands for nothing, not for the selection.
    [[nodiscard]] bool StoodForGoneControl(const CMenuItem& item) const;
    /// The control is going: no entry stands for it any more.
    void ForgetControl(const CControl& control);
    /// Every game control is going, or may be.
    void ForgetControls();

    TWeakRef<CMenuItem> mi_create_control;
    TWeakRef<CMenuItem> mi_select;
    TWeakRef<CMenuItem> mi_destroy;
    TWeakRef<CMenuItem> mi_divider2;
    TWeakRef<CMenuItem> mi_show_main_menu;
    TWeakRef<CMenuItem> mi_divider1;
    TWeakRef<CMenuItem> mi_selection;
    TWeakRef<CMenuItem> mi_cut;
    TWeakRef<CMenuItem> mi_copy;
    TWeakRef<CMenuItem> mi_clear;
    TWeakRef<CMenuItem> mi_paste;

private:
    struct TControlTag
    {
        TWeakRef<CMenuItem> m_pItem;
        CControl* m_pControl = nullptr; ///< Not owned; null for the whole selection.
        bool m_bGone = false;           ///< Its control has gone: the entry stands for nothing.
    };

    const TControlTag* FindTag(const CMenuItem& item) const;

    TaggedVector<TControlTag, EMemoryTag::Toolkit> m_Tags;
};
