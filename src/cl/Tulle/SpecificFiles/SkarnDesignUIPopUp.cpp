/*
 * Builds the design menu's items, sets their states before an opening, and turns a click into a
 * call on the game desk top. Clicks arrive through ThisControlMouseClick or the bound
 * OnMenuItemClick, and both hand them to CheckMouseEvent, which picks the command by which item
 * was hit. Copy and paste meet in the desk top's paste buffer: one writes text there, the other
 * reads it into the current form. Entries of Select and Destroy find their game control through
 * m_Tags, which holds raw pointers, so ForgetControl or ForgetControls must run before a tagged
 * control is freed.
 */
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/GUIShared/ClipBoard.h"
#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/SpecificFiles/DesignParts.h"
#include "cl/Tulle/SpecificFiles/ShiftState.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

bool IsCtrlHeld(CSkarnDeskTop& deskTop)
{
    return ShiftState::IsCtrlHeld(deskTop.GetShiftState());
}

/// Whether the item is an entry of the sub-menu that `opener` opens.
bool IsEntryOf(const CMenuItem& item, const CMenuItem* opener)
{
    // A missing opener, or one without a sub-menu, has no entries; the null test also keeps an
    // item without a parent from matching.
    const CPopUpMenu* subMenu = opener ? opener->sub_menu.Get() : nullptr;
    return subMenu && item.parent == subMenu;
}

void Enable(CMenuItem* item, bool enabled)
{
    if (item)
        item->state_flags.Set(EControlState::Disabled, !enabled);
}

/// Tells the inspector, when it is open, which controls are selected now.
void ShowSelectionInInspector(CSkarnDeskTop& deskTop)
{
    if (IUIEditorControl* inspector = deskTop.UIEditorControl())
        inspector->Select_Controls(&deskTop.m_SelectedControls);
}

/// The text that tells a paste's failure: the reader's messages, in the order it met them.
XStr DescribePasteFailure(const CBaseInterpriter& reader)
{
    XStr message = "Internal failure of parsing data in paste buf\nText of this buffer copied to clipboard.\n";
    for (const TInterpriterMessage& met : reader.m_Messages)
        message.Add(Va("Offs %d, Pos (%d:%d), %s\n", met.m_nOffset, met.m_Pos.y, met.m_Pos.x, met.m_sText));
    return message;
}

} // namespace

void CSkarnDesignUIPopUp::Register()
{
    RegisterClass<CSkarnDesignUIPopUp>()
        .Property<&Self::mi_create_control>("")
        .Property<&Self::mi_select>("")
        .Property<&Self::mi_destroy>("")
        .Property<&Self::mi_divider2>("")
        .Property<&Self::mi_show_main_menu>("")
        .Property<&Self::mi_divider1>("")
        .Property<&Self::mi_selection>("")
        .Property<&Self::mi_cut>("")
        .Property<&Self::mi_copy>("")
        .Property<&Self::mi_clear>("")
        .Property<&Self::mi_paste>("");
}

CSkarnDesignUIPopUp::CSkarnDesignUIPopUp()
{
    abilities.Set(EControlAbility::SystemControl);
}

int CSkarnDesignUIPopUp::InitInstance()
{
    if (const int result = CPopUpMenu::InitInstance())
        return result;

    // Items get EV_NONE because CheckMouseEvent tells them apart by pointer, not by event code.
    const auto add = [this](const char* caption) { return AddItem(caption, EV_NONE); };
    const auto addDivider = [&] {
        CMenuItem* divider = add("");
        if (divider)
            divider->menu_item_flags.Set(EMenuItemFlag::Divader);
        return divider;
    };

    mi_create_control = add("Create Control");
    if (CMenuItem* create = mi_create_control)
    {
        // With three types the rows run 2, 1, 0. The caption has to stay the bare type name, since
        // a click passes it to DMCreateControl as the type to make.
        for (int row = CControl::GetControlsCount() - 1; row >= 0; --row)
            create->AddItem(CControl::GetControlInfo(row)->m_pTypeName, EV_UI_CREATE_CONTROL);
    }
    mi_select = add("Select");
    if (CMenuItem* select = mi_select)
        select->AddItem("", EV_NONE);
    mi_destroy = add("Destroy");
    // The blank entry carries no tag, so a click on it destroys nothing.
    if (CMenuItem* destroy = mi_destroy)
        destroy->AddItem("", EV_NONE);
    mi_show_main_menu = add("Show Main Menu");
    if (CMenuItem* show = mi_show_main_menu)
        show->ShowCheck(true);
    mi_divider1 = addDivider();
    mi_selection = add("Selection");
    mi_divider2 = addDivider();
    mi_cut = add("Cut");
    mi_copy = add("Copy");
    mi_clear = add("Clear");
    mi_paste = add("Paste");

    Bind<EV_MENU_ITEM_CLICK, &Self::OnMenuItemClick>(this, "OnMenuItemClick");
    return 0;
}

