// The property tree's nodes: made when they are first opened, and their type and value texts.

#include "Tulle/VisualDataEditors/PropsTreeView.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/PropertyPath.h"
#include "Tulle/PropSystem/Types/VariableType.h"

#include <string_view>

namespace
{

constexpr const char* Placeholder = "?dummy?";
constexpr const char* UnknownValue = "*unknown*";
constexpr const char* NullValue = "NULL";
constexpr const char* ErrorValue = "*error*";
constexpr const char* MixedValue = "?";

enum EColumn
{
    TypeColumn = 0,
    ValueColumn = 1,
};

bool HasMembers(const CBaseVariableType* type)
{
    return type && (type->GetBaseKind() == EBaseKind::Struct || type->GetBaseKind() == EBaseKind::Class);
}

bool HoldsPlaceholder(const CTreeNode& node)
{
    return node.FindWindowByCaption(Placeholder, CTreeNode::ClassName) != nullptr;
}

/// The path of a node's child: a name at the root, else after a ".".
XStr ChildPath(const XStr& path, const XStr& caption)
{
    XStr joined(path);
    joined.Add('.');
    joined.Add(caption.View());
    return XStr(joined.View().substr(joined.View().starts_with('.') ? 1 : 0));
}

/// The class whose properties a node opens into: the shown class itself at the root, else that of the node's property.
CClassInfo* MembersAt(CClassInfo& shown, const XStr& path)
{
    if (path.IsEmpty())
        return &shown;
    const TPropertyInfoRec* record = shown.FindPropRecByPropNameRecursive(path.View());
    const CBaseVariableType* type = record ? record->FindType() : nullptr;
    return type ? type->GetClassInfoA() : nullptr;
}

/// What a property of a type that is not registered shows in both columns.
XStr UnknownTypeText(const TPropertyInfoRec& record)
{
    XStr text("?");
    text.Add(record.m_TypeText.View());
    return text;
}

/// The property at the end of the path, also when its type is not registered.
const TPropertyInfoRec* PropertyAt(CClassInfo& shown, const XStr& path)
{
    const TPathEnd end = ResolvePath(shown, nullptr, path.View());
    const bool last = end.m_Name.data() + end.m_Name.size() == path.View().data() + path.View().size();
    return end || (end.m_eResult == EPathResult::UnknownType && last) ? end.m_pRecord : nullptr;
}

void SetColumns(CTreeNode& node, const char* type, const char* value)
{
    node.m_ColumnTexts.SetItem(TypeColumn, type);
    node.m_ColumnTexts.SetItem(ValueColumn, value);
}

} // namespace

void CPropsTreeView::ReBildPropsList()
{
    ForgetEditor();
    CTreeNode* top = root;
    if (!top)
        return;
    top->RemoveChilds(CTreeNode::ClassName);
    top->m_dwExpandedFlags.Clear(ETreeNodeState::Expanded);
    top->AddNode(Placeholder);
}

int CPropsTreeView::OpenPath(XStr path)
{
    const TControlWatch self(this);
    CTreeNode* first = root;
    if (!first)
        return -1;
    TControlWatch top(first);
    first->Expand();
    path.Add('.');
    for (std::string_view rest = path.View(); !rest.empty();)
    {
        const size_t dot = rest.find('.');
        auto* current = Cast<CTreeNode>(top.Get());
        CTreeNode* next =
            current
                ? Cast<CTreeNode>(current->FindWindowByCaption(XStr(rest.substr(0, dot)).c_str(), CTreeNode::ClassName))
                : nullptr;
        if (self.Lost() || !next)
            return -1;
        const TControlWatch opened(next);
        next->Expand();
        if (self.Lost() || opened.Lost())
            return -1;
        SelectNode(next, true);
        if (self.Lost() || opened.Lost())
            return -1;
        top = opened;
        rest.remove_prefix(dot + 1);
    }
    return 0;
}

void CPropsTreeView::OnExpanding(CTreeNode* node)
{
    const TControlWatch self(this);
    const TControlWatch opened(node);
    CTreeView::OnExpanding(node);
    if (!self.Lost() && !opened.Lost())
        Expand(node);
}

void CPropsTreeView::Expand(CTreeNode* node)
{
    if (!node || !HoldsPlaceholder(*node))
        return;
    node->RemoveChilds(CTreeNode::ClassName);
    if (ShownCount() == 0)
        return;
    const TEditedItem reader = ShownItem(0);
    if (!reader.m_pClass || (!m_pObject && !reader.m_bLive))
        return;

    XStr path;
    GetPathToItem(node, path);
    const CClassInfo* members = MembersAt(*reader.m_pClass, path);
    if (!members)
        return;
    AddPropertyNodes(*node, path, *members, reader);
    if (!m_pObject && !KeepSharedNodes(*node, path))
        return;
    UpdateValues(node, path);
}

