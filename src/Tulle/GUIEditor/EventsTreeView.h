#pragma once

#include "Tulle/Controls/TreeView.h"
#include "Tulle/GUIEditor/EventsInfo.h"
#include "shared/templates/AdvList.h"

class CComboBoxVarEditorControl;
class CHeaderItem;

/// The events page of the form editor's inspector: for the one selected object a row for each event that its class
/// and their ancestors offer, with the handler bound to it. A checked row is bound; checking proposes the object's
/// name followed by the event's, unchecking drops the binding, and the handler of the selected checked row is edited
/// in a text editor over its "Handler Name" cell, which is stored when the row loses the selection. The tree holds the
/// bindings of the whole edited form, which the editor saves and loads with the form script.
class CEventsTreeView : public CTreeView
{
    REFLECTED_CLASS(CEventsTreeView, CTreeView);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CEventsTreeView;

    CEventsTreeView();
    /// The bindings go with the tree.
    ~CEventsTreeView() override;

    /// Then the two columns, the editor in the client, and the root's row hidden. The tree view's result.
    int InitInstance() override;
    /// Then forgets a control that is destroyed, with its bindings. `Handled`.
    THandlerResult AnyObjectOnDestroying(CBaseEvent* event) override;
    /// Then lays the editor over the selected row's "Handler Name" cell, or hides it.
    void Think() override;
    /// Then gives the editor the row's handler, or the object's name for the root, and the focus.
    void ThisControlSelectItem(CTreeNode* node) override;
    /// Then stores what the shown editor holds.
    void ThisControlDeSelectItem(CTreeNode* node) override;
    /// Then proposes a handler for a checked row, or drops the binding of an unchecked one.
    void NodeCheckStateChanged(CTreeNode* node) override;

    /// The events of the one object of the list; none for no list, an empty one, or several objects.
    void SelectObjects(const CAdvList* selection);
    /// Empties the tree when the control is the one shown, and drops the control's bindings.
    void ObjectDestroying(CBaseControl* control);
    /// The rows of the list's first object anew, the shown object and the status staying; nothing for an empty list.
    void ReBuild(const CAdvList& selection);
    /// The editor's text becomes the handler of the selected row's event: a binding is made when there is none. A
    /// name that holds a double quote or a line break is refused, since the form script could not be read back.
    void StoreEditedData();

    /// All the bindings of the edited form.
    [[nodiscard]] CEventsInfo& GetEventsInfo() { return m_EventsInfo; }
    [[nodiscard]] const CEventsInfo& GetEventsInfo() const { return m_EventsInfo; }
    [[nodiscard]] CObjWithProps* GetEditedObject() const { return m_pEditedObject.Get(); }
    [[nodiscard]] CComboBoxVarEditorControl* GetEditor() const { return m_pEditor.Get(); }

    TWeakRef<CHeaderItem> m_pEventColumn;
    TWeakRef<CHeaderItem> m_pHandlerColumn;

private:
    /// Forgets the shown object and shows the status in the root's caption.
    void ShowNothing(const char* status);
    /// A row for each event of the object's class and its ancestors, showing the object's binding of it.
    void AddEventRows(CObjWithProps& object);
    /// Checks the row and shows the handler when the object has a binding of the row's event; unchecks it else.
    void ShowBinding(CTreeNode& row, CObjWithProps* object);
    /// Whether the editor belongs over the row: a shown row that is checked, or the root.
    [[nodiscard]] bool ShowsEditor(const CTreeNode& row) const;
    /// Lays the editor over the row's "Handler Name" cell.
    void PlaceEditor(CBaseControl& editor, CTreeNode& row);

    CEventsInfo m_EventsInfo;
    TWeakRef<CComboBoxVarEditorControl> m_pEditor;
    TWeakRef<CObjWithProps> m_pEditedObject;
};
