#pragma once

#include "Tulle/Controls/TreeNode.h"

class CForm;
class CImageButton;
class COpenUIFontDialog;
class CUIFont;
class CUIFontInfoTreeNode;

/// The fonts of a menu form, one node each, the newest first. Its add button opens the font dialog, whose Ok loads
/// the chosen font into the form.
class CUIFontsInfoTreeNode : public CTreeNode
{
    REFLECTED_CLASS(CUIFontsInfoTreeNode, CTreeNode);

    /// Then the caption "Fonts", the row's blue and the add button; -1 when the button cannot be made.
    int InitInstance() override;
    /// The tree's expansion, then drops a placeholder that the forms tree left.
    void Expand() override;

    /// Bound on the add button and on the font dialog's Ok.
    THandlerResult OnClick(CMouseEvent* event);
    /// A new modal font dialog in the process's "font" folder, its Ok bound to `OnClick`.
    void HandleOpenFontDialog();
    /// A new last node of the font; null for no font or when the node cannot be made.
    CUIFontInfoTreeNode* AddFont(CUIFont* font);
    /// Destroys the font's nodes, then the font, which the form owns.
    void RemoveFont(CUIFont* font);

    TWeakRef<CImageButton> m_pAddButton;
    /// Owned by the form manager.
    CForm* m_pForm = nullptr;
    /// The one opened last, while it lives.
    TWeakRef<COpenUIFontDialog> m_pFontDialog;
};
