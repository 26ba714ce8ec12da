#pragma once

#include "Tulle/Controls/TreeNode.h"

class CProperty;

/// One property of a menu form or control: its type in column 0, its live value in column 1, and for a colour a
/// swatch of it at the row's right end, drawn over everything else of the node.
class CPropertyInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CPropertyInfoTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CPropertyInfoTreeNode;

    /// Then the row's olive.
    int InitInstance() override;
    /// The value and the swatch first, unless hidden or minimized; then the base's layout.
    void Think() override;
    /// The value's text once more, which an editor may have left changed; then the base's handling.
    THandlerResult ThisObjectOnLostFocus() override;
    /// The children, then the swatch on top of them.
    void DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    /// Lives only while the property is a colour.
    TWeakRef<CBaseControl> m_pColorSwatch;
    /// Owned by its property group.
    CProperty* m_pProperty = nullptr;
};
