/*
 * Shows the events of one object as checkable rows and lets one shared editor change the handler
 * of the selected row. Choosing an object fills the rows from the stored bindings, selecting a row
 * loads its handler into the editor, and deselecting it writes the text back. Unchecking a row
 * removes its binding, while checking only proposes a name. The frame step keeps the editor over
 * the selected row. Tree parts and the edited object are held weakly and tested before use, as
 * they may go during calls.
 */
#include "Tulle/GUIEditor/EventsTreeView.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Forms/InspectorKit.h"
#include "Tulle/GUIEditor/ClassEvents.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/CellEditor.h"
#include "Tulle/VisualDataEditors/ComboBoxVarEditorControl.h"

namespace
{

constexpr int NewColumnWidth = 80;
constexpr int EventColumnWidth = 140;

/// The event that a row stands for: its caption, the handler name of the event in the object's class.
const XStr& EventOf(const CTreeNode& row)
{
    // The caption is also the key into the bindings, so a row whose caption is changed no longer
    // finds its own.
    return row.caption.text;
}

bool IsChecked(const CTreeNode& row)
{
    return row.check_state == TCheckBoxState::Checked;
}

/// The text of the row's "Handler Name" cell, made when the row has none.
void ShowHandler(CTreeNode& row, const XStr& handler)
{
    row.m_ColumnTexts.SetItem(0, handler.c_str());
}

} // namespace

void CEventsTreeView::Register()
{
    RegisterClass<CEventsTreeView>(Palette::None, ClassFlag::Control);
}

CEventsTreeView::CEventsTreeView() = default;

CEventsTreeView::~CEventsTreeView()
{
    m_EventsInfo.Clear();
}

int CEventsTreeView::InitInstance()
{
    const int result = CTreeView::InitInstance();
    CTreeNode* top = root;
    if (top)
        top->tree_node_flags.Set(ETreeNodeFlag::DontClipIfNoItems);
    if (CHeader* columns = header)
    {
        m_pEventColumn = columns->AddItem("Event Name", NewColumnWidth);
        m_pHandlerColumn = columns->AddItem("Handler Name", NewColumnWidth);
        // Both columns start 80 wide; this one is then set to 140 with its height kept, and the
        // other is aligned to the client area.
        if (CHeaderItem* events = m_pEventColumn)
            events->SetWindowSize({EventColumnWidth, events->size.y});
        if (CHeaderItem* handlers = m_pHandlerColumn)
            handlers->SetWindowAlign(TAlign::Client);
    }
    if (CScrolledControl* client = client_ctrl)
    {
        m_pEditor = CreateChild<CComboBoxVarEditorControl>(client);
        if (CComboBoxVarEditorControl* editor = m_pEditor)
        {
            editor->draw_flags.Clear(EControlDraw::Border);
            if (CComboBox* combo = editor->m_pComboBox)
                combo->draw_flags.Clear(EControlDraw::Border);
        }
    }
    if (CTreeNodeDrawObject* row = top ? top->GetDrawObject() : nullptr)
    {
        row->ChangeState(EControlState::Hidden);
        row->ChildExtentChanged();
    }
    return result;
}

THandlerResult CEventsTreeView::AnyObjectOnDestroying(CBaseEvent* event)
{
    CTreeView::AnyObjectOnDestroying(event);
    if (CBaseControl* control = SenderControl(event))
        ObjectDestroying(control);
    return THandlerResult::Handled;
}

void CEventsTreeView::Think()
{
    CTreeView::Think();
    // The editor is a part: it is gone with a tree that went meanwhile.
    CComboBoxVarEditorControl* editor = m_pEditor;
    if (!editor)
        return;
    CTreeNode* row = GetSelectedNode();
    // The hidden state is settled before placing, which is done only for an editor that is not
    // hidden in a tree that is shown.
    editor->ChangeState(EControlState::Hidden, !row || !ShowsEditor(*row));
    editor->ChildExtentChanged();
    if (row && !editor->state_flags.Has(EControlState::Hidden) && !state_flags.Has(NotShown))
        PlaceEditor(*editor, *row);
}

void CEventsTreeView::ThisControlSelectItem(CTreeNode* node)
{
    const TControlWatch self(this);
    CTreeView::ThisControlSelectItem(node);
    CObjWithProps* object = m_pEditedObject;
    CComboBoxVarEditorControl* editor = m_pEditor;
    if (self.Lost() || !object || !node || !editor)
        return;
    if (node == root)
        editor->GetStringValue() = object->GetObjectIDs();
    else
    {
        // Looked up without `create`: merely selecting a row must not bind its event.
        const TEventInfoStruct1* binding = m_EventsInfo.FindInfo(object, EventOf(*node).View(), false);
        editor->GetStringValue() = binding ? binding->m_sHandlerName : XStr();
    }
    editor->SetFocus(true);
}

void CEventsTreeView::ThisControlDeSelectItem(CTreeNode* node)
{
    const TControlWatch self(this);
    CTreeView::ThisControlDeSelectItem(node);
    const CComboBoxVarEditorControl* editor = m_pEditor;
    // An unchecked row has its editor hidden, so leaving it stores nothing; otherwise the leftover
    // text would become a binding. `StoreEditedData` takes the row from `GetSelectedNode`, not
    // from `node`, so it must run while the selection still stands.
    if (!self.Lost() && GetSelectedNode() && editor && !editor->state_flags.Has(NotShown))
        StoreEditedData();
}