void CSkarnDesignUIPopUp::PopUp(TPoint2D point, CPopUpWindow* parent)
{
    // States are set before the base opens the menu, so it comes up with them already right.
    HandlePopUp();
    CPopUpMenu::PopUp(point, parent);
}

void CSkarnDesignUIPopUp::Think()
{
    CPopUpMenu::Think();
    // The items are parts: a menu that went meanwhile has none.
    if (!IsShown(this) || !mi_selection)
        return;

    // Read again in every frame while shown, so pressing or releasing Ctrl over the open menu
    // changes the wording at once. The click handlers test the same key state, which keeps the
    // captions true to what a click does.
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    const bool toggles = deskTop && IsCtrlHeld(*deskTop);
    mi_selection->caption.text = toggles ? "Sel Toggle" : "Sel Clear";
    if (CMenuItem* select = mi_select)
        select->caption.text = toggles ? "Toggle Element" : "Select Element";
}

THandlerResult CSkarnDesignUIPopUp::AnyObjectOnDestroying(CBaseEvent* event)
{
    std::erase_if(m_Tags, [&](const TControlTag& tag) { return IsSender(event, tag.m_pItem.Get()); });
    return CPopUpMenu::AnyObjectOnDestroying(event);
}

THandlerResult CSkarnDesignUIPopUp::ThisControlMouseClick(CMouseEvent* event)
{
    // A click without a sender skips the command check, because CheckMouseEvent would report it as
    // taken and the base menu would not see it.
    if (event && event->sender && CheckMouseEvent(event))
        return THandlerResult::Handled;
    return CPopUpMenu::ThisControlMouseClick(event);
}

THandlerResult CSkarnDesignUIPopUp::OnMenuItemClick(CMouseEvent* event)
{
    CheckMouseEvent(event);
    return THandlerResult::Handled;
}

bool CSkarnDesignUIPopUp::CheckMouseEvent(CMouseEvent* event)
{
    if (!event)
        return false;
    CMenuItem* item = SenderItem(event);
    // No item means there is nothing to carry out, yet the click counts as taken. An item from
    // another window, tested next, gives false so that the caller can pass the click on.
    if (!item)
        return true;
    if (!item->HasParentWindow(this))
        return false;

    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    if (!deskTop)
        return true;

    // Sub-menu entries are recognised by the menu that holds them, as their number changes with
    // what lies under the pointer; the fixed items further down are compared by identity.
    if (IsEntryOf(*item, mi_create_control))
        deskTop->DMCreateControl(item->caption.text.c_str());
    else if (IsEntryOf(*item, mi_select))
        deskTop->DMSelectControl(GetTaggedControl(*item), !IsCtrlHeld(*deskTop));
    else if (IsEntryOf(*item, mi_destroy))
    {
        // A null control is ambiguous here: it can mean the whole selection, a control that has
        // gone, or an entry without a tag. Only the first may reach DestroySelection. If an
        // entry's control went while the menu was open, dropping this test would destroy
        // everything selected instead.
        if (!IsTagged(*item))
            return true;
        if (CControl* control = GetTaggedControl(*item))
            deskTop->DestroyGameControl(*control);
        else
            deskTop->DestroySelection();
    }
    else if (item == mi_show_main_menu)
        HandleShowMainMenuClick();
    else if (item == mi_selection)
        HandleSelectionClick();
    else if (item == mi_cut)
        HandleCutClick();
    else if (item == mi_copy)
        HandleCopyClick();
    else if (item == mi_clear)
        HandleClearClick();
    else if (item == mi_paste)
        HandlePasteClick();
    return true;
}

