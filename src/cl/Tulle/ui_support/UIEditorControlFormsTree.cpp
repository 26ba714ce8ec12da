// The inspector's Forms tree: a node for each menu form with its properties, fonts, transitions, controls and
// command blocks, kept in step with the menus by their notices; and the combo of the forms.

#include "cl/Tulle/ui_support/UIEditorControl.h"

#include "Tulle/Controls/AdvEdit.h"
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"
#include "cl/Tulle/ui_support/BlockInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlocksInfoTreeNode.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/ControlsInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormsInfoTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/ProperyGroupInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/Tulle/ui_support/TransitionsInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIFontInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIFontsInfoTreeNode.h"
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"

namespace
{

constexpr TColor32 FormRowColor = 0xFF1F1F1F;

void Destroy(CBaseControl* control)
{
    // Accepts null, so callers can pass the result of a search straight in.
    if (control && g_pGUIManager)
        g_pGUIManager->DestroyControl(control);
}

/// A section of a form node: the one it has, emptied of its items and waiting to be opened again, or a new one.
/// Null when a new one cannot be made.
template <class Section, class Item>
Section* PrepareSection(CTreeNode& formNode, bool keepItems = false)
{
    Section* section = FirstChildOf<Section>(formNode);
    if (section)
    {
        inspector::AddDummy(*section);
        if (section->IsExpanded())
            section->Collapse();
    }
    else
        section = CreateChild<Section>(&formNode);
    // Removal goes by the item class and comes after the dummy is added, so the section is folded
    // and has its dummy before its items go.
    if (section && !keepItems)
        section->RemoveChilds(Item::ClassName);
    return section;
}

bool SameText(const XStr* text, std::string_view expected)
{
    // A missing column text counts as equal to an empty one.
    return text ? text->View() == expected : expected.empty();
}

/// Whether the section holds, in the order that rebuilding it would give, a node for each of the form's controls just
/// as `MakeControlNode` leaves it: folded, unselected, unedited, with nothing below it but its dummy. The notices of
/// a read form make these nodes one by one; making them all again would show the same rows.
bool HoldsFreshNodesOf(const CControlsInfoTreeNode& section, const CForm& form, const CTreeNode* selected,
                       const CTreeNode* edited)
{
    // Runs down through the controls while the nodes run forward, since the last control has the
    // first node. For controls A, null, B the first node must show B; the null is then skipped and
    // the second node must show A.
    int index = form.m_Controls.Count();
    for (const CControlInfoTreeNode& node : TChildsOf<CControlInfoTreeNode>(section))
    {
        const CControl* control = nullptr;
        while (!control && index > 0)
            control = form.m_Controls[--index];
        const char* type = control ? control->GetTypeName() : nullptr;
        if (!control || node.m_pControl != control || node.m_pGroup != &control->m_Props ||
            node.m_pForm != control->m_pForm || node.IsExpanded() || &node == selected ||
            (edited && (edited == &node || edited->HasParentWindow(&node))) ||
            node.caption.text.View() != (type ? type : "") || node.m_ColumnTexts.Count() != 2 ||
            !SameText(node.m_ColumnTexts[0], "XString") || !SameText(node.m_ColumnTexts[1], control->GetName()) ||
            CountChildsOf<CTreeNode>(node) != 1 || !inspector::HasDummy(node))
            return false;
    }
    // Controls left over once the nodes have run out have no node, so the section is incomplete.
    // Null entries do not count.
    while (index > 0)
    {
        if (form.m_Controls[--index])
            return false;
    }
    return true;
}

/// The combo's item that stands for the form, by its name; null when none does.
CComboBoxPopUpWindowItem* ComboItemOf(const CComboBox* combo, const CForm& form)
{
    if (!combo || !combo->popup)
        return nullptr;
    for (CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*combo->popup))
    {
        if (item.caption.text.View() == form.GetName())
            return &item;
    }
    return nullptr;
}

} // namespace

void CUIEditorControl::ReBildFormsList()
{
    CTreeView* tree = fp_tv_forms;
    CTreeNode* root = tree ? tree->root.Get() : nullptr;
    if (!g_pFM || !root)
        return;
    // The rows about to be removed may include the edited one, so the editors close first, without
    // writing.
    ModelChanging(EModelChange::Drop);
    root->RemoveChilds(CTreeNode::ClassName);
    if (CComboBox* combo = fp_cb_select_form; combo && combo->popup)
        combo->popup->RemoveChilds(CComboBoxPopUpWindowItem::ClassName);
    // The record points at the nodes just removed, so it has to be emptied along with the tree.
    m_ControlNodes.clear();

    for (const std::unique_ptr<CForm>& form : g_pFM->GetForms())
    {
        if (!form || !AddFormNode(*form))
            break;
    }
}