void CPropsTreeView::AddPropertyNodes(CTreeNode& node, const XStr& path, const CClassInfo& members,
                                      const TEditedItem& reader)
{
    for (const CClassInfo* info = &members; info; info = info->GetParent())
    {
        for (const TPropertyInfoRec& record : info->GetOwnProperties())
        {
            if (record.m_dwFlags.Has(EProperty::NotInTree))
                continue;
            CTreeNode* property = node.AddNode(record.m_pName);
            if (!property)
                break;
            const CBaseVariableType* type = record.FindType();
            if (!type)
            {
                const XStr unknown = UnknownTypeText(record);
                SetColumns(*property, unknown.c_str(), unknown.c_str());
                continue;
            }
            SetColumns(*property, record.m_TypeText.c_str(), record.m_TypeText.c_str());
            const XStr full = ChildPath(path, property->caption.text);
            if (HasMembers(type) && reader.m_pClass->GetPropVarPtrRecursive(reader.m_pInstance, full.View()))
                property->AddNode(Placeholder);
        }
    }
}

/// So a selection of several objects shows what each has with the same type text, in the first one's order.
bool CPropsTreeView::KeepSharedNodes(CTreeNode& node, const XStr& path)
{
    for (CTreeNode& property : TChildsOf<CTreeNode>(node, EChildOrder::LastToFirst))
    {
        const XStr full = ChildPath(path, property.caption.text);
        const XStr* typeText = property.m_ColumnTexts.GetItem(TypeColumn);
        for (int index = 1; index < m_Selection.Count(); ++index)
        {
            const TEditedItem other = ResolveEditedItem(m_Selection.GetItem(index), nullptr);
            if (!other.m_bLive || !other.m_pClass)
                return false;
            const TPropertyInfoRec* record = other.m_pClass->FindPropRecByPropNameRecursive(full.View());
            if (!record || !typeText || record->m_TypeText != *typeText)
            {
                g_pGUIManager->DestroyControl(&property);
                break;
            }
        }
    }
    return true;
}

void CPropsTreeView::UpdateValues(CTreeNode* node, const XStr& path)
{
    if (!node || node->state_flags.Has(NotShown) || !node->GetChilds())
        return;
    // Reading calls no handler, so the children stay as they are.
    for (CBaseControl* control : *node->GetChilds())
    {
        auto* child = Cast<CTreeNode>(control);
        if (!child || child->state_flags.Has(EControlState::Hidden))
            continue;
        const XStr childPath = ChildPath(path, child->caption.text);
        UpdateValues(child, childPath);
        ReadValue(*child, childPath);
    }
}

/// The first object's text, unless a later one reads otherwise; a struct shows its type, and a value that cannot be
/// read "*unknown*".
void CPropsTreeView::ReadValue(CTreeNode& node, const XStr& path)
{
    if (node.m_ColumnTexts.IsEmpty())
        SetColumns(node, "", "");
    XStr value(UnknownValue);
    for (int index = 0; index < ShownCount(); ++index)
    {
        const TEditedItem item = ShownItem(index);
        const TPropertyInfoRec* record = item.m_pClass ? PropertyAt(*item.m_pClass, path) : nullptr;
        if (!record)
            continue;
        node.m_ColumnTexts.SetItem(TypeColumn, record->m_TypeText.c_str());
        // A type that is not registered can say nothing of the value.
        const CBaseVariableType* type = record->FindType();
        if (!type)
            continue;
        const void* address =
            item.m_pInstance ? item.m_pClass->GetPropVarPtrRecursive(item.m_pInstance, path.View()) : nullptr;
        if (!address)
        {
            value = NullValue;
            break;
        }
        if (HasMembers(type))
        {
            value = record->m_TypeText;
            continue;
        }
        XStr text;
        if (type->ValueToString(address, text) != 0)
        {
            value = ErrorValue;
            break;
        }
        if (index == 0)
            value = text;
        else if (text != value)
        {
            value = MixedValue;
            break;
        }
    }
    node.m_ColumnTexts.SetItem(ValueColumn, value.c_str());
}

void CPropsTreeView::GetPathToItem(CTreeNode* node, XStr& path) const
{
    XStr built;
    for (CBaseControl* at = node; at; at = at->parent)
    {
        if (at == root.Get() || at == this)
            break;
        const auto* step = Cast<CTreeNode>(at);
        if (!step)
        {
            path = built;
            return;
        }
        XStr longer(".");
        longer.Add(step->caption.text.View());
        longer.Add(built.View());
        built = longer;
    }
    std::string_view trimmed = built.View();
    if (trimmed.starts_with('.'))
        trimmed.remove_prefix(1);
    if (trimmed.size() > 1 && trimmed.ends_with('.'))
        trimmed.remove_suffix(1);
    path = XStr(trimmed);
}
