#pragma once

#include "Tulle/Controls/TreeNode.h"

class CForm;
class CFormInfoTreeNode;
class CImageButton;

/// The root of the forms tree: one form node for each of the form manager's forms.
class CFormsInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CFormsInfoTreeNode, CTreeNode);

    /// Then the hidden add button, the placeholder, the caption "Forms" and a node for every form of the manager;
    /// -1 when the button or the placeholder cannot be made.
    int InitInstance() override;

    /// Bound on the add button: `HandleFormAdd`, handled; anything else is not.
    THandlerResult OnClick(CMouseEvent* event);
    /// Appends a new empty form to the manager's list, which tells the tools, and gives it a node unless they gave it
    /// one. Nothing is read.
    void HandleFormAdd();
    /// A new node of the form, the last child; null for no form or when the node cannot be made.
    CFormInfoTreeNode* AddFormA(CForm* form);
    /// Takes the form out of the manager's list, and destroys its node.
    void RemoveForm(CForm* form);
    /// The first child node that holds the form; null when none does.
    [[nodiscard]] CFormInfoTreeNode* Get_FormNode(const CForm* form) const;

    TWeakRef<CImageButton> m_pAddButton;
};