CFormInfoTreeNode* CUIEditorControl::AddFormNode(CForm& form)
{
    CTreeView* tree = fp_tv_forms;
    CTreeNode* root = tree ? tree->root.Get() : nullptr;
    auto* node = root ? CreateChild<CFormInfoTreeNode>(root) : nullptr;
    if (!node)
        return nullptr;
    // `Get_FormNode` recognises a form's node by this pointer, not by the caption.
    node->m_pForm = &form;
    if (auto* properties = CreateChild<CProperyGroupInfoTreeNode>(node))
    {
        properties->caption.text = "Form Propertys";
        properties->m_pGroup = &form.m_Props;
    }
    if (CComboBox* combo = fp_cb_select_form; combo && combo->popup)
    {
        CComboBoxPopUpWindowItem* item = combo->AddItem(form.GetName());
        if (!item)
            return nullptr;
    }
    node->caption.text = form.GetName();
    if (CTreeNodeDrawObject* row = node->GetDrawObject())
        row->window_color = FormRowColor;
    AddControls(node, &form);
    return node;
}

// Serves both a new form node and one being refreshed: a missing section is made, an existing one
// is emptied and used again. The sections are prepared in the order fonts, transitions, controls,
// blocks, which is the order they take below a new node.
void CUIEditorControl::AddControls(CTreeNode* formNode, CForm* form)
{
    if (!formNode || !form)
        return;
    const TControlWatch watch(formNode);

    auto* fonts = PrepareSection<CUIFontsInfoTreeNode, CUIFontInfoTreeNode>(*formNode);
    if (!fonts)
        return;
    fonts->m_pForm = form;
    for (CUIFont* font : form->m_Fonts)
    {
        // A null font ends the list, whereas null controls further down are skipped.
        if (!font)
            break;
        if (auto* node = CreateChild<CUIFontInfoTreeNode>(fonts))
        {
            node->caption.text = font->GetName();
            node->m_pFont = font;
        }
    }

    auto* transitions = PrepareSection<CTransitionsInfoTreeNode, CTransitionInfoTreeNode>(*formNode);
    if (!transitions)
        return;
    // No transition rows are made here; the section just learns where the form's transitions are.
    // The blocks section is likewise given its form and nothing more.
    transitions->m_pTransitions = &form->m_Transitions;

    const CControlsInfoTreeNode* held = FirstChildOf<CControlsInfoTreeNode>(*formNode);
    const CTreeView* tree = fp_tv_forms;
    // Judged before `PrepareSection` runs, because that call would remove the very nodes being
    // compared.
    const bool keep = held && HoldsFreshNodesOf(*held, *form, tree ? tree->GetSelectedNode() : nullptr,
                                                m_pEditorsCashe->m_pEditedNode);
    auto* controls = PrepareSection<CControlsInfoTreeNode, CControlInfoTreeNode>(*formNode, keep);
    if (!controls)
        return;
    controls->m_pForm = form;

    auto* blocks = PrepareSection<CBlocksInfoTreeNode, CBlockInfoTreeNode>(*formNode);
    if (!blocks)
        return;
    blocks->m_pForm = form;

    // The section holds no control node now, unless it held the very nodes that would be made: each is made without
    // a search, the last control first, so that the nodes stand in the order that moving each new one to the front
    // would give.
    for (int index = keep ? -1 : form->m_Controls.Count() - 1; index >= 0 && !watch.Lost(); --index)
    {
        if (CControl* control = form->m_Controls[index])
            MakeControlNode(*control, *controls, false);
    }
}

// Makes the control's node unless the section already has it. A null section means the one of the
// control's own form; if that form has no node yet nothing is made, and `AddFormNode` will make
// the nodes of all its controls later.
void CUIEditorControl::CreationUI_ControlCheck(CControl* control, CControlsInfoTreeNode* controlsNode)
{
    if (!control || !control->m_pForm)
        return;
    if (!controlsNode)
    {
        CFormInfoTreeNode* formNode = Get_FormNode(control->m_pForm);
        controlsNode = formNode ? FirstChildOf<CControlsInfoTreeNode>(*formNode) : nullptr;
        if (!controlsNode)
            return;
    }
    if (!FindControlNode(*control, *controlsNode))
        MakeControlNode(*control, *controlsNode, true);
}

