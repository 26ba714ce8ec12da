/*
 * Builds row controls for model nodes and walks up the parents to the form and panel they belong
 * to. BeforeModelChange relies on that walk; it must run and return true before a caller alters a
 * form's lists or touches its node again. MoveLastBefore gives a node that was created at the end
 * its place among its siblings.
 */
#include "cl/Tulle/ui_support/NodeRowParts.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/RendererWrapper/Image.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/UIEditorControl.h"
#include "cl/ui/base/Form.h"

namespace inspector
{

CImageButton* AddRowButton(CTreeNode& node, const char* image, int width, TAlign align)
{
    CBaseControl* row = node.GetDrawObject();
    CImageButton* button = row ? CreateChild<CImageButton>(row) : nullptr;
    if (!button)
        return nullptr;
    button->SetWindowAlign(align);
    button->SetWindowSize({width, button->size.y});
    // A null image gives a button without a picture, as for one that shows a letter.
    if (image && button->im_default)
    {
        button->im_default->LoadFromFile(image);
        button->im_default->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    }
    return button;
}

CComboBox* AddRowCombo(CTreeNode& node, bool readOnly)
{
    CBaseControl* row = node.GetDrawObject();
    CComboBox* combo = row ? CreateChild<CComboBox>(row) : nullptr;
    if (!combo)
        return nullptr;
    combo->SetWindowAlign(TAlign::Right);
    combo->draw_flags.Clear(EControlDraw::Border);
    combo->state_flags.Set(EControlState::ReadOnly, readOnly);
    combo->caption.font.color = 0xFF000000;
    return combo;
}

CForm* FormAbove(const CBaseControl& node)
{
    const CFormInfoTreeNode* formNode = FindParentOf<CFormInfoTreeNode>(node);
    return formNode ? formNode->m_pForm : nullptr;
}

CUIEditorControl* PanelAbove(const CBaseControl& node)
{
    return FindParentOf<CUIEditorControl>(node);
}

bool BeforeModelChange(CBaseControl& node, bool stopTransitions)
{
    const TControlWatch self(&node);
    if (CUIEditorControl* panel = PanelAbove(node))
        panel->ModelChanging(EModelChange::Commit);
    // Committing an editor can destroy this node, and FormAbove would then walk up from a dead
    // control.
    if (self.Lost())
        return false;
    if (CForm* form = stopTransitions ? FormAbove(node) : nullptr)
        form->StopAllTransitions();
    return true;
}

void MoveLastBefore(CTreeNode& section, const CBaseControl& before)
{
    CControlsList* children = section.GetChilds();
    // With children A, B, C, D and B as the mark, at is 1 and item 3 moves there: A, D, B, C. A
    // mark that is not a child gives -1 and nothing moves.
    const int at = children ? children->FindItem(&before) : -1;
    if (at >= 0)
        children->MoveItem(children->Count() - 1, at);
}

} // namespace inspector
