// The inspector's Selected page, which shows the controls that design mode selects on the game's current form: one
// control's properties, or those that several share; what selecting a row of either tree opens; and the desk top's
// hooks for the pointer over the game form.

#include "cl/Tulle/ui_support/UIEditorControl.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/GUIShared/Strings.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"
#include "cl/Tulle/ui_support/MSPropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "shared/system/Format.h"

#include <string_view>

namespace
{

/// What a common property is known by while the candidates narrow: its name, the mark, its type's name.
constexpr char CandidateMark = '\x01';

// An empty string stands in for null, because callers format the result with %s or build a string
// view from it, and neither may be given null.
const char* TypeNameOf(const CControl& control)
{
    const char* type = control.GetTypeName();
    return type ? type : "";
}

const char* TypeNameOf(const CProperty& property)
{
    const char* type = CProperty::GetTypeName(property.GetType());
    return type ? type : "";
}

void SetStatus(CStatusBar* bar, const char* text)
{
    if (bar)
        bar->text.text = text;
}

/// The first child of the class whose caption is the text exactly; null when none is.
template <class T>
T* ChildCaptioned(const CBaseControl& parent, std::string_view caption)
{
    for (T& child : TChildsOf<T>(parent))
    {
        if (child.caption.text.View() == caption)
            return &child;
    }
    return nullptr;
}

} // namespace

// Rebuilds the page in a fixed order: remember the selected property row, close the editors,
// remove the old rows, add the new ones, then select the remembered property again. A null list
// counts as an empty one.
void CUIEditorControl::Select_Controls(TPointerList<CControl>* controls)
{
    const TControlWatch self(this);
    CTreeView* tree = cp_sel_tv_sel;
    // Must run before the rows are removed. When no property row is selected, the earlier name is
    // kept, so it outlasts an empty selection in between.
    if (CTreeNode* selected = tree ? tree->m_pSelectedNode.Get() : nullptr; Cast<CPropertyInfoTreeNode>(selected))
        m_RememberedProperty = selected->caption.text;
    HideEditorControls();
    if (self.Lost())
        return;
    CSelRootTreeNode* root = SelRoot();
    if (root)
    {
        // Both kinds go, since the previous selection may have left either one control's node or
        // the common properties of several.
        root->RemoveChilds(CControlInfoTreeNode::ClassName);
        root->RemoveChilds(CMSPropertyInfoTreeNode::ClassName);
    }

    // Taken once, up front: the caller may pass the root's own list, which is emptied further
    // down.
    const int count = controls ? controls->Count() : 0;
    if (count == 1)
    {
        CControl* control = (*controls)[0];
        SetStatus(status_bar, Va("Selected '%.200s' '%.200s'", control ? TypeNameOf(*control) : "",
                                 control ? control->GetName() : ""));
        Select_Control(control, nullptr, true);
    }
    else if (count == 0)
    {
        SetStatus(status_bar, "No Selection");
        if (root)
            root->caption.text = "no selection";
    }
    else
    {
        BildMultySelect(controls);
        SetStatus(status_bar, Va("Selected %d Items", count));
    }
    if (self.Lost())
        return;

    // A single or an empty selection empties the root's list, which would otherwise rebuild the page later from
    // controls that may be gone by then.
    root = SelRoot();
    if (root && count < 2)
        root->m_SelectionList.Clear();

    CTreeNode* first = root ? FirstChildOf<CTreeNode>(*root) : nullptr;
    if (m_RememberedProperty.IsEmpty() || !first || !tree)
        return;
    const std::string_view remembered = m_RememberedProperty.View();
    CPropertyInfoTreeNode* again = nullptr;
    if (auto* single = Cast<CControlInfoTreeNode>(first))
    {
        // Select_Control adds the node without property rows, so it is expanded before its
        // children are searched. Expanding may destroy the node, hence the watch.
        const TControlWatch watch(single);
        if (!single->IsExpanded())
            single->Expand();
        if (watch.Lost())
            return;
        again = ChildCaptioned<CPropertyInfoTreeNode>(*single, remembered);
    }
    else
        again = ChildCaptioned<CPropertyInfoTreeNode>(*root, remembered);
    // With no row of that name, nothing is selected and the name stays remembered for the next
    // selection.
    if (again)
        tree->SelectNode(again, true);
}

