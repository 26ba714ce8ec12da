/*
 * Registers the Selected page's root and, once the base is initialized, starts it with no rebuild
 * pending.
 */
#include "cl/Tulle/ui_support/SelRootTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"

void CSelRootTreeNode::Register()
{
    RegisterClass<CSelRootTreeNode>();
}

int CSelRootTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    m_bNeedRebuild = false;
    return 0;
}
