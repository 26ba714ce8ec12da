#include "cl/Tulle/ui_support/CommandListNodes.h"

#include "Tulle/Controls/TreeNodeDrawObject.h"

namespace inspector
{

void FitListCombo(CTreeNode& node, CComboBox* combo, const CImageButton* add)
{
    int width = 0;
    if (combo && ValueColumnWidth(node, add ? add->size.x : 0, width))
        combo->SetWindowSize({width, combo->size.y});
}

EListClick ReadListClick(const CMouseEvent* event, const CImageButton* add)
{
    if (!event || !add || event->cn_mouse_clicked_at != add)
        return EListClick::None;
    if (ClickedWith(event, EMouseButton::Left))
        return EListClick::Create;
    if (IsCtrlRightClick(event->butons))
        return EListClick::Clear;
    return EListClick::None;
}

THandlerResult AfterCreate(const CMouseEvent& event)
{
    return event.send_event_flags.Has(EProcessEvent::InterruptIfHandled) ? THandlerResult::Handled
                                                                         : THandlerResult::NotHandled;
}

CDefaultVarTreeNode* AddValueRow(CTreeNode& parent, const char* caption, const char* typeName, void* variable)
{
    auto* row = CreateChild<CDefaultVarTreeNode>(&parent);
    if (!row)
        return nullptr;
    row->caption.text = caption;
    row->m_ColumnTexts.Add(typeName);
    row->m_ColumnTexts.Add("");
    row->m_pValue = variable;
    return row;
}

} // namespace inspector
