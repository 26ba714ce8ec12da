/*
 * Colours tree rows, writes their column texts, puts image buttons on them and destroys nodes. A
 * button is made as a child of the row's draw object, not of the node itself. One that cannot be
 * made comes back null, and the templates in the header bind a click only to one that exists.
 */
#include "cl/Tulle/ui_support/NodeRowKit.h"

#include "Tulle/GUIManager.h"

namespace inspector
{

void SetRowColor(CTreeNode& node, TColor32 color)
{
    if (CTreeNodeDrawObject* row = node.GetDrawObject())
        row->window_color = color;
}

void SetColumnText(CTreeNode& node, int index, const char* text)
{
    // A negative index is not looked up and a null text is not compared; both go straight to
    // SetItem.
    const XStr* now = index >= 0 ? node.m_ColumnTexts.GetItem(index) : nullptr;
    if (now && text && *now == text)
        return;
    node.m_ColumnTexts.SetItem(index, text);
}

CImageButton* MakeImageRowButton(CTreeNode& node, const char* image, TColor32 color, int width)
{
    auto* button = CreateChild<CImageButton>(node.GetDrawObject());
    if (!button)
        return nullptr;
    button->SizeByHand({width, button->size.y});
    button->SetAlign(TAlign::Right);
    button->window_color = color;
    if (CImage* picture = button->im_default.get())
    {
        picture->LoadFromFile(image);
        picture->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    }
    return button;
}

CImageButton* MakeLetterRowButton(CTreeNode& node, const char* letter, TColor32 color)
{
    auto* button = CreateChild<CImageButton>(node.GetDrawObject());
    if (!button)
        return nullptr;
    button->SizeByHand({RowButtonWidth, RowButtonWidth});
    button->caption.text = letter;
    button->window_color = color;
    return button;
}

const char* ColumnText(const CTreeNode& node, int column)
{
    const XStr* text = node.m_ColumnTexts.GetItem(column);
    // The pointer belongs to the node's stored text, so use it before that text changes.
    return text ? text->c_str() : "";
}

void DestroyNode(CTreeNode& node)
{
    // Deselection comes first, while the node still exists.
    node.DeSelect();
    if (g_pGUIManager)
        g_pGUIManager->DestroyControl(&node);
}

} // namespace inspector
