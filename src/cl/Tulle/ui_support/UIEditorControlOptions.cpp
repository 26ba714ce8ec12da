// The inspector's Options page: the switches of the menus and the desk top that a developer turns while inspecting
// them, and the size/move mode of design mode.

#include "cl/Tulle/ui_support/UIEditorControl.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "cl/Tulle/HXControls/CvarCheckBox.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"

namespace
{

// Fills the inspector's page with check boxes and a mode combo, and carries their state to and
// from console variables and desk-top flags. Both builders need pg_options to exist already and
// return 0, or -1 when a control can't be made. Every box reports to OnCheckStateChanged, but
// CheckBoxStateChanged acts for two of them: the hot-spot box and the box that hides inactive
// forms. The size/move mode lives in cl_ui_editor_sizemovemode: a pick in the combo writes it, and
// UpdateOptions brings the combo back to it.
constexpr int OptionsLeft = 10;
constexpr int OptionsTop = 10;
constexpr int OptionsRowGap = 5;
constexpr int OptionsWidth = 280;
// Fixed, not derived from the boxes above. Ten boxes of height h end at 10 + 9 * (h + 5) + h, so
// at h = 25 the last ends at 305. Taller boxes or an eleventh one need this moved.
constexpr int SizeMoveTop = 310;
constexpr int SizeMoveComboLeft = 110;
constexpr int SizeMoveComboWidth = 100;

/// A box of the page below the previous one, bound to the panel's check-state handler.
template <class Box>
Box* AddBox(CUIEditorControl& panel, CBaseControl& page, const char* caption, int& y)
{
    auto* box = CreateChild<Box>(&page);
    if (!box)
        return nullptr;
    box->SetWindowPosition({OptionsLeft, y});
    box->SetWindowSize({OptionsWidth, box->size.y});
    box->caption.text = caption;
    box->template Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CUIEditorControl::OnCheckStateChanged>(
        &panel, "OnCheckStateChanged");
    // Advances by the box's own height, so boxes of different heights still don't overlap; a
    // failed box returns earlier and leaves y alone.
    y += box->size.y + OptionsRowGap;
    return box;
}

} // namespace

int CUIEditorControl::BuildOptionsPage()
{
    CPageControlPage* page = pg_options;
    if (!page)
        return -1;
    int y = OptionsTop;

    struct TVariableBox
    {
        // Points at the panel's member, so the loop below can fill each field from the table; the
        // table's order is the order on screen.
        TWeakRef<CCvarCheckBox>* m_pField;
        const char* m_pCaption;
        const char* m_pVariable;
    };
    const TVariableBox variables[] = {
        {&cp_options_ui_hl, "Highligth UI", "cl_disable_vkl_ui_highlight"},
        {&cp_options_ui_disable, "Disable UI", "cl_disable_vkl_ui_execution"},
        {&cp_options_ui_hide, "Show UI", "cl_show_vkl_ui"},
        {&m_pShowNamesBox, "Show Names", "cl_debug_drawuinames"},
        {&m_pShowRectsBox, "Show Rects", "cl_debug_drawuirects"},
        {&m_pLockSelectionBox, "Lock Selection (mouse only)", "cl_lock_vkl_ui_element_selection"},
    };
    for (const TVariableBox& row : variables)
    {
        // The field is set before the null test, so a failure leaves it empty, while boxes made
        // earlier stay on the page.
        CCvarCheckBox* box = AddBox<CCvarCheckBox>(*this, *page, row.m_pCaption, y);
        *row.m_pField = box;
        if (!box)
            return -1;
        box->cvar = row.m_pVariable;
    }

    struct TOptionBox
    {
        TWeakRef<CCheckBox>* m_pField;
        const char* m_pCaption;
    };
    const TOptionBox options[] = {
        {&cp_options_ui_show_pos_size, "Element Pos/Size"},
        {&m_pAutoSetPageBox, "Auto Set Page Selection"},
        {&m_pHotSpotBox, "Show Pointer Hot Spot"},
        {&m_pHideInactiveFormsBox, "Hide non Active Forms"},
    };
    for (const TOptionBox& row : options)
    {
        *row.m_pField = AddBox<CCheckBox>(*this, *page, row.m_pCaption, y);
        if (!*row.m_pField)
            return -1;
    }
    return 0;
}

