#pragma once

#include "Tulle/Controls/TreeNode.h"

class CBaseVariableType;

/// A row that shows one variable of a registered data type: its creator names the type in column 0 and points the
/// node at the variable, and from then on column 1 shows the live value every frame.
class CDefaultVarTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CDefaultVarTreeNode, CTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CDefaultVarTreeNode;

    /// Then the row's green.
    int InitInstance() override;
    /// Then, unless hidden or minimized, the value's text into column 1; the type is looked up once, by column 0.
    void Think() override;

    /// The variable shown; not owned, and null for none.
    void* m_pValue = nullptr;
    /// Looked up from column 0 on the first frame that finds it, then kept.
    CBaseVariableType* m_pVarType = nullptr;
};
