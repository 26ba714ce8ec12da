/*
 * Keeps a row's second column equal to the text of a variable. Think finds the type by the name in
 * column 0, then lets that type turn the value at m_pValue into text.
 */
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"

namespace
{
constexpr TColor32 RowColor = 0xFF7FC07F;
} // namespace

void CDefaultVarTreeNode::Register()
{
    RegisterClass<CDefaultVarTreeNode>();
}

int CDefaultVarTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    inspector::SetRowColor(*this, RowColor);
    return 0;
}

void CDefaultVarTreeNode::Think()
{
    inspector::ThinkThen(*this, [this] {
        // The search is repeated each frame until it succeeds; after that, a new name in column 0
        // changes nothing.
        if (!m_pVarType && m_ColumnTexts.Count() > 0 && g_pTypesList)
            m_pVarType = g_pTypesList->FindVariableType(inspector::ColumnText(*this, 0));
        if (!m_pVarType || !m_pValue)
            return;
        XStr value;
        m_pVarType->ValueToString(m_pValue, value);
        inspector::SetColumnText(*this, 1, value.c_str());
    });
}
