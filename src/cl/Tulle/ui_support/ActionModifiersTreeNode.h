#pragma once

#include "Tulle/Controls/TreeNode.h"
#include "shared/templates/SmartStr.h"

class CComboBox;
class CControl;
class CImageButton;
class CProperty;
struct CAction;

/// The modifiers of an action: a type box and a property box on its row choose what the plus button adds.
class CActionModifiersTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CActionModifiersTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CActionModifiersTreeNode;

    /// Then the add button, the two boxes and the placeholder; -1 when the button or the placeholder cannot be made.
    int InitInstance() override;
    void Think() override;
    /// `HandleExpanding`, then the tree's expansion.
    void Expand() override;

    /// Builds the modifier nodes, once.
    void HandleExpanding();
    /// Bound on the add button: `HandleAddModifier`, handled.
    THandlerResult OnClick(CMouseEvent* event);
    void HandleAddModifier();
    /// A new node of the pair.
    void AddModifier(CProperty* from, CProperty* to);
    /// Bound on the property box's opening: `HandlePopUp`.
    void OnPopUp(CBaseControl* combo);
    /// Fills the property box with what the action's control has.
    void HandlePopUp();
    /// Destroys the pair's nodes, then the pair, which the action owns.
    void RemoveModifier(CProperty* from, CProperty* to);
    /// Copies the action's element name into `name` when given; the form's control of that name, or null when no form
    /// node is found above.
    CControl* Get_Control(TSmartStr<255>* name);

    TWeakRef<CImageButton> m_pAddButton;
    TWeakRef<CComboBox> m_pTypeCombo;
    TWeakRef<CComboBox> m_pPropertyCombo;
    /// Owned by the transition.
    CAction* m_pAction = nullptr;
};
