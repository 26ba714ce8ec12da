#pragma once

#include "Tulle/Controls/TreeNode.h"

class CPropertyGroup;

/// A property group of a menu form or control: on its first expansion a row for each of its properties.
class CProperyGroupInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CProperyGroupInfoTreeNode, CTreeNode);

    /// Then the "?Dummy?" placeholder that gives the row its expand mark.
    int InitInstance() override;
    /// `HandleExpanding`, then the tree's expansion.
    void Expand() override;
    /// Builds the property rows, once, when the group has properties and the placeholder is still there.
    void HandleExpanding();

    /// Owned by the menu model.
    CPropertyGroup* m_pGroup = nullptr;
};