int CUIEditorControl::BuildSizeMoveMode()
{
    CPageControlPage* page = pg_options;
    if (!page)
        return -1;
    auto* label = CreateChild<CLabel>(page);
    m_pSizeMoveLabel = label;
    if (!label)
        return -1;
    label->SetWindowPosition({OptionsLeft, SizeMoveTop});
    label->caption.text = "Size Move Mode";
    label->text.text = "Size Move Mode";

    auto* combo = CreateChild<CComboBox>(page);
    m_pSizeMoveCombo = combo;
    if (!combo)
        return -1;
    combo->SetWindowPosition({SizeMoveComboLeft, SizeMoveTop});
    combo->SetWindowSize({SizeMoveComboWidth, combo->size.y});
    // The order is a contract: OncbSelectUISizeMoveMode stores the item's index as the variable's
    // value, and UpdateOptions turns that value back into an item.
    for (const char* mode : {"Auto", "Size", "Move"})
        combo->AddItem(mode);
    if (combo->popup)
        combo->popup->abilities.Set(EControlAbility::SystemControl);
    combo->text.text = "Auto";
    combo->combo_box_flags.Set(EComboBoxFlag::DropDown);
    combo->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OncbSelectUISizeMoveMode>(this, "OncbSelectUISizeMoveMode");
    return 0;
}

void CUIEditorControl::OnCheckStateChanged(CBaseControl* sender)
{
    if (auto* box = Cast<CCheckBox>(sender))
        CheckBoxStateChanged(box);
}

// Any state other than Checked and Unchecked changes nothing. As box isn't null past the first
// test, an empty member can't match it.
void CUIEditorControl::CheckBoxStateChanged(CCheckBox* box)
{
    if (!box)
        return;
    const TCheckBoxState state = box->check_box_state;
    if (CCheckBox* hotSpot = m_pHotSpotBox; hotSpot == box)
    {
        if (state == TCheckBoxState::Checked)
            g_dwDeskTopStateFlags.Set(EDeskTopState::PointerCross);
        else if (state == TCheckBoxState::Unchecked)
            g_dwDeskTopStateFlags.Clear(EDeskTopState::PointerCross);
        return;
    }
    if (CCheckBox* hideInactive = m_pHideInactiveFormsBox; hideInactive != box)
        return;
    if (state == TCheckBoxState::Checked)
    {
        // The order matters: the nodes of all forms are hidden first, then the current form's node
        // is revealed and selected. The other way round it would be hidden again.
        ShowHide_FormNodes(0);
        CForm* current = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
        CFormInfoTreeNode* node = current ? Get_FormNode(current) : nullptr;
        if (node)
        {
            node->ChangeState(EControlState::Hidden, false);
            if (CTreeView* tree = fp_tv_forms)
                tree->SelectNode(node, true);
        }
    }
    else if (state == TCheckBoxState::Unchecked)
        ShowHide_FormNodes(1);
}

void CUIEditorControl::OncbSelectUISizeMoveMode(CBaseControl*)
{
    CComboBox* combo = m_pSizeMoveCombo;
    if (combo && cl_ui_editor_sizemovemode)
        cl_ui_editor_sizemovemode->m_nValue = combo->ItemIndex(combo->GetSelected());
}

// The reverse of CheckBoxStateChanged: the desk-top flag is the source here, so the box follows a
// change made elsewhere.
void CUIEditorControl::UpdateHotSpotBox()
{
    if (CCheckBox* hotSpot = m_pHotSpotBox)
    {
        hotSpot->check_box_state = g_dwDeskTopStateFlags.Has(EDeskTopState::PointerCross) ? TCheckBoxState::Checked
                                                                                          : TCheckBoxState::Unchecked;
    }
}

void CUIEditorControl::UpdateOptions()
{
    CCvarCheckBox* names = m_pShowNamesBox;
    CCvarCheckBox* rects = m_pShowRectsBox;
    if (names && rects)
    {
        // "Show Names" can be used while "Show Rects" is checked and is disabled when that is
        // unchecked; a third state leaves it as it was.
        if (rects->check_box_state == TCheckBoxState::Checked)
            names->Disable(false);
        else if (rects->check_box_state == TCheckBoxState::Unchecked)
            names->Disable(true);
    }
    CComboBox* combo = m_pSizeMoveCombo;
    if (combo && cl_ui_editor_sizemovemode)
    {
        const int mode = cl_ui_editor_sizemovemode->GetInt();
        // Selects just on a difference, so repeated calls don't select the same item again.
        if (combo->ItemIndex(combo->GetSelected()) != mode)
            combo->SetSelected(combo->GetItem(mode));
    }
}

CCheckBox* CUIEditorControl::GetElementPosSizeCheckBox()
{
    return cp_options_ui_show_pos_size.Get();
}
