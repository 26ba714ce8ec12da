/*
 * Builds the object inspector's three pages (properties, hierarchy and events) and passes
 * selections and object news on to them. `SelectObjects` updates all the pages, while
 * `ObjectCreated` and `ObjectDestroyed` keep the objects box's list in step through
 * `m_BoxObjects`, which pairs each entry with its control. The hierarchy and events pages are made
 * by class name and reached only through `IInspectorView`. Parts are held by references that may
 * be empty, so each is tested before use.
 */
#include "Tulle/Forms/ObjectInspectorForm.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ListBox.h"
#include "Tulle/Controls/PageControl.h"
#include "Tulle/Controls/PageControlPage.h"
#include "Tulle/Controls/TreeView.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/Forms/InspectorKit.h"
#include "Tulle/Forms/InspectorView.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "shared/system/Color.h"

namespace
{

constexpr int Opaque = 0xFF;

/// The classes of the pages that the form editor provides.
constexpr const char* HierarchyViewClass = "CHerrarhyTreeView";
constexpr const char* EventsViewClass = "CEventsListBox";

// Null for a missing page or one whose class does not provide the interface; callers then pass it
// over.
IInspectorView* ViewOf(CBaseControl* page)
{
    return Cast<IInspectorView>(page);
}

/// The objects box's text for a selection.
XStr SelectionName(const CAdvList& selection)
{
    // No objects give "nothing" and two give "mulyselect"; a single live button gives a text like
    // `Object "Button1" of class "CButton"`, and a single entry that is not live gives an empty
    // text.
    if (selection.IsEmpty())
        return "nothing";
    if (selection.Count() > 1)
        return "mulyselect";
    const CObjWithProps* object = LiveObjectAt(selection, 0);
    return object ? ObjectDescription(*object) : XStr();
}

} // namespace

void CObjectInspectorForm::Register()
{
    RegisterClass<CObjectInspectorForm>(Palette::None, ClassFlag::Control);
}

CObjectInspectorForm::CObjectInspectorForm()
{
    abilities.Set({EControlAbility::StaticTop, EControlAbility::StaticLeft, EControlAbility::StayOnTop,
                   EControlAbility::SystemControl});
    caption.text = "Object Inspector";
    size = {200, 420};
    pos.y = 140;
    window_color = WithAlpha(window_color, Opaque);
    active_caption_color = WithAlpha(active_caption_color, Opaque);
    inactive_caption_color = WithAlpha(inactive_caption_color, Opaque);
    // Copied after the alpha is set above, so the border comes out opaque too.
    border_color = window_color;
    close_action = TBaseFormCloseAction::Hide;
}

void CObjectInspectorForm::ThisControlGoing()
{
    // The tree lets go of the inspected object before the base begins its own handling.
    if (CPropsTreeView* tree = m_pPropsTree)
        tree->SelectObject(nullptr, nullptr);
    CBaseForm::ThisControlGoing();
}

int CObjectInspectorForm::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    CPageControl* pages = m_pPages = PlaceChild<CPageControl>(this, {.align = TAlign::Client});
    if (!pages)
        return -1;
    pages->draw_flags.Clear(EControlDraw::Border);
    // Each part is stored and tested in one step; the first that cannot be made ends with -1, and
    // those made before it stay.
    if (!(m_pPropertiesPage = pages->AddItem("Propertys", true)))
        return -1;
    if (!(m_pObjectsBox = PlaceChild<CComboBox>(m_pPropertiesPage, {.align = TAlign::Top})))
        return -1;
    if (!(m_pPropsTree = PlaceChild<CPropsTreeView>(m_pPropertiesPage, {.align = TAlign::Client})))
        return -1;
    if (!(m_pHierarchyPage = pages->AddItem("Hierarhi", true)))
        return -1;
    // The class is given by name, so this form needs only the `CTreeView` type and not the form
    // editor's own class.
    if (!(m_pHierarchyTree = PlaceChild<CTreeView>(m_pHierarchyPage, {.align = TAlign::Client}, HierarchyViewClass)))
        return -1;
    if (!(m_pEventsPage = pages->AddItem("Events", true)))
        return -1;
    if (!(m_pEventsList = PlaceChild<CListBox>(m_pEventsPage, {.align = TAlign::Client}, EventsViewClass)))
        return -1;
    pages->SetActivePage(m_pPropertiesPage);
    return 0;
}

void CObjectInspectorForm::SelectObject(void* object, const CBaseVariableType* type)
{
    // Only the property tree follows here; the objects box and the other two pages keep what they
    // showed.
    if (CPropsTreeView* tree = m_pPropsTree)
        tree->SelectObject(object, type);
}

void CObjectInspectorForm::SelectObjects(const CAdvList* selection)
{
    CPropsTreeView* tree = m_pPropsTree;
    // A null selection changes nothing, whereas an empty one is passed on and clears the box's
    // text to "nothing".
    if (!tree || !selection)
        return;
    tree->SelectObjects(selection);
    if (CComboBox* box = m_pObjectsBox)
        box->text.text = SelectionName(*selection);
    if (IInspectorView* hierarchy = ViewOf(m_pHierarchyTree))
        hierarchy->InspectSelection(*selection);
    if (IInspectorView* events = ViewOf(m_pEventsList))
        events->InspectSelection(*selection);
}

void CObjectInspectorForm::ObjectCreated(CBaseControl* control)
{
    if (!control)
        return;
    // The tree hears of every new control, including those that the box's list leaves out below.
    if (CPropsTreeView* tree = m_pPropsTree)
        tree->ObjectCreated(control);
    CComboBox* box = m_pObjectsBox;
    CComboBoxPopUpWindow* list = box ? box->popup.Get() : nullptr;
    if (!list || !IsListed(*control))
        return;
    if (CComboBoxPopUpWindowItem* item = CreateChild<CComboBoxPopUpWindowItem>(list))
    {
        item->caption.text = ObjectDescription(*control);
        // This pairing is what lets `ObjectDestroyed` find the entry again from the control alone.
        m_BoxObjects.Set(*item, control);
    }
}

void CObjectInspectorForm::ObjectDestroyed(CBaseControl* control)
{
    // The tree's handling of the loss may destroy this form, so its members are read again only
    // after the check.
    const TControlWatch self(this);
    if (CPropsTreeView* tree = m_pPropsTree)
        tree->ObjectDestroyed(control);
    if (self.Lost())
        return;
    if (IInspectorView* hierarchy = ViewOf(m_pHierarchyTree))
        hierarchy->InspectedControlGone(control);
    // A control that was never listed has no entry, and nothing is destroyed for it.
    if (CBaseControl* item = m_BoxObjects.ItemOf(control); item && g_pGUIManager)
        g_pGUIManager->DestroyControl(item);
}

bool CObjectInspectorForm::IsListed(const CBaseControl& control) const
{
    const CComboBox* box = m_pObjectsBox;
    const CBaseControl* list = box ? box->popup.Get() : nullptr;
    // The list's entries are controls themselves; leaving out its children keeps the box from
    // listing its own entries, each of which would call for another. Controls under a system
    // parent, the desk top and pop-up windows are left out as well.
    return !control.HasSystemParent(nullptr) && &control != g_pDeskTop && !control.IsClass(CPopUpWindow::ClassName) &&
           control.parent != list;
}
