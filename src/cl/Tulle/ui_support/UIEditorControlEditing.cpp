// The inspector panel's value editors over its trees' rows: which editor a row opens, where, how a shared property is
// written into every selected control, and how the editors close.

#include "cl/Tulle/ui_support/UIEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Edit.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"
#include "cl/Tulle/ui_support/FontUIPropEditorControl.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/MSPropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/Tulle/ui_support/SelectControlNameEditorControl.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/Property.h"

namespace
{

/// The form at the form manager's current index; null for none.
CForm* CurrentForm()
{
    return g_pFM ? g_pFM->GetCurrentForm() : nullptr;
}

/// Whether the form manager still holds the form: a recorded form may have gone since.
bool IsLiveForm(const CForm* form)
{
    // Compares addresses and never reads through the recorded pointer, so a form that has already
    // been destroyed can be asked about. The walk ends at the first null that `GetForm` gives.
    if (!g_pFM || !form)
        return false;
    for (int index = 0; CForm* listed = g_pFM->GetForm(index); ++index)
    {
        if (listed == form)
            return true;
    }
    return false;
}

/// The key of a property row's editor: its type column when it has one, else its property's type name.
const char* PropertyKey(const CPropertyInfoTreeNode& node)
{
    // Two columns or more mean that column 0 is the type: a row with "XString" and a value opens
    // the editor kept under "XString". With fewer, the property decides, and a row without a
    // property gives null.
    if (node.m_ColumnTexts.Count() >= 2)
        return node.m_ColumnTexts.GetItem(0)->c_str();
    return node.m_pProperty ? CProperty::GetTypeName(node.m_pProperty->GetType()) : nullptr;
}

/// The first selection root among the node and its parents.
CSelRootTreeNode* SelRootAbove(CTreeNode* node)
{
    for (CBaseControl* up = node; up; up = up->parent)
    {
        if (auto* root = Cast<CSelRootTreeNode>(up))
            return root;
    }
    return nullptr;
}

/// The multiple-selection row among the node and its parents, up to the tree; null when none.
CMSPropertyInfoTreeNode* MSRowAbove(CTreeNode* node, const CBaseControl* tree)
{
    // The tree itself ends the climb, so a row of this kind that stood around the tree would not
    // count.
    for (CBaseControl* up = node; up && up != tree; up = up->parent)
    {
        if (auto* row = Cast<CMSPropertyInfoTreeNode>(up))
            return row;
    }
    return nullptr;
}

/// Selects the whole text of the line edit that has the keys inside the editor, so that what is typed takes the place
/// of the value shown.
void SelectFocusedText(CBaseControl& editor)
{
    CDeskTop* deskTop = editor.GetDeskTop(true);
    if (!deskTop)
        deskTop = g_pDeskTop;
    auto* edit = deskTop ? Cast<CEdit>(deskTop->active_control.Get()) : nullptr;
    // The focus may be outside the editor, or on something other than a line edit. Then no text is
    // selected, and an edit elsewhere keeps its own selection.
    if (edit && edit->HasParentWindow(&editor))
        edit->SelectAll();
}

CBaseControl* ClientOf(CTreeView& tree)
{
    CBaseControl* client = tree.client_ctrl.Get();
    return client ? client : &tree;
}

} // namespace

// Opens the editor for a row of a single property. The row is recorded as edited last, after the
// editor has survived being filled and focused; an early return leaves the former record in place.
void CUIEditorControl::HandlePropSelection(CPropertyInfoTreeNode* node, CTreeView* tree)
{
    if (!node || !tree || !node->m_pProperty)
        return;
    _pec = m_pEditorsCashe->GetPropEditorControl(PropertyKey(*node));
    CUnknownUIPropEditorControl* editor = _pec;
    if (!editor)
        return;
    if (auto* fonts = Cast<CFontUIPropEditorControl>(editor))
        fonts->m_pForm = GetParent_Form(node);
    // Filling the editor or giving it the focus may destroy it, so the watch is tested after each
    // of these steps, before the editor is touched again.
    const TControlWatch watch(editor);
    editor->SetParent(ClientOf(*tree));
    // The property has to be in place before `ValueToEditor`, which shows the value through it.
    editor->m_pProperty = node->m_pProperty;
    editor->ValueToEditor();
    if (watch.Lost())
        return;
    editor->SetFocus(true);
    if (watch.Lost())
        return;
    SelectFocusedText(*editor);
    m_pEditorsCashe->m_pEditedNode = node;
    // Kept for closing: `HideEditorControls` falls back on this form when none can be found from
    // the row.
    m_pEditorsCashe->m_pEditedForm = CurrentForm();
}

