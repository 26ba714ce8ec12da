#pragma once

// The one body of the command-block nodes: the two list nodes (a form's blocks, a block's commands), which add an item
// chosen from a drop-down and clear the list, and the two item nodes, whose minus button takes their rows away.

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/TreeNodeDrawObject.h"
#include "Tulle/EventSystem/Events.h"
#include "cl/Tulle/ui_support/DefaultVarTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/Tulle/ui_support/NodeRowParts.h"
#include "shared/templates/StaticString.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace inspector
{

/// What a list node's row offers and how it is coloured.
struct TListRow
{
    const char* caption;
    TColor32 rowColor;
    TColor32 buttonColor;          ///< The row's colour unless given.
    TColor32 comboColor;           ///< The row's colour unless given.
    const char* (*name)(int code); ///< The drop-down's items, for codes 0 to `codes` - 1.
    int codes;
};

/// The row of a list node: its colour, the plus button bound to the node's `OnClick`, the read-only drop-down of
/// every code's name, the caption and the placeholder. -1 when a part cannot be made.
template <class Node>
int BuildListRow(Node& node, const TListRow& row, TWeakRef<CComboBox>& comboField)
{
    node.GetDrawObject()->window_color = row.rowColor;
    CImageButton* add = AddRowButton(node, "textures/gui/im_plus", 16);
    if (!add)
        return -1;
    node.m_pAddButton = add;
    add->window_color = row.buttonColor ? row.buttonColor : row.rowColor;
    add->template Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Node::OnClick>(&node, "OnClick");

    CComboBox* combo = AddRowCombo(node, true);
    if (!combo)
        return -1;
    comboField = combo;
    combo->window_color = row.comboColor ? row.comboColor : row.rowColor;
    for (int code = 0; code < row.codes; ++code)
        combo->AddItem(row.name(code));
    node.caption.text = row.caption;
    return AddDummy(node) ? 0 : -1;
}

/// The row of an item node: its colour, the minus button bound to the node's `OnClick`, the caption, the type name
/// with an empty value, and the placeholder. -1 when a part cannot be made.
template <class Node>
int BuildItemRow(Node& node, TColor32 rowColor, const char* caption, const char* typeName)
{
    node.GetDrawObject()->window_color = rowColor;
    CImageButton* remove = AddRowButton(node, "textures/gui/im_minus", 16);
    if (!remove)
        return -1;
    node.m_pRemoveButton = remove;
    remove->window_color = rowColor;
    remove->template Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Node::OnClick>(&node, "OnClick");
    node.caption.text = caption;
    node.m_ColumnTexts.Add(typeName);
    node.m_ColumnTexts.Add("");
    return AddDummy(node) ? 0 : -1;
}

/// The drop-down takes what the value column leaves beside the plus button.
void FitListCombo(CTreeNode& node, CComboBox* combo, const CImageButton* add);

/// What a click on a list node's plus button asks for.
enum class EListClick
{
    None,
    Create,
    Clear,
};
[[nodiscard]] EListClick ReadListClick(const CMouseEvent* event, const CImageButton* add);
/// What the click handler gives after a create: handled for an event that stops at its first taker.
[[nodiscard]] THandlerResult AfterCreate(const CMouseEvent& event);

/// The code of the drop-down's text, read by `parse`; none for an empty text or a name that is not in the table.
template <class Code>
std::optional<Code> ChosenCode(const CComboBox* combo, Code (*parse)(std::string_view), Code none)
{
    if (!combo || combo->text.text.View().empty())
        return std::nullopt;
    CStaticString<128> name;
    name = combo->text.text.View();
    const Code code = parse(name.c_str());
    if (code == none)
        return std::nullopt;
    return code;
}

/// What a list node of records and its item nodes tell the steps that they share: the field of an item node that
/// holds its record, the record's field that the drop-down chooses, how the drop-down's text reads and what it reads
/// as when it names nothing.
template <class Item, class Record, class Code>
struct TListKind
{
    Record* Item::*shown;
    Code Record::*code;
    Code (*parse)(std::string_view);
    Code none;
};

/// A new item node at the end of the list node, showing the record.
template <class Item, class Record, class Code>
Item* AddItemNode(CTreeNode& list, Record* record, const TListKind<Item, Record, Code>& kind)
{
    auto* node = CreateChild<Item>(&list);
    if (node)
        node->*kind.shown = record;
    return node;
}

/// The list node's frame: the tree node's, then the drop-down fitted beside the plus button.
template <class List>
void ThinkList(List& list, CComboBox* combo)
{
    const TControlWatch self(&list);
    list.CTreeNode::Think();
    if (!self.Lost())
        FitListCombo(list, combo, list.m_pAddButton.Get());
}

/// The item nodes of every record that the list node's `Records()` holds, made once in place of the placeholder.
template <class List, class Item, class Record, class Code>
void ExpandList(List& list, const TListKind<Item, Record, Code>& kind)
{
    TAdvList<Record>* records = list.Records();
    if (!records || !HasDummy(list))
        return;
    list.RemoveChilds(CTreeNode::ClassName);
    for (Record* record : *records)
        AddItemNode(list, record, kind);
}

/// Appends a record of the drop-down's code to the list node's `Records()` and shows it first; nothing when the
/// drop-down names no code.
template <class List, class Item, class Record, class Code>
void CreateListItem(List& list, CComboBox* combo, const TListKind<Item, Record, Code>& kind)
{
    const std::optional<Code> code = ChosenCode(combo, kind.parse, kind.none);
    TAdvList<Record>* records = list.Records();
    if (!code || !records)
        return;
    Record* record = records->AppendNew();
    if (!record)
        return;
    record->*kind.code = *code;
    AddItemNode(list, record, kind);
    MoveLastToFront(list);
}

/// What the list node's plus button does: a left click creates with the node's own `HandleCreateBlock`, Ctrl and a
/// right click clears the list, its `Item` rows first, once `tellClearing` has run and not destroyed the node.
template <class Item, class List, class TellClearing>
THandlerResult ClickList(List& list, CMouseEvent* event, TellClearing tellClearing)
{
    if (!list.Records())
        return THandlerResult::NotHandled;
    switch (ReadListClick(event, list.m_pAddButton.Get()))
    {
    case EListClick::Create:
        list.HandleCreateBlock();
        return AfterCreate(*event);
    case EListClick::Clear:
    {
        const TControlWatch self(&list);
        tellClearing();
        if (self.Lost() || !BeforeModelChange(list))
            return THandlerResult::NotHandled;
        // The rows go first: none of them is left pointing at a freed record.
        DestroyChildNodes<Item>(list, [](const auto&) { return true; });
        if (auto* records = list.Records())
            records->Clear();
        return THandlerResult::NotHandled;
    }
    case EListClick::None:
        break;
    }
    return THandlerResult::NotHandled;
}

/// What the minus button of an item node does: the editors commit, then the list node loses the item's rows and the
/// model the record, which its `owner` list frees. The item node itself is among those destroyed.
template <class Item, class List, class Record>
void RemoveItemAndRecord(Item& item, Record* Item::*field, TAdvList<Record>& owner)
{
    auto* list = Cast<List>(item.parent);
    Record* const record = item.*field;
    if (!list || !record || !BeforeModelChange(item))
        return;
    DestroyChildNodes<Item>(*list, [record, field](const Item& sibling) { return sibling.*field == record; });
    owner.RemoveItem(record);
}

/// What an item node's minus button does on a left click: its record goes from the list node's `Records()`, with the
/// rows that show it, among them the item node itself, which is touched no more.
template <class List, class Item, class Record>
THandlerResult ClickItem(Item& item, const CMouseEvent* event, Record* Item::*shown)
{
    auto* list = Cast<List>(item.parent);
    TAdvList<Record>* records = list ? list->Records() : nullptr;
    if (!ClickedOn(event, item.m_pRemoveButton) || !ClickedWith(event, EMouseButton::Left) || !records)
        return THandlerResult::NotHandled;
    RemoveItemAndRecord<Item, List>(item, shown, *records);
    return THandlerResult::NotHandled;
}

/// Destroys the item nodes of the list node that show the record.
template <class Item, class Record>
void RemoveItemNodes(CTreeNode& list, const Record* record, Record* Item::*field)
{
    DestroyChildNodes<Item>(list, [record, field](const Item& item) { return item.*field == record; });
}

/// Points the item node at its record's field that holds the code, then the base's frame.
template <class Node, class Field>
void ThinkItem(Node& node, Field* field)
{
    node.m_pValue = field;
    node.CDefaultVarTreeNode::Think();
}

/// Makes a plain value row under `parent`: the caption, the type name and an empty value, pointed at `variable`.
CDefaultVarTreeNode* AddValueRow(CTreeNode& parent, const char* caption, const char* typeName, void* variable);

} // namespace inspector
