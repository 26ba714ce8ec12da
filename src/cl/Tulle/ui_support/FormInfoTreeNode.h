#pragma once

#include "Tulle/Controls/TreeNode.h"

class CForm;

/// One menu form. Its row is dark red while the form is the form manager's current one; a double click with the
/// other button makes it current.
class CFormInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CFormInfoTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CFormInfoTreeNode;

    /// Then the row's double click bound to `OnDblClick`.
    int InitInstance() override;
    /// Then, unless hidden or minimized, the colours that tell whether the form is the current one.
    void Think() override;

    /// The row's double click with the second button activates the form by name; anything else is not handled.
    THandlerResult OnDblClick(CMouseEvent* event);

    /// Owned by the form manager.
    CForm* m_pForm = nullptr;
};