// Opens one editor for a property that several selected controls share. At least two controls must
// be selected, and the first stands for them all: the property is looked up in it by the row's
// caption, and if it has none, no editor opens.
void CUIEditorControl::HandlePropMSelection(CMSPropertyInfoTreeNode* node, CTreeView* tree)
{
    if (!node || !tree)
        return;
    auto* root = Cast<CSelRootTreeNode>(node->parent);
    if (!root || root->m_SelectionList.Count() < 2)
        return;
    CControl* first = root->m_SelectionList.GetItem(0);
    const char* name = node->caption.text.c_str();
    CProperty* property = first ? first->m_Props.FindProperty(name, true) : nullptr;
    if (!property)
        return;
    _pec = m_pEditorsCashe->GetPropEditorControl(PropertyKey(*node));
    CUnknownUIPropEditorControl* editor = _pec;
    if (!editor)
        return;
    if (auto* fonts = Cast<CFontUIPropEditorControl>(editor))
        fonts->m_pForm = GetParent_Form(node);
    const TControlWatch watch(editor);
    editor->SetParent(ClientOf(*tree));
    editor->SetFocus(true);
    if (watch.Lost())
        return;

    TSmartStr<255> common;
    GetMSPropertyValue(name, &root->m_SelectionList, common);
    // A text that starts with `MSStatusMark` is a status and not a value, so the editor opens
    // empty instead of offering it for editing.
    if (common.c_str()[0] == MSStatusMark)
    {
        editor->caption.text.Clear();
        editor->Clear();
    }
    else
    {
        editor->m_pProperty = property;
        editor->ValueToEditor();
        if (watch.Lost())
            return;
        // The first control's property is lent just to show the value. If it stayed set, closing
        // through `HideEditorControls` would write to that one control; `HandleEditorToValue` does
        // the writing to the whole selection.
        editor->m_pProperty = nullptr;
    }
    SelectFocusedText(*editor);
    m_pEditorsCashe->m_pEditedNode = node;
    m_pEditorsCashe->m_pEditedForm = CurrentForm();
}

void CUIEditorControl::HandleVarSelection(CDefaultVarTreeNode* node, CTreeView* tree)
{
    if (!node || node->m_ColumnTexts.IsEmpty())
        return;
    const XStr& key = *node->m_ColumnTexts.GetItem(0);
    // An empty type text skips the lookup and leaves `_ec` as it stood, so an editor already held
    // there serves this row too.
    if (!key.IsEmpty())
        _ec = m_pEditorsCashe->GetEditorControl(key.c_str());
    CUncknownVarEditorControl* editor = _ec;
    if (!editor)
        return;
    if (auto* names = Cast<CSelectControlNameEditorControl>(editor))
        names->m_pForm = GetParent_Form(node);
    // The row learns its variable type even when no tree is given: such a call settles the type
    // and stops before an editor is placed.
    node->m_pVarType = const_cast<CBaseVariableType*>(editor->m_pBaseTypeInfo);
    if (!editor->m_pBaseTypeInfo || !tree)
        return;
    const TControlWatch watch(editor);
    editor->SetParent(ClientOf(*tree));
    editor->SetVarPtr(node->m_pValue);
    editor->ValueToEditor();
    if (watch.Lost())
        return;
    editor->SetFocus(true);
    if (watch.Lost())
        return;
    SelectFocusedText(*editor);
    m_pEditorsCashe->m_pEditedNode = node;
    m_pEditorsCashe->m_pEditedForm = CurrentForm();
}

// Closes the open editors and writes their values. Use `DropEditorControls` instead when the data
// behind them is going away.
void CUIEditorControl::HideEditorControls()
{
    const TControlWatch self(this);
    CVisualEditorsCashe& cashe = *m_pEditorsCashe;
    // The edit belongs to the node's own form, which must be backed up once the edit is in.
    CForm* edited = cashe.m_pEditedNode ? GetParent_Form(cashe.m_pEditedNode) : cashe.m_pEditedForm;
    if (!edited)
        edited = cashe.m_pEditedForm;

    if (CUnknownUIPropEditorControl* editor = _pec)
    {
        // Cleared before the hide and the write, so that a nested call set off by either finds no
        // editor here and does not write the value a second time.
        _pec = nullptr;
        const TControlWatch watch(editor);
        cashe.Hide(editor);
        editor->EditorToValue();
        if (self.Lost())
            return;
        // The write may have destroyed the editor, so the property is taken from it only while it
        // still exists.
        if (!watch.Lost())
            editor->m_pProperty = nullptr;
    }
    if (CUncknownVarEditorControl* editor = _ec)
    {
        _ec = nullptr;
        const TControlWatch watch(editor);
        cashe.Hide(editor);
        editor->EditorToValue();
        if (self.Lost())
            return;
        if (!watch.Lost())
        {
            editor->SetVarPtr(nullptr);
            editor->SetClassDesc(nullptr);
        }
    }
    // The writes may have removed the form as well, so it is looked up among the manager's forms
    // before it is backed up.
    if (IsLiveForm(edited))
        inspector::BackUpUnlessTesting(edited);
}