void CEventsTreeView::NodeCheckStateChanged(CTreeNode* node)
{
    const TControlWatch self(this);
    const TControlWatch row(node);
    CTreeView::NodeCheckStateChanged(node);
    // The base call may have destroyed the tree or the row, so both are tested before anything of
    // theirs is read.
    if (self.Lost() || row.Lost() || !node || node == root)
        return;
    CObjWithProps* object = m_pEditedObject;
    if (IsChecked(*node))
    {
        if (CComboBoxVarEditorControl* editor = m_pEditor)
        {
            // An object named "Button1" and the event "OnMouseClick" give "Button1OnMouseClick".
            // This goes only into the editor; the binding is made once `StoreEditedData` runs.
            XStr proposed = object ? object->GetObjectIDs() : XStr();
            proposed.Add(EventOf(*node).View());
            editor->GetStringValue() = proposed;
        }
        return;
    }
    m_EventsInfo.RemoveBinding(object, EventOf(*node).View());
    // Writing the text would make a cell, so a row without one is left alone.
    if (node->m_ColumnTexts.Count() > 0)
        ShowHandler(*node, XStr());
}

void CEventsTreeView::SelectObjects(const CAdvList* selection)
{
    const TControlWatch self(this);
    // The selection is dropped while the old rows and the edited object still stand: storing the
    // editor's text needs the row for the event name and the object for the record.
    SelectNode(nullptr, true);
    if (self.Lost())
        return;
    ClearNodes();
    CObjWithProps* object = selection && selection->Count() == 1 ? LiveObjectAt(*selection, 0) : nullptr;
    if (!object)
    {
        ShowNothing(selection && selection->Count() > 1 ? "Multy Selection not supported" : "No Selection");
        return;
    }
    CTreeNode* top = root;
    if (!top)
        return;
    XStr className;
    object->GetClassNameA(className);
    top->caption.text = Va("Selected '%s'", className);
    AddEventRows(*object);
    // Set only after the rows are made, and as a weak reference, so it turns null by itself if the
    // object goes.
    m_pEditedObject = object;
    // The root is read again because the tree may have gone while the rows were added.
    if (CTreeNode* still = root)
        still->Expand();
}

void CEventsTreeView::ObjectDestroying(CBaseControl* control)
{
    if (!control)
        return;
    // Emptying the tree comes before removing the bindings: dropping the selection can store the
    // editor's text and so make a binding of this very control, which the removal below then takes
    // away too.
    if (control == m_pEditedObject)
        SelectObjects(nullptr);
    m_EventsInfo.RemoveObject(control);
}

void CEventsTreeView::ReBuild(const CAdvList& selection)
{
    CObjWithProps* object = LiveObjectAt(selection, 0);
    if (selection.IsEmpty() || !object)
        return;
    // Check marks and handler cells are read anew from the bindings as they now stand.
    ClearNodes();
    AddEventRows(*object);
}

void CEventsTreeView::StoreEditedData()
{
    CObjWithProps* object = m_pEditedObject;
    CTreeNode* row = GetSelectedNode();
    CComboBoxVarEditorControl* editor = m_pEditor;
    if (!object || !row || row == root || !editor)
        return;
    const XStr handler = editor->GetStringValue();
    if (!IsStorableHandlerName(handler.View()))
    {
        // A refused name leaves the bindings untouched, and the row goes back to them: it shows
        // its earlier handler, or becomes unchecked when it was only proposed.
        ShowBinding(*row, object);
        return;
    }
    // `create` is set because a newly checked row has no binding until now.
    TEventInfoStruct1* binding = m_EventsInfo.FindInfo(object, EventOf(*row).View(), true);
    if (!binding)
        return;
    binding->m_sHandlerName = handler;
    ShowHandler(*row, handler);
}

void CEventsTreeView::ShowNothing(const char* status)
{
    if (CTreeNode* top = root)
        top->caption.text = status;
    m_pEditedObject = nullptr;
}

void CEventsTreeView::AddEventRows(CObjWithProps& object)
{
    const CClassInfo* info = object.GetClassInfoA();
    if (!info)
        return;
    // Should the object go during the walk, `ShowBinding` gets null, finds no binding and leaves
    // the row unchecked.
    const TWeakRef<CObjWithProps> shown(&object);
    ForEachClassEvent(*info, [&](const TExternalEventHandlerRec& event) {
        // The root is a part: it is gone with a tree that went meanwhile.
        CTreeNode* top = root.Get();
        CTreeNode* row = top ? top->AddNode(event.m_pHandlerName) : nullptr;
        if (!row)
            return false;
        row->tree_node_flags.Set(ETreeNodeFlag::ShowCheck);
        ShowBinding(*row, shown);
        return true;
    });
}

void CEventsTreeView::ShowBinding(CTreeNode& row, CObjWithProps* object)
{
    const TEventInfoStruct1* binding = m_EventsInfo.FindInfo(object, EventOf(row).View(), false);
    // The binding's existence decides the check mark, not its text: one with an empty handler name
    // still shows as checked.
    row.check_state = binding ? TCheckBoxState::Checked : TCheckBoxState::Unchecked;
    if (binding)
        ShowHandler(row, binding->m_sHandlerName);
    else if (row.m_ColumnTexts.Count() > 0)
        ShowHandler(row, XStr());
}

bool CEventsTreeView::ShowsEditor(const CTreeNode& row) const
{
    // The root needs no check mark, as the editor shows the object's name there; `StoreEditedData`
    // ignores that row.
    return !row.state_flags.Has(NotShown) && (IsChecked(row) || &row == root);
}

void CEventsTreeView::PlaceEditor(CBaseControl& editor, CTreeNode& row)
{
    CHeaderItem* column = m_pHandlerColumn;
    if (!column)
        return;
    PlaceOverCell(editor, *this, row, *column);
    // For the root only the height is replaced, by that of a default row; the width stays as the
    // placing left it.
    if (&row == root)
        editor.SetWindowSize({editor.size.x, row.GetDefaultItemHeight()});
}