// Adds one node for the control under the root. A null form means the game's current one; with
// clear false, the control nodes already there stay beside the new one.
void CUIEditorControl::Select_Control(CControl* control, CForm* form, bool clear)
{
    if (!control || !pg_selected)
        return;
    if (!form)
        form = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
    if (!form)
        return;
    const TControlWatch self(this);
    if (CCheckBox* autoPage = m_pAutoSetPageBox; autoPage && autoPage->check_box_state == TCheckBoxState::Checked)
        SetActivePage(pg_selected.Get());
    // Switching the page may destroy the panel, so the root is looked up after it and not before.
    CSelRootTreeNode* root = self.Lost() ? nullptr : SelRoot();
    if (!root)
        return;
    if (clear)
        root->RemoveChilds(CControlInfoTreeNode::ClassName);
    root->caption.text = "Selected";
    auto* node = CreateChild<CControlInfoTreeNode>(root);
    if (!node)
        return;
    node->m_ColumnTexts.SetItem(0, "XString");
    node->m_ColumnTexts.SetItem(1, "");
    // Points into the control itself, so it is valid just as long as the control lives.
    node->m_pGroup = &control->m_Props;
    node->m_pControl = control;
    node->m_pForm = form;
    node->caption.text = TypeNameOf(*control);
    if (CImageButton* select = node->m_pSelectButton)
        select->SetVisible(false);
}

// Lists the properties that all the controls share by name and type. It starts from those of the
// first control and strikes out what another lacks. If the first has Width of int and Text of
// XString, and the second Width of float and Text of XString, Text alone remains.
void CUIEditorControl::BildMultySelect(TPointerList<CControl>* controls)
{
    CSelRootTreeNode* root = SelRoot();
    if (root)
        root->caption.text = "Multyselection";
    if (!controls || controls->Count() < 2 || !(*controls)[0])
        return;

    CStrings candidates;
    for (const auto& property : (*controls)[0]->m_Props)
    {
        XStr candidate = property->GetName();
        candidate.Add(CandidateMark);
        candidate.Add(TypeNameOf(*property));
        candidates.Add(candidate.c_str());
    }
    for (int index = 1; index < controls->Count(); ++index)
    {
        const CControl* control = (*controls)[index];
        // Runs from the end, so that a deletion doesn't shift the entries still to be visited.
        for (int at = candidates.Count() - 1; at >= 0; --at)
        {
            const std::string_view candidate = candidates[at]->View();
            const size_t mark = candidate.find(CandidateMark);
            const XStr name(candidate.substr(0, mark));
            const std::string_view type = mark == std::string_view::npos ? "" : candidate.substr(mark + 1);
            // A null control has no properties, so a null entry after the first strikes out every
            // candidate.
            const CProperty* property = control ? control->m_Props.FindProperty(name.c_str(), true) : nullptr;
            if (!property || type != TypeNameOf(*property))
                candidates.DeleteItem(at);
        }
    }
    if (!root)
        return;
    // The root keeps the controls for later rebuilds; the test avoids assigning the list to itself
    // when a rebuild passes it in.
    if (controls != &root->m_SelectionList)
        root->m_SelectionList.Assign(*controls);

    for (const XStr* candidate : candidates)
    {
        const std::string_view text = candidate->View();
        const size_t mark = text.find(CandidateMark);
        auto* node = CreateChild<CMSPropertyInfoTreeNode>(root);
        if (!node)
            continue;
        node->caption.text = XStr(text.substr(0, mark));
        node->m_ColumnTexts.SetItem(0, XStr(text.substr(mark + 1)).c_str());
        // The controls may hold different values, so the value column shows a placeholder.
        node->m_ColumnTexts.SetItem(1, "?");
    }
    m_pEditorsCashe->m_pEditedForm = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
}

// Passes through Select_Controls, so the editors, status bar and root caption are updated as for
// any other selection.
void CUIEditorControl::DeSelectAll()
{
    TPointerList<CControl> none;
    Select_Controls(&none);
}

void CUIEditorControl::OnNodeSelect(CBaseControl* node)
{
    if (!node)
        return;
    const TControlWatch self(this);
    const TControlWatch watch(node);
    NodeSelected(node);
    // Opening an editor can destroy the panel or the node. The transitions are still updated when
    // just the node is gone, and then get null.
    if (!self.Lost())
        UpdateSelectedTransitions(watch.Lost() ? nullptr : node, EV_THIS_CONTROL_SELECT_ITEM);
}

