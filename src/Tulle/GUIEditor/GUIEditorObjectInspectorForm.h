#pragma once

#include "Tulle/Controls/ItemObjects.h"
#include "Tulle/Forms/BaseForm.h"
#include "shared/templates/AdvList.h"

#include <span>

class CComboBox;
class CEventsTreeView;
class CHerrarhyTreeView;
class CMenuItem;
class CPageControl;
class CPageControlPage;
class CPropsTreeView;

/// The form editor's inspector window: a box at the top names the selection and, opened, lists every control of the
/// design to pick one; below it the pages "Propertys", "Events" and "Hierarhy" show the selected objects' properties,
/// their event bindings and the design's hierarchy. Its system menu can dock it at the left. Closing it hides it.
class CGUIEditorObjectInspectorForm : public CBaseForm
{
    REFLECTED_CLASS(CGUIEditorObjectInspectorForm, CBaseForm);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CGUIEditorObjectInspectorForm;

    /// "Object Inspector", 300 by 400, without a forced fill.
    CGUIEditorObjectInspectorForm();
    ~CGUIEditorObjectInspectorForm() override;

    /// Then the box on its panel, the pages, the trees and the system menu's "Align"; the base's result.
    int InitInstance() override;
    /// Then keeps the box 10 pixels narrower than the window, while it is shown.
    void Think() override;
    /// Then checks "Align" when the window is aligned.
    void HandleSysMenuPopUp() override;
    /// Then "Align" docks the window at the left when it is checked, and frees it when not.
    void SystemMenuMenuItemClick(CMenuItem* item) override;

    /// Bound on the box's opening: lists the controls of the design, or closes it again when there are none.
    virtual void OnObjectsCBPopUp(CBaseControl* combo);
    /// Bound on the box's choice: the editor selects the control that the item stands for, when it still lives.
    virtual void OnObjectsCBSelectObject(CBaseControl* item);

    /// Shows the editor's selection on every page; the same controls in the same order change nothing.
    void SelectionObjects(std::span<CBaseControl* const> objects);

    [[nodiscard]] CComboBox* GetObjectsCombo() const { return m_pObjectsCB.Get(); }
    [[nodiscard]] CEventsTreeView* GetEventsTree() const { return m_pEventsTree.Get(); }
    [[nodiscard]] CHerrarhyTreeView* GetHerrarhyTree() const { return m_pHerrarhyTree.Get(); }
    [[nodiscard]] CPropsTreeView* GetPropsTree() const { return m_pPropsTree.Get(); }
    [[nodiscard]] const TPointerList<CObjWithProps>& GetShownObjects() const { return m_ShownObjects; }
    /// What an item of the box stands for.
    [[nodiscard]] CObjWithProps* ObjectOf(const CBaseControl* item) const { return m_ComboObjects.ObjectOf(item); }

    TWeakRef<CBaseControl> m_pTopPanel;
    TWeakRef<CComboBox> m_pObjectsCB;
    TWeakRef<CPageControl> m_pPages;
    TWeakRef<CPageControlPage> m_pPropertysPage;
    TWeakRef<CPropsTreeView> m_pPropsTree;
    TWeakRef<CPageControlPage> m_pEventsPage;
    TWeakRef<CPageControlPage> m_pHerrarhyPage;
    TWeakRef<CHerrarhyTreeView> m_pHerrarhyTree;
    TWeakRef<CMenuItem> m_pAlignSeparator;
    TWeakRef<CMenuItem> m_pAlignItem;
    TWeakRef<CEventsTreeView> m_pEventsTree;

private:
    /// Whether the controls are the shown objects, in the same order.
    [[nodiscard]] bool IsShown(std::span<CBaseControl* const> objects) const;
    /// The root caption of the property tree for the shown objects.
    void ShowSelectionCaption();

    TPointerList<CObjWithProps> m_ShownObjects;
    CItemObjects m_ComboObjects;
};