// Whatever is set on the node here is compared in `HoldsFreshNodesOf`, so a change to the caption,
// the columns or the pointers has to be made in both.
CControlInfoTreeNode* CUIEditorControl::MakeControlNode(CControl& control, CControlsInfoTreeNode& controlsNode,
                                                        bool toFront)
{
    auto* node = CreateChild<CControlInfoTreeNode>(&controlsNode);
    if (!node)
        return nullptr;
    node->m_pGroup = &control.m_Props;
    node->m_pControl = &control;
    node->m_pForm = control.m_pForm;
    const char* type = control.GetTypeName();
    node->caption.text = type ? type : "";
    node->m_ColumnTexts.SetItem(0, "XString");
    node->m_ColumnTexts.SetItem(1, control.GetName());
    // A single new node goes to the front, which puts the latest control first. `AddControls`
    // passes false because it already makes the nodes in that order.
    if (toFront)
        inspector::MoveLastToFront(controlsNode);
    m_ControlNodes[&control] = node;
    return node;
}

// Relies on the record alone and does not walk the tree, which keeps the check cheap when a form's
// controls arrive one by one.
CControlInfoTreeNode* CUIEditorControl::FindControlNode(const CControl& control,
                                                        const CControlsInfoTreeNode& controlsNode)
{
    const auto found = m_ControlNodes.find(&control);
    if (found == m_ControlNodes.end())
        return nullptr;
    CControlInfoTreeNode* node = found->second;
    // An entry whose node is gone or now shows another control is stale. It is dropped, and the
    // caller then makes a new node.
    if (!node || node->m_pControl != &control)
    {
        m_ControlNodes.erase(found);
        return nullptr;
    }
    // A node that stands in another section counts as not found here, but its entry stays.
    return node->parent == &controlsNode ? node : nullptr;
}

void CUIEditorControl::AddPropertys(CTreeNode*, CControl*) {}

void CUIEditorControl::DestructionUI_ControlCheck(CControl* control)
{
    if (!control)
        return;
    // The node is looked up before its entry is erased, since the lookup tries the record first
    // and would otherwise have to walk the tree.
    Destroy(Get_ControlNode(control));
    m_ControlNodes.erase(control);
    if (CTreeView* selected = cp_sel_tv_sel)
        Destroy(Get_ControlNode(control, selected));
    if (CSelRootTreeNode* root = SelRoot())
    {
        TPointerList<CControl>& list = root->m_SelectionList;
        // Takes out one entry, the last that matches, and returns. The flag leaves rebuilding the
        // page for later, so several controls can go before it is rebuilt.
        for (int index = list.Count() - 1; index >= 0; --index)
        {
            if (list[index] == control)
            {
                list.DeleteItem(index);
                root->m_bNeedRebuild = true;
                return;
            }
        }
    }
}

CFormInfoTreeNode* CUIEditorControl::Get_FormNode(CForm* form, CTreeView* view)
{
    // No view given means the Forms tree.
    if (!view)
        view = fp_tv_forms;
    CTreeNode* root = view ? view->root.Get() : nullptr;
    if (!form || !root)
        return nullptr;
    // Form nodes stand only right below the root: the search need not go through the sections of the others.
    for (CFormInfoTreeNode& node : TChildsOf<CFormInfoTreeNode>(*root))
    {
        if (node.m_pForm == form)
            return &node;
    }
    // Reached when no direct child matches; it goes through the whole tree, so a form without a
    // node costs the most to look for.
    return Get_FormNode(form, root);
}

// Goes depth first: a child is tested before what lies below it, and before its next sibling.
CFormInfoTreeNode* CUIEditorControl::Get_FormNode(CForm* form, CTreeNode* below)
{
    if (!form || !below)
        return nullptr;
    for (CTreeNode& child : TChildsOf<CTreeNode>(*below))
    {
        if (auto* node = Cast<CFormInfoTreeNode>(&child); node && node->m_pForm == form)
            return node;
        if (CFormInfoTreeNode* deeper = Get_FormNode(form, &child))
            return deeper;
    }
    return nullptr;
}

CControlInfoTreeNode* CUIEditorControl::Get_ControlNode(CControl* control, CTreeView* view)
{
    if (!view)
        view = fp_tv_forms;
    CTreeNode* root = view ? view->root.Get() : nullptr;
    if (!control || !root)
        return nullptr;
    if (view == fp_tv_forms.Get())
    {
        // The record of where the node was made, tested against the tree, before the walk.
        const auto found = m_ControlNodes.find(control);
        // An entry is trusted just when its node still shows this control and still hangs below
        // the root. Any other falls through to the walk and, unlike in `FindControlNode`, is left
        // in the record.
        if (found != m_ControlNodes.end() && found->second && found->second->m_pControl == control &&
            found->second->HasParentWindow(root))
            return found->second;
    }
    return Get_ControlNode(control, root);
}

