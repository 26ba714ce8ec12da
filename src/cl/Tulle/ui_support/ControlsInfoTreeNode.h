#pragma once

#include "Tulle/Controls/TreeNode.h"

class CComboBox;
class CControl;
class CControlInfoTreeNode;
class CForm;
class CImageButton;

/// The controls of a menu form, one node each, the newest first. Its row chooses a type and makes a control of it;
/// the second button with Ctrl removes them all.
class CControlsInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CControlsInfoTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CControlsInfoTreeNode;

    /// Then the add button, the read-only type box with every type that a form can make, and the caption "Controls";
    /// -1 when the button cannot be made or a type is missing.
    int InitInstance() override;
    /// Then the type box fills the value column up to the add button.
    void Think() override;
    /// Drops a placeholder that the forms tree left, then the tree's expansion.
    void Expand() override;

    /// Bound on the add button. The first button makes a control of the chosen type in the node's form, which the
    /// forms tree then lists; the second with Ctrl alone removes all of them.
    THandlerResult OnClick(CMouseEvent* event);
    /// The first child node that holds the control; null when none does.
    [[nodiscard]] CControlInfoTreeNode* FindNodeByControl(const CControl* control) const;

    TWeakRef<CImageButton> m_pAddButton;
    TWeakRef<CComboBox> m_pTypesCombo;
    /// Owned by the form manager.
    CForm* m_pForm = nullptr;
};