void CUIEditorControl::OnNodeDeSelect(CBaseControl* node)
{
    const TControlWatch self(this);
    const TControlWatch watch(node);
    HideEditorControls();
    if (!self.Lost())
        UpdateSelectedTransitions(watch.Lost() ? nullptr : node, EV_THIS_CONTROL_DESELECT_ITEM);
}

// Closes the previous edit, then opens what suits the row: a property, a variable, or the name of
// a control or transition. A node in neither tree opens nothing.
void CUIEditorControl::NodeSelected(CBaseControl* node)
{
    if (!node)
        return;
    const TControlWatch self(this);
    const TControlWatch watch(node);
    HideEditorControls();
    if (self.Lost() || watch.Lost())
        return;
    CTreeView* tree = nullptr;
    if (CTreeView* forms = fp_tv_forms; forms && node->HasParentWindow(forms))
        tree = forms;
    else if (CTreeView* selected = cp_sel_tv_sel; selected && node->HasParentWindow(selected))
        tree = selected;
    if (!tree)
        return;

    // Asked before the plain property row, because Select_Controls looks up common rows as
    // CPropertyInfoTreeNode too and the first match returns.
    if (auto* common = Cast<CMSPropertyInfoTreeNode>(node))
        return HandlePropMSelection(common, tree);
    if (auto* property = Cast<CPropertyInfoTreeNode>(node))
        return HandlePropSelection(property, tree);
    if (auto* variable = Cast<CDefaultVarTreeNode>(node))
        return HandleVarSelection(variable, tree);

    void* name = nullptr;
    if (auto* controlNode = Cast<CControlInfoTreeNode>(node); controlNode && controlNode->m_pControl)
        name = &controlNode->m_pControl->m_Name;
    else if (auto* transitionNode = Cast<CTransitionInfoTreeNode>(node);
             transitionNode && transitionNode->m_pTransition)
        name = &transitionNode->m_pTransition->m_Name;
    if (!name)
        return;
    CUncknownVarEditorControl* editor = m_pEditorsCashe->GetEditorControl("XString");
    if (!editor || !tree->client_ctrl)
        return;
    _ec = editor;
    // Recorded as the edit of the node, so that the editor closes, unwritten, when the name's owner goes.
    m_pEditorsCashe->m_pEditedNode = Cast<CTreeNode>(node);
    m_pEditorsCashe->m_pEditedForm = GetParent_Form(Cast<CTreeNode>(node));
    editor->SetParent(tree->client_ctrl);
    // The editor works on the name through its address, so the pointer must be set before
    // ValueToEditor reads the value.
    editor->SetVarPtr(name);
    editor->ValueToEditor();
}

void CUIEditorControl::NodeDeSelected(CBaseControl*)
{
    HideEditorControls();
}

CControl* CUIEditorControl::Find_ControlAt(const TPoint2D& point, uint32_t flags)
{
    CForm* form = g_pFM ? g_pFM->GetCurrentForm() : nullptr;
    if (!form)
        return nullptr;
    // A copy, because CorrectCoords changes its argument in place.
    TPoint2D inForm = point;
    CFormManager::CorrectCoords(inForm);
    return form->FindControlAt(inForm, TFlags<EControlSearch>::FromBits(flags));
}

void CUIEditorControl::MouseMoveHook(const TPoint2D& point, uint32_t)
{
    CStatusBar* bar = status_bar;
    if (!bar || !cl_show_vkl_ui || cl_show_vkl_ui->GetInt() == 0)
        return;
    // Goes on just when the desk top itself is found at the point; over another window the status
    // bar keeps its text.
    if (g_pDeskTop && g_pDeskTop->FindWindowAt(point, EFindWindow::DrawnOnly) != g_pDeskTop)
        return;
    const CControl* control = Find_ControlAt(point, 0);
    const char* what = control ? Va("control [%.200s]", control->GetName()) : "[no control]";
    // Shows the point as passed in, not the form's coordinates: 320, 200 over a control named ok
    // gives "320x200 - control [ok]".
    bar->text.text = Va("%dx%d - %s", point.x, point.y, what);
}
