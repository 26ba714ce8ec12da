/*
 * Fills a property group's row with child rows only when it is first opened. The placeholder child
 * doubles as the mark that this is still to be done: InitInstance adds it, and HandleExpanding
 * does nothing once it is gone.
 */
#include "cl/Tulle/ui_support/ProperyGroupInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/ui/base/Property.h"
#include "cl/ui/base/PropertyGroup.h"

void CProperyGroupInfoTreeNode::Register()
{
    RegisterClass<CProperyGroupInfoTreeNode>();
}

int CProperyGroupInfoTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    return inspector::AddDummy(*this) ? 0 : -1;
}

void CProperyGroupInfoTreeNode::Expand()
{
    const TControlWatch self(this);
    HandleExpanding();
    if (!self.Lost())
        CTreeNode::Expand();
}

void CProperyGroupInfoTreeNode::HandleExpanding()
{
    // An empty group keeps its placeholder, so a later expansion can still build the rows.
    if (!m_pGroup || m_pGroup->Count() == 0 || !inspector::HasDummy(*this))
        return;
    RemoveChilds(CTreeNode::ClassName);
    for (const auto& property : *m_pGroup)
    {
        if (!property)
            continue;
        auto* node = CreateChild<CPropertyInfoTreeNode>(this);
        if (!node)
            return;
        node->m_pProperty = property.get();
        const char* typeName = CProperty::GetTypeName(property->GetType());
        // The order counts: the type becomes column 0 and the value column 1, which the row's
        // Think rewrites.
        node->m_ColumnTexts.Add(typeName ? typeName : "Unknown");
        node->caption.text = property->GetName();
        node->m_ColumnTexts.Add(property->GetAnsi());
    }
}