// Closes the editors without writing. The pointers to the data are cleared before `Hide`, so
// whatever hiding sets off finds nothing to write to.
void CUIEditorControl::DropEditorControls()
{
    CVisualEditorsCashe& cashe = *m_pEditorsCashe;
    if (CUnknownUIPropEditorControl* editor = _pec)
    {
        _pec = nullptr;
        editor->m_pProperty = nullptr;
        cashe.Hide(editor);
    }
    if (CUncknownVarEditorControl* editor = _ec)
    {
        _ec = nullptr;
        editor->SetVarPtr(nullptr);
        editor->SetClassDesc(nullptr);
        cashe.Hide(editor);
    }
    cashe.m_pEditedNode = nullptr;
    cashe.m_pEditedForm = nullptr;
}

void CUIEditorControl::HandleEditorToValue(CBaseControl* sender)
{
    if (!sender)
        return;
    CTreeNode* edited = m_pEditorsCashe->m_pEditedNode;
    // A variable right below a transition row may change how long the transitions run, so the
    // longest test time is worked out again.
    if (Cast<CDefaultVarTreeNode>(edited) && Cast<CUncknownVarEditorControl>(sender) &&
        Cast<CTransitionInfoTreeNode>(edited->parent))
        UpdateTransitionsTestMaxTime();

    CTreeView* selTree = cp_sel_tv_sel;
    // Past this point the edited row must be, or stand below, a multiple-selection row of the
    // selection tree. Other rows need no spreading and stop here.
    if (!edited || !selTree || !MSRowAbove(edited, selTree))
        return;
    if (!sender->HasParentWindow(selTree) || !sender->parent)
        return;
    // The sender may be a part placed right inside the editor or the editor itself, so the parent
    // is tried first.
    auto* editor = Cast<CUnknownUIPropEditorControl>(sender->parent);
    if (!editor)
        editor = Cast<CUnknownUIPropEditorControl>(sender);
    CSelRootTreeNode* root = editor ? SelRootAbove(edited) : nullptr;
    if (!root)
        return;
    // Copied first: the writes tell the menus, whose notices may rebuild the page.
    const XStr name = edited->caption.text;
    TPointerList<CControl> controls;
    controls.Assign(root->m_SelectionList);
    const TControlWatch watch(editor);
    // Points the one editor at the same property of each control in turn and has it write its
    // value there. With three controls selected and the second lacking the property, the first and
    // third are written.
    for (CControl* control : controls)
    {
        CProperty* property = control ? control->m_Props.FindProperty(name.c_str(), true) : nullptr;
        if (!property)
            continue;
        editor->m_pProperty = property;
        editor->EditorToValue();
        if (watch.Lost())
            return;
    }
    editor->m_pProperty = nullptr;
}

void CUIEditorControl::OnVECEditorToData(CBaseControl* sender)
{
    // The write may take the panel down with it, so the panel is tested before the desktop is
    // asked to refresh its selection info.
    const TControlWatch self(this);
    HandleEditorToValue(sender);
    if (self.Lost())
        return;
    if (CSkarnDeskTop* deskTop = GetSkarnDeskTop())
        deskTop->UpdateUIControlsSelectionInfo();
}

void CUIEditorControl::OnVECDataToEditor(CBaseControl*) {}

// Shows the values again in whichever editors are open after controls were moved or resized. The
// list is not read, since the editors already know their data.
void CUIEditorControl::SizeMove_ControlHandler(TPointerList<CControl>*)
{
    const TControlWatch self(this);
    if (CUnknownUIPropEditorControl* editor = _pec)
        editor->ValueToEditor();
    if (self.Lost())
        return;
    if (CUncknownVarEditorControl* editor = _ec)
        editor->ValueToEditor();
}

void CUIEditorControl::HandleWriteDestiantionChange()
{
    m_pEditorsCashe->WriteDestinationChanged(this);
}