void CSkarnDesignUIPopUp::HandlePopUp(CBaseControl*)
{
    if (CMenuItem* show = mi_show_main_menu)
    {
        // This is the member, the menu's own parent, and not the argument of the same name that
        // PopUp receives.
        const auto* form = Cast<CBaseForm>(parent);
        const CMenu* menu = form ? form->main_menu.Get() : nullptr;
        show->SetChecked(menu && !menu->state_flags.Has(EControlState::Hidden));
    }

    const CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    const bool anySelected = deskTop && deskTop->m_SelectedControls.Count() > 0;
    for (CMenuItem* item : {mi_cut.Get(), mi_copy.Get(), mi_clear.Get()})
        Enable(item, anySelected);
    Enable(mi_paste, deskTop && !deskTop->m_PasteBuffer.IsEmpty());
}

void CSkarnDesignUIPopUp::HandleShowMainMenuClick()
{
    CMenuItem* show = mi_show_main_menu;
    const auto* form = Cast<CBaseForm>(parent);
    CMenu* menu = form ? form->main_menu.Get() : nullptr;
    // Leaves before the check mark flips, so the mark does not change when there is no main menu
    // to follow it.
    if (!show || !menu)
        return;
    show->SetChecked(!show->IsChecked());
    // Follows the mark just flipped: from checked to unchecked, Hidden becomes true and the menu
    // bar goes.
    menu->ChangeState(EControlState::Hidden, !show->IsChecked());
}

void CSkarnDesignUIPopUp::HandleSelectionClick()
{
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    if (!deskTop)
        return;

    TPointerList<CControl>& selected = deskTop->m_SelectedControls;
    if (!IsCtrlHeld(*deskTop))
        selected.Clear();
    else if (const CForm* form = g_pFM ? g_pFM->GetCurrentForm() : nullptr)
    {
        // The inverse is gathered in a second list because Contains must see the old selection
        // until the loop ends. With A, B and C on the form and A selected, the result is B and C.
        // Companions are left out, and without a current form the selection stays as it is.
        TPointerList<CControl> others;
        for (CControl* control : form->m_Controls)
        {
            if (!control->m_bCompanion && !selected.Contains(control))
                others.AddItem(control);
        }
        selected.Assign(others);
    }

    ShowSelectionInInspector(*deskTop);
    deskTop->UpdateSelState(true);
}

void CSkarnDesignUIPopUp::HandleCutClick()
{
    // The copy has to come first, as it reads the controls that the clear then destroys.
    HandleCopyClick();
    HandleClearClick();
}

void CSkarnDesignUIPopUp::HandleCopyClick()
{
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    if (!deskTop)
        return;

    XStr& buffer = deskTop->m_PasteBuffer;
    // Emptied before the selection is looked at, so a copy with nothing selected leaves an empty
    // buffer, and Paste is disabled at the next opening.
    buffer.Clear();
    const TPointerList<CControl>& selected = deskTop->m_SelectedControls;
    // A plate is copied with its captions after it, which a paste then lays over the copy of the plate.
    TPointerList<CControl> parts;
    CollectParts(selected, parts);
    // Selected A then B gives the text B, parts of B, A, parts of A. Null entries in the selection
    // are skipped.
    for (int index = selected.Count() - 1; index >= 0; --index)
    {
        const CControl* control = selected[index];
        if (!control)
            continue;
        CForm::SaveControlToString(*control, buffer);
        for (const CControl* part : parts)
        {
            if (PlateOf(*part) == control)
                CForm::SaveControlToString(*part, buffer);
        }
    }
}

void CSkarnDesignUIPopUp::HandleClearClick()
{
    if (CSkarnDeskTop* deskTop = GetSkarnDeskTop())
        deskTop->DestroySelection();
}

