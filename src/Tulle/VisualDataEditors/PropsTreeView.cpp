// The property tree: what it shows, and what it tells.

#include "Tulle/VisualDataEditors/PropsTreeView.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/VariableType.h"
#include "Tulle/Sys/Imports.h"

namespace
{

constexpr int NewColumnWidth = 80;
constexpr int NameColumnWidth = 120;

bool HoldsTheSame(const CAdvList& list, const CAdvList& shown)
{
    if (list.Count() != shown.Count())
        return false;
    for (int index = list.Count() - 1; index >= 0; --index)
    {
        if (list.GetItem(index) != shown.GetItem(index))
            return false;
    }
    return true;
}

/// Every time that the list holds the object; false when it held none.
bool RemoveAll(TPointerList<void>& list, const void* object)
{
    bool removed = false;
    while (list.RemoveItem(object, false) >= 0)
        removed = true;
    return removed;
}

} // namespace

void CPropsTreeView::Register()
{
    RegisterClass<CPropsTreeView>(Palette::VisualDataEditors, ClassFlag::Control);
}

// The tree refreshes its values and places its editor as it paints.
CPropsTreeView::CPropsTreeView() : m_dwLastUpdate(GetHostTime())
{
    PaintEvenClippedAway();
}

int CPropsTreeView::InitInstance()
{
    if (const int result = CTreeView::InitInstance())
        return result;
    CHeader* columns = header;
    if (CHeaderItem* name = columns->AddItem("Name", NewColumnWidth))
    {
        m_pNameColumn = name;
        name->SetWindowSize({NameColumnWidth, name->size.y});
    }
    if (CHeaderItem* type = columns->AddItem("Type", NewColumnWidth))
    {
        m_pTypeColumn = type;
        type->SetVisible(false);
    }
    if (CHeaderItem* value = columns->AddItem("Value", NewColumnWidth))
    {
        m_pValueColumn = value;
        value->SetWindowAlign(TAlign::Client);
    }
    m_VECCashe.m_ValueToEditorHandler = HandlerThunk<&CPropsTreeView::OnVEC_ValueToEditor>;
    m_VECCashe.m_EditorToValueHandler = HandlerThunk<&CPropsTreeView::OnVEC_EditorToValue>;
    m_VECCashe.m_pHandlerObject = this;
    return 0;
}

void CPropsTreeView::SelectObject(void* object, const CBaseVariableType* type)
{
    m_Selection.Clear();
    m_pClassInfo = nullptr;
    m_pObject = nullptr;
    ForgetEditor();
    if (type)
    {
        const EBaseKind kind = type->GetBaseKind();
        if (kind != EBaseKind::Struct && kind != EBaseKind::Class)
            return;
        m_pClassInfo = type->GetClassInfoA();
        m_pObject = object;
    }
    ShowAnew();
}

void CPropsTreeView::SelectObjects(const CAdvList* objects)
{
    m_pClassInfo = nullptr;
    m_pObject = nullptr;
    ForgetEditor();
    if (!objects)
        m_Selection.Clear();
    else if (HoldsTheSame(*objects, m_Selection))
        return;
    else
        m_Selection.Assign(*objects);
    ShowAnew();
}

void CPropsTreeView::ShowAnew()
{
    ReBildPropsList();
    if (!m_OpenPath.IsEmpty())
        OpenPath(m_OpenPath);
    // The editor that stays on its row now shows another value: it is to be used as if opened there.
    if (CUncknownVarEditorControl* editor = m_pVEC)
        editor->ShownForOtherItems();
    // The root is a part: a tree that went meanwhile has none.
    UpdateValues(root, {});
}

void CPropsTreeView::ShowValues()
{
    DropLostObjects();
    UpdateValues(root, {});
    if (CUncknownVarEditorControl* editor = m_pVEC)
        editor->ValueToEditor();
}

void CPropsTreeView::ObjectDestroyed(CBaseControl* control)
{
    if (RemoveAll(m_Selection, static_cast<CObjWithProps*>(control)))
        ReBildPropsList();
}

THandlerResult CPropsTreeView::AnyObjectOnDestroying(CBaseEvent* event)
{
    if (event && RemoveAll(m_Selection, event->sender))
    {
        if (CUncknownVarEditorControl* editor = m_pVEC)
            RemoveAll(editor->m_Selection, event->sender);
    }
    return CTreeView::AnyObjectOnDestroying(event);
}

int CPropsTreeView::ShownCount() const
{
    return m_pObject ? 1 : m_Selection.Count();
}

TEditedItem CPropsTreeView::ShownItem(int index) const
{
    if (m_pObject)
        return {.m_pClass = m_pClassInfo, .m_pInstance = m_pObject};
    return ResolveEditedItem(m_Selection.GetItem(index), nullptr);
}

void CPropsTreeView::DropLostObjects()
{
    // The editor lets go of them in its own list: a new selection would make its text, which the user may not have
    // touched, an edit to be written into the others.
    CUncknownVarEditorControl* editor = m_pVEC;
    for (int index = m_Selection.Count() - 1; index >= 0; --index)
    {
        void* object = m_Selection.GetItem(index);
        if (ResolveEditedItem(object, nullptr).m_bLive)
            continue;
        m_Selection.DeleteItem(index, false);
        if (editor)
            editor->m_Selection.RemoveItem(object, false);
    }
}

int CPropsTreeView::OnChildExpanding(CTreeNode*)
{
    return 0;
}

int CPropsTreeView::OnChildCollapsing(CTreeNode*)
{
    return 0;
}

void CPropsTreeView::OnVEC_ValueToEditor(CBaseControl*)
{
    Raise(*this, EV_VDE_VALUE_TO_EDITOR, static_cast<CBaseControl*>(this));
}

void CPropsTreeView::OnVEC_EditorToValue(CBaseControl*)
{
    // The row of the written value reads it at once, not at the next periodic refresh.
    const TControlWatch self(this);
    DropLostObjects();
    UpdateValues(root, {});
    if (self.Lost())
        return;
    Raise(*this, EV_VDE_EDITOR_TO_VALUE, static_cast<CBaseControl*>(this));
}