CControlInfoTreeNode* CUIEditorControl::Get_ControlNode(CControl* control, CTreeNode* below)
{
    if (!control || !below)
        return nullptr;
    for (CTreeNode& child : TChildsOf<CTreeNode>(*below))
    {
        if (auto* node = Cast<CControlInfoTreeNode>(&child); node && node->m_pControl == control)
            return node;
        if (CControlInfoTreeNode* deeper = Get_ControlNode(control, &child))
            return deeper;
    }
    return nullptr;
}

CForm* CUIEditorControl::GetParent_Form(CTreeNode* node)
{
    CForm* form = nullptr;
    // The climb does not stop at the first form node, so with one nested in another the outermost
    // decides.
    for (CBaseControl* up = node; up; up = up->parent)
    {
        if (auto* formNode = Cast<CFormInfoTreeNode>(up))
            form = formNode->m_pForm;
    }
    if (form)
        return form;
    // Rows on the selected page may have no form node above them; while that page is active they
    // belong to the current form.
    if (pg_selected && GetActivePage() == pg_selected.Get() && g_pFM)
        return g_pFM->GetCurrentForm();
    return nullptr;
}

// Mode 0 hides the form nodes, 1 shows them, and any other value flips each by itself: with A
// hidden and B shown, mode 2 shows A and hides B.
void CUIEditorControl::ShowHide_FormNodes(int mode)
{
    CTreeView* tree = fp_tv_forms;
    CTreeNode* root = tree ? tree->root.Get() : nullptr;
    if (!root)
        return;
    for (CFormInfoTreeNode& node : TChildsOf<CFormInfoTreeNode>(*root))
    {
        if (mode == 0)
            node.ChangeState(EControlState::Hidden);
        else if (mode == 1)
            node.ChangeState(EControlState::Hidden, false);
        else
            node.ChangeState(EControlState::Hidden, !node.state_flags.Has(EControlState::Hidden));
    }
}

// Refreshes the sections below the form's existing node. The node itself and its property group
// stay, and a form without a node is passed over.
void CUIEditorControl::ReBild_FormInfo(CForm* form)
{
    if (CFormInfoTreeNode* node = Get_FormNode(form))
        AddControls(node, form);
}

void CUIEditorControl::Handle_ControlCreated(CControl* control)
{
    // Companion controls get no row of their own.
    if (control && !control->m_bCompanion)
        CreationUI_ControlCheck(control, nullptr);
}

void CUIEditorControl::Handle_ControlDestroy(CControl* control)
{
    if (!control)
        return;
    // An editor that shows the control, or writes to it with the others selected, closes without writing.
    const CTreeNode* edited = m_pEditorsCashe->m_pEditedNode;
    // True for the edited row itself and for any row below the control's node. It reads through
    // `edited`, so the null test at the start of the condition below must stay in front.
    const auto shows = [edited](const CControlInfoTreeNode* node) {
        return node && (edited == node || edited->HasParentWindow(node));
    };
    const CSelRootTreeNode* root = SelRoot();
    if (edited && (shows(Get_ControlNode(control)) || shows(Get_ControlNode(control, cp_sel_tv_sel.Get())) ||
                   (root && root->m_SelectionList.Contains(control))))
        ModelChanging(EModelChange::Drop);
    // Comes after the editors are closed, because it destroys the rows they may stand on.
    DestructionUI_ControlCheck(control);
}

void CUIEditorControl::Handle_ControlsFormClear(CForm* form)
{
    // The list would rebuild the page later from controls that are gone.
    if (CSelRootTreeNode* root = SelRoot(); root && form)
        root->m_SelectionList.Clear();
    Handle_FormClear(form);
}

void CUIEditorControl::Handle_FromLoaded(CForm* form)
{
    Handle_FormClear(form);
}

void CUIEditorControl::Handle_FormClear(CForm* form)
{
    if (!form)
        return;
    const TControlWatch self(this);
    // The editors close before the sections are emptied, as the edited row may be among those
    // removed. Dropping the edit also keeps it from being written into the cleared form.
    ModelChanging(EModelChange::Drop);
    if (self.Lost())
        return;
    ReBild_FormInfo(form);
    if (self.Lost())
        return;
    // The selected page follows the current form, so clearing another form leaves the selection as
    // it is.
    if (g_pFM && g_pFM->GetCurrentForm() == form)
    {
        TPointerList<CControl> none;
        Select_Controls(&none);
    }
}

