#pragma once

#include "Tulle/Controls/TreeNode.h"
#include "shared/templates/AdvList.h"

class CControl;

/// The root of the Selected page: the selected controls, whose shared properties hang below it.
class CSelRootTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CSelRootTreeNode, CTreeNode);

    /// Then the rebuild flag down.
    int InitInstance() override;

    /// Set when a selected control is destroyed; the panel's next frame rebuilds the page and lowers it.
    bool m_bNeedRebuild = false;
    /// The selected controls, as the selection page assigned them; not owned.
    TPointerList<CControl> m_SelectionList;
};
