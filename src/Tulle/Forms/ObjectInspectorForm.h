#pragma once

#include "Tulle/Controls/ItemObjects.h"
#include "Tulle/Forms/BaseForm.h"
#include "shared/templates/AdvList.h"

class CBaseVariableType;
class CComboBox;
class CListBox;
class CPageControl;
class CPageControlPage;
class CPropsTreeView;
class CTreeView;

/// A tool window that shows a selection of objects on three pages: "Propertys" (a box that names the selection and
/// lists the controls made since, above the property tree), "Hierarhi" (the controls below the selected control) and
/// "Events" (the names of the selected object's events). The last two are the form editor's views, made by class name
/// (`IInspectorView`). Its owner drives it; closing it hides it.
class CObjectInspectorForm : public CBaseForm
{
    REFLECTED_CLASS(CObjectInspectorForm, CBaseForm);

    /// "Object Inspector", 200 by 420 at y 140, opaque, on top, not scrolled with its parent; a tool window.
    CObjectInspectorForm();
    /// Detaches the property tree from what it shows.
    void ThisControlGoing() override;

    /// Then the pages and what they hold; -1 when one cannot be made, those made before staying.
    int InitInstance() override;

    /// One object of a struct or class type in the property tree; the other pages stay.
    void SelectObject(void* object, const CBaseVariableType* type);
    /// The selection on every page; nothing for null or before the pages are made.
    void SelectObjects(const CAdvList* selection);
    /// Lists an ordinary control in the objects box: not one of a tool window, a pop-up, the desk top or an item of the
    /// box itself.
    void ObjectCreated(CBaseControl* control);
    /// Drops the control from the pages and its item from the objects box.
    void ObjectDestroyed(CBaseControl* control);

    /// What an item of the objects box stands for.
    [[nodiscard]] CObjWithProps* ObjectOf(const CBaseControl* item) const { return m_BoxObjects.ObjectOf(item); }

    TWeakRef<CPageControl> m_pPages;
    TWeakRef<CPageControlPage> m_pPropertiesPage;
    TWeakRef<CComboBox> m_pObjectsBox;
    TWeakRef<CPropsTreeView> m_pPropsTree;
    TWeakRef<CPageControlPage> m_pHierarchyPage;
    TWeakRef<CTreeView> m_pHierarchyTree; ///< A "CHerrarhyTreeView".
    TWeakRef<CPageControlPage> m_pEventsPage;
    TWeakRef<CListBox> m_pEventsList; ///< A "CEventsListBox".

private:
    /// Whether a new control belongs in the objects box.
    [[nodiscard]] bool IsListed(const CBaseControl& control) const;

    CItemObjects m_BoxObjects;
};