void CSkarnDesignUIPopUp::HandlePasteClick()
{
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    CForm* form = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
    if (!deskTop || !form)
        return;

    CBaseInterpriter reader;
    reader.SetText(deskTop->m_PasteBuffer.View());
    // Remembers which controls were there already, so that the pasted ones can be told apart by
    // pointer wherever the form puts them.
    const std::vector<const CControl*> before(form->m_Controls.begin(), form->m_Controls.end());

    // Reading a word only tests whether another entry follows; UnGetWord puts it back so that
    // LoadControlFrom_ sees the entry from its start. The loop ends when no word is left.
    for (XStr word; reader.GetWord(word) == xOK;)
    {
        reader.UnGetWord();
        if (form->LoadControlFrom_(reader) != xOK)
        {
            if (g_pClipBoard)
                g_pClipBoard->WriteString(deskTop->m_PasteBuffer);
            xMessageBox(nullptr, DescribePasteFailure(reader).c_str(), "Internal Error", 0);
            return;
        }
    }

    std::vector<std::pair<XStr, CControl*>> pasted;
    for (CControl* control : form->m_Controls)
    {
        if (std::ranges::find(before, control) != before.end())
            continue;
        // The name is copied before AutoCorrectName may change it, because captions in the pasted
        // text still refer to their plate by that old name.
        pasted.emplace_back(XStr(control->GetName()), control);
        control->AutoCorrectName();
    }

    // A caption pasted with its plate lies on the new plate and names it, not the one it was copied from.
    for (const auto& [name, control] : pasted)
    {
        const std::string_view plate = control->GetAnsi("redirect_mouse");
        const auto found = std::ranges::find_if(pasted, [&](const auto& other) { return other.first.View() == plate; });
        if (found == pasted.end() || found->second == control)
            continue;
        control->SetAnsi("redirect_mouse", found->second->GetName());
        control->BackUpPropsToDef();
    }
}

CSkarnDeskTop* CSkarnDesignUIPopUp::GetSkarnDeskTop()
{
    // The leading :: picks the free function; without it this method would call itself.
    return ::GetSkarnDeskTop();
}

void CSkarnDesignUIPopUp::TagControl(CMenuItem& item, CControl* control)
{
    // Removes this item's earlier tag, so an item has at most one, and sweeps out tags whose item
    // no longer exists.
    std::erase_if(m_Tags, [&](const TControlTag& tag) { return !tag.m_pItem || tag.m_pItem == &item; });
    m_Tags.push_back({&item, control});
}

const CSkarnDesignUIPopUp::TControlTag* CSkarnDesignUIPopUp::FindTag(const CMenuItem& item) const
{
    // The returned pointer leads into m_Tags, so it holds only until a tag is added or erased.
    const auto found = std::ranges::find(m_Tags, &item, [](const TControlTag& tag) { return tag.m_pItem.Get(); });
    return found != m_Tags.end() ? &*found : nullptr;
}

bool CSkarnDesignUIPopUp::IsTagged(const CMenuItem& item) const
{
    const TControlTag* tag = FindTag(item);
    return tag && !tag->m_bGone;
}

bool CSkarnDesignUIPopUp::StoodForGoneControl(const CMenuItem& item) const
{
    const TControlTag* tag = FindTag(item);
    return tag && tag->m_bGone;
}

CControl* CSkarnDesignUIPopUp::GetTaggedControl(const CMenuItem& item) const
{
    // Null also comes back for an untagged entry and for one whose control has gone; ask IsTagged
    // first where the difference matters.
    const TControlTag* tag = FindTag(item);
    return tag ? tag->m_pControl : nullptr;
}

void CSkarnDesignUIPopUp::ForgetControl(const CControl& control)
{
    for (TControlTag& tag : m_Tags)
    {
        // The tag is kept and marked instead of erased or merely nulled, since a null control
        // without the mark stands for the whole selection. The loop goes on after a match because
        // Select and Destroy may both list the control.
        if (tag.m_pControl == &control)
            tag = {tag.m_pItem, nullptr, true};
    }
}

void CSkarnDesignUIPopUp::ForgetControls()
{
    for (TControlTag& tag : m_Tags)
    {
        // Tags with a null control stay untouched: those for the whole selection remain valid, and
        // those already marked gone remain so.
        if (tag.m_pControl)
            tag = {tag.m_pItem, nullptr, true};
    }
}