// Empties the selection and deselects in its tree, but leaves the Forms tree as it is, unlike
// `Handle_FormClear`.
void CUIEditorControl::Handle_FromClearControls(CForm*)
{
    ModelChanging(EModelChange::Drop);
    if (CSelRootTreeNode* root = SelRoot())
    {
        root->m_SelectionList.Clear();
        if (CTreeView* selected = cp_sel_tv_sel)
            selected->SelectNode(nullptr, false);
    }
}

void CUIEditorControl::Handle_FormAdded(CForm* form)
{
    // The form may already have its node, for instance from `ReBildFormsList`; a second one would
    // also add a second item to the combo.
    if (form && !Get_FormNode(form))
        AddFormNode(*form);
}

void CUIEditorControl::Handle_FormRemoving(CForm* form)
{
    if (!form)
        return;
    const TControlWatch self(this);
    ModelChanging(EModelChange::Drop);
    if (self.Lost())
        return;
    // Destroying the form node alone would leave the controls in the record, in the selection tree
    // and in the selection list, so each is taken out by itself first.
    for (CControl* control : form->m_Controls)
    {
        if (control)
            DestructionUI_ControlCheck(control);
    }
    if (CFormInfoTreeNode* node = Get_FormNode(form))
    {
        // Cleared before the node is destroyed, so that a search by form made in the meantime no
        // longer finds this node.
        node->m_pForm = nullptr;
        Destroy(node);
    }
    // The item is found by the form's name, so the form must still be readable at this point.
    Destroy(ComboItemOf(fp_cb_select_form, *form));
}

void CUIEditorControl::Activated_FormHandler(CForm* form)
{
    const TControlWatch self(this);
    if (CAdvEdit* editor = se_ae)
        editor->text.text = "";
    if (CComboBox* combo = fp_cb_select_form)
        combo->text.text = form ? form->GetName() : "NULL";
    if (!form)
        return;
    inspector::BackUpUnlessTesting(form);
    CFormInfoTreeNode* node = Get_FormNode(form);
    if (!node)
        return;
    // Hides every form node, the active one included; the line after brings that one back. The
    // reverse order would leave it hidden.
    if (CCheckBox* hide = m_pHideInactiveFormsBox; hide && hide->check_box_state == TCheckBoxState::Checked)
        ShowHide_FormNodes(0);
    node->ChangeState(EControlState::Hidden, false);
    if (CTreeView* tree = fp_tv_forms)
        tree->SelectNode(node, true);
    if (self.Lost())
        return;
    TPointerList<CControl> none;
    // The controls selected in the former form do not carry over: the newly active form starts
    // with an empty selection.
    Select_Controls(&none);
}

void CUIEditorControl::OnFormSelected(CBaseControl*)
{
    CComboBox* combo = fp_cb_select_form;
    if (!combo || !g_pFM)
        return;
    // Copied because activating a form can come back through `Activated_FormHandler`, which
    // rewrites this very text.
    const XStr name = combo->text.text;
    g_pFM->Activate(name.c_str());
    SelectCurrentFormNode();
}

void CUIEditorControl::OnCbSelectItem(CBaseControl* sender)
{
    CComboBox* combo = fp_cb_select_form;
    auto* item = Cast<CComboBoxPopUpWindowItem>(sender);
    // Acts just on items of the form combo's own popup, so items of other combos that reach this
    // handler are ignored.
    if (combo && item && combo->popup && item->parent == combo->popup.Get())
        HandleSelectForm(item);
}

void CUIEditorControl::HandleSelectForm(CComboBoxPopUpWindowItem* item)
{
    if (!item || !g_pFM)
        return;
    const XStr name = item->caption.text;
    g_pFM->Activate(name.c_str());
    SelectCurrentFormNode();
}

void CUIEditorControl::SelectCurrentFormNode()
{
    CTreeView* tree = fp_tv_forms;
    // Asks the manager again instead of using the name chosen, so the node selected is that of the
    // form that is really current.
    CForm* current = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
    if (tree && current)
        tree->SelectNode(Get_FormNode(current), true);
}

void CUIEditorControl::OnNodeExpandCollapse(CBaseControl* node)
{
    CVisualEditorsCashe& cashe = *m_pEditorsCashe;
    CTreeNode* edited = cashe.m_pEditedNode;
    // Folding a node that the edited row does not lie below leaves the editor open.
    if (!node || !edited || !edited->HasParentWindow(node))
        return;
    // Backed up before the edit is written, so that the state without it is kept too;
    // `HideEditorControls` writes the edit and backs the form up again.
    inspector::BackUpUnlessTesting(cashe.m_pEditedForm);
    // The row goes out of sight with the node folded above it, and its editor with it. Hiding the row itself would
    // keep it hidden once the node opens again, and leave the editor over nothing.
    HideEditorControls();
}
