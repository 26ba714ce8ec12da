// The inspector panel's frame: what no event brings about.

#include "cl/Tulle/ui_support/UIEditorControl.h"

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "cl/Tulle/ui_support/ActionInfoTreeNode.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIFontInfoTreeNode.h"
#include "cl/Tulle/ui_support/UITransitionsTrial.h"
#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "shared/system/Format.h"

namespace
{

/// Room that the rows' own buttons take at the right end of their value cell.
constexpr int OneButtonRoom = 16;
constexpr int FontButtonsRoom = 34;
constexpr int ComboMargin = 6;

/// The point of `from` at its origin, in the coordinates of `into`.
TPoint2D OriginIn(CBaseControl& from, CBaseControl& into)
{
    // The way through screen coordinates relates the two controls whatever their parents are, so
    // neither has to hold the other.
    TPoint2D point{0, 0};
    from.ClientToScreen(point);
    into.ScreenToClient(point);
    return point;
}

} // namespace

void CUIEditorControl::Think()
{
    // Steps of this frame can destroy the panel. The watch lives on the stack, so it can still be
    // asked afterwards, before any member is used again.
    const TControlWatch self(this);
    CBaseControl::Think();
    if (self.Lost())
        return;

    if (CSelRootTreeNode* root = SelRoot(); root && root->m_bNeedRebuild)
    {
        // Cleared before the rebuild and not after it, so that a request raised while
        // `Select_Controls` runs is kept for a later frame.
        root->m_bNeedRebuild = false;
        TPointerList<CControl> controls;
        // `Select_Controls` reads this copy, so a change to the root's own list during the call
        // cannot disturb the list it walks.
        controls.Assign(root->m_SelectionList);
        Select_Controls(&controls);
        if (self.Lost())
            return;
    }

    if (CBaseControl* caretField = m_pCaretField; caretField && se_ae)
    {
        TPoint2D caret;
        se_ae->GetCarretPos(caret, -1);
        caretField->text.text = Va("%d:%d", caret.x, caret.y);
    }

    // Stays null on any other page, and `PlaceOpenEditor` then leaves the editor where it is.
    CTreeView* tree = nullptr;
    if (CPageControlPage* active = GetActivePage(); active && active == pg_forms_page.Get())
        tree = fp_tv_forms;
    else if (active && active == pg_selected.Get())
        tree = cp_sel_tv_sel;

    UpdateHotSpotBox();

    if (CComboBox* combo = fp_cb_select_form)
    {
        TRect2D client;
        GetWindowClientRect(client, ClientRect::Client);
        // Leaves the combo's own left offset free on both sides, and the margin besides: a client
        // width of 360 and an offset of 4 give 360 - 8 - 6 = 346. The height is kept.
        combo->SetWindowSize({client.Size().x - 2 * combo->pos.x - ComboMargin, combo->size.y});
    }

    PlaceOpenEditor(tree);

    if (CComboBox* combo = fp_cb_select_form; combo && g_pFM)
    {
        if (const CForm* current = g_pFM->GetCurrentForm())
            combo->text.text = current->GetName();
    }

    // A test run plays over the game's form, whatever shows the inspector.
    if (m_pTransitionsTest->IsArmed())
        KeepAwake();
    // Called without a run too, since the trial hides its bottom bar in that case.
    m_pTransitionsTest->Think();
    if (self.Lost())
        return;
    UpdateOptions();
    if (!self.Lost())
        LayOutOnPageChange();
}

void CUIEditorControl::PlaceOpenEditor(CTreeView* tree)
{
    // One editor is placed at most: `_pec` counts only while `_ec` is empty.
    CBaseControl* editor = _ec.Get();
    if (!editor)
        editor = _pec.Get();
    CTreeNode* node = tree ? tree->m_pSelectedNode.Get() : nullptr;
    CScrolledControl* client = tree ? tree->client_ctrl.Get() : nullptr;
    if (!editor || !node || !client)
        return;

    const TPoint2D row = OriginIn(*node, *client);
    // Adding the client's `top_left` turns the visible place into one in the scrolled content.
    // With `top_left.y` 100 and the row seen at 40 the editor goes to 138, and with the 4 added to
    // its height it stands out 2 above and 2 below the row.
    TPoint2D pos{editor->pos.x, client->top_left.y + row.y - 2};
    const CTreeNodeDrawObject* drawObject = node->GetDrawObject();
    TPoint2D size{editor->size.x, (drawObject ? drawObject->size.y : node->size.y) + 4};
    if (CHeader* header = tree->header)
    {
        if (CHeaderItem* value = header->GetHeadaerSection(2))
            pos.x = tree->top_left.x + OriginIn(*value, *client).x;
        TRect2D area;
        client->GetWindowClientRect(area, ClientRect::Client);
        // The editor reaches from its left edge to the client's right edge. An area 300 wide and a
        // left edge at 120 give 180, which the row's buttons below cut to 164 or, on a font row,
        // to 146.
        size.x = area.Size().x - pos.x;
    }
    if (Cast<CControlInfoTreeNode>(node) || Cast<CTransitionInfoTreeNode>(node) || Cast<CActionInfoTreeNode>(node))
        size.x -= OneButtonRoom;
    else if (Cast<CUIFontInfoTreeNode>(node))
        size.x -= FontButtonsRoom;
    editor->SetWindowPosition(pos);
    editor->SetWindowSize(size);
}
