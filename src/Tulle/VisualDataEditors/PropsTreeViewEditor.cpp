// The property tree's value editor: made for the selected node, laid over its Value cell, and committed when the
// selection moves on.

#include "Tulle/VisualDataEditors/PropsTreeView.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/Sys/Imports.h"
#include "Tulle/VisualDataEditors/CellEditor.h"
#include "shared/system/RunError.h"

namespace
{

/// Milliseconds between two readings of the values while the tree is drawn.
constexpr uint32_t RefreshInterval = 1000;

} // namespace

void CPropsTreeView::ThisControlSelectItem(CTreeNode* node)
{
    // A handler that selects another node meanwhile has the selection handled there.
    const TControlWatch self(this);
    CTreeView::ThisControlSelectItem(node);
    if (self.Lost() || GetSelectedNode() != node)
        return;
    CUncknownVarEditorControl* editor = m_pVEC;
    m_bVECHadFocus = editor && HasFocusIn(*editor);
    if (editor)
    {
        editor->EditorToValue();
        if (self.Lost() || GetSelectedNode() != node)
            return;
        ForgetEditor();
    }
    if (node)
        ReCreateVarEditorControl(node);
}

void CPropsTreeView::ForgetEditor()
{
    HideVEC();
    m_pVEC = nullptr;
}

void CPropsTreeView::HideVEC()
{
    CUncknownVarEditorControl* editor = m_pVEC;
    if (!editor)
        return;
    const TControlWatch watch(editor);
    editor->SetParent(nullptr);
    if (watch.Lost())
        return;
    editor->SetSelection(nullptr);
    editor->SetClassDesc(nullptr);
    editor->SetVarPtr(nullptr);
    editor->SetBaseTypeInfo(nullptr);
    editor->m_PropPath.Clear();
}

void CPropsTreeView::ReCreateVarEditorControl(CTreeNode* node)
{
    GetPathToItem(node, m_OpenPath);
    if (m_OpenPath.IsEmpty())
        return;
    if (m_pObject && !m_Selection.IsEmpty())
        ReportRunError("Invalid Selecteion detected");

    DropLostObjects();
    const TEditedItem first = ShownItem(0);
    const TPropertyInfoRec* record =
        first.m_pClass ? first.m_pClass->FindPropRecByPropNameRecursive(m_OpenPath.View()) : nullptr;
    const CBaseVariableType* type = record ? record->FindType() : nullptr;
    CUncknownVarEditorControl* editor = type ? m_VECCashe.GetControl(record->m_TypeText.c_str()) : nullptr;
    if (!editor)
        return;
    m_pVEC = editor;
    if (m_pObject)
        editor->SetVarPtr(m_pObject);
    else
        editor->SetSelection(&m_Selection);
    editor->SetBaseTypeInfo(type);

    CClassInfo* classDesc = m_pClassInfo;
    if (!classDesc && (m_dwSafeCheckFlags & VEC_CheckLiveObjects) == VEC_CheckLiveObjects)
    {
        classDesc = first.m_bLive ? first.m_pClass : nullptr;
        if (!classDesc)
            ReportRunError("CPropsTreeView::ReCreateVarEditorControl\nUnsafe object, or object not in Tulle DB");
    }
    const TControlWatch self(this);
    const TControlWatch watch(editor);
    editor->SetParent(client_ctrl);
    if (self.Lost() || watch.Lost())
        return;
    editor->m_dwSafeCheckFlags = m_dwSafeCheckFlags;
    editor->SetClassDesc(classDesc);
    editor->m_PropPath = m_OpenPath;
    editor->draw_flags.Clear(EControlDraw::Border);
    editor->PlacedOnRow();

    editor->ValueToEditor();
    if (self.Lost() || watch.Lost())
        return;
    editor->BringToFront(nullptr);
    if (m_bVECHadFocus)
        editor->SetFocus(true);
}

void CPropsTreeView::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    if (root && GetHostTime() - m_dwLastUpdate > RefreshInterval)
    {
        m_dwLastUpdate = GetHostTime();
        DropLostObjects();
        UpdateValues(root, {});
    }
    CUncknownVarEditorControl* editor = m_pVEC;
    CTreeNode* selected = GetSelectedNode();
    CHeaderItem* column = m_pValueColumn;
    if (editor && selected && column)
        PlaceOverCell(*editor, *this, *selected, *column);
    CTreeView::DrawToSurface(origin, clip, wrapper);
}
