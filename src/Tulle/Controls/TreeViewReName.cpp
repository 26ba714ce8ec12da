// Renaming a node in place: an editor laid over the node's row, which takes the focus. Enter accepts its text; Escape,
// or the editor's loss of the focus, abandons it.

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/Controls/TreeView.h"

namespace
{

/// The editor is always of this class; the class that the tree asks for decides only whether one is used again.
constexpr const char* EditorClassName = "CComboBox";

} // namespace

bool CTreeView::CanReNameItem(CTreeNode* node)
{
    return node != nullptr;
}

const char* CTreeView::GetNodeReNameClassName(CTreeNode*)
{
    return EditorClassName;
}

bool CTreeView::IsNodeReNameProcessing()
{
    const CBaseControl* editor = m_pReNameEditor;
    return editor && editor->parent;
}

/// A rename going on elsewhere is not ended: the editor moves to the new row.
bool CTreeView::BeginReNameNode(CTreeNode* node)
{
    if (!node)
        node = m_pSelectedNode;
    if (!node)
        return false;

    const TControlWatch self(this);
    const TControlWatch renamed(node);
    m_pReNameNode = node;
    const char* className = GetNodeReNameClassName(node);
    if (CBaseControl* editor = m_pReNameEditor; editor && !editor->IsClass(className ? className : ""))
    {
        m_pReNameEditor = nullptr;
        if (g_pGUIManager)
            g_pGUIManager->DestroyControl(editor);
        if (self.Lost() || renamed.Lost())
            return false;
    }

    if (!m_pReNameEditor)
    {
        CBaseControl* editor = CreateChild<CBaseControl>(nullptr, EditorClassName);
        if (!editor)
            return false;
        editor->AlignByHand(TAlign::Client);
        editor->Bind<EV_VDE_VALUE_TO_EDITOR, &CTreeView::OnAbortReName>(this, "OnAbortReName");
        editor->Bind<EV_VDE_EDITOR_TO_VALUE, &CTreeView::OnAcceptReName>(this, "OnAcceptReName");
        m_pReNameEditor = editor;
    }

    CBaseControl* editor = m_pReNameEditor;
    CTreeNodeDrawObject* row = node->GetDrawObject();
    if (!row)
        return false;
    editor->text = node->caption;
    editor->SetParent(row);
    if (self.Lost() || renamed.Lost())
        return false;
    PrepareForEditTreeNode(node);
    return true;
}

void CTreeView::PrepareForEditTreeNode(CTreeNode* node)
{
    CBaseControl* editor = m_pReNameEditor;
    if (!editor || !node)
        return;
    editor->text = node->caption;
    editor->SetFocus(true);
}

/// The editor leaves the row before the node takes the focus, so that the editor's loss of it finds no rename left.
/// A rename that ends because the editor loses the focus leaves the focus where it is going.
bool CTreeView::EndReNameNode(bool accept)
{
    CTreeNode* node = m_pReNameNode;
    if (!IsNodeReNameProcessing() || !node)
        return false;

    const TControlWatch self(this);
    const TControlWatch renamed(node);
    if (accept)
    {
        node->caption = m_pReNameEditor->text;
        Raise(*this, EV_TREE_NODE_RENAMED, node);
        // A handler that began renaming another node has moved the editor there, and that rename goes on.
        if (self.Lost() || (m_pReNameNode.Get() != renamed.Get() && IsNodeReNameProcessing()))
            return true;
    }
    bool focusBack = true;
    if (CBaseControl* editor = m_pReNameEditor)
    {
        focusBack = HasFocusIn(*editor);
        editor->SetParent(nullptr);
        if (self.Lost())
            return true;
    }
    if (CBaseControl* still = renamed.Get(); still && focusBack)
        still->SetFocus(true);
    return true;
}

void CTreeView::OnAcceptReName(CBaseControl*)
{
    if (IsNodeReNameProcessing())
        EndReNameNode(true);
}

void CTreeView::OnAbortReName(CBaseControl*)
{
    if (IsNodeReNameProcessing())
        EndReNameNode(false);
}
