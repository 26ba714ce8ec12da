/*
 * Builds the inspector window and keeps it in step with the form editor's selection, in both
 * directions. InitInstance creates the box, the pages and the trees once and keeps them as weak
 * references, which the later methods test for null before use. A selection comes in through
 * SelectionObjects, which copies it to m_ShownObjects and passes that list to the property and
 * event trees. A choice goes out through the box: its opening fills the items and maps each to a
 * control in m_ComboObjects, and picking one looks the control up there and has the editor select
 * it.
 */
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Forms/InspectorKit.h"
#include "Tulle/Forms/SystemMenu.h"
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/GUIEditor/GUIEditorMainForm.h"
#include "Tulle/GUIEditor/HerrarhyTreeView.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"

#include <algorithm>

namespace
{

constexpr int TopPanelHeight = 26;
constexpr TPoint2D ComboAt{2, 2};
/// How much narrower than the window the objects box stays.
constexpr int ComboMargin = 10;
constexpr int RowHeight = 18;
/// The system menu's items of this window carry no command of their own.
constexpr int NoCommand = -1;

/// The form editor on the desk top, made on its first use.
CGUIEditorMainForm* FormEditor()
{
    return g_pDeskTop ? Cast<CGUIEditorMainForm>(g_pDeskTop->m_Menu.gui_editor.Get()) : nullptr;
}

XStr SelectionCaption(const TPointerList<CObjWithProps>& shown)
{
    if (shown.IsEmpty())
        return "No Selection";
    if (shown.Count() > 1)
        return Va("Selected %d Objects", shown.Count());
    const CObjWithProps* object = shown[0];
    XStr className;
    object->GetClassNameA(className);
    return Va("Object '%s' of class '%s'", object->GetObjectIDs(), className);
}

} // namespace

void CGUIEditorObjectInspectorForm::Register()
{
    RegisterClass<CGUIEditorObjectInspectorForm>(Palette::None, ClassFlag::Control);
}

CGUIEditorObjectInspectorForm::CGUIEditorObjectInspectorForm()
{
    size = {300, 400};
    draw_flags.Clear(EControlDraw::DoFillAlpha);
    caption.text = "Object Inspector";
    close_action = TBaseFormCloseAction::Hide;
}

CGUIEditorObjectInspectorForm::~CGUIEditorObjectInspectorForm()
{
    m_ShownObjects.Clear();
}

// A non-zero result of the base is passed on, a page, tree or box that cannot be made gives -1,
// and 0 means success. The system menu is optional: without it m_pAlignItem stays null, which the
// menu handlers test for.
int CGUIEditorObjectInspectorForm::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    CBaseControl* panel = m_pTopPanel = PlaceChild<CBaseControl>(this, {.align = TAlign::Top});
    if (!panel)
        return -1;
    panel->draw_flags.Clear(EControlDraw::Header);
    panel->SetWindowSize({panel->size.x, TopPanelHeight});

    CComboBox* combo = m_pObjectsCB = CreateChild<CComboBox>(panel);
    if (!combo)
        return -1;
    combo->MoveByHand(ComboAt);
    combo->Bind<EV_OPEN_POP_UP, &Self::OnObjectsCBPopUp>(this, "OnObjectsCBPopUp");
    combo->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OnObjectsCBSelectObject>(this, "OnObjectsCBSelectObject");
    // Fills the box until its first opening with controls to list, when OnObjectsCBPopUp clears
    // it; it has no entry in m_ComboObjects.
    combo->AddItem("?dummy?");

    CPageControl* pages = m_pPages = PlaceChild<CPageControl>(this, {.align = TAlign::Client});
    if (!pages || !(m_pPropertysPage = pages->AddItem("Propertys", true)) ||
        !(m_pEventsPage = pages->AddItem("Events", true)) || !(m_pHerrarhyPage = pages->AddItem("Hierarhy", true)))
        return -1;
    pages->SetActivePage(m_pPropertysPage);

    CPropsTreeView* properties = m_pPropsTree = PlaceChild<CPropsTreeView>(m_pPropertysPage, {.align = TAlign::Client});
    if (!properties)
        return -1;
    if (CTreeNode* top = properties->root)
        top->tree_node_flags.Set(ETreeNodeFlag::DontClipIfNoItems);
    properties->forseh_item_height = RowHeight;

    if (CSystemMenu* menu = sys_menu)
    {
        m_pAlignSeparator = menu->AddItem("-", NoCommand);
        if (CMenuItem* item = m_pAlignItem = menu->AddItem("Align", NoCommand))
        {
            item->ShowCheck(true);
            item->menu_item_flags.Set(EMenuItemFlag::AutoModify);
        }
    }

    if (!(m_pEventsTree = PlaceChild<CEventsTreeView>(m_pEventsPage, {.align = TAlign::Client})) ||
        !(m_pHerrarhyTree = PlaceChild<CHerrarhyTreeView>(m_pHerrarhyPage, {.align = TAlign::Client})))
        return -1;
    return 0;
}

