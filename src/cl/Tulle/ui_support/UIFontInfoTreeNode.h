#pragma once

#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"

class CImageButton;
class CUIFont;

/// One font of a menu form: its name, and on expansion its live scale and its file name. Its minus button removes
/// the font from the form.
class CUIFontInfoTreeNode : public CDefaultVarTreeNode
{
    REFLECTED_CLASS(CUIFontInfoTreeNode, CDefaultVarTreeNode);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CUIFontInfoTreeNode;

    /// Then the remove button, the placeholder and the columns "XString" and empty; -1 when the button cannot be
    /// made.
    int InitInstance() override;
    /// Shows the font's name.
    void Think() override;
    /// `HandleExpanding`, then the tree's expansion.
    void Expand() override;

    /// Builds the "Scale" and "file name" rows, once.
    void HandleExpanding();
    /// Bound on the remove button: the Fonts node above removes the font, and with it this node.
    THandlerResult HandleMouseClick(CMouseEvent* event);

    TWeakRef<CImageButton> m_pRemoveButton;
    /// Owned by the form.
    CUIFont* m_pFont = nullptr;
    TWeakRef<CDefaultVarTreeNode> m_pScaleNode;
};