// The width is set at each step instead of on resizing: in a window 300 wide the box gets 290, and
// from its left edge at 2 that leaves 8 at the right. The height stays the box's own.
void CGUIEditorObjectInspectorForm::Think()
{
    CBaseForm::Think();
    if (state_flags.Has(NotShown))
        return;
    // The box is a part: it is gone with a form that went meanwhile.
    if (CComboBox* combo = m_pObjectsCB)
        combo->SetWindowSize({size.x - ComboMargin, combo->size.y});
}

// The alignment can change without this menu, so the check is taken from align at each opening.
void CGUIEditorObjectInspectorForm::HandleSysMenuPopUp()
{
    CBaseForm::HandleSysMenuPopUp();
    if (CMenuItem* item = m_pAlignItem)
        item->SetChecked(align != TAlign::None);
}

void CGUIEditorObjectInspectorForm::SystemMenuMenuItemClick(CMenuItem* item)
{
    const TControlWatch self(this);
    CBaseForm::SystemMenuMenuItemClick(item);
    if (self.Lost() || !item || item != m_pAlignItem)
        return;
    // The handler reads the check but does not flip it; that is left to the item's AutoModify
    // flag, so the state read here counts as the new one.
    SetWindowAlign(item->IsChecked() ? TAlign::Left : TAlign::None);
}

void CGUIEditorObjectInspectorForm::OnObjectsCBPopUp(CBaseControl*)
{
    CComboBox* combo = m_pObjectsCB;
    if (!combo)
        return;
    TControlsPtrList controls;
    if (CGUIEditorMainForm* editor = FormEditor())
        CControlsHelperTool::BuildSaveList(&controls, editor, nullptr);
    if (controls.empty())
    {
        combo->ClosePopUp();
        return;
    }
    // Clearing and refilling the box may run code that removes controls, so the list is held as
    // watches and the lost ones are skipped.
    TaggedVector<TControlWatch, EMemoryTag::Toolkit> listed;
    for (CBaseControl* control : controls)
        listed.emplace_back(control);
    // Both are cleared together, since the map's keys are the items that go with the box's
    // content.
    combo->Clear();
    m_ComboObjects.Clear();
    for (const TControlWatch& control : listed)
    {
        // The box is a part: it is gone with a form that went meanwhile.
        CComboBox* still = m_pObjectsCB;
        if (!still)
            return;
        if (control.Lost())
            continue;
        if (CComboBoxPopUpWindowItem* item = still->AddItem(ObjectDescription(*control.Get()).c_str()))
            m_ComboObjects.Set(*item, control.Get());
    }
}

// A null or non-control object, or one no longer in g_pObjectsList, ends in the message box and
// leaves the selection alone.
void CGUIEditorObjectInspectorForm::OnObjectsCBSelectObject(CBaseControl* item)
{
    CObjWithProps* object = ObjectOf(item);
    auto* control = Cast<CBaseControl>(object);
    if (!control || !g_pObjectsList || !g_pObjectsList->FindInfoRecForObject(object))
    {
        xMessageBox(nullptr, "Invalid Object", "Error", 0);
        return;
    }
    if (CGUIEditorMainForm* editor = FormEditor())
        editor->SelectObject(control);
}

void CGUIEditorObjectInspectorForm::SelectionObjects(std::span<CBaseControl* const> objects)
{
    if (IsShown(objects))
        return;
    const TControlWatch self(this);
    if (CHerrarhyTreeView* hierarchy = m_pHerrarhyTree)
        hierarchy->SelectObject(nullptr);
    m_ShownObjects.Clear();
    for (CBaseControl* control : objects)
        m_ShownObjects.AddItem(control);
    CPropsTreeView* properties = m_pPropsTree;
    if (properties)
        properties->Clear();
    ShowSelectionCaption();
    // The hierarchy is given a control only when exactly one is selected; for none or several the
    // earlier null stands.
    if (CHerrarhyTreeView* hierarchy = m_pHerrarhyTree; hierarchy && objects.size() == 1)
        hierarchy->SelectObject(objects[0]);
    // Read again, because the calls since the first read may have removed the tree.
    if ((properties = m_pPropsTree))
        properties->SelectObjects(&m_ShownObjects);
    if (self.Lost())
        return;
    if (CEventsTreeView* events = m_pEventsTree)
        events->SelectObjects(&m_ShownObjects);
}

bool CGUIEditorObjectInspectorForm::IsShown(std::span<CBaseControl* const> objects) const
{
    if (static_cast<int>(objects.size()) != m_ShownObjects.Count())
        return false;
    // The order counts: with [A, B] shown, [B, A] is a new selection and refreshes the pages. Two
    // empty lists count as equal, so clearing twice does nothing.
    for (int index = m_ShownObjects.Count() - 1; index >= 0; --index)
    {
        if (m_ShownObjects[index] != objects[static_cast<size_t>(index)])
            return false;
    }
    return true;
}

void CGUIEditorObjectInspectorForm::ShowSelectionCaption()
{
    CPropsTreeView* properties = m_pPropsTree;
    if (CTreeNode* top = properties ? properties->root.Get() : nullptr)
        top->caption.text = SelectionCaption(m_ShownObjects);
}
